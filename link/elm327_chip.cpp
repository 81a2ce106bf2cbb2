// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/elm327_chip.h"

#include "link/link_messages.h"
#include "link/link_trace.h"
#include "link/serial_control.h"

#include <QCoreApplication>

#include <algorithm>

using namespace LinkMessages;

namespace {

// The speeds ELM327-family adapters come set to, the most common first.
constexpr int ElmSpeeds[] = {38400, 9600, 115200, 230400, 500000};

// Bytes the chip never sends, in one look at the line, that mean the line and the chip are at
// different speeds (a lone noise byte does not).
constexpr int GarbageBytes = 3;

} // namespace

Elm327Chip::Elm327Chip(LinkContext& link)
    : m_link(&link), m_session(std::make_unique<Elm327Session>()) {}

// ---- finding it --------------------------------------------------------------------------

bool Elm327Chip::find(int firstBaud, bool keep) {
    if (firstBaud > 0 && probe(firstBaud, keep))
        return true;
    for (const int baud : ElmSpeeds)
        if (baud != firstBaud && probe(baud, keep))
            return true;
    m_link->serial()->setBaudRate(9600);
    return false;
}

bool Elm327Chip::probe(int baud, bool keep) {
    LinkContext& l = *m_link;
    l.serial()->setBaudRate(baud);
    // What the line held belongs to another speed or another adapter.
    m_promptOwed = false;
    l.discardInput();
    m_reader.clear();
    // Garbage from another speed may lie in the chip's buffer ahead of the command, and its
    // answers to that garbage (a stray prompt, a '?') may still be on their way: each answer
    // without the chip's name is followed by another identification, whose answer comes
    // after those still owed.
    for (int attempt = 0; attempt < 4; ++attempt) {
        write(QByteArrayLiteral("ATI\r"));
        const std::optional<QStringList> answer = awaitAnswer(l.timing().elmProbeMs, true);
        if (!answer)
            break;
        for (const QString& line : *answer) {
            if (!ElmText::looksLikeBanner(line))
                continue;
            if (!keep)
                m_session = std::make_unique<Elm327Session>();
            m_session->setIdentity(line);
            m_session->setBaud(baud);
            m_session->setFoundBaud(baud);
            m_ready = false;
            if (LinkTrace* trace = l.trace()) {
                trace->note(QStringLiteral("adapter found: %1 at %2 baud").arg(line).arg(baud));
                trace->setTextMode(true);
            }
            // The name may have come in the answer to an earlier identification: the answers
            // still owed come before any command's, or every answer after would be one late.
            if (attempt > 0)
                drainAnswers(l.timing().drainQuietMs);
            return true;
        }
    }
    m_promptOwed = false;
    l.setReplyOutstanding(false);
    return false;
}

// ---- its text ------------------------------------------------------------------------------

void Elm327Chip::write(const QByteArray& text) {
    m_link->write(text);
    m_sent = text;
    m_promptOwed = true;
}

// An answer still owed is waited for, a chip still busy (searching, say) is interrupted by a
// character, and whatever it said meanwhile is dropped. The character is a blank: a chip that
// has just finished ignores it, where a CR would have it repeat its last command.
void Elm327Chip::settle(int boundMs, bool userInput) {
    if (m_promptOwed && !awaitAnswer(boundMs, userInput)) {
        m_link->note(QStringLiteral("adapter still busy: interrupted"));
        write(QByteArray(" "));
        awaitAnswer(std::min(boundMs, m_link->timing().endReadLimitMs), userInput);
    }
    m_promptOwed = false;
    m_link->setReplyOutstanding(false);
    m_link->discardInput();
    m_reader.clear();
}

// Reads and drops the answers still on their way, until none has come for `quietMs`: after
// them the next prompt is the answer to the next command.
void Elm327Chip::drainAnswers(int quietMs) {
    while (awaitAnswer(quietMs, true)) {
    }
    m_promptOwed = false;
    m_link->setReplyOutstanding(false);
}

bool Elm327Chip::readUntil(int timeoutMs, bool userInput, const std::function<bool()>& done) {
    LinkContext& l = *m_link;
    const quint64 generation = l.waits().generation();
    const LinkWaits::Limit limit(l.waits(), timeoutMs);
    for (;;) {
        if (!l.serial() || !l.serial()->isOpen())
            throw LinkStopped{LinkStopped::Reason::LineLost};
        const QByteArray bytes = l.readInput();
        if (!bytes.isEmpty())
            m_reader.feed(bytes);
        if (done())
            return true;
        if (limit.passed())
            return false;
        l.waits().sleep(generation, userInput);
    }
}

std::optional<QStringList> Elm327Chip::awaitAnswer(int timeoutMs, bool userInput, bool* echoed) {
    if (!readUntil(timeoutMs, userInput, [this] { return m_reader.hasAnswer(); }))
        return std::nullopt;
    m_promptOwed = false;
    m_link->setReplyOutstanding(false);
    const QStringList lines = m_reader.takeAnswer();
    if (echoed)
        *echoed = Elm327Session::echoes(lines, m_sent);
    return Elm327Session::withoutEcho(lines, m_sent);
}

