// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/elm327_adapter.h"

#include "link/link_messages.h"
#include "link/link_trace.h"
#include "link/serial_control.h"

#include <QCoreApplication>

#include <utility>

using namespace LinkMessages;
using ElmText::Word;

namespace {

// Bytes the chip never sends, in one look at the line, that mean the line and the chip are at
// different speeds (a lone noise byte does not).
constexpr int GarbageBytes = 3;

bool isSupportRequest(const Request& request) {
    return request.answer == Request::Answer::PidReply &&
           (request.pid == 0x00 || request.pid == 0xB0 || request.pid == 0xE0);
}

} // namespace

Elm327Adapter::Elm327Adapter(LinkContext& link, Elm327Chip chip)
    : Adapter(link), m_chip(std::move(chip)) {}

QString Elm327Adapter::foundText() const {
    const Elm327Session& session = m_chip.session();
    QString details = QStringLiteral("%1 bps").arg(session.baud());
    if (session.bus() != Elm327Session::Bus::Unknown)
        details = QCoreApplication::translate("EcuLink", "%1、%2").arg(details, session.busName());
    return QCoreApplication::translate("EcuLink", "%1 に接続しました（%2）").arg(name(), details);
}

QString Elm327Adapter::engineName() const {
    const Elm327Session& session = m_chip.session();
    if (session.onCan())
        return QStringLiteral("%1")
            .arg(session.engineId(), session.bus() == Elm327Session::Bus::Can29 ? 8 : 3, 16,
                 QLatin1Char('0'))
            .toUpper();
    return QStringLiteral("%1h").arg(
        QStringLiteral("%1").arg(session.klineEcu(), 2, 16, QLatin1Char('0')).toUpper());
}

quint32 Elm327Adapter::engineAddress() const {
    const Elm327Session& session = m_chip.session();
    return session.onCan() ? session.engineId() : session.klineEcu();
}

void Elm327Adapter::found() {
    const QString text = foundText();
    link().note(QStringLiteral("adapter: ") + text);
    link().messages().note(text);
}

void Elm327Adapter::lineReopened() {
    // The chip may have been unplugged and come back with its defaults.
    m_chip.setPromptOwed(false);
    m_chip.setReady(false);
    m_chip.reader().clear();
    m_chip.takeSuspicion();
}

// ---- the session --------------------------------------------------------------------

Adapter::Start Elm327Adapter::startSession() {
    LinkContext& l = link();
    l.messages().forgetConditions();
    // Setting the chip up and the search for the car's bus say their own progress: a receive
    // that waits around them (the first request of an adapter found late) does not report.
    l.reportTimer().stop();
    if (!m_chip.ready() && !m_chip.setUp()) {
        l.note(QStringLiteral("the adapter stopped answering"));
        l.messages().show(silenceMessage(LinkParty::Adapter));
        return Start::Lost;
    }
    m_addressing = Addressing::Engine;
    m_chip.raiseSpeed();
    if (m_chip.session().bus() == Elm327Session::Bus::Unknown && !establishBus()) {
        m_chip.setReady(false);
        return Start::Retry;
    }
    return Start::Started;
}

// Whether an answer holds a valid answer of the engine ECU to `request`.
bool Elm327Adapter::answers(const QStringList& lines, const Request& request) {
    FrameAssembler frames;
    frames.begin(FrameAssembler::Mode::LengthRule);
    frames.feed(m_chip.session().interpret(lines, request).frames);
    while (const std::optional<QByteArray> frame = frames.next()) {
        if (link().judge(&request, *frame) == LinkContext::Verdict::Answer)
            return true;
        frames.skip();
    }
    return false;
}

