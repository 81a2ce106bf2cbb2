#include "ecu_link.h"

#include "link_trace.h"
#include "port_messages.h"
#include "serial_control.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopeGuard>

#include <algorithm>
#include <utility>

namespace {

constexpr int StartAnswerBytes = 7;
constexpr int EndAnswerBytes = 7;
constexpr int LastCell = EcuLink::RxCells - 1;

// The PIDs that have a ReadPidXX routine, in the order of the catalogue.
constexpr std::uint8_t CataloguePids[] = {
    0x04, 0x05, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x11, 0x14, 0x15, 0x16,
    0x17, 0x18, 0x19, 0x1A, 0x1B, 0xB2, 0xB3, 0xB4, 0xB6, 0xB9, 0xBA, 0xE4, 0xE5,
    0xE6, 0xE8, 0xEC, 0xEF, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE,
};

// The support bitmaps: request PID and the tables of data bytes A, B, C, D (null where the
// reader decodes fewer bytes).
struct SupportBitmap {
    std::uint8_t pid;
    EcuLink::FlagTable EcuLink::*tables[4];
};

const SupportBitmap SupportBitmaps[] = {
    {0x00,
     {&EcuLink::SupportFlags00A, &EcuLink::SupportFlags00B, &EcuLink::SupportFlags00C,
      &EcuLink::SupportFlags00D}},
    {0xB0, {&EcuLink::SupportFlagsB0A, &EcuLink::SupportFlagsB0B, nullptr, nullptr}},
    {0xE0,
     {&EcuLink::SupportFlagsE0A, &EcuLink::SupportFlagsE0B, &EcuLink::SupportFlagsE0C,
      &EcuLink::SupportFlagsE0D}},
};

QString silenceMessage(LinkParty party) {
    if (party == LinkParty::Ecu)
        return QStringLiteral("ＥＣＵから応答がありません。カプラーの接続とイグニッションを"
                              "確認してください");
    return QStringLiteral("アダプターから応答がありません。ケーブルとアダプターの電源を"
                          "確認してください");
}

QString lineLostMessage(const QString& device) {
    return QStringLiteral("アダプターとの接続が切れました（%1）。接続を確認してからＦ１を"
                          "押してください")
        .arg(device);
}

QString endNotConfirmedMessage() {
    return QStringLiteral("アダプターから終了の応答がありませんでした。ケーブルとアダプターの"
                          "電源を確認してください");
}

QString noPortMessage() {
    return QStringLiteral("通信ポートが用意されていません。ポート番号の設定を確認してください");
}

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

// Marks a receive as in progress for its lifetime: silence supervision, the party blamed
// for a silence, and what a stop finds pending. Nested receives restore the outer one.
class EcuLink::ReceiveScope {
public:
    ReceiveScope(EcuLink* link, int wanted, LinkParty party)
        : m_link(link), m_saved(link->m_receive) {
        m_link->m_receive = ReceiveState{true, wanted, party};
        m_link->m_watchdog.start(m_link->m_timing.silenceMs);
    }
    ~ReceiveScope() {
        m_link->m_receive = m_saved;
        if (m_saved.active)
            m_link->m_watchdog.start(m_link->m_timing.silenceMs);
        else
            m_link->m_watchdog.stop();
        // An enclosing wait slept through whatever arrived meanwhile: let it look again.
        m_link->wakeInnermostWait();
    }
    ReceiveScope(const ReceiveScope&) = delete;
    ReceiveScope& operator=(const ReceiveScope&) = delete;

private:
    EcuLink* m_link;
    ReceiveState m_saved;
};

EcuLink::EcuLink(QObject* parent) : QObject(parent) {
    Timer1.setInterval(m_timing.timer1Ms);
    Timer2.setInterval(m_timing.timer2Ms);
    connect(&Timer1, &QTimer::timeout, this, &EcuLink::onTimer1);
    connect(&Timer2, &QTimer::timeout, this, [this] { ElapsedSeconds += 0.1f; });
    connect(&m_watchdog, &QTimer::timeout, this, &EcuLink::onWatchdog);
}

EcuLink::~EcuLink() {
    setSerialControl(nullptr);
    Timer1.stop();
    Timer2.stop();
    m_watchdog.stop();
}

EcuLink& EcuLink::instance() {
    static EcuLink link;
    return link;
}

void EcuLink::setSerialControl(SerialControl* control) {
    if (control == m_serial)
        return;
    disconnect(m_bytesConnection);
    disconnect(m_lostConnection);
    disconnect(m_destroyedConnection);
    m_serial = control;
    if (!control)
        return;
    m_bytesConnection =
        connect(control, &SerialControl::bytesArrived, this, &EcuLink::onBytesArrived);
    m_lostConnection = connect(control, &SerialControl::lineLost, this, &EcuLink::onLineLost);
    m_destroyedConnection = connect(control, &QObject::destroyed, this, [this] {
        m_serial = nullptr;
        abortWaits(LinkStopped::Reason::LineLost);
    });
}

void EcuLink::setPortProvider(std::function<SerialControl*()> provider) {
    m_portProvider = std::move(provider);
}

void EcuLink::setTiming(const Timing& timing) {
    m_timing = timing;
    Timer1.setInterval(timing.timer1Ms);
    Timer2.setInterval(timing.timer2Ms);
}

void EcuLink::setTrace(LinkTrace* trace) {
    m_trace = trace;
}

// ---- frame transport ---------------------------------------------------------------

void EcuLink::requireLine() {
    if (!m_serial && m_portProvider) {
        SerialControl* control = m_portProvider();
        if (control && !m_serial)
            setSerialControl(control);
    }
    if (!m_serial) {
        showMessage(noPortMessage());
        throw LinkStopped{LinkStopped::Reason::PortUnavailable};
    }
}

void EcuLink::SendByte(int value) {
    requireLine();
    if (!m_serial->isOpen())
        throw LinkStopped{LinkStopped::Reason::LineLost};
    Q_ASSERT(value >= 0 && value <= 255);
    const auto byte = quint8(value & 0xFF);
    m_serial->write(QByteArray(1, char(byte)));
    m_replyOutstanding = true;
    if (m_trace)
        m_trace->sent(byte);
}

void EcuLink::sendFrame(const QByteArray& frame) {
    for (const char byte : frame)
        SendByte(quint8(byte));
}

void EcuLink::ReceiveFrame() {
    receive(0, LinkParty::Ecu);
}

void EcuLink::CollectBytes(int wanted, LinkParty party) {
    RxCount = 1;
    if (wanted <= 0)
        return;
    receive(std::min(wanted, LastCell), party);
}

void EcuLink::receive(int wanted, LinkParty party) {
    requireLine();
    const quint64 generation = m_generation;
    RxCount = 1;
    ReceiveScope scope(this, wanted, party);
    for (;;) {
        if (!m_serial || !m_serial->isOpen())
            throw LinkStopped{LinkStopped::Reason::LineLost};
        if (m_serial->bytesWaiting() == 0) {
            waitForWake(generation, true);
            continue;
        }
        // Keys and timers get their turn on every pass, even when the line is busy.
        letEventsRun(generation);
        if (!m_serial)
            continue;
        const QByteArray bytes = readInput();
        for (const char byte : bytes) {
            if (storeByte(quint8(byte), wanted)) {
                m_replyOutstanding = false;
                return;
            }
        }
    }
}

// Stores one received byte at RxCount; true when the reply is complete. wanted 0 applies
// the frame-length rule, otherwise bytes are counted up to `wanted`.
bool EcuLink::storeByte(int byte, int wanted) {
    // A byte below 80h cannot be a format byte; dropping it lets the receiver find the
    // next frame instead of filling the buffer with a frame that never ends.
    if (wanted == 0 && RxCount == 1 && byte < 0x80)
        return false;
    if (RxCount < 1 || RxCount > LastCell)
        return false;
    RxData[RxCount] = std::int16_t(byte);
    const int length = wanted == 0 ? RxData[1] - 124 : wanted;
    if (RxCount == length)
        return true;
    if (RxCount < LastCell)
        ++RxCount;
    return false;
}

void EcuLink::WaitOneTick() {
    const quint64 generation = m_generation;
    Timer1Fired = 0;
    Timer1.start(m_timing.timer1Ms);
    ++m_tickWaits;
    const auto done = qScopeGuard([this] {
        // A tick wait nested in another (a stop during a start) must not leave the outer
        // one without its timer.
        if (--m_tickWaits == 0)
            Timer1.stop();
        else
            Timer1.start(m_timing.timer1Ms);
        wakeInnermostWait();
    });
    while (Timer1Fired == 0)
        waitForWake(generation, true);
}

// ---- waiting -----------------------------------------------------------------------

// Sleeps in a nested event loop until something wakes it: bytes, a Timer1 tick, the
// watchdog, a bound of its own, or a stop. Events run meanwhile, user input only when
// `userInput` is set. Throws LinkStopped, here and not inside an event handler, when a
// stop came.
void EcuLink::waitForWake(quint64 generation, bool userInput) {
    throwIfStopped(generation);
    QEventLoop loop;
    m_loops.append(&loop);
    {
        const auto pop = qScopeGuard([this] { m_loops.removeLast(); });
        const int result =
            loop.exec(userInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        // After QCoreApplication::exit() every new event loop returns -1 at once: waiting on
        // would spin. The program is ending, so the wait ends as if stopped.
        if (result == -1)
            abortWaits(LinkStopped::Reason::StopRequested);
    }
    ++m_wakeCount;
    throwIfStopped(generation);
}

void EcuLink::letEventsRun(quint64 generation) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    throwIfStopped(generation);
}

void EcuLink::throwIfStopped(quint64 generation) const {
    if (generation != m_generation)
        throw LinkStopped{m_stopReason};
}

void EcuLink::wakeInnermostWait() {
    if (!m_loops.isEmpty())
        m_loops.last()->quit();
}

QByteArray EcuLink::readInput() {
    if (!m_serial)
        return QByteArray();
    const QByteArray bytes = m_serial->readAll();
    if (!bytes.isEmpty()) {
        if (m_trace)
            m_trace->received(bytes);
        clearMessage();
    }
    return bytes;
}

void EcuLink::discardInput() {
    if (m_serial && m_serial->isOpen() && m_serial->bytesWaiting() > 0)
        readInput();
}

// ---- adapter commands --------------------------------------------------------------

void EcuLink::StartEcuSession() {
    startSession(0);
}

// Sends the start command until seven answer bytes come back within one tick. With a
// limit (ms, > 0) it gives up after the attempt that ends past it and returns false.
bool EcuLink::startSession(int limitMs) {
    requireLine();
    if (!m_serial->isOpen()) {
        if (!m_serial->open()) {
            showMessage(portOpenFailureMessage(m_serial->portName(), m_serial->openError(),
                                               m_serial->errorString()));
            if (m_trace)
                m_trace->note(QStringLiteral("reopen failed: ") + m_serial->errorString());
            throw LinkStopped{LinkStopped::Reason::PortUnavailable};
        }
        if (m_trace)
            m_trace->note(QStringLiteral("reopened ") + m_serial->portName());
        m_replyOutstanding = false;
        clearMessage();
    }
    bool outOfTime = false;
    QTimer limit;
    if (limitMs > 0) {
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, this, [&outOfTime] { outOfTime = true; });
        limit.start(limitMs);
    }
    ReceiveScope scope(this, StartAnswerBytes, LinkParty::Adapter);
    for (;;) {
        RxCount = 1;
        sendFrame(startCommand());
        WaitOneTick();
        m_serial->bytesWaiting();
        const QByteArray bytes = readInput();
        for (const char byte : bytes) {
            if (storeByte(quint8(byte), StartAnswerBytes)) {
                m_replyOutstanding = false;
                return true;
            }
        }
        if (outOfTime)
            return false;
    }
}

