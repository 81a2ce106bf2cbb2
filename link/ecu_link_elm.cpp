// SPDX-License-Identifier: GPL-3.0-or-later
// The link's ELM327 part: finding the chip, setting it up, finding the car's bus, and taking
// each request's answer out of the chip's text. The rest of EcuLink is in ecu_link.cpp.
#include "link/ecu_link.h"

#include "link/ecu_link_scope.h"
#include "link/elm327_session.h"
#include "link/link_messages.h"
#include "link/link_trace.h"
#include "link/serial_control.h"

#include <QRegularExpression>

using namespace LinkMessages;
using ElmText::Word;

namespace {

// The speeds ELM327-family adapters come set to, the most common first.
constexpr int ElmSpeeds[] = {38400, 9600, 115200, 230400, 500000};

// What the chip calls itself: printable, and the name of the chip or its family ("ELM327
// v1.5", "OBDII v1.5", "STN1110 v4.2"); garbage read at the wrong speed is not.
bool looksLikeIdentity(const QString& line) {
    for (const QChar c : line)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    static const QRegularExpression name(QStringLiteral("ELM|STN|OBD|[Vv]\\d"));
    return name.match(line).hasMatch();
}

bool isSupportRequest(const Request& request) {
    return request.answer == Request::Answer::PidReply &&
           (request.pid == 0x00 || request.pid == 0xB0 || request.pid == 0xE0);
}

} // namespace

// ---- the line ---------------------------------------------------------------------

void EcuLink::transmit(const Request& request) {
    if (m_kind != AdapterKind::Elm327 || !m_elm) {
        m_lastRequest = &request;
        m_sinceSend.clear();
        sendFrame(request.bytes);
        return;
    }
    const Request& onBus = m_elm->onBus(request);
    m_lastRequest = &onBus;
    // After "response pending" the chip must wait for the late answer, not stop at the first.
    const bool count = m_elmPendingOnce != &onBus;
    m_elmPendingOnce = nullptr;
    elmSettle(m_timing.elmCommandMs, true);
    elmWrite(m_elm->requestText(onBus, count));
}

void EcuLink::elmWrite(const QByteArray& text) {
    requireLine();
    if (!m_serial->isOpen())
        throw LinkStopped{LinkStopped::Reason::LineLost};
    if (m_idleDropped > 0 && m_trace) {
        m_trace->note(QStringLiteral("%1 bytes dropped while nothing waited").arg(m_idleDropped));
        m_idleDropped = 0;
    }
    m_serial->write(text);
    if (m_trace)
        for (const char c : text)
            m_trace->sent(quint8(c));
    m_elmSent = text;
    m_elmPromptOwed = true;
    m_replyOutstanding = true;
}

// Makes sure the chip is at its prompt before the next command: an answer still owed is
// waited for, a chip still busy (searching, say) is interrupted by a character, and
// whatever it said meanwhile is dropped. The character is a blank: a chip that has just
// finished ignores it, where a CR would have it repeat its last command.
void EcuLink::elmSettle(int boundMs, bool userInput) {
    if (m_elmPromptOwed && !elmAwaitAnswer(boundMs, userInput)) {
        if (m_trace)
            m_trace->note(QStringLiteral("adapter still busy: interrupted"));
        elmWrite(QByteArray(" "));
        elmAwaitAnswer(std::min(boundMs, m_timing.endReadLimitMs), userInput);
    }
    m_elmPromptOwed = false;
    m_replyOutstanding = false;
    discardInput();
    m_elmReader.clear();
}

// Reads and drops the answers still on their way, until none has come for `quietMs`: after
// them the next prompt is the answer to the next command.
void EcuLink::elmDrainAnswers(int quietMs) {
    while (elmAwaitAnswer(quietMs, true)) {
    }
    m_elmPromptOwed = false;
    m_replyOutstanding = false;
}

