// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/kline_adapter.h"

#include "link/link_messages.h"
#include "link/link_trace.h"
#include "link/serial_control.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>

#include <algorithm>
#include <utility>

using namespace LinkMessages;

namespace {

// After a frame's expected end, how long to look at what the line holds before dropping it.
constexpr int PartialCheckMs = 20;
constexpr quint8 Tester = 0xF0;
constexpr quint8 FunctionalTarget = 0x33;
constexpr quint8 StandardTester = 0xF1;

} // namespace

KLineAdapter::KLineAdapter(LinkContext& link, bool named, bool tentative)
    : Adapter(link), m_named(named), m_tentative(tentative) {}

QString KLineAdapter::name() const {
    return m_named ? QCoreApplication::translate("EcuLink", "専用アダプター") : QString();
}

QString KLineAdapter::foundText() const {
    if (!m_named)
        return QString();
    return QCoreApplication::translate("EcuLink", "%1 に接続しました（%2）")
        .arg(name(), QStringLiteral("%1 bps").arg(9600));
}

void KLineAdapter::confirm() {
    m_tentative = false;
    const QString text = foundText();
    link().note(QStringLiteral("adapter: ") + text);
    link().messages().note(text);
}

void KLineAdapter::confirmed() {
    confirm();
    // The ECU has been silent for longer than the report's time already: that is what the
    // operator needs to read, not the adapter's name.
    if (std::exchange(m_reportedBeforeDoubt, false))
        reportNoAnswer();
    // The request goes out again, as it would have had the doubt not come up.
    if (const Request* last = link().lastRequest()) {
        link().note(QStringLiteral("resent ") + last->name);
        transmit(Request(*last));
    }
}

// ---- the line ----------------------------------------------------------------------

void KLineAdapter::transmit(const Request& request) {
    link().setLastRequest(request);
    m_sinceSend.clear();
    // One byte at a time, as the adapter was always sent its frames.
    for (const char byte : link().lastRequest()->bytes)
        link().write(QByteArray(1, byte));
}

int KLineAdapter::probe(LinkContext& link) {
    int longest = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        link.rxCount() = 1;
        link.setLastRequest(RequestTable::start());
        for (const char byte : RequestTable::start().bytes)
            link.write(QByteArray(1, byte));
        link.waits().waitOneTick();
        const QByteArray bytes = link.readInput();
        if (bytes.size() >= StartAnswerBytes) {
            link.storeFrame(bytes.left(StartAnswerBytes));
            link.setReplyOutstanding(false);
            return StartAnswerBytes;
        }
        if (!bytes.isEmpty())
            link.storeFrame(bytes);
        longest = std::max(longest, int(bytes.size()));
    }
    return longest;
}

// ---- the session -------------------------------------------------------------------

Adapter::Start KLineAdapter::startSession() {
    start(0);
    return Start::Started;
}

// Sends the start command until seven answer bytes come back within one tick. After
// silenceMs of attempts the operator is told whether the adapter is silent or answers
// short; the attempts go on. With a limit (ms, > 0) it gives up after the attempt that
// ends past it and returns false.
bool KLineAdapter::start(int limitMs) {
    LinkContext& l = link();
    l.reopenIfLost();
    l.messages().forgetConditions();
    QElapsedTimer since;
    since.start();
    bool reported = false;
    int longestAnswer = 0;
    for (;;) {
        l.rxCount() = 1;
        transmit(RequestTable::start());
        l.waits().waitOneTick();
        l.serial()->bytesWaiting();
        const QByteArray bytes = l.readInput();
        if (bytes.size() >= StartAnswerBytes) {
            l.storeFrame(bytes.left(StartAnswerBytes));
            l.setReplyOutstanding(false);
            if (reported)
                l.messages().clear();
            return true;
        }
        // A short answer is stored like any other and overwritten by the next one.
        if (!bytes.isEmpty())
            l.storeFrame(bytes);
        longestAnswer = std::max(longestAnswer, int(bytes.size()));
        // Within a stop the end command's answer tells the operator what matters.
        if (!reported && limitMs == 0 && since.elapsed() >= l.timing().silenceMs) {
            reported = true;
            l.messages().show(longestAnswer > 0
                                  ? adapterAnswerMessage(AdapterCommand::Start, longestAnswer)
                                  : silenceMessage(LinkParty::Adapter));
            l.note(longestAnswer > 0 ? QStringLiteral("start answer short")
                                     : QStringLiteral("no answer to start"));
        }
        if (limitMs > 0 && since.elapsed() >= limitMs)
            return false;
    }
}