void EcuLink::EndEcuSession() {
    abortWaits(LinkStopped::Reason::StopRequested);
    try {
        requireLine();
        drainAbandonedReply();
        startSession(m_timing.stopStartLimitMs);
        WaitOneTick();
        sendFrame(endCommand());
        WaitOneTick();
        RxCount = 1;
        if (!readEndAnswer()) {
            showMessage(endNotConfirmedMessage());
            if (m_trace)
                m_trace->note(QStringLiteral("end command not confirmed"));
        }
    } catch (const LinkStopped& stopped) {
        // The stop ends here whatever happened; the screen returns to idle.
        if (m_trace)
            m_trace->note(QStringLiteral("stop sequence ended: ") + reasonText(stopped.reason));
    }
}

// Lets a reply that was on its way when the stop came finish, by its frame length or its
// byte count, or go quiet, and throws it away, so that the stop sequence counts only the
// adapter's own answers. Bounded by endReadLimitMs; user input waits meanwhile.
void EcuLink::drainAbandonedReply() {
    AbandonedReply reply = std::exchange(m_abandoned, AbandonedReply{});
    if (!m_serial || !m_serial->isOpen())
        return;
    if (reply.kind == AbandonedReply::Kind::None) {
        discardInput();
        return;
    }
    const quint64 generation = m_generation;
    bool quiet = false;
    bool outOfTime = false;
    QTimer quietTimer;
    QTimer limit;
    quietTimer.setSingleShot(true);
    limit.setSingleShot(true);
    connect(&quietTimer, &QTimer::timeout, this, [this, &quiet] {
        quiet = true;
        wakeInnermostWait();
    });
    connect(&limit, &QTimer::timeout, this, [this, &outOfTime] {
        outOfTime = true;
        wakeInnermostWait();
    });
    quietTimer.start(m_timing.drainQuietMs);
    limit.start(m_timing.endReadLimitMs);
    for (;;) {
        const QByteArray bytes = readInput();
        if (!bytes.isEmpty()) {
            quietTimer.start(m_timing.drainQuietMs);
            if (reply.kind == AbandonedReply::Kind::Receive) {
                for (const char c : bytes) {
                    const int byte = quint8(c);
                    if (reply.wanted == 0 && reply.stored == 0 && byte < 0x80)
                        continue;
                    ++reply.stored;
                    if (reply.wanted == 0 && reply.stored == 1)
                        reply.length = byte - 124;
                    if (reply.stored >= reply.length) {
                        discardInput();
                        return;
                    }
                }
            }
        }
        if (quiet || outOfTime || !m_serial || !m_serial->isOpen()) {
            discardInput();
            return;
        }
        waitForWake(generation, false);
    }
}