// Finds the car: the engine ECU this program was made for on the K-line first (fast init,
// the program's own header), then whatever the chip's own search finds, on CAN or on the
// K-line, taking as the engine the ECU that offers engine speed. Goes on until the car
// answers or the operator stops; false when the chip stopped answering.
bool Elm327Adapter::establishBus() {
    LinkContext& l = link();
    Elm327Session& session = m_chip.session();
    const Request& support = RequestTable::pid(0x00);
    const QByteArray probe = QByteArrayLiteral("0100\r");
    l.messages().show(lookingForBusMessage(session.identity()), OperatorMessages::Scope::Note);
    for (;;) {
        if (m_chip.command(QStringLiteral("ATSP5")) &&
            m_chip.command(QStringLiteral("ATSH8113F0"))) {
            const std::optional<QStringList> answer =
                m_chip.exchange(probe, l.timing().elmSearchMs);
            if (answer && answers(*answer, support)) {
                session.setProtocol(QStringLiteral("5"));
                found();
                return true;
            }
        }
        // The chip's own search, from its defaults (its CAN headers among them).
        if (!m_chip.setUp())
            return false;
        QString word;      // the chip's first fault word
        bool data = false; // something on the bus answered
        if (m_chip.command(QStringLiteral("ATSP0"))) {
            const std::optional<QStringList> answer =
                m_chip.exchange(probe, l.timing().elmSearchMs);
            for (const QString& line : answer ? *answer : QStringList()) {
                const Word kind = ElmText::classify(line);
                if (word.isEmpty() && ElmText::isFault(kind))
                    word = line;
                // An 11-bit CAN line has an odd number of digits: text, to the classifier.
                data = data || kind == Word::Data || kind == Word::Text;
            }
            const std::optional<QStringList> dpn =
                answer ? m_chip.exchange(QByteArrayLiteral("ATDPN\r"), l.timing().elmCommandMs)
                       : std::nullopt;
            if (dpn && !dpn->isEmpty() && word.isEmpty() && data) {
                const QString protocol = dpn->first();
                if (session.setProtocol(protocol)) {
                    // On the K-line an ECU that cannot be told from the answer stays at 13h.
                    if (session.chooseEngine(*answer) || !session.onCan()) {
                        if (!m_chip.address())
                            return false;
                        found();
                        return true;
                    }
                } else {
                    // Something answered on a bus the program does not speak.
                    word = protocol;
                    l.messages().show(busNotUsedMessage(session.identity(), protocol));
                }
                session.clearBus();
            }
        }
        if (word.isEmpty())
            word = QStringLiteral("UNABLE TO CONNECT");
        l.note(QStringLiteral("no bus found: ") + word);
        if (l.messages().text() != busNotUsedMessage(session.identity(), word))
            l.messages().show(ElmText::classify(word) == Word::NoData
                                  ? noEcuAnswersMessage(session.identity(), word)
                                  : busNotFoundMessage(session.identity(), word));
        // A moment before the next attempt; F2 is taken meanwhile.
        l.waits().waitOneTick();
        if (!m_chip.setUp())
            return false;
    }
}

// Stops whatever the chip is doing (an answer, a search) and ends the car's session, within
// endReadLimitMs and without user input.
void Elm327Adapter::endSession() {
    LinkContext& l = link();
    try {
        l.requireLine();
        if (!l.serial()->isOpen())
            return;
        m_chip.settle(l.timing().drainQuietMs, false);
        // The K-line's session is ended by the chip; on CAN there is none to end.
        if (m_chip.session().bus() == Elm327Session::Bus::KLine &&
            !m_chip.exchange(QByteArrayLiteral("ATPC\r"), l.timing().endReadLimitMs, false)) {
            l.messages().show(endNotConfirmedMessage(), OperatorMessages::Scope::Standing);
            l.note(QStringLiteral("end command not confirmed"));
        }
    } catch (const LinkStopped&) {
        l.note(QStringLiteral("stop sequence ended: line lost"));
    }
}

// ---- requests -----------------------------------------------------------------------

void Elm327Adapter::addressing(Addressing wanted) {
    if (m_addressing == wanted)
        return;
    Elm327Session& session = m_chip.session();
    if (wanted == Addressing::Engine) {
        m_chip.address();
    } else {
        for (const QString& setting : session.allEcusCommands())
            m_chip.command(setting);
        session.setCanHeaders(true);
    }
    m_addressing = wanted;
}