// Reads the chip's text until `done` holds (true), or until `timeoutMs` has passed (false).
bool EcuLink::elmReadUntil(int timeoutMs, bool userInput, const std::function<bool()>& done) {
    const quint64 generation = m_generation;
    const WaitLimit limit(this, timeoutMs);
    for (;;) {
        if (!m_serial || !m_serial->isOpen())
            throw LinkStopped{LinkStopped::Reason::LineLost};
        const QByteArray bytes = readInput();
        if (!bytes.isEmpty())
            m_elmReader.feed(bytes);
        if (done())
            return true;
        if (limit.passed())
            return false;
        waitForWake(generation, userInput);
    }
}

// Waits for the chip's prompt; the answer's lines, or none when it did not come in time.
std::optional<QStringList> EcuLink::elmAwaitAnswer(int timeoutMs, bool userInput) {
    if (!elmReadUntil(timeoutMs, userInput, [this] { return m_elmReader.hasAnswer(); }))
        return std::nullopt;
    m_elmPromptOwed = false;
    m_replyOutstanding = false;
    return Elm327Session::withoutEcho(m_elmReader.takeAnswer(), m_elmSent);
}

std::optional<QStringList> EcuLink::elmExchange(const QByteArray& command, int timeoutMs,
                                                bool userInput) {
    elmSettle(m_timing.elmCommandMs, userInput);
    elmWrite(command);
    return elmAwaitAnswer(timeoutMs, userInput);
}

// One of the chip's own commands. False when the chip did not answer, or refused a command
// it must have.
bool EcuLink::elmCommand(const QString& command) {
    const std::optional<QStringList> answer =
        elmExchange(command.toLatin1() + '\r', m_timing.elmCommandMs);
    if (!answer)
        return false;
    const bool refused = answer->contains(QStringLiteral("?"));
    if (refused && m_trace)
        m_trace->note(QStringLiteral("the adapter does not know ") + command);
    return !refused || Elm327Session::optional(command);
}

// ---- finding the chip -------------------------------------------------------------

// The chip at one of its usual speeds, asked to identify itself.
bool EcuLink::elmFind() {
    for (const int baud : ElmSpeeds)
        if (elmProbe(baud))
            return true;
    m_serial->setBaudRate(9600);
    return false;
}

bool EcuLink::elmProbe(int baud) {
    m_serial->setBaudRate(baud);
    // What the line held belongs to another speed or another adapter.
    m_elmPromptOwed = false;
    discardInput();
    m_elmReader.clear();
    // Garbage from another speed may lie in the chip's buffer ahead of the command, and its
    // answers to that garbage (a stray prompt, a '?') may still be on their way: each answer
    // without the chip's name is followed by another identification, whose answer comes
    // after those still owed.
    for (int attempt = 0; attempt < 4; ++attempt) {
        elmWrite(QByteArrayLiteral("ATI\r"));
        const std::optional<QStringList> answer = elmAwaitAnswer(m_timing.elmProbeMs, true);
        if (!answer)
            break;
        for (const QString& line : *answer) {
            if (!looksLikeIdentity(line))
                continue;
            m_elm = std::make_unique<Elm327Session>();
            m_elm->setIdentity(line);
            m_elm->setBaud(baud);
            m_elmReady = false;
            if (m_trace) {
                m_trace->note(QStringLiteral("adapter found: %1 at %2 baud").arg(line).arg(baud));
                m_trace->setTextMode(true);
            }
            // The name may have come in the answer to an earlier identification: the answers
            // still owed come before any command's, or every answer after would be one late.
            if (attempt > 0)
                elmDrainAnswers(m_timing.drainQuietMs);
            return true;
        }
    }
    m_elmPromptOwed = false;
    m_replyOutstanding = false;
    return false;
}

// The program's settings into the chip (again after it restarted), and the bus it had.
bool EcuLink::elmSetUp() {
    for (const QString& command : Elm327Session::setupCommands())
        if (!elmCommand(command))
            return false;
    m_elm->setCanHeaders(true);
    if (m_elm->bus() != Elm327Session::Bus::Unknown &&
        (!elmCommand(m_elm->protocolCommand()) || !elmAddress()))
        return false;
    m_elmReady = true;
    return true;
}