void KLineAdapter::endSession() {
    LinkContext& l = link();
    try {
        l.requireLine();
        drainAbandonedReply();
        start(l.timing().stopStartLimitMs);
        l.waits().waitOneTick();
        transmit(RequestTable::end());
        l.waits().waitOneTick();
        l.rxCount() = 1;
        if (!readEndAnswer()) {
            const int got = std::max(0, l.rxCount() - 1);
            l.messages().show(got > 0 ? adapterAnswerMessage(AdapterCommand::End, got)
                                      : endNotConfirmedMessage(),
                              OperatorMessages::Scope::Standing);
            l.note(QStringLiteral("end command not confirmed"));
        }
    } catch (const LinkStopped& stopped) {
        // The stop ends here whatever happened; the screen returns to idle.
        const char* reason = stopped.reason == LinkStopped::Reason::StopRequested ? "stop requested"
                             : stopped.reason == LinkStopped::Reason::LineLost    ? "line lost"
                                                                               : "port unavailable";
        l.note(QStringLiteral("stop sequence ended: ") + QLatin1String(reason));
    }
}

void KLineAdapter::waitsAborting(const LinkContext::ReceiveState& receive) {
    if (receive.active) {
        const int missing = m_assembler.hasPartial()                      ? m_assembler.missing()
                            : receive.mode == FrameAssembler::Mode::Count ? receive.count
                                                                          : 0;
        m_abandoned = {true, missing, receive.frames - receive.collectedFrames > 1};
    } else {
        m_abandoned = {link().replyOutstanding(), 0, false};
    }
}

// Lets a reply that was on its way when the stop came finish (the rest of a frame begun, a
// whole frame by the length rule) or go quiet, and throws it away, so that the stop sequence
// counts only the adapter's own answers. Bounded by endReadLimitMs; user input waits.
void KLineAdapter::drainAbandonedReply() {
    LinkContext& l = link();
    const AbandonedReply reply = std::exchange(m_abandoned, AbandonedReply{});
    if (!l.serial() || !l.serial()->isOpen())
        return;
    if (!reply.pending) {
        l.discardInput();
        return;
    }
    // Frames still to come of a longer answer: only quiet tells that they are over.
    const bool untilQuiet = reply.untilQuiet;
    const quint64 generation = l.waits().generation();
    LinkWaits::Limit quiet(l.waits(), l.timing().drainQuietMs);
    const LinkWaits::Limit limit(l.waits(), l.timing().endReadLimitMs);
    FrameAssembler whole;
    whole.begin(FrameAssembler::Mode::LengthRule);
    int missing = reply.missing;
    for (;;) {
        const QByteArray bytes = l.readInput();
        if (!bytes.isEmpty()) {
            quiet.start(l.timing().drainQuietMs);
            bool complete;
            if (untilQuiet) {
                complete = false;
            } else if (missing > 0) {
                missing -= int(bytes.size());
                complete = missing <= 0;
            } else {
                whole.feed(bytes);
                complete = whole.next().has_value();
            }
            if (complete) {
                l.discardInput();
                return;
            }
        }
        if (quiet.passed() || limit.passed() || !l.serial() || !l.serial()->isOpen()) {
            l.discardInput();
            return;
        }
        l.waits().sleep(generation, false);
    }
}