// The final read of the stop sequence: seven bytes into RxData from cell 1, without user
// input, bounded by endReadLimitMs. False when the answer did not come in time.
bool EcuLink::readEndAnswer() {
    const quint64 generation = m_generation;
    bool outOfTime = false;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, this, [this, &outOfTime] {
        outOfTime = true;
        wakeInnermostWait();
    });
    limit.start(m_timing.endReadLimitMs);
    for (;;) {
        if (!m_serial || !m_serial->isOpen())
            return false;
        m_serial->bytesWaiting();
        const QByteArray bytes = readInput();
        for (const char byte : bytes) {
            if (storeByte(quint8(byte), EndAnswerBytes)) {
                m_replyOutstanding = false;
                return true;
            }
        }
        if (outOfTime)
            return false;
        waitForWake(generation, false);
    }
}

void EcuLink::ReadAnalogInputs() {
    sendFrame(analogCommand());
    receive(0, LinkParty::Adapter);
}

void EcuLink::SendEndCommand() {
    sendFrame(endCommand());
}

// ---- request catalogue -------------------------------------------------------------

QByteArray EcuLink::withChecksum(QByteArray bytes) {
    int sum = 0;
    for (const char byte : std::as_const(bytes))
        sum += quint8(byte);
    bytes.append(char(sum & 0xFF));
    return bytes;
}