// Addresses the engine ECU alone. On CAN, once the chip lets only its answers through, the
// headers tell nothing and go: every answer is shorter on the serial line.
bool EcuLink::elmAddress() {
    bool filtered = false;
    for (const QString& command : m_elm->addressingCommands()) {
        const std::optional<QStringList> answer =
            elmExchange(command.toLatin1() + '\r', m_timing.elmCommandMs);
        if (!answer)
            return false;
        const bool refused = answer->contains(QStringLiteral("?"));
        if (refused && !Elm327Session::optional(command))
            return false;
        if (command.startsWith(QLatin1String("ATCRA")))
            filtered = !refused;
    }
    m_elm->setCanHeaders(true);
    if (m_elm->onCan() && filtered) {
        const std::optional<QStringList> answer =
            elmExchange(QByteArrayLiteral("ATH0\r"), m_timing.elmCommandMs);
        if (!answer)
            return false;
        m_elm->setCanHeaders(answer->contains(QStringLiteral("?")));
    }
    return true;
}

// Asks the chip for a faster serial speed (AT BRD): it says OK, changes speed, sends its name
// and keeps the new speed only when our CR answers it there; otherwise it goes back to the old
// one by itself. A chip without the command answers '?'. A Bluetooth or Wi-Fi adapter's own
// link sets its pace, so those are not asked.
void EcuLink::elmRaiseSpeed() {
    const QList<int> speeds = m_elm->fasterSpeeds();
    m_elm->speedTried();
    if (!m_serial->hasSpeed() || m_serial->portName().contains(QLatin1String("rfcomm")))
        return;
    const int old = m_elm->baud();
    for (const int baud : speeds) {
        const int divisor = qRound(4000000.0 / baud);
        elmSettle(m_timing.elmCommandMs, true);
        elmWrite(
            QStringLiteral("ATBRD%1\r").arg(divisor, 2, 16, QLatin1Char('0')).toUpper().toLatin1());
        // "OK" comes without a prompt; '?' with one.
        if (!elmAwaitText(QByteArrayLiteral("OK\r"), m_timing.elmCommandMs)) {
            if (m_trace)
                m_trace->note(QStringLiteral("the adapter keeps its speed"));
            elmSettle(m_timing.elmCommandMs, true);
            return;
        }
        m_serial->setBaudRate(baud);
        // What came after the OK was sent at the new speed already.
        const QByteArray partial = m_elmReader.partial();
        const QByteArray rest = partial.mid(partial.indexOf("OK\r") + 3);
        m_elmReader.clear();
        m_elmReader.feed(rest);
        // Its name at the new speed, then our CR keeps it there.
        if (elmAwaitText(QByteArrayLiteral("\r"), m_timing.elmCommandMs / 2)) {
            m_elmReader.clear();
            elmWrite(QByteArrayLiteral("\r"));
            if (elmAwaitAnswer(m_timing.elmCommandMs / 2, true)) {
                m_elm->setBaud(baud);
                if (m_trace)
                    m_trace->note(QStringLiteral("adapter speed raised to %1 baud").arg(baud));
                return;
            }
        }
        // Not heard there: the chip is back at the old speed, or is found again.
        if (m_trace)
            m_trace->note(QStringLiteral("%1 baud did not hold").arg(baud));
        // Its prompt, sent at the old speed while we listened at the new one, is lost; what
        // we sent it there reached it as garbage ahead of the next command. An
        // identification clears that (a lone CR would repeat AT BRD).
        m_serial->setBaudRate(old);
        m_elmPromptOwed = false;
        m_elmReader.clear();
        discardInput();
        bool back = false;
        for (int attempt = 0; attempt < 2 && !back; ++attempt) {
            const std::optional<QStringList> answer =
                elmExchange(QByteArrayLiteral("ATI\r"), m_timing.elmCommandMs / 2);
            back = answer && answer->contains(m_elm->identity());
        }
        if (!back)
            return; // the next command finds out whether the chip is still there
    }
}

