// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/tcp_bridge.h"

#include "link/serial_control.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace {

QString peerName(const QTcpSocket* socket) {
    return QStringLiteral("%1:%2").arg(socket->peerAddress().toString()).arg(socket->peerPort());
}

} // namespace

TcpBridge::TcpBridge(SerialControl* control, QObject* parent)
    : QObject(parent), m_control(control) {
    connect(&m_server, &QTcpServer::newConnection, this, &TcpBridge::takeConnections);
    connect(m_control, &SerialControl::bytesArrived, this, &TcpBridge::writeToClient);
    connect(m_control, &SerialControl::lineLost, this, [this](const QString& reason) {
        if (!m_client)
            return;
        // Dropped, not closed in good order: the client finds its connection gone.
        endClient(false);
        emit connectionDropped(reason);
    });
}

TcpBridge::~TcpBridge() {
    if (m_client)
        endClient(true);
}

bool TcpBridge::parseAddress(const QString& text, QHostAddress* host, quint16* port) {
    static const QRegularExpression form(
        QStringLiteral("^(?:\\[([^\\]]+)\\]|([^:\\[\\]]+)):(\\d{1,5})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return false;
    const QHostAddress address(match.captured(1).isEmpty() ? match.captured(2) : match.captured(1));
    bool ok = false;
    const uint number = match.captured(3).toUInt(&ok);
    if (address.isNull() || !ok || number > 65535)
        return false;
    if (host)
        *host = address;
    if (port)
        *port = quint16(number);
    return true;
}

bool TcpBridge::listen(const QHostAddress& host, quint16 port) {
    return m_server.listen(host, port);
}

QString TcpBridge::address() const {
    const QHostAddress host = m_server.serverAddress();
    const QString name = host.protocol() == QAbstractSocket::IPv6Protocol
                             ? QLatin1Char('[') + host.toString() + QLatin1Char(']')
                             : host.toString();
    return QStringLiteral("tcp://%1:%2").arg(name).arg(m_server.serverPort());
}

void TcpBridge::takeConnections() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        if (m_client)
            endClient(true); // replaced: the newest client is the one being served
        m_client = socket;
        // Each answer goes out as it comes, not held back to be joined with the next.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::readyRead, this, &TcpBridge::readFromClient);
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (socket == m_client)
                endClient(true);
        });
        if (!m_control->open()) {
            endClient(false);
            continue;
        }
        emit clientConnected(peerName(socket));
    }
}

void TcpBridge::endClient(bool closeControl) {
    QTcpSocket* socket = m_client;
    m_client = nullptr;
    socket->disconnect(this);
    const QString peer = peerName(socket);
    if (socket->state() != QAbstractSocket::UnconnectedState)
        socket->abort();
    socket->deleteLater();
    if (closeControl)
        m_control->close();
    emit clientGone(peer);
}

void TcpBridge::readFromClient() {
    if (!m_client)
        return;
    const QByteArray bytes = m_client->readAll();
    if (!bytes.isEmpty())
        m_control->write(bytes);
}

void TcpBridge::writeToClient() {
    const QByteArray bytes = m_control->readAll();
    if (m_client && !bytes.isEmpty()) {
        m_client->write(bytes);
        m_client->flush(); // now, not on the next turn of the event loop
    }
}