QByteArray EcuLink::requestFrame(std::uint8_t pid) {
    return withChecksum(QByteArray("\x82\x13\xF0\x01", 4) + char(pid));
}

const QByteArray& EcuLink::startCommand() {
    static const QByteArray bytes = withChecksum(QByteArray("\xFF\xFF\x49\x23\x0F\x00", 6));
    return bytes;
}

const QByteArray& EcuLink::endCommand() {
    static const QByteArray bytes = withChecksum(QByteArray("\xFF\xFF"
                                                            "ENDC",
                                                            6));
    return bytes;
}

const QByteArray& EcuLink::analogCommand() {
    static const QByteArray bytes = withChecksum(QByteArray("\xFF\xFF"
                                                            "ADRD",
                                                            6));
    return bytes;
}

const QVector<std::uint8_t>& EcuLink::cataloguePids() {
    static const QVector<std::uint8_t> pids(std::begin(CataloguePids), std::end(CataloguePids));
    return pids;
}

void EcuLink::ReadPid(std::uint8_t pid) {
    sendFrame(requestFrame(pid));
    ReceiveFrame();
}

void EcuLink::ReadPid04() {
    ReadPid(0x04);
}
void EcuLink::ReadPid05() {
    ReadPid(0x05);
}
void EcuLink::ReadPid0A() {
    ReadPid(0x0A);
}
void EcuLink::ReadPid0B() {
    ReadPid(0x0B);
}
void EcuLink::ReadPid0C() {
    ReadPid(0x0C);
}
void EcuLink::ReadPid0D() {
    ReadPid(0x0D);
}
void EcuLink::ReadPid0E() {
    ReadPid(0x0E);
}
void EcuLink::ReadPid0F() {
    ReadPid(0x0F);
}
void EcuLink::ReadPid10() {
    ReadPid(0x10);
}
void EcuLink::ReadPid11() {
    ReadPid(0x11);
}
void EcuLink::ReadPid14() {
    ReadPid(0x14);
}
void EcuLink::ReadPid15() {
    ReadPid(0x15);
}
void EcuLink::ReadPid16() {
    ReadPid(0x16);
}
void EcuLink::ReadPid17() {
    ReadPid(0x17);
}
void EcuLink::ReadPid18() {
    ReadPid(0x18);
}
void EcuLink::ReadPid19() {
    ReadPid(0x19);
}
void EcuLink::ReadPid1A() {
    ReadPid(0x1A);
}
void EcuLink::ReadPid1B() {
    ReadPid(0x1B);
}
void EcuLink::ReadPidB2() {
    ReadPid(0xB2);
}
void EcuLink::ReadPidB3() {
    ReadPid(0xB3);
}
void EcuLink::ReadPidB4() {
    ReadPid(0xB4);
}
void EcuLink::ReadPidB6() {
    ReadPid(0xB6);
}
void EcuLink::ReadPidB9() {
    ReadPid(0xB9);
}
void EcuLink::ReadPidBA() {
    ReadPid(0xBA);
}
void EcuLink::ReadPidE4() {
    ReadPid(0xE4);
}
void EcuLink::ReadPidE5() {
    ReadPid(0xE5);
}
void EcuLink::ReadPidE6() {
    ReadPid(0xE6);
}
void EcuLink::ReadPidE8() {
    ReadPid(0xE8);
}
void EcuLink::ReadPidEC() {
    ReadPid(0xEC);
}
void EcuLink::ReadPidEF() {
    ReadPid(0xEF);
}
void EcuLink::ReadPidF7() {
    ReadPid(0xF7);
}
void EcuLink::ReadPidF8() {
    ReadPid(0xF8);
}
void EcuLink::ReadPidF9() {
    ReadPid(0xF9);
}
void EcuLink::ReadPidFA() {
    ReadPid(0xFA);
}
void EcuLink::ReadPidFB() {
    ReadPid(0xFB);
}
void EcuLink::ReadPidFC() {
    ReadPid(0xFC);
}
void EcuLink::ReadPidFD() {
    ReadPid(0xFD);
}
void EcuLink::ReadPidFE() {
    ReadPid(0xFE);
}