// The final read of the stop sequence: seven bytes into RxData from cell 1, without user
// input, bounded by endReadLimitMs. False when the answer did not come in time.
bool KLineAdapter::readEndAnswer() {
    LinkContext& l = link();
    const quint64 generation = l.waits().generation();
    const LinkWaits::Limit limit(l.waits(), l.timing().endReadLimitMs);
    for (;;) {
        if (!l.serial() || !l.serial()->isOpen())
            return false;
        l.serial()->bytesWaiting();
        const QByteArray bytes = l.readInput();
        for (const char byte : bytes) {
            l.rx()[l.rxCount()] = std::int16_t(quint8(byte));
            if (l.rxCount() == EndAnswerBytes) {
                l.setReplyOutstanding(false);
                return true;
            }
            ++l.rxCount();
        }
        if (limit.passed())
            return false;
        l.waits().sleep(generation, false);
    }
}

void KLineAdapter::sendEndCommand() {
    transmit(RequestTable::end());
}

LinkReply KLineAdapter::readAnalogInputs() {
    transmit(RequestTable::analog());
    LinkContext::ReceiveState state;
    state.request = link().lastRequest();
    state.party = LinkParty::Adapter;
    return receive(state);
}

// ---- the answer --------------------------------------------------------------------

// Whether the bytes held can be the start of the answer to `request`: an answer of the ECU
// comes to the tester (F0h) from the engine ECU (13h).
bool KLineAdapter::plausibleStart(const Request* request, const QByteArray& held) const {
    LinkContext& l = link();
    if (!request || l.receive().mode == FrameAssembler::Mode::Count ||
        !RequestTable::answeredByEcu(*request) || held.size() < 3 ||
        FrameAssembler::frameLength(quint8(held[0])) < 4)
        return true;
    return quint8(held[1]) == Tester && quint8(held[2]) == 0x13;
}

void KLineAdapter::resend() {
    LinkContext& l = link();
    if (!l.lastRequest() || !l.serial() || !l.serial()->isOpen())
        return;
    l.note(QStringLiteral("resent ") + l.lastRequest()->name);
    transmit(Request(*l.lastRequest()));
    if (l.receive().mode == FrameAssembler::Mode::Count) {
        // The answer is counted afresh from its first byte.
        m_assembler.restart();
    }
    // A resent request is answered whole again.
    l.receive().collected.clear();
    l.receive().collectedFrames = 0;
    l.resendTimer().start(l.timing().resendMs);
}

