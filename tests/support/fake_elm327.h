// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTimer>

#include "link/link_types.h"
#include "link/serial_control.h"

// A scripted ELM327 for the link's tests: it hears only at its own speed, echoes while its
// echo is on, answers its AT commands with OK (ATI with its name, ATDPN with the protocol
// set), and OBD requests from a script keyed by the request's hex digits (the count digit
// dropped); an unscripted request gets NO DATA. Every answer ends with the prompt, on a later
// turn of the event loop. It records every command line it received.
//
//   FakeElm327 elm;
//   elm.script("0100", {"83F01341 00BE3EB811 xx"});  // lines as the chip would show them
class FakeElm327 : public SerialControl {
    Q_OBJECT
public:
    explicit FakeElm327(QObject* parent = nullptr);

    // The link's periods for a scripted chip: short waits, no silence report.
    static LinkTiming shortTiming() {
        LinkTiming timing;
        timing.timer1Ms = 5;
        timing.silenceMs = 600000;
        timing.endReadLimitMs = 200;
        timing.drainQuietMs = 20;
        timing.elmProbeMs = 50;
        timing.elmCommandMs = 500;
        timing.elmAnswerMs = 2000;
        timing.elmRetryMs = 5;
        return timing;
    }

    // ---- the chip ------------------------------------------------------------------
    void setChipBaud(int baud) { m_chipBaud = m_powerUpBaud = baud; }
    void setIdentity(const QString& identity) { m_identity = identity; }
    // A v1.0-like clone: '?' to the answer count digit, adaptive timing and AT BRD.
    void setClone(bool clone) { m_clone = clone; }
    // What AT DPN answers once a search (AT SP 0) has found the car.
    void setFoundProtocol(const QString& dpn) { m_foundProtocol = dpn; }
    // The answer lines of an OBD request (hex digits without the count), in order; each
    // answer is used once when `times` is 1, always when -1. "5:0100" answers only while
    // protocol 5 is set (AT SP 5). The one line "HOLD" keeps the chip busy (searching, say)
    // until the next character, which it answers with STOPPED. "RESTART" restarts the chip
    // as at power-up instead of answering; "LV RESET" says so first.
    void script(const QString& request, const QStringList& lines, int times = -1);
    // The chip restarts as at power-up: its echo on, the speed `powerUpBaud`, its banner said
    // there (garbage to a host at another speed), and whatever it was doing forgotten.
    void restart(int powerUpBaud);
    // Everything the chip answers goes silent (it is unplugged, or at another speed).
    void setSilent(bool silent) { m_silent = silent; }
    void setEcho(bool echo) { m_echo = echo; }
    // AT commands this chip does not have (answered '?'), e.g. "ATCRA" for every CRA.
    void refuse(const QString& prefix) { m_refused << prefix; }
    // The fastest speed the chip's serial side manages: above it AT BRD says OK, but the CR
    // never comes through and the chip goes back.
    void setMaxBaud(int baud) { m_maxBaud = baud; }
    // A line whose speed is not the chip's (Bluetooth, Wi-Fi).
    void setHasSpeed(bool has) { m_hasSpeed = has; }
    bool hasSpeed() const override { return m_hasSpeed; }

    // ---- what it heard ---------------------------------------------------------------
    QStringList commands() const { return m_commands; }
    QByteArray writtenBytes() const { return m_written; }
    bool echo() const { return m_echo; }
    QString protocol() const { return m_protocol; }

    // ---- SerialControl ---------------------------------------------------------------
    void setPortNumber(double) override {}
    void setPortName(const QString& device) override { m_name = device; }
    QString portName() const override { return m_name; }
    bool open() override;
    bool isOpen() const override { return m_open; }
    void close() override { m_open = false; }
    void write(const QByteArray& bytes) override;
    int bytesWaiting() override { return int(m_input.size()); }
    QByteArray readAll() override;
    QString errorString() const override { return {}; }

private:
    QByteArray answerTo(const QString& command);
    void send(const QByteArray& bytes);

    struct Answer {
        QStringList lines;
        int times;
    };
    QString m_name = QStringLiteral("/dev/ttyELM0");
    bool m_open = false;
    int m_chipBaud = 38400;
    int m_powerUpBaud = 38400;
    QString m_identity = QStringLiteral("ELM327 v1.5");
    bool m_clone = false;
    bool m_silent = false;
    bool m_echo = true;
    bool m_holding = false;
    int m_maxBaud = 500000;
    bool m_hasSpeed = true;
    int m_newBaud = 0; // AT BRD said OK: the speed that our next CR must come at
    QString m_protocol = QStringLiteral("0");
    QString m_foundProtocol = QStringLiteral("A6");
    QString m_lastCommand;
    QStringList m_refused;
    QHash<QString, QList<Answer>> m_script;
    QByteArray m_line;
    QByteArray m_written;
    QStringList m_commands;
    QByteArray m_input;
    QByteArray m_outgoing;
    QTimer m_delivery;
};