// The trouble-code screen collects these replies itself (CollectBytes).
void EcuLink::ReadPid01() {
    sendFrame(requestFrame(0x01));
}
void EcuLink::ReadStoredCodes() {
    sendFrame(withChecksum(QByteArray("\x81\x13\xF0\x13", 4)));
}
void EcuLink::ClearStoredCodes() {
    sendFrame(withChecksum(QByteArray("\x81\x13\xF0\x04", 4)));
}

// ---- reply block decoders ----------------------------------------------------------

void EcuLink::ByteToBits(int value) {
    BitString.clear();
    for (int weight = 128; weight >= 2; weight /= 2) {
        if (value >= weight) {
            BitString += QLatin1Char('1');
            value -= weight;
        } else {
            BitString += QLatin1Char('0');
        }
    }
    BitString += value > 0 ? QLatin1Char('1') : QLatin1Char('0');
}

void EcuLink::readSupport(int bitmap) {
    const SupportBitmap& map = SupportBitmaps[bitmap];
    ReadPid(map.pid);
    // By position only: a short reply leaves the last tables to whatever the cells hold.
    for (int byte = 0; byte < 4 && map.tables[byte]; ++byte) {
        ByteToBits(RxData[6 + byte]);
        FlagTable& table = this->*map.tables[byte];
        for (int j = 1; j <= 8; ++j)
            table[8 - j] = BitString.at(j - 1) == QLatin1Char('1') ? 1 : 0;
    }
}