// Waits for the frame (or the bytes) that answers the request now waiting, dropping
// whatever else the line brings. With `frames` 0, every answer frame that comes until the
// line has been quiet for a while. Throws LinkStopped when a stop or the loss of the line
// ends the wait.
LinkReply KLineAdapter::receive(const LinkContext::ReceiveState& what) {
    LinkContext& l = link();
    LinkWaits& waits = l.waits();
    const quint64 generation = waits.generation();
    l.rxCount() = 1;
    // A receive nested in another (a key handler inside a wait) gives the outer its frames
    // back when it ends.
    const FrameAssembler outer = m_assembler;
    const auto restore = qScopeGuard([this, &outer] { m_assembler = outer; });
    LinkContext::ReceiveScope scope(l, what);
    m_assembler.begin(what.mode, what.count);
    const bool untilQuiet = what.frames == 0;
    LinkWaits::Limit quiet(waits, l.timing().answersQuietMs);
    auto& receive = l.receive();
    for (;;) {
        SerialControl* serial = l.serial();
        if (!serial || !serial->isOpen())
            throw LinkStopped{LinkStopped::Reason::LineLost};
        if (untilQuiet && receive.collectedFrames > 0 && quiet.passed() &&
            !m_assembler.hasPartial()) {
            const QByteArray answer = receive.collected;
            l.storeFrame(answer);
            l.setReplyOutstanding(false);
            l.answered(what.request);
            return {LinkReply::Status::Answered, answer};
        }
        if (serial->bytesWaiting() == 0 && !l.resendDue() && !l.partialDue()) {
            waits.sleep(generation, true);
            continue;
        }
        // Keys and timers get their turn on every pass, even when the line is busy.
        waits.letEventsRun(generation);
        if (!l.serial())
            continue;
        const QByteArray bytes = l.readInput();
        if (m_tentative && !bytes.isEmpty() && what.request &&
            RequestTable::answeredByEcu(*what.request)) {
            // The 9600 adapter never echoes a request; an ELM327 with its echo on does.
            m_sinceSend += bytes;
            if (m_sinceSend.startsWith(what.request->bytes)) {
                l.note(QStringLiteral("the line echoes requests: looking for an ELM327"));
                m_tentative = false;
                throw AdapterInDoubt{true};
            }
        }
        if (!bytes.isEmpty()) {
            l.bytesSinceSend() = true;
            m_partialChecked = false;
            l.partialDue() = false; // the line is not quiet: the frame's deadline starts again
            m_assembler.feed(bytes);
            if (untilQuiet)
                quiet.start(l.timing().answersQuietMs);
        }
        bool droppedQuiet = false;
        for (;;) {
            while (const std::optional<QByteArray> frame = m_assembler.next()) {
                switch (l.judge(what.request, *frame)) {
                case LinkContext::Verdict::Answer: {
                    if (m_tentative)
                        confirm(); // the 9600 adapter it is
                    receive.collected += *frame;
                    if (untilQuiet || ++receive.collectedFrames < receive.frames) {
                        if (untilQuiet)
                            ++receive.collectedFrames;
                        // More frames of the same answer follow, perhaps in this very read.
                        m_assembler.skip();
                        l.resendTimer().start(l.timing().resendMs);
                        break;
                    }
                    m_assembler.accept();
                    const QByteArray answer = receive.collected;
                    l.storeFrame(answer);
                    l.setReplyOutstanding(false);
                    l.answered(what.request);
                    return {LinkReply::Status::Answered, answer};
                }
                case LinkContext::Verdict::Refused:
                    m_assembler.accept();
                    l.setReplyOutstanding(false);
                    l.note(QStringLiteral("refused: ") + hexBytes(*frame));
                    l.refused(what.request, quint8(frame->at(5)));
                    return {LinkReply::Status::Refused, *frame};
                case LinkContext::Verdict::Pending:
                    // The ECU is still working on it: give it the full time again.
                    m_assembler.skip();
                    l.resendTimer().start(l.timing().resendMs);
                    l.note(QStringLiteral("response pending"));
                    break;
                case LinkContext::Verdict::Foreign:
                    l.noteDropped("not the answer", *frame);
                    m_assembler.skip();
                    break;
                case LinkContext::Verdict::Corrupt:
                    l.noteDropped("bad checksum", *frame);
                    m_assembler.resync();
                    break;
                }
            }
            if (!m_assembler.hasPartial())
                break;
            if (!plausibleStart(what.request, m_assembler.held())) {
                // Not the header of a frame from the ECU: a noise byte started it. Look again
                // from the next byte instead of waiting for a frame that will never end.
                l.noteDropped("no frame from the ECU starts here", m_assembler.held().left(3));
                m_assembler.resync();
                continue;
            }
            if (!l.partialDue())
                break;
            l.partialDue() = false;
            if (l.readThreshold() > 1 && !m_partialChecked) {
                // The backend may be holding back bytes below the threshold: look at them
                // before the frame is given up.
                m_partialChecked = true;
                l.setReadThreshold(1);
                l.partialTimer().start(PartialCheckMs);
                break;
            }
            // The line has been quiet since: whatever the rest of the held bytes begin cannot
            // finish either. Drop it all, and ask again at once if no answer was among it.
            l.noteDropped("frame stopped arriving", QByteArray());
            m_assembler.dropPartial();
            l.partialDue() = true;
            droppedQuiet = true;
        }
        if (droppedQuiet && !m_assembler.hasPartial())
            l.resendDue() = true;
        if (m_assembler.hasPartial()) {
            // New bytes, or a frame begun anew by a resynchronisation, get a fresh deadline.
            if (!bytes.isEmpty() || !l.partialTimer().isActive())
                l.partialTimer().start(l.timing().interByteMs +
                                       int(m_assembler.missing() * l.timing().byteMs));
            if (!m_partialChecked)
                l.setReadThreshold(m_assembler.missing());
        } else {
            l.partialTimer().stop();
            l.partialDue() = false;
            l.setReadThreshold(1);
        }
        if (l.resendDue()) {
            l.resendDue() = false;
            // An answer of unknown length that never began: nothing answers this request (an
            // ECU asked for a service it lacks keeps silent), which sending it again would not
            // change. Unless the adapter itself is in doubt: a request of the ECU's, whatever
            // its length, tells the 9600 adapter from an ELM327 as a PID's does.
            const bool doubtful =
                m_tentative && what.request && RequestTable::answeredByEcu(*what.request);
            if (untilQuiet && receive.collectedFrames == 0 && !m_assembler.hasPartial() &&
                !doubtful) {
                l.setReplyOutstanding(false);
                return {LinkReply::Status::NoData, {}};
            }
            if (m_tentative) {
                // No valid answer to the first request after the start command was answered:
                // that answer may have been an ELM327 echoing it (whole, or garbled at another
                // speed). Look for one once; otherwise it is the 9600 adapter after all.
                m_tentative = false;
                l.note(QStringLiteral("no valid answer yet: looking for an ELM327"));
                m_reportedBeforeDoubt = !l.reportTimer().isActive();
                throw AdapterInDoubt{false};
            }
            // Never talk over a frame that is still coming in.
            if (m_assembler.hasPartial())
                l.resendTimer().start(l.timing().interByteMs);
            else
                resend();
        }
    }
}