// Waits until what the chip sent, up to its prompt, holds `text` (no prompt needed).
bool EcuLink::elmAwaitText(const QByteArray& text, int timeoutMs) {
    elmReadUntil(timeoutMs, true,
                 [&] { return m_elmReader.partial().contains(text) || m_elmReader.hasAnswer(); });
    return m_elmReader.partial().contains(text);
}

void EcuLink::adapterFound() {
    const QString text = adapterFoundText();
    if (m_trace)
        m_trace->note(QStringLiteral("adapter: ") + text);
    showMessage(text, MessageScope::Note);
    m_noteTimer.start();
}

// ---- the session --------------------------------------------------------------------

// False when the chip stopped answering: the link looks for the adapter again.
bool EcuLink::elmStartSession() {
    m_refusals.clear();
    if (!m_elmReady && !elmSetUp()) {
        if (m_trace)
            m_trace->note(QStringLiteral("the adapter stopped answering"));
        showMessage(silenceMessage(LinkParty::Adapter));
        if (m_choice != AdapterChoice::KLine) {
            m_kind = AdapterKind::Unknown;
            if (m_trace)
                m_trace->setTextMode(false);
        }
        return false;
    }
    elmRaiseSpeed();
    if (m_elm->bus() == Elm327Session::Bus::Unknown && !elmEstablishBus()) {
        m_elmReady = false;
        return false;
    }
    return true;
}

// Whether an answer holds a valid answer of the engine ECU to `request`.
bool EcuLink::elmAnswers(const QStringList& lines, const Request& request) {
    FrameAssembler frames;
    frames.begin(FrameAssembler::Mode::LengthRule);
    frames.feed(m_elm->interpret(lines, request).frames);
    while (const std::optional<QByteArray> frame = frames.next()) {
        if (judge(&request, *frame) == Verdict::Answer)
            return true;
        frames.skip();
    }
    return false;
}

// Finds the car: the engine ECU this program was made for on the K-line first (fast init,
// the program's own header), then whatever the chip's own search finds on CAN. Goes on until
// the car answers or the operator stops; false when the chip stopped answering.
bool EcuLink::elmEstablishBus() {
    const Request& support = RequestTable::pid(0x00);
    const QByteArray probe = QByteArrayLiteral("0100\r");
    showMessage(lookingForBusMessage(m_elm->identity()), MessageScope::Note);
    for (;;) {
        if (elmCommand(QStringLiteral("ATSP5")) && elmCommand(QStringLiteral("ATSH8113F0"))) {
            const std::optional<QStringList> answer = elmExchange(probe, m_timing.elmSearchMs);
            if (answer && elmAnswers(*answer, support)) {
                m_elm->setProtocol(QStringLiteral("5"));
                adapterFound();
                return true;
            }
        }
        // The chip's own search, from its defaults (its CAN headers among them).
        QString word = QStringLiteral("UNABLE TO CONNECT");
        if (!elmSetUp())
            return false;
        if (elmCommand(QStringLiteral("ATSP0"))) {
            const std::optional<QStringList> answer = elmExchange(probe, m_timing.elmSearchMs);
            for (const QString& line : answer ? *answer : QStringList())
                if (ElmText::isFault(ElmText::classify(line)))
                    word = line;
            const std::optional<QStringList> dpn =
                answer ? elmExchange(QByteArrayLiteral("ATDPN\r"), m_timing.elmCommandMs)
                       : std::nullopt;
            if (dpn && !dpn->isEmpty()) {
                const QString protocol = dpn->first();
                const bool usable = m_elm->setProtocol(protocol) &&
                                    (!m_elm->onCan() || m_elm->chooseEngine(*answer));
                if (usable) {
                    if (!elmAddress())
                        return false;
                    adapterFound();
                    return true;
                } else if (m_elm->bus() == Elm327Session::Bus::Unknown &&
                           word == QLatin1String("UNABLE TO CONNECT") && !answer->isEmpty()) {
                    // Something answered on a bus the program does not speak.
                    word = protocol;
                    showMessage(busNotUsedMessage(m_elm->identity(), protocol));
                }
                m_elm->clearBus();
            }
        }
        if (m_trace)
            m_trace->note(QStringLiteral("no bus found: ") + word);
        if (m_message != busNotUsedMessage(m_elm->identity(), word))
            showMessage(busNotFoundMessage(m_elm->identity(), word));
        // A moment before the next attempt; F2 is taken meanwhile.
        WaitOneTick();
        if (!elmSetUp())
            return false;
    }
}