void EcuLink::ReadSupport00() {
    readSupport(0);
}
void EcuLink::ReadSupportB0() {
    readSupport(1);
}
void EcuLink::ReadSupportE0() {
    readSupport(2);
}

std::int16_t EcuLink::supportFlag(std::uint8_t pid) const {
    for (const SupportBitmap& map : SupportBitmaps) {
        const int i = int(pid) - int(map.pid);
        if (i < 1 || i > 32)
            continue;
        const int byte = (i - 1) / 8;
        if (!map.tables[byte])
            return 0;
        return (this->*map.tables[byte])[7 - (i - 1) % 8];
    }
    return 0;
}

// ---- stop and supervision ----------------------------------------------------------

EcuLink::AbandonedReply EcuLink::abandonedReply() const {
    AbandonedReply reply;
    if (m_receive.active) {
        reply.kind = AbandonedReply::Kind::Receive;
        reply.wanted = m_receive.wanted;
        reply.stored = std::max(0, RxCount - 1);
        if (reply.wanted > 0)
            reply.length = reply.wanted;
        else if (reply.stored > 0)
            reply.length = RxData[1] - 124;
    } else if (m_replyOutstanding) {
        reply.kind = AbandonedReply::Kind::Outstanding;
    }
    return reply;
}

void EcuLink::abortWaits(LinkStopped::Reason reason) {
    ++m_generation;
    m_stopReason = reason;
    m_abandoned = abandonedReply();
    m_receive = ReceiveState{};
    m_watchdog.stop();
    if (m_trace && !m_loops.isEmpty())
        m_trace->note(QStringLiteral("waits aborted: ") + reasonText(reason));
    for (QEventLoop* loop : std::as_const(m_loops))
        loop->quit();
}

void EcuLink::showMessage(const QString& text) {
    m_messageShown = true;
    emit operatorMessage(text);
}

void EcuLink::clearMessage() {
    m_silenceShown = false;
    if (!m_messageShown)
        return;
    m_messageShown = false;
    emit operatorMessage(QString());
}

void EcuLink::onBytesArrived() {
    if (m_receive.active)
        m_watchdog.start(m_timing.silenceMs);
    wakeInnermostWait();
}

void EcuLink::onTimer1() {
    Timer1Fired = 1;
    wakeInnermostWait();
}

// No byte for silenceMs during a receive: tell the operator whom to check, once per
// silence; the wait goes on. The wake also makes the wait look at the line again.
void EcuLink::onWatchdog() {
    if (!m_receive.active) {
        m_watchdog.stop();
        return;
    }
    if (!m_silenceShown) {
        showMessage(silenceMessage(m_receive.party));
        m_silenceShown = true;
        if (m_trace)
            m_trace->note(QStringLiteral("no answer"));
    }
    wakeInnermostWait();
}

void EcuLink::onLineLost(const QString& reason) {
    if (m_trace)
        m_trace->note(QStringLiteral("line lost: ") + reason);
    showMessage(lineLostMessage(m_serial ? m_serial->portName() : QString()));
    abortWaits(LinkStopped::Reason::LineLost);
}
