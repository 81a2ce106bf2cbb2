// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/simulated_line.h"

SimulatedLine::SimulatedLine(const QString& portName, QObject* parent)
    : SerialControl(parent), m_portName(portName) {
    m_elapsed.start();
    m_clock = [this] { return m_elapsed.nsecsElapsed(); };
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { timerDue(); });
}

void SimulatedLine::markOpen() {
    // The car keeps running while the port is closed: its time counts from the first open.
    if (!m_started) {
        m_originNs = m_clock();
        m_started = true;
    }
    m_open = true;
    m_losing = false;
    m_error.clear();
}

QByteArray SimulatedLine::readAll() {
    QByteArray bytes;
    bytes.swap(m_readable);
    return bytes;
}

void SimulatedLine::disconnectNow() {
    loseLine(QStringLiteral("The simulated adapter was disconnected."));
}

void SimulatedLine::loseLine(const QString& reason) {
    if (!m_open)
        return;
    close();
    m_error = reason;
    emit lineLost(reason);
}