// Every ECU's answer to a functional request (C0h + length, 33h, the standard tester F1h):
// all frames to the tester, each from its sender, until the line is quiet.
ServiceReply KLineAdapter::askAll(const ServiceRequest& request) {
    QByteArray data = QByteArray(1, char(request.service)) + request.data;
    Request functional;
    functional.name = QStringLiteral("Service%1").arg(request.service, 2, 16, QLatin1Char('0'));
    functional.bytes =
        RequestTable::withChecksum(QByteArray(1, char(0xC0 | data.size())) +
                                   char(FunctionalTarget) + char(StandardTester) + data);
    functional.collect = Request::Collect::Frame;
    functional.answer = Request::Answer::AdapterFrame; // any sound frame; sorted out below
    functional.service = request.service;
    transmit(functional);
    LinkContext::ReceiveState state;
    state.request = link().lastRequest();
    state.frames = 0;
    ServiceReply reply;
    const LinkReply got = receive(state);
    FrameAssembler frames;
    frames.begin(FrameAssembler::Mode::LengthRule);
    frames.feed(got.frame);
    while (const std::optional<QByteArray> frame = frames.next()) {
        frames.skip();
        if (frame->size() < 5 ||
            (quint8(frame->at(1)) != StandardTester && quint8(frame->at(1)) != Tester))
            continue;
        const int headerBytes = (quint8(frame->at(0)) & 0x3F) == 0 ? 4 : 3;
        const quint8 sender = quint8(frame->at(2));
        const QByteArray message = frame->mid(headerBytes, frame->size() - headerBytes - 1);
        if (message.size() >= 3 && quint8(message[0]) == 0x7F &&
            quint8(message[1]) == request.service) {
            if (quint8(message[2]) != 0x78 && reply.answers.isEmpty()) {
                reply.outcome = ServiceReply::Outcome::Refused;
                reply.refusal = quint8(message[2]);
                reply.refusedBy = sender;
            }
            continue;
        }
        if (message.isEmpty() || quint8(message[0]) != request.service + 0x40)
            continue;
        reply.outcome = ServiceReply::Outcome::Answered;
        reply.answers.append(
            {sender,
             QStringLiteral("%1h").arg(
                 QStringLiteral("%1").arg(sender, 2, 16, QLatin1Char('0')).toUpper()),
             message});
    }
    return reply;
}

// No valid answer for silenceMs: tell the operator what the line is doing; the wait goes on
// and the message stays until an answer comes.
void KLineAdapter::reportNoAnswer() {
    LinkContext& l = link();
    const bool noisy = l.bytesSinceSend();
    l.note(noisy ? QStringLiteral("no valid answer, line noisy") : QStringLiteral("no answer"));
    l.messages().show(noisy ? noiseMessage() : silenceMessage(l.receive().party));
}