// Stops whatever the chip is doing (an answer, a search) and ends the car's session, within
// endReadLimitMs and without user input.
void EcuLink::elmEndSession() {
    try {
        requireLine();
        if (!m_serial->isOpen() || !m_elm)
            return;
        elmSettle(m_timing.drainQuietMs, false);
        // The K-line's session is ended by the chip; on CAN there is none to end.
        if (m_elm->bus() == Elm327Session::Bus::KLine &&
            !elmExchange(QByteArrayLiteral("ATPC\r"), m_timing.endReadLimitMs, false)) {
            showMessage(endNotConfirmedMessage(), MessageScope::Standing);
            if (m_trace)
                m_trace->note(QStringLiteral("end command not confirmed"));
        }
    } catch (const LinkStopped&) {
        if (m_trace)
            m_trace->note(QStringLiteral("stop sequence ended: line lost"));
    }
}

// ---- requests -----------------------------------------------------------------------

// The answer to the request just sent, out of the chip's text: the frames of the engine ECU
// that answer it (as many as wanted), its refusal, or NO DATA. After an answer that held
// nothing of ours, or a fault the chip reported, the request is sent again; a chip that
// keeps silent is interrupted and asked again.
LinkReply EcuLink::elmReceive(const ReceiveState& what) {
    const quint64 generation = m_generation;
    RxCount = 1;
    ReceiveScope scope(this, what);
    m_resendTimer.start(m_timing.elmAnswerMs);
    m_elmLastWord = Word::Data;
    for (;;) {
        if (!m_serial || !m_serial->isOpen())
            throw LinkStopped{LinkStopped::Reason::LineLost};
        if (!m_elmReader.hasAnswer() && m_serial->bytesWaiting() == 0 && !m_resendDue) {
            waitForWake(generation, true);
            continue;
        }
        letEventsRun(generation);
        if (!m_serial)
            continue;
        const QByteArray bytes = readInput();
        if (!bytes.isEmpty()) {
            m_bytesSinceSend = true;
            m_elmReader.feed(bytes);
        }
        while (m_elmReader.hasAnswer()) {
            const QStringList lines =
                Elm327Session::withoutEcho(m_elmReader.takeAnswer(), m_elmSent);
            if (!m_elmPromptOwed)
                continue; // a prompt nothing waits for (after an interruption, say)
            m_elmPromptOwed = false;
            m_replyOutstanding = false;
            // Without a request (a bare receive) any frame is taken.
            const Request* request = what.request ? m_lastRequest : nullptr;
            const Request& asked = request ? *request : RequestTable::pid(0x00);
            const Elm327Session::Outcome outcome = m_elm->interpret(lines, asked);
            if (outcome.busInit && m_trace)
                m_trace->note(QStringLiteral("the adapter connected to the car"));

            bool pending = false;
            FrameAssembler frames;
            frames.begin(FrameAssembler::Mode::LengthRule);
            frames.feed(outcome.frames);
            while (const std::optional<QByteArray> frame = frames.next()) {
                switch (judge(request, *frame)) {
                case Verdict::Answer:
                    m_receive.collected += *frame;
                    if (++m_receive.collectedFrames >= m_receive.frames) {
                        const QByteArray answer = m_receive.collected;
                        storeFrame(answer);
                        answered(what.request);
                        return {LinkReply::Status::Answered, answer};
                    }
                    frames.skip();
                    break;
                case Verdict::Refused:
                    if (m_trace)
                        m_trace->note(QStringLiteral("refused: ") + hexBytes(*frame));
                    refused(what.request, quint8(frame->at(5)));
                    return {LinkReply::Status::Refused, *frame};
                case Verdict::Pending:
                    pending = true;
                    m_elmPendingOnce = request;
                    if (m_trace)
                        m_trace->note(QStringLiteral("response pending"));
                    frames.skip();
                    break;
                case Verdict::Foreign:
                    noteDropped("not the answer", *frame);
                    frames.skip();
                    break;
                case Verdict::Corrupt:
                    noteDropped("bad checksum", *frame);
                    frames.resync();
                    break;
                }
            }
            // Not the whole answer: it is asked for whole again.
            m_receive.collected.clear();
            m_receive.collectedFrames = 0;
            int retryMs = m_timing.elmRetryMs;
            switch (pending ? Word::Data : outcome.word) {
            case Word::NoData:
                if (!isSupportRequest(asked))
                    showMessage(noDataMessage(asked.name));
                if (m_trace)
                    m_trace->note(QStringLiteral("no data: ") + asked.name);
                return {LinkReply::Status::NoData, {}};
            case Word::Unknown:
                if (m_elm->countDigit()) {
                    // A chip without the answer count (a v1.0 clone): never again.
                    m_elm->dropCountDigit();
                    if (m_trace)
                        m_trace->note(QStringLiteral("the adapter takes no answer count"));
                    retryMs = 0;
                    break;
                }
                showMessage(requestNotTakenMessage(m_elm->identity(), asked.name));
                return {LinkReply::Status::NoData, {}};
            case Word::BusInitError:
            case Word::UnableToConnect:
                showMessage(busNotFoundMessage(m_elm->identity(), outcome.wordText));
                return {LinkReply::Status::NoData, {}};
            case Word::LowVoltageReset:
            case Word::ActivityAlert:
                // The chip restarted with its defaults: the program's settings go in again.
                showMessage(chipRestartedMessage(m_elm->identity(), outcome.wordText));
                m_elmReady = false;
                if (!elmSetUp())
                    throw LinkStopped{LinkStopped::Reason::LineLost};
                retryMs = 0;
                break;
            case Word::Data:
                break;
            default:
                m_elmLastWord = outcome.word;
                m_elmLastWordText = outcome.wordText;
                if (m_trace)
                    m_trace->note(QStringLiteral("adapter reports ") + outcome.wordText);
                // Something reached the chip while it worked on our request: whatever that
                // set off answers before the request sent again may be taken.
                if (outcome.word == Word::Stopped)
                    elmDrainAnswers(m_timing.elmProbeMs);
                break;
            }
            m_resendTimer.start(retryMs);
        }
        if (m_resendDue) {
            m_resendDue = false;
            if (m_elmPromptOwed && m_trace)
                m_trace->note(QStringLiteral("no answer from the adapter"));
            resendLastRequest();
            m_resendTimer.start(m_timing.elmAnswerMs);
        }
    }
}

// The 9600 adapter's start was answered, but the first request was not: an ELM327 answered
// the start command by echoing it. The request goes to the chip (found already when `found`).
LinkReply EcuLink::receiveOnElm(const ReceiveState& what, bool found) {
    m_klineTentative = false;
    for (;;) {
        m_kind = AdapterKind::Unknown;
        if (!found)
            while (!elmFind())
                showMessage(silenceMessage(LinkParty::Adapter));
        found = false;
        m_kind = AdapterKind::Elm327;
        if (elmStartSession())
            break;
    }
    transmit(*what.request);
    return elmReceive(what);
}
