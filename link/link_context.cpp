// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/link_context.h"

#include "link/link_messages.h"
#include "link/link_trace.h"
#include "link/port_messages.h"
#include "link/serial_control.h"

#include <algorithm>

namespace {

constexpr quint8 NegativeResponse = 0x7F;
constexpr quint8 ResponsePending = 0x78;

const char* reasonText(LinkStopped::Reason reason) {
    switch (reason) {
    case LinkStopped::Reason::StopRequested:
        return "stop requested";
    case LinkStopped::Reason::LineLost:
        return "line lost";
    case LinkStopped::Reason::PortUnavailable:
        return "port unavailable";
    }
    return "";
}

} // namespace

QString hexBytes(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

LinkContext::LinkContext(RxBuffer& rxData, std::int16_t& rxCount, QTimer& timer1,
                         std::int16_t& timer1Fired, QObject* parent)
    : QObject(parent), m_rx(rxData), m_rxCount(rxCount), m_waits(timer1, timer1Fired, m_timing) {
    auto flagAndWake = [this](QTimer& timer, bool& flag) {
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, [this, &flag] {
            flag = true;
            m_waits.wake();
        });
    };
    // The report goes out at once, even while a key handler runs inside the wait.
    m_reportTimer.setSingleShot(true);
    connect(&m_reportTimer, &QTimer::timeout, this, [this] {
        if (m_receive.active && m_silenceListener)
            m_silenceListener();
    });
    flagAndWake(m_resendTimer, m_resendDue);
    flagAndWake(m_partialTimer, m_partialDue);
}

// ---- wiring --------------------------------------------------------------------------

void LinkContext::setSerialControl(SerialControl* control) {
    disconnect(m_bytesConnection);
    disconnect(m_lostConnection);
    disconnect(m_destroyedConnection);
    m_serial = control;
    m_readThreshold = 1;
    if (!control)
        return;
    m_bytesConnection =
        connect(control, &SerialControl::bytesArrived, this, &LinkContext::onBytesArrived);
    m_lostConnection = connect(control, &SerialControl::lineLost, this, &LinkContext::onLineLost);
    m_destroyedConnection = connect(control, &QObject::destroyed, this, [this] {
        m_serial = nullptr;
        abortWaits(LinkStopped::Reason::LineLost);
    });
}

// ---- the line --------------------------------------------------------------------------

void LinkContext::requireLine() {
    if (!m_serial) {
        m_messages.show(LinkMessages::noPortMessage(), OperatorMessages::Scope::Standing);
        throw LinkStopped{LinkStopped::Reason::PortUnavailable};
    }
}

bool LinkContext::reopenIfLost() {
    requireLine();
    if (m_serial->isOpen())
        return false;
    if (!m_serial->open()) {
        m_messages.show(portOpenFailureMessage(m_serial->portName(), m_serial->openError(),
                                               m_serial->errorString()),
                        OperatorMessages::Scope::Standing);
        if (m_trace)
            m_trace->note(QStringLiteral("reopen failed: ") + m_serial->errorString());
        throw LinkStopped{LinkStopped::Reason::PortUnavailable};
    }
    if (m_trace)
        m_trace->note(QStringLiteral("reopened ") + m_serial->portName());
    m_replyOutstanding = false;
    m_messages.clear();
    return true;
}

void LinkContext::write(const QByteArray& bytes) {
    requireLine();
    if (!m_serial->isOpen())
        throw LinkStopped{LinkStopped::Reason::LineLost};
    if (m_idleDropped > 0 && m_trace) {
        m_trace->note(QStringLiteral("%1 bytes dropped while nothing waited").arg(m_idleDropped));
        m_idleDropped = 0;
    }
    m_serial->write(bytes);
    m_replyOutstanding = true;
    if (m_trace)
        for (const char byte : bytes)
            m_trace->sent(quint8(byte));
}

QByteArray LinkContext::readInput() {
    if (!m_serial)
        return QByteArray();
    const QByteArray bytes = m_serial->readAll();
    if (!bytes.isEmpty() && m_trace)
        m_trace->received(bytes);
    return bytes;
}

void LinkContext::discardInput() {
    if (m_serial && m_serial->isOpen() && m_serial->bytesWaiting() > 0)
        readInput();
}

void LinkContext::setReadThreshold(int bytes) {
    bytes = std::max(1, bytes);
    if (bytes == m_readThreshold)
        return;
    m_readThreshold = bytes;
    if (m_serial)
        m_serial->setReadThreshold(bytes);
}

void LinkContext::noteDropped(const char* why, const QByteArray& bytes) {
    if (m_trace)
        m_trace->note(
            QStringLiteral("dropped (%1)%2")
                .arg(QString::fromLatin1(why),
                     bytes.isEmpty() ? QString() : QStringLiteral(": ") + hexBytes(bytes)));
}

void LinkContext::note(const QString& text) {
    if (m_trace)
        m_trace->note(text);
}

// ---- the receive buffer and the answer ------------------------------------------------