void Elm327Adapter::transmit(const Request& request) {
    LinkContext& l = link();
    // The chip said something unasked that a restarting chip says: look before asking.
    if (m_chip.takeSuspicion())
        m_chip.check(QStringLiteral("unasked text"));
    addressing(Addressing::Engine);
    const Request& onBus = m_chip.session().onBus(request);
    l.setLastRequest(onBus);
    // After "response pending" the chip must wait for the late answer, not stop at the first.
    const bool count = m_pendingOnce != onBus.name || onBus.name.isEmpty();
    m_pendingOnce.clear();
    m_chip.settle(l.timing().elmCommandMs, true);
    m_chip.write(m_chip.session().requestText(onBus, count));
}

// The answer to the request just sent, out of the chip's text: the frames of the engine ECU
// that answer it, its refusal, or NO DATA. After an answer that held nothing of ours, or a
// fault the chip reported, the request is sent again, each time a little later. A chip that
// restarted is set up again first; a chip that goes silent is looked at.
LinkReply Elm327Adapter::receive(const LinkContext::ReceiveState& what) {
    LinkContext& l = link();
    LinkWaits& waits = l.waits();
    ElmText::Reader& reader = m_chip.reader();
    Elm327Session& session = m_chip.session();
    const quint64 generation = waits.generation();
    l.rxCount() = 1;
    LinkContext::ReceiveScope scope(l, what);
    auto& state = l.receive();
    l.resendTimer().start(l.timing().elmQuietMs);
    m_lastWord = Word::Data;
    m_wordStreak = 0;
    const auto resendSoon = [&](int ms) {
        state.collected.clear();
        state.collectedFrames = 0;
        l.resendTimer().start(ms);
    };
    for (;;) {
        if (!l.serial() || !l.serial()->isOpen())
            throw LinkStopped{LinkStopped::Reason::LineLost};
        if (!reader.hasAnswer() && l.serial()->bytesWaiting() == 0 && !l.resendDue()) {
            waits.sleep(generation, true);
            continue;
        }
        waits.letEventsRun(generation);
        if (!l.serial())
            continue;
        const QByteArray bytes = l.readInput();
        if (!bytes.isEmpty()) {
            l.bytesSinceSend() = true;
            reader.feed(bytes);
            // The chip is talking: a silence is counted from now, and a chip that wakes the
            // bus or searches takes its time.
            if (m_chip.promptOwed())
                l.resendTimer().start(reader.partial().endsWith("...") ? l.timing().elmSearchMs
                                                                       : l.timing().elmQuietMs);
        }
        if (const qint64 dropped = reader.takeDropped(); dropped > 0) {
            l.note(QStringLiteral("dropped %1 characters of an overlong line").arg(dropped));
            l.messages().show(chipNoiseMessage(session.identity()));
        }
        // A prompt that came through whole says the speeds agree.
        if (reader.hasAnswer()) {
            reader.takeGarbage();
        } else if (reader.takeGarbage() >= GarbageBytes) {
            // What the chip never sends: the line and the chip are at different speeds.
            // Whatever the check found, the request is asked again. A word the chip said
            // before its speed changed tells why.
            const QByteArray said = reader.partial();
            m_chip.check(said.contains("LV RESET") ? QStringLiteral("LV RESET")
                                                   : QStringLiteral("garbage on the line"));
            resendSoon(0);
            continue;
        }
        while (reader.hasAnswer()) {
            const QStringList all = reader.takeAnswer();
            if (!m_chip.promptOwed())
                continue; // a prompt nothing waits for (after an interruption, say)
            m_chip.setPromptOwed(false);
            l.setReplyOutstanding(false);
            // The echo the program turned off is back: the chip lost its settings.
            const bool echoed = m_chip.ready() && Elm327Session::echoes(all, m_chip.sent());
            const QStringList lines = Elm327Session::withoutEcho(all, m_chip.sent());
            // Without a request (a bare receive) any frame is taken.
            const Request* request = what.request ? l.lastRequest() : nullptr;
            const Request& asked = request ? *request : RequestTable::pid(0x00);
            const Elm327Session::Outcome outcome = session.interpret(lines, asked);
            if (outcome.busInit)
                l.note(QStringLiteral("the adapter connected to the car"));

            const bool err94 =
                outcome.word == Word::InternalError &&
                outcome.wordText.compare(QLatin1String("ERR94"), Qt::CaseInsensitive) == 0;
            if (outcome.restarted || echoed || err94 || outcome.word == Word::LowVoltageReset) {
                // Its banner, LV RESET (as AT Z: its power-up speed too), or ERR94 (its
                // defaults, the same speed).
                const QString why = outcome.word == Word::LowVoltageReset || err94
                                        ? outcome.wordText
                                    : echoed ? QStringLiteral("echo on")
                                             : lines.join(QLatin1Char(' '));
                m_chip.restarted(why, !echoed && !err94);
                m_addressing = Addressing::Engine;
                resendSoon(0);
                break;
            }

            bool pending = false;
            FrameAssembler frames;
            frames.begin(FrameAssembler::Mode::LengthRule);
            frames.feed(outcome.frames);
            // The whole answer is in: a PID's first answer frame, or every frame of a longer
            // answer, however many the ECU said there would be.
            const bool oneFrame = request && request->answer == Request::Answer::PidReply;
            while (const std::optional<QByteArray> frame = frames.next()) {
                switch (l.judge(request, *frame)) {
                case LinkContext::Verdict::Answer:
                    state.collected += *frame;
                    ++state.collectedFrames;
                    frames.skip();
                    break;
                case LinkContext::Verdict::Refused:
                    l.note(QStringLiteral("refused: ") + hexBytes(*frame));
                    l.refused(what.request ? request : nullptr, quint8(frame->at(5)));
                    return {LinkReply::Status::Refused, *frame};
                case LinkContext::Verdict::Pending:
                    pending = true;
                    m_pendingOnce = request ? request->name : QString();
                    l.note(QStringLiteral("response pending"));
                    frames.skip();
                    break;
                case LinkContext::Verdict::Foreign:
                    l.noteDropped("not the answer", *frame);
                    frames.skip();
                    break;
                case LinkContext::Verdict::Corrupt:
                    l.noteDropped("bad checksum", *frame);
                    frames.resync();
                    break;
                }
                if (oneFrame && state.collectedFrames > 0)
                    break;
            }
            if (state.collectedFrames > 0 && outcome.word == Word::Data && !pending) {
                if (!oneFrame && state.frames > 0 && state.collectedFrames != state.frames)
                    l.note(QStringLiteral("%1 of %2 frames: the answer decides")
                               .arg(state.collectedFrames)
                               .arg(state.frames));
                const QByteArray answer = state.collected;
                l.storeFrame(answer);
                m_questions = 0;
                m_chip.forgetRestarts();
                l.answered(what.request ? request : nullptr);
                return {LinkReply::Status::Answered, answer};
            }
            // The chip stopped at the number of frames asked for, before the answer's last:
            // it is asked again without the number, and the answer's length learnt.
            if (outcome.truncated && state.collectedFrames == 0 && !pending) {
                l.note(QStringLiteral("the answer takes more frames than were counted"));
                m_pendingOnce = request ? request->name : QString();
                resendSoon(0);
                continue;
            }
            // Not the whole answer: it is asked for whole again, a little later each time.
            const int retryMs =
                std::min(l.timing().resendMs, l.timing().elmRetryMs << std::min(m_wordStreak, 10));
            switch (pending ? Word::Data : outcome.word) {
            case Word::NoData:
                l.note(QStringLiteral("no data: ") + asked.name);
                // A make-specific bitmap that a car lacks is no fault; a clear that gets no
                // answer is told by its screen, which reads the codes again.
                if ((!isSupportRequest(asked) || asked.pid == 0x00) &&
                    asked.service != RequestTable::clearCodes().service && asked.saysConditions)
                    l.messages().noData(asked);
                return {LinkReply::Status::NoData, {}};
            case Word::Unknown:
                if (session.countDigit()) {
                    // One '?' may be a garbled line; a second, a chip without the answer
                    // count (a v1.0 clone), which is then never given it again.
                    if (++m_questions >= 2) {
                        session.dropCountDigit();
                        l.note(QStringLiteral("the adapter takes no answer count"));
                    }
                    resendSoon(0);
                    break;
                }
                m_questions = 0;
                l.messages().show(requestNotTakenMessage(session.identity(), requestLabel(asked)));
                return {LinkReply::Status::NoData, {}};
            case Word::BusInitError:
            case Word::UnableToConnect:
                l.messages().show(busNotFoundMessage(session.identity(), outcome.wordText));
                return {LinkReply::Status::NoData, {}};
            case Word::Data:
                resendSoon(pending ? 0 : retryMs);
                break;
            default:
                m_lastWord = outcome.word;
                m_lastWordText = outcome.wordText;
                ++m_wordStreak;
                l.note(QStringLiteral("adapter reports ") + outcome.wordText);
                // Something reached the chip while it worked on our request: whatever that
                // set off answers before the request sent again may be taken.
                if (outcome.word == Word::Stopped)
                    m_chip.drainAnswers(l.timing().elmProbeMs);
                resendSoon(retryMs);
                break;
            }
        }
        if (l.resendDue()) {
            l.resendDue() = false;
            // Not a character from the chip for a while: it may have restarted elsewhere.
            if (m_chip.promptOwed()) {
                l.note(QStringLiteral("no answer from the adapter"));
                m_chip.check(QStringLiteral("silent"));
            }
            if (const Request* last = l.lastRequest()) {
                l.note(QStringLiteral("resent ") + last->name);
                transmit(Request(*last));
                state.collected.clear();
                state.collectedFrames = 0;
            }
            l.resendTimer().start(l.timing().elmQuietMs);
        }
    }
}