std::optional<QStringList> Elm327Chip::exchange(const QByteArray& command, int timeoutMs,
                                                bool userInput) {
    settle(m_link->timing().elmCommandMs, userInput);
    write(command);
    return awaitAnswer(timeoutMs, userInput);
}

bool Elm327Chip::command(const QString& command) {
    const std::optional<QStringList> answer =
        exchange(command.toLatin1() + '\r', m_link->timing().elmCommandMs);
    if (!answer)
        return false;
    const bool refused = answer->contains(QStringLiteral("?"));
    if (refused)
        m_link->note(QStringLiteral("the adapter does not know ") + command);
    return !refused || Elm327Session::optional(command);
}

bool Elm327Chip::awaitText(const QByteArray& text, int timeoutMs) {
    readUntil(timeoutMs, true,
              [&] { return m_reader.partial().contains(text) || m_reader.hasAnswer(); });
    return m_reader.partial().contains(text);
}

// ---- its settings ------------------------------------------------------------------------

bool Elm327Chip::setUp() {
    for (const QString& setting : Elm327Session::setupCommands())
        if (!command(setting))
            return false;
    m_session->setCanHeaders(true);
    if (m_session->bus() != Elm327Session::Bus::Unknown &&
        (!command(m_session->protocolCommand()) || !address()))
        return false;
    m_ready = true;
    return true;
}

// On CAN, once the chip lets only the engine's answers through, the headers tell nothing and
// go: every answer is shorter on the serial line.
bool Elm327Chip::address() {
    bool filtered = false;
    for (const QString& setting : m_session->addressingCommands()) {
        const std::optional<QStringList> answer =
            exchange(setting.toLatin1() + '\r', m_link->timing().elmCommandMs);
        if (!answer)
            return false;
        const bool refused = answer->contains(QStringLiteral("?"));
        if (refused && !Elm327Session::optional(setting))
            return false;
        if (setting.startsWith(QLatin1String("ATCRA")))
            filtered = !refused;
    }
    m_session->setCanHeaders(true);
    if (m_session->onCan() && filtered) {
        const std::optional<QStringList> answer =
            exchange(QByteArrayLiteral("ATH0\r"), m_link->timing().elmCommandMs);
        if (!answer)
            return false;
        m_session->setCanHeaders(answer->contains(QStringLiteral("?")));
    }
    return true;
}

// Asks the chip for a faster serial speed (AT BRD): it says OK, changes speed, sends its name
// and keeps the new speed only when our CR answers it there; otherwise it goes back to the old
// one by itself. A chip without the command answers '?'. A Bluetooth or Wi-Fi adapter's own
// link sets its pace, so those are not asked.
void Elm327Chip::raiseSpeed() {
    LinkContext& l = *m_link;
    const QList<int> speeds = m_session->fasterSpeeds();
    m_session->speedTried();
    if (!l.serial()->hasSpeed() || l.serial()->portName().contains(QLatin1String("rfcomm")))
        return;
    const int old = m_session->baud();
    for (const int baud : speeds) {
        const int divisor = qRound(4000000.0 / baud);
        settle(l.timing().elmCommandMs, true);
        write(
            QStringLiteral("ATBRD%1\r").arg(divisor, 2, 16, QLatin1Char('0')).toUpper().toLatin1());
        // "OK" comes without a prompt; '?' with one.
        if (!awaitText(QByteArrayLiteral("OK\r"), l.timing().elmCommandMs)) {
            l.note(QStringLiteral("the adapter keeps its speed"));
            settle(l.timing().elmCommandMs, true);
            return;
        }
        l.serial()->setBaudRate(baud);
        // What came after the OK was sent at the new speed already.
        const QByteArray partial = m_reader.partial();
        const QByteArray rest = partial.mid(partial.indexOf("OK\r") + 3);
        m_reader.clear();
        m_reader.feed(rest);
        // Its name at the new speed, then our CR keeps it there.
        if (awaitText(QByteArrayLiteral("\r"), l.timing().elmCommandMs / 2)) {
            m_reader.clear();
            write(QByteArrayLiteral("\r"));
            if (awaitAnswer(l.timing().elmCommandMs / 2, true)) {
                m_session->setBaud(baud);
                l.note(QStringLiteral("adapter speed raised to %1 baud").arg(baud));
                return;
            }
        }
        // Not heard there: the chip is back at the old speed, or is found again.
        l.note(QStringLiteral("%1 baud did not hold").arg(baud));
        // Its prompt, sent at the old speed while we listened at the new one, is lost; what
        // we sent it there reached it as garbage ahead of the next command. An
        // identification clears that (a lone CR would repeat AT BRD).
        l.serial()->setBaudRate(old);
        m_promptOwed = false;
        m_reader.clear();
        l.discardInput();
        bool back = false;
        for (int attempt = 0; attempt < 2 && !back; ++attempt) {
            const std::optional<QStringList> answer =
                exchange(QByteArrayLiteral("ATI\r"), l.timing().elmCommandMs / 2);
            back = answer && answer->contains(m_session->identity());
        }
        if (!back)
            return; // the next command finds out whether the chip is still there
    }
}

