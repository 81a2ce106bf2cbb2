// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/serial_control.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <functional>

// What the simulated adapters have in common as a serial control: a name, the open state,
// the bytes the program may read, the clock the line's times are taken from, the timer that
// hands over what falls due, and losing the line.
class SimulatedLine : public SerialControl {
    Q_OBJECT
public:
    // Monotonic nanoseconds.
    using Clock = std::function<qint64()>;
    // The speed the host's side of the line runs at, when it is not this control's
    // baudRate() (a pseudo-terminal whose far end the program sets).
    using BaudSource = std::function<int()>;

    // The clock the line's times are taken from; set it before open().
    void setClock(Clock clock) { m_clock = std::move(clock); }
    void setHostBaudSource(BaudSource source) { m_hostBaud = std::move(source); }

    // The line drops now, as when the adapter is unplugged.
    void disconnectNow();

    void setPortNumber(double) override {}
    void setPortName(const QString& device) override { m_portName = device; }
    QString portName() const override { return m_portName; }
    bool isOpen() const override { return m_open; }
    int bytesWaiting() override { return int(m_readable.size()); }
    QByteArray readAll() override;
    QString errorString() const override { return m_error; }

protected:
    SimulatedLine(const QString& portName, QObject* parent);

    // What the timer set with m_timer.start() hands over.
    virtual void timerDue() = 0;
    // The line is open from now; the first open starts the line's own time.
    void markOpen();
    // Nanoseconds since the first open (0 before it).
    qint64 sinceFirstOpen() const { return m_started ? m_clock() - m_originNs : 0; }
    int hostBaudOr(int baud) const { return m_hostBaud ? m_hostBaud() : baud; }
    void loseLine(const QString& reason);

    Clock m_clock;
    BaudSource m_hostBaud;
    QTimer m_timer;
    QByteArray m_readable;
    QString m_error;
    bool m_open = false;
    bool m_started = false;
    bool m_losing = false;
    qint64 m_originNs = 0;

private:
    QElapsedTimer m_elapsed;
    QString m_portName;
};