// Every ECU's answer: the chip addresses every ECU with headers on, and the answer's
// messages are sorted by sender.
ServiceReply Elm327Adapter::askAll(const ServiceRequest& request) {
    LinkContext& l = link();
    Elm327Session& session = m_chip.session();
    if (m_chip.takeSuspicion())
        m_chip.check(QStringLiteral("unasked text"));
    addressing(Addressing::AllEcus);
    const QByteArray text =
        (QByteArray(1, char(request.service)) + request.data).toHex().toUpper() + '\r';
    ServiceReply reply;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::optional<QStringList> answer = m_chip.exchange(text, l.timing().elmAnswerMs);
        if (!answer) {
            l.note(QStringLiteral("no answer from the adapter"));
            continue;
        }
        Word word = Word::Data;
        for (const QString& line : *answer)
            if (ElmText::isFault(ElmText::classify(line)) && word == Word::Data)
                word = ElmText::classify(line);
        for (const Elm327Session::EcuMessage& message : session.ecuMessages(*answer)) {
            const QByteArray& data = message.data;
            if (data.size() >= 3 && quint8(data[0]) == 0x7F && quint8(data[1]) == request.service) {
                if (quint8(data[2]) != 0x78 && reply.answers.isEmpty()) {
                    reply.outcome = ServiceReply::Outcome::Refused;
                    reply.refusal = quint8(data[2]);
                    reply.refusedBy = message.sender;
                }
                continue;
            }
            if (data.isEmpty() || quint8(data[0]) != request.service + 0x40)
                continue;
            reply.outcome = ServiceReply::Outcome::Answered;
            reply.answers.append({message.sender, message.senderName, data});
        }
        if (reply.outcome != ServiceReply::Outcome::NoData || word == Word::NoData ||
            word == Word::Data)
            return reply;
        l.note(QStringLiteral("adapter reports a fault to every ECU's request"));
    }
    return reply;
}

void Elm327Adapter::reportNoAnswer() {
    LinkContext& l = link();
    const QString identity = m_chip.session().identity();
    // The chip says what it sees: a fault word, or nothing at all. It is silent only
    // when nothing at all came from it since the request.
    const bool silent = !l.bytesSinceSend();
    l.note(silent ? QStringLiteral("no answer from the adapter")
                  : QStringLiteral("no valid answer"));
    if (silent)
        l.messages().show(silenceMessage(LinkParty::Adapter));
    else if (m_lastWord == Word::Stopped)
        l.messages().show(chipInterruptedMessage(identity));
    else if (m_lastWord == Word::BufferFull)
        l.messages().show(chipBufferFullMessage(identity));
    else if (m_lastWord != Word::Data)
        l.messages().show(chipFaultMessage(identity, m_lastWordText));
    else
        l.messages().show(silenceMessage(l.receive().party));
}