void LinkContext::storeFrame(const QByteArray& frame) {
    const int length = std::min(int(frame.size()), LastCell);
    for (int i = 0; i < length; ++i)
        m_rx[i + 1] = std::int16_t(quint8(frame[i]));
    m_rxCount = std::int16_t(std::max(1, length));
}

void LinkContext::setLastRequest(const Request& request) {
    m_last = request;
    m_hasLast = true;
}

LinkContext::Verdict LinkContext::judge(const Request* request, const QByteArray& frame) const {
    const auto at = [&frame](int i) { return i < frame.size() ? quint8(frame[i]) : -1; };
    // What the assembler took whole as a negative response (83 F0 13 7F service ...).
    if (!request || m_receive.mode == FrameAssembler::Mode::Count)
        return Verdict::Answer;
    switch (request->answer) {
    case Request::Answer::AdapterCount:
        return Verdict::Answer;
    case Request::Answer::AdapterFrame:
        return RequestTable::checksumOk(frame) ? Verdict::Answer : Verdict::Corrupt;
    case Request::Answer::PidReply:
    case Request::Answer::ServiceReply:
        break;
    }
    if (!RequestTable::checksumOk(frame))
        return Verdict::Corrupt;
    if (at(2) != 0x13)
        return Verdict::Foreign;
    if (at(3) == NegativeResponse && at(4) == request->service && frame.size() >= 7)
        return at(5) == ResponsePending ? Verdict::Pending : Verdict::Refused;
    if (at(3) != request->service + 0x40)
        return Verdict::Foreign;
    if (request->answer == Request::Answer::PidReply && at(4) != request->pid)
        return Verdict::Foreign;
    if (frame.size() < m_receive.minBytes ||
        (m_receive.maxBytes > 0 && frame.size() > m_receive.maxBytes))
        return Verdict::Foreign;
    return Verdict::Answer;
}

void LinkContext::refused(const Request* request, int code) {
    if (request && request->saysConditions)
        m_messages.refused(*request, code);
}

// ---- supervision ------------------------------------------------------------------------

LinkContext::ReceiveScope::ReceiveScope(LinkContext& link, const ReceiveState& state)
    : m_link(link), m_saved(link.m_receive) {
    m_link.m_receive = state;
    m_link.m_receive.active = true;
    m_link.m_resendDue = m_link.m_partialDue = false;
    m_link.m_bytesSinceSend = false;
    m_link.m_reportTimer.start(m_link.m_timing.silenceMs);
    m_link.m_resendTimer.start(m_link.m_timing.resendMs);
    m_link.m_partialTimer.stop();
}

LinkContext::ReceiveScope::~ReceiveScope() {
    m_link.m_receive = m_saved;
    m_link.m_partialTimer.stop();
    m_link.setReadThreshold(1);
    if (m_saved.active) {
        m_link.m_reportTimer.start(m_link.m_timing.silenceMs);
        m_link.m_resendTimer.start(m_link.m_timing.resendMs);
    } else {
        m_link.m_reportTimer.stop();
        m_link.m_resendTimer.stop();
    }
    // An enclosing wait slept through whatever arrived meanwhile: let it look again.
    m_link.m_waits.wake();
}

bool LinkContext::abortWaits(LinkStopped::Reason reason) {
    // Something waits when a wait's event loop runs, or when a receive lets events run
    // between two reads of a busy line.
    const bool waiting = m_waits.isWaiting() || m_receive.active;
    if (m_abortListener)
        m_abortListener(m_receive);
    // What the link said about the waits ends with them; a standing message stays.
    if (reason == LinkStopped::Reason::StopRequested)
        m_messages.stopped();
    m_receive = ReceiveState{};
    m_reportTimer.stop();
    m_resendTimer.stop();
    m_partialTimer.stop();
    setReadThreshold(1);
    if (m_trace && waiting)
        m_trace->note(QStringLiteral("waits aborted: ") + reasonText(reason));
    m_waits.abort(reason);
    return waiting;
}

void LinkContext::onBytesArrived() {
    // Nothing waits for these bytes and no answer is due: read and drop them, so that a
    // chattering line cannot fill memory while the screens are idle. What the adapter says
    // unasked may still tell something (a restart).
    if (!m_receive.active && !m_replyOutstanding) {
        if (m_serial && m_serial->isOpen()) {
            const QByteArray bytes = m_serial->readAll();
            m_idleDropped += int(bytes.size());
            if (m_idleListener)
                m_idleListener(bytes);
        }
        return;
    }
    m_waits.wake();
}

void LinkContext::onLineLost(const QString& reason) {
    if (m_trace)
        m_trace->note(QStringLiteral("line lost: ") + reason);
    m_messages.show(LinkMessages::lineLostMessage(m_serial ? m_serial->portName() : QString()),
                    OperatorMessages::Scope::Standing);
    abortWaits(LinkStopped::Reason::LineLost);
    emit lineLost(m_serial ? m_serial->portName() : QString());
}
