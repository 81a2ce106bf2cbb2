// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTcpServer>

class QTcpSocket;
class SerialControl;

// Serves a serial control's far end on a TCP port, as a Wi-Fi adapter serves its chip: what
// the client sends goes to the control, what the control has received goes back. One client
// at a time: a new connection replaces the one before it. The control is opened for each
// connection and closed when it ends, so the adapter behind it keeps its state from one
// connection to the next, as an adapter does while it stays powered. When the control loses
// its line, the connection is dropped and the next one is waited for.
class TcpBridge : public QObject {
    Q_OBJECT
public:
    explicit TcpBridge(SerialControl* control, QObject* parent = nullptr);
    ~TcpBridge() override;

    // "HOST:PORT", HOST an IP address ("[::1]:PORT" for IPv6), PORT 0 for any free port.
    // False when the text is not of that form.
    static bool parseAddress(const QString& text, QHostAddress* host, quint16* port);

    // Starts listening. False when it cannot; then errorString() says why.
    bool listen(const QHostAddress& host, quint16 port);
    // The address it listens on, as the program takes it: "tcp://127.0.0.1:35000".
    QString address() const;
    QString errorString() const { return m_server.errorString(); }
    bool hasClient() const { return m_client != nullptr; }

Q_SIGNALS:
    void clientConnected(const QString& peer);
    // The client went away, or was replaced by a new one.
    void clientGone(const QString& peer);
    // The control lost its line: the client's connection was dropped.
    void connectionDropped(const QString& reason);

private:
    void takeConnections();
    void endClient(bool closeControl);
    void readFromClient();
    void writeToClient();

    SerialControl* m_control;
    QTcpServer m_server;
    QTcpSocket* m_client = nullptr;
};
