// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/link_context.h"
#include "link/service_request.h"

#include <QString>

#include <memory>

// What the link needs of any kind of vehicle adapter. Each kind knows its own bytes: its
// session start and end, how a request goes out and how its answer comes back, its words,
// what it can do. The link keeps what the screens use and never asks which kind it has.
//
// A new kind is a class of its own implementing this, plus one entry in AdapterDetection.
class Adapter {
public:
    enum class Start {
        Started, // the session has started
        Retry,   // the car did not answer: try again after a tick
        Lost,    // the adapter stopped answering: look for an adapter again
    };

    explicit Adapter(LinkContext& link) : m_link(link) {}
    virtual ~Adapter() = default;
    Adapter(const Adapter&) = delete;
    Adapter& operator=(const Adapter&) = delete;

    // ---- what it is --------------------------------------------------------------------
    // Its name for the operator ("ELM327 v1.5"); empty when it needs none.
    virtual QString name() const = 0;
    // What the ECU select screen says of it once found ("… に接続しました（…）"); empty
    // when it is not named.
    virtual QString foundText() const = 0;
    virtual bool hasAnalogInputs() const { return false; }
    // Whether it answers commands of its own (start, end, analog) whose answers are counted.
    virtual bool answersOwnCommands() const { return false; }
    // Whether several service-01 PIDs may go in one request (ISO 15765-4 allows six).
    virtual bool groupsPids() const { return false; }
    // The engine ECU as the operator reads it ("13h", "7E8").
    virtual QString engineName() const = 0;
    virtual quint32 engineAddress() const = 0;

    // ---- the session -------------------------------------------------------------------
    virtual Start startSession() = 0;
    // Never throws; bounded. Stops whatever the adapter does and ends the car's session.
    virtual void endSession() = 0;
    // The adapter's own end command alone, where it has one.
    virtual void sendEndCommand() {}
    virtual LinkReply readAnalogInputs() { return {LinkReply::Status::Unavailable, {}}; }
    // The program is ending: leave the adapter as the next program expects to find it.
    // Bounded, no wait (the event loop has ended).
    virtual void release() {}

    // ---- requests ----------------------------------------------------------------------
    // Puts `request` on the line (the link's own request form: an ISO 14230 frame to the
    // engine ECU at 13h).
    virtual void transmit(const Request& request) = 0;
    // Waits for the answer to the request last sent, as `what` says. Throws LinkStopped.
    virtual LinkReply receive(const LinkContext::ReceiveState& what) = 0;
    // Every ECU's answer to `request`, sent to every ECU (functional addressing): as many
    // messages as come within the adapter's time. Throws LinkStopped.
    virtual ServiceReply askAll(const ServiceRequest& request) = 0;

    // ---- supervision -------------------------------------------------------------------
    // No valid answer for a while: tell the operator what the line is doing.
    virtual void reportNoAnswer() = 0;
    // What arrived while nothing waited (already dropped).
    virtual void bytesWhileIdle(const QByteArray& bytes) { Q_UNUSED(bytes); }
    // The waits are being ended; `receive` was in progress (inactive when none).
    virtual void waitsAborting(const LinkContext::ReceiveState& receive) { Q_UNUSED(receive); }
    // The line was opened again: the adapter may have come back with its defaults.
    virtual void lineReopened() {}
    // It was in doubt (AdapterInDoubt) and detection found no other kind on the line: this
    // one it is. Its receive is started again.
    virtual void confirmed() {}

protected:
    LinkContext& link() const { return m_link; }

private:
    LinkContext& m_link;
};

// Thrown out of a receive by an adapter that is not sure it is the one on the line (the
// 9600-baud adapter's start command answered by an ELM327's echo): the link asks detection to
// look for another kind. `echoed`: the line echoed the request, which the 9600-baud adapter
// never does.
struct AdapterInDoubt {
    bool echoed = false;
};
