// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/elm_text.h"
#include "link/request_table.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the program knows of an ELM327-family chip and the car behind it, and how the
// catalogue's requests and their answers look in the chip's text. No I/O: the link sends the
// texts and hands back the answers.
//
// The car's engine ECU is reached either on the K-line (ISO 14230 fast init, the header
// 81 13 F0 of the program's own frames, so make-specific PIDs reach the same ECU) or on CAN
// (ISO 15765, the engine ECU at 7E0h/7E8h). Answers are shown with their headers and become
// the ISO 14230 frames the link already judges: on the K-line as they are, checksum included;
// on CAN rebuilt from the sender and the data, the engine ECU as sender 13h.
class Elm327Session {
public:
    enum class Bus { Unknown, KLine, Can11, Can29 };

    // The chip as it answered the identification ("ELM327 v1.5").
    QString identity() const { return m_identity; }
    void setIdentity(const QString& identity) { m_identity = identity; }
    int baud() const { return m_baud; }
    void setBaud(int baud) { m_baud = baud; }
    // The speed the chip was found at: where it talks after a restart (unless an earlier
    // program left it faster, in which case it is looked for at every speed).
    int foundBaud() const { return m_foundBaud; }
    void setFoundBaud(int baud) { m_foundBaud = baud; }
    // Faster speeds to ask the chip for (AT BRD, from v1.2), the fastest first; none once it
    // has been asked, whatever came of it.
    QList<int> fasterSpeeds() const;
    void speedTried() { m_speedTried = true; }
    // The chip restarted at its power-up speed: a faster one may be asked for again.
    void speedLost() { m_speedTried = false; }

    // Commands that put a chip with unknown settings into the program's: defaults, echo
    // off, no linefeeds, no spaces, headers on; adaptive timing where the chip has it.
    static QStringList setupCommands();
    // A command whose refusal ('?') is no failure: a clone may lack it.
    static bool optional(const QString& command);

    // ---- the car's bus -------------------------------------------------------------
    Bus bus() const { return m_bus; }
    bool onCan() const { return m_bus == Bus::Can11 || m_bus == Bus::Can29; }
    // Takes the protocol the chip reports (AT DPN, e.g. "A6" or "5"); false when the
    // program cannot use it.
    bool setProtocol(const QString& dpn);
    void clearBus() { m_bus = Bus::Unknown; }
    QString busName() const;
    // The command that sets the bus found again, after the chip lost its settings.
    QString protocolCommand() const { return QStringLiteral("ATSP") + m_protocol; }
    // Picks the engine ECU among the senders of an answer to 01 00 (the search's): of those
    // whose bitmap offers engine speed (PID 0Ch), the one at the engine's usual address, else
    // the first; when none offers it, the usual one, else the first that answered. On CAN the
    // senders are identifiers, on the K-line the source bytes of the frames. False when no
    // ECU answered.
    bool chooseEngine(const QStringList& lines);
    // The K-line ECU the program's requests go to: 13h, the engine ECU these screens were
    // made for, unless the search found the engine elsewhere (10h on many cars).
    quint8 klineEcu() const { return m_klineEcu; }
    // The CAN identifier the engine ECU answers from (7E8h, or 18DAF110h).
    quint32 engineId() const { return m_engineId; }
    void setEngineId(quint32 id) { m_engineId = id; }
    // Commands that address the engine ECU alone once the bus is known.
    QStringList addressingCommands() const;
    // Commands that address every ECU (functional addressing), headers on so that each
    // answer names its sender.
    QStringList allEcusCommands() const;
    // Headers on CAN. Once the chip lets only the engine ECU's answers through (AT CRA), they
    // tell nothing and are turned off: each answer is shorter on the serial line.
    bool canHeaders() const { return m_canHeaders; }
    void setCanHeaders(bool on) { m_canHeaders = on; }

    // ---- requests ------------------------------------------------------------------
    // Whether the chip takes the number of answers to wait for after a request (from
    // v1.3; a clone without it answers '?', and then it is not used again).
    bool countDigit() const { return m_countDigit; }
    void dropCountDigit() { m_countDigit = false; }
    // Answers of several frames are asked without the count (the chip counted them otherwise
    // than the frames they took).
    void dropLongCount() { m_longCount = false; }
    // The request as it goes to this bus: on CAN the stored codes are service 03h.
    const Request& onBus(const Request& request) const;
    // The text that sends `request` (the data bytes after the header, in hex), with the
    // number of answers when the chip takes it and `count` allows: one frame for a PID or a
    // clear, as many CAN frames as an answer of a known length takes.
    QByteArray requestText(const Request& request, bool count = true) const;

    // ---- answers -------------------------------------------------------------------
    struct Outcome {
        QByteArray frames;                        // ISO 14230 frames, back to back
        ElmText::Word word = ElmText::Word::Data; // the chip's fault word, Data when none
        QString wordText;                         // as the chip said it
        bool busInit = false;                     // SEARCHING... or BUS INIT: ... came first
        bool restarted = false;                   // the chip's banner: it restarted unasked
        bool truncated = false; // a message of several frames ended before its last
    };
    // The answer to `request` (its lines without the echo of `sent`).
    Outcome interpret(const QStringList& lines, const Request& request) const;
    // The messages of an answer shown with headers, each from its sender: CAN messages put
    // together from their frames, K-line frames with a sound checksum (service byte first).
    struct EcuMessage {
        quint32 sender = 0;
        QString senderName; // "7E8", "18DAF110", "10h"
        QByteArray data;
    };
    QList<EcuMessage> ecuMessages(const QStringList& lines) const;
    // The lines of an answer other than the echo of the command sent.
    static QStringList withoutEcho(const QStringList& lines, const QByteArray& sent);
    // Whether the answer begins with the echo of the command sent.
    static bool echoes(const QStringList& lines, const QByteArray& sent);

private:
    QByteArray canFrames(const QStringList& lines, const Request& request, bool* truncated) const;
    QList<ElmText::CanMessage> headerlessMessages(const QStringList& lines, bool* truncated) const;
    QByteArray framesOf(const QList<ElmText::CanMessage>& messages, const Request& request) const;
    QByteArray klineFrame(const QByteArray& frame) const;

    QString m_identity;
    int m_baud = 38400;
    int m_foundBaud = 38400;
    Bus m_bus = Bus::Unknown;
    QString m_protocol;
    quint32 m_engineId = 0x7E8;
    quint8 m_klineEcu = 0x13;
    bool m_countDigit = true;
    bool m_longCount = true;
    bool m_canHeaders = true;
    bool m_speedTried = false;
};
