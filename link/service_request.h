// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/link_types.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One request of any OBD service, to the engine ECU or to every ECU that answers: the
// service byte and its data bytes (the PIDs of service 01h, the info type of 09h, ...).
struct ServiceRequest {
    enum class Target { Engine, AllEcus };
    quint8 service = 0x01;
    QByteArray data;
    Target target = Target::Engine;
    // The engine's answer's length (service byte on) when known in advance (0: not known).
    int answerBytes = 0;
};

// One ECU's answer message: who sent it, and its bytes with the answer's service byte first
// (41 0C 1A F8). An ECU that answers in several messages (a VIN on the K-line) gives several.
struct EcuAnswer {
    quint32 ecu = 0; // the sender: its K-line address, or its CAN identifier
    QString ecuName; // as the operator reads it: "13h", "7E8"
    QByteArray data;
};

// What a request came to: each ECU's answers, or a clear outcome.
struct ServiceReply {
    enum class Outcome {
        Answered,    // at least one ECU answered
        NoData,      // no ECU answered within the adapter's time
        Refused,     // the ECU refused: its negative response code in `refusal`
        Unavailable, // this adapter cannot make the request
        LineLost,    // the line to the adapter was lost
        Stopped,     // the operator stopped
    };
    Outcome outcome = Outcome::NoData;
    QList<EcuAnswer> answers;
    int refusal = 0;
    quint32 refusedBy = 0;
    // The engine ECU's answer frames as the program's own receive buffer holds them (ISO 14230,
    // from 13h to F0h, back to back); empty for answers from every ECU.
    QByteArray frames;
    // Why a stop or a lost line ended it, to end a screen's loop the same way.
    LinkStopped::Reason stopReason = LinkStopped::Reason::StopRequested;

    explicit operator bool() const { return outcome == Outcome::Answered; }
    // The answers of one ECU.
    QList<QByteArray> from(quint32 ecu) const {
        QList<QByteArray> messages;
        for (const EcuAnswer& answer : answers)
            if (answer.ecu == ecu)
                messages << answer.data;
        return messages;
    }
};