// ---- a chip that restarts -------------------------------------------------------------

// A restart says its banner (after a brown-out or LV RESET) or, at another speed, garbage.
void Elm327Chip::noteIdleText(const QByteArray& bytes) {
    if (!m_ready)
        return;
    m_idleText = (m_idleText + bytes).right(256);
    int garbage = 0;
    for (const char c : bytes)
        if (quint8(c) >= 0x80)
            ++garbage;
    const QString text = QString::fromLatin1(m_idleText);
    if (garbage >= GarbageBytes || text.contains(QLatin1String("LV RESET")) ||
        text.contains(QLatin1String("ERR94")) || text.contains(m_session->identity())) {
        m_suspect = true;
        m_idleText.clear();
    }
}

// At this speed a restarted chip has its echo on again; otherwise it talks at its power-up
// speed now.
bool Elm327Chip::check(const QString& why) {
    LinkContext& l = *m_link;
    l.note(QStringLiteral("looking at the adapter: ") + why);
    // A chip still at work stops at a blank and says so; one at its prompt ignores it.
    if (m_promptOwed) {
        write(QByteArray(" "));
        if (awaitAnswer(l.timing().elmProbeMs, true) && m_reader.takeGarbage() < GarbageBytes)
            return false;
    }
    m_promptOwed = false;
    l.discardInput();
    m_reader.clear();
    write(QByteArrayLiteral("ATI\r"));
    bool echoed = false;
    const std::optional<QStringList> answer = awaitAnswer(l.timing().elmProbeMs, true, &echoed);
    const bool named =
        answer && std::any_of(answer->cbegin(), answer->cend(), ElmText::looksLikeBanner);
    m_promptOwed = false;
    if (named && !echoed)
        return false; // as it was
    restarted(named || why == QLatin1String("LV RESET")
                  ? why
                  : QStringLiteral("no answer at %1 baud").arg(m_session->baud()),
              !named);
    return true;
}

// It gets the program's settings again, and the bus it had.
void Elm327Chip::restarted(const QString& why, bool speedReset) {
    LinkContext& l = *m_link;
    l.note(QStringLiteral("the adapter restarted: ") + why);
    // The chip's own word where it said one; otherwise what was found.
    const bool word = why == QLatin1String("LV RESET") || why.startsWith(QLatin1String("ERR"));
    const QString reason =
        word ? why
        : speedReset
            ? QCoreApplication::translate("LinkMessages", "電源投入時の %1 bps に戻っていました")
                  .arg(m_session->foundBaud())
            : QCoreApplication::translate("LinkMessages", "設定が初期状態に戻っていました");
    l.messages().note(chipRestartedMessage(m_session->identity(), reason));
    // A chip that restarts again and again (a supply that sags with every request) is set up
    // at a falling pace, not as fast as it restarts.
    if (m_restartClock.isValid() &&
        m_restartClock.elapsed() < 2 * qint64(l.timing().restartPauseMaxMs)) {
        const int pause =
            std::min(l.timing().restartPauseMaxMs, l.timing().timer1Ms << std::min(m_restarts, 10));
        ++m_restarts;
        l.note(QStringLiteral("restarted again: setting it up in %1 ms").arg(pause));
        l.waits().pause(pause);
    } else {
        m_restarts = 0;
    }
    m_restartClock.start();
    m_ready = false;
    m_promptOwed = false;
    if (speedReset && m_session->baud() != m_session->foundBaud()) {
        l.serial()->setBaudRate(m_session->foundBaud());
        m_session->setBaud(m_session->foundBaud());
        m_session->speedLost();
    }
    l.discardInput();
    m_reader.clear();
    reconnect();
}

// Sets the chip up again where it talks now; when it does not answer, it is looked for at
// each speed (the one it was found at first) until it is found or the operator stops.
void Elm327Chip::reconnect() {
    LinkContext& l = *m_link;
    for (;;) {
        if (setUp()) {
            raiseSpeed();
            return;
        }
        l.note(QStringLiteral("the adapter does not take its settings: looking for it"));
        if (find(m_session->foundBaud(), true))
            continue;
        l.messages().show(silenceMessage(LinkParty::Adapter));
        l.waits().waitOneTick();
    }
}

void Elm327Chip::release() {
    LinkContext& l = *m_link;
    if (!l.serial() || !l.serial()->isOpen() || m_session->baud() == m_session->foundBaud())
        return;
    l.note(QStringLiteral("the adapter is reset to its power-up speed"));
    // AT Z puts the chip back at its power-up speed, where the next program looks.
    try {
        l.write(QByteArrayLiteral("ATZ\r"));
    } catch (const LinkStopped&) {
    }
}
