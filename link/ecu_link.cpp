// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ecu_link.h"

#include "link/adapter.h"
#include "link/link_messages.h"
#include "link/link_trace.h"
#include "link/serial_control.h"

#include <algorithm>

namespace {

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

// The request of the program's own form (an ISO 14230 frame to the engine ECU at 13h) that
// asks `request` of the engine: the catalogue's row for a PID, so that its name and bytes are
// the catalogue's.
Request engineRequest(const ServiceRequest& request) {
    if (request.service == 0x01 && request.data.size() == 1) {
        Request row = RequestTable::pid(quint8(request.data[0]));
        row.answerBytes = request.answerBytes;
        return row;
    }
    const QByteArray data = QByteArray(1, char(request.service)) + request.data;
    Request row;
    row.name = QStringLiteral("Service%1").arg(request.service, 2, 16, QLatin1Char('0')).toUpper();
    row.bytes = RequestTable::withChecksum(QByteArray(1, char(0x80 + data.size())) + char(0x13) +
                                           char(0xF0) + data);
    row.collect = Request::Collect::Frame;
    row.answer = Request::Answer::ServiceReply;
    row.service = request.service;
    row.answerBytes = request.answerBytes;
    row.saysConditions = false;
    return row;
}

} // namespace

EcuLink::EcuLink(QObject* parent)
    : QObject(parent), m_context(RxData, RxCount, Timer1, Timer1Fired), m_detection(m_context) {
    Timer1.setInterval(m_context.timing().timer1Ms);
    Timer2.setInterval(m_context.timing().timer2Ms);
    connect(&Timer2, &QTimer::timeout, this, [this] { ElapsedSeconds += 0.1f; });
    connect(&m_context.messages(), &OperatorMessages::changed, this, &EcuLink::operatorMessage);
    m_context.setIdleListener([this](const QByteArray& bytes) {
        if (m_adapter)
            m_adapter->bytesWhileIdle(bytes);
    });
    m_context.setSilenceListener([this] {
        if (m_adapter)
            m_adapter->reportNoAnswer();
    });
    m_context.setAbortListener([this](const LinkContext::ReceiveState& receive) {
        if (m_adapter)
            m_adapter->waitsAborting(receive);
    });
    m_adapter = m_detection.given();
}

EcuLink::~EcuLink() {
    setSerialControl(nullptr);
    Timer1.stop();
    Timer2.stop();
}

void EcuLink::setSerialControl(SerialControl* control) {
    if (control == m_context.serial())
        return;
    m_context.setSerialControl(control);
    // Whatever answered on the old line is not known to answer on this one.
    setAdapterChoice(m_detection.choice());
}

void EcuLink::setTiming(const Timing& timing) {
    m_context.setTiming(timing);
    Timer1.setInterval(timing.timer1Ms);
    Timer2.setInterval(timing.timer2Ms);
}

void EcuLink::setTrace(LinkTrace* trace) {
    m_context.setTrace(trace);
}

void EcuLink::setAdapterChoice(AdapterChoice choice) {
    m_detection.setChoice(choice);
    dropAdapter();
    m_fallback.reset();
    m_adapter = m_detection.given();
    if (SerialControl* serial = m_context.serial())
        serial->setBaudRate(9600);
}

// The adapter is forgotten: the next session looks for one again.
void EcuLink::dropAdapter() {
    m_adapter.reset();
    forgetEngine();
    if (LinkTrace* trace = m_context.trace())
        trace->setTextMode(false);
}

QString EcuLink::adapterName() const {
    return m_adapter ? m_adapter->name() : QString();
}

QString EcuLink::adapterFoundText() const {
    return m_adapter ? m_adapter->foundText() : QString();
}

bool EcuLink::hasAnalogInputs() const {
    return !m_adapter || m_adapter->hasAnalogInputs();
}

QString EcuLink::engineName() const {
    return m_adapter ? m_adapter->engineName() : QString();
}

// ---- frame transport ---------------------------------------------------------------

void EcuLink::SendByte(int value) {
    m_context.requireLine();
    if (!m_context.serial()->isOpen())
        throw LinkStopped{LinkStopped::Reason::LineLost};
    Q_ASSERT(value >= 0 && value <= 255);
    m_context.write(QByteArray(1, char(quint8(value & 0xFF))));
}

void EcuLink::ReceiveFrame() {
    receive(LinkContext::ReceiveState{});
}

void EcuLink::WaitOneTick() {
    m_context.waits().waitOneTick();
}

LinkReply EcuLink::CollectBytes(int wanted, LinkParty party) {
    RxCount = 1;
    // An adapter without commands of its own has nothing to count.
    if (wanted <= 0 || !adapter().answersOwnCommands())
        return {};
    LinkContext::ReceiveState state;
    state.request = m_context.lastRequest();
    state.mode = FrameAssembler::Mode::Count;
    state.count = std::min(wanted, LinkContext::LastCell);
    state.party = party;
    return receive(state);
}

LinkReply EcuLink::CollectFrames(int frames, int minBytes, int maxBytes) {
    RxCount = 1;
    if (frames <= 0 || !m_context.lastRequest())
        return {};
    LinkContext::ReceiveState state;
    state.request = m_context.lastRequest();
    state.frames = frames;
    state.minBytes = minBytes;
    state.maxBytes = maxBytes;
    return receive(state);
}

Adapter& EcuLink::adapter() {
    m_context.requireLine();
    if (m_adapter)
        return *m_adapter;
    // Asked before any session found an adapter: the program's own is the one to talk to.
    if (!m_fallback)
        m_fallback = m_detection.fallback();
    return *m_fallback;
}

// Waits for what answers the request now waiting, as `what` says. An adapter in doubt about
// being the one on the line hands over to detection; the request then goes to whichever
// adapter it is.
LinkReply EcuLink::receive(const LinkContext::ReceiveState& what) {
    for (;;) {
        try {
            return adapter().receive(what);
        } catch (const AdapterInDoubt& doubt) {
            const Request last = *m_context.lastRequest();
            std::unique_ptr<Adapter> other = m_detection.lookElsewhere(doubt.echoed);
            if (!other) {
                adapter().confirmed();
                continue;
            }
            m_adapter = std::move(other);
            forgetEngine();
            startAdapterSession();
            m_adapter->transmit(last);
        }
    }
}

// ---- adapter commands --------------------------------------------------------------

void EcuLink::StartEcuSession() {
    if (m_context.reopenIfLost() && m_adapter)
        m_adapter->lineReopened();
    startAdapterSession();
}

// Starts the adapter's session, looking for the adapter first where none is known: on a new
// line the first session finds out what answers (when it is the 9600-baud adapter, its start
// command was the probe and the session has started). An adapter that stops answering is
// looked for again; one whose car does not answer yet is asked again a tick later.
void EcuLink::startAdapterSession() {
    for (;;) {
        if (!m_adapter) {
            AdapterDetection::Found found = m_detection.find();
            m_adapter = std::move(found.adapter);
            if (found.sessionStarted)
                return;
        }
        switch (m_adapter->startSession()) {
        case Adapter::Start::Started:
            return;
        case Adapter::Start::Lost:
            dropAdapter();
            break;
        case Adapter::Start::Retry:
            WaitOneTick();
            break;
        }
    }
}

void EcuLink::EndEcuSession() {
    abortWaits(LinkStopped::Reason::StopRequested);
    m_grouping.plan.clear();
    m_grouping.answers.clear();
    if (!m_adapter) {
        // Stopped while still looking for the adapter: there is no session to end.
        m_context.note(QStringLiteral("stop sequence ended: no adapter found yet"));
        return;
    }
    m_adapter->endSession();
}

LinkReply EcuLink::ReadAnalogInputs() {
    if (!hasAnalogInputs())
        return {LinkReply::Status::Unavailable, {}};
    return adapter().readAnalogInputs();
}

void EcuLink::SendEndCommand() {
    adapter().sendEndCommand();
}

void EcuLink::releaseAdapter() {
    if (m_adapter)
        m_adapter->release();
}

// ---- requests of any service --------------------------------------------------------

ServiceReply EcuLink::request(const ServiceRequest& request) {
    return ask(request, true);
}

ServiceReply EcuLink::ask(const ServiceRequest& request, bool answers) {
    ServiceReply reply;
    try {
        Adapter& asked = adapter();
        if (request.target == ServiceRequest::Target::AllEcus)
            return asked.askAll(request);
        asked.transmit(engineRequest(request));
        LinkContext::ReceiveState state;
        state.request = m_context.lastRequest();
        // A PID's answer is one frame; any other service's may come in several (a VIN on
        // the K-line, codes three a frame).
        state.frames = state.request->answer == Request::Answer::PidReply ? 1 : 0;
        const LinkReply got = receive(state);
        reply.frames = got.frame;
        switch (got.status) {
        case LinkReply::Status::Answered: {
            reply.outcome = ServiceReply::Outcome::Answered;
            if (!answers)
                break;
            FrameAssembler frames;
            frames.begin(FrameAssembler::Mode::LengthRule);
            frames.feed(got.frame);
            while (const std::optional<QByteArray> frame = frames.next()) {
                frames.skip();
                const int header = (quint8(frame->at(0)) & 0x3F) == 0 ? 4 : 3;
                reply.answers.append({adapter().engineAddress(), adapter().engineName(),
                                      frame->mid(header, frame->size() - header - 1)});
            }
            break;
        }
        case LinkReply::Status::Refused:
            reply.outcome = ServiceReply::Outcome::Refused;
            reply.refusal = got.frame.size() > 5 ? quint8(got.frame[5]) : 0;
            reply.refusedBy = adapter().engineAddress();
            break;
        case LinkReply::Status::NoData:
            reply.outcome = ServiceReply::Outcome::NoData;
            break;
        case LinkReply::Status::Unavailable:
            reply.outcome = ServiceReply::Outcome::Unavailable;
            break;
        }
    } catch (const LinkStopped& stopped) {
        reply = ServiceReply{};
        reply.outcome = stopped.reason == LinkStopped::Reason::StopRequested
                            ? ServiceReply::Outcome::Stopped
                            : ServiceReply::Outcome::LineLost;
        reply.stopReason = stopped.reason;
    }
    return reply;
}

// ---- request catalogue -------------------------------------------------------------

// ---- several PIDs per request ------------------------------------------------------

void EcuLink::setPollingList(const QList<std::uint8_t>& pids) {
    m_grouping.plan = pids;
    m_grouping.answers.clear();
}

void EcuLink::forgetEngine() {
    m_grouping.support = Grouping::Support::Unknown;
    m_grouping.failures = 0;
    m_grouping.valueBytes.clear();
    m_grouping.answers.clear();
}

QList<std::uint8_t> EcuLink::groupFrom(std::uint8_t pid) const {
    QList<std::uint8_t> group{pid};
    const Grouping& g = m_grouping;
    if (!g.enabled || g.support == Grouping::Support::No || !m_adapter ||
        !m_adapter->groupsPids() || !g.valueBytes.contains(pid))
        return group;
    // In the screen's order after it; a PID whose length is not known yet is asked alone
    // first (its answer tells), and a support bitmap is never mixed with values.
    constexpr int MaxPids = 6;
    const auto isBitmap = [](std::uint8_t p) { return p % 0x20 == 0; };
    for (qsizetype i = g.plan.indexOf(pid) + 1;
         i > 0 && i < g.plan.size() && group.size() < MaxPids; ++i) {
        const std::uint8_t next = g.plan[i];
        if (!g.valueBytes.contains(next) || isBitmap(next) || group.contains(next))
            break;
        group << next;
    }
    if (isBitmap(pid))
        group = {pid};
    return group;
}

bool EcuLink::readGroup(const QList<std::uint8_t>& pids) {
    Grouping& g = m_grouping;
    ServiceRequest grouped;
    grouped.answerBytes = 1;
    for (const std::uint8_t pid : pids) {
        grouped.data.append(char(pid));
        grouped.answerBytes += 1 + g.valueBytes.value(pid);
    }
    const ServiceReply reply = ask(grouped, true);
    if (reply.outcome == ServiceReply::Outcome::Stopped ||
        reply.outcome == ServiceReply::Outcome::LineLost)
        throw LinkStopped{reply.stopReason};
    const QByteArray message = reply.answers.isEmpty() ? QByteArray() : reply.answers.first().data;
    // The message: 41h, then each PID the ECU has with its value, in the order asked.
    QHash<std::uint8_t, QByteArray> taken;
    int at = 1;
    bool whole = !message.isEmpty();
    for (const std::uint8_t pid : pids) {
        const int length = g.valueBytes.value(pid);
        if (at < message.size() && quint8(message[at]) == pid &&
            at + 1 + length <= message.size()) {
            taken.insert(pid, RequestTable::withChecksum(QByteArray(1, char(0x80 + 2 + length)) +
                                                         QByteArray::fromHex("F013") + char(0x41) +
                                                         message.mid(at, 1 + length)));
            at += 1 + length;
        } else {
            taken.insert(pid, QByteArray());
        }
    }
    whole = whole && at == message.size();
    const bool firstOnly = whole && taken.value(pids.first()).size() > 0 &&
                           std::all_of(pids.cbegin() + 1, pids.cend(),
                                       [&](std::uint8_t p) { return taken.value(p).isEmpty(); });
    if (!whole || firstOnly) {
        // Not answered as a group: the PIDs go one a request. An ECU that never answered one
        // (NO DATA, a refusal, the first PID alone) does not get another; an answer that could
        // not be read (its length not what the single answers showed) is given a second try.
        const bool never = g.support != Grouping::Support::Yes &&
                           (firstOnly || reply.outcome != ServiceReply::Outcome::Answered);
        if (never || ++g.failures >= 2) {
            g.support = Grouping::Support::No;
            m_context.note(firstOnly ? QStringLiteral("grouped requests: the engine answers only "
                                                      "the first PID; one PID a request from now")
                                     : QStringLiteral("grouped requests: not answered as a group; "
                                                      "one PID a request from now"));
        }
        if (firstOnly) {
            g.answers = taken;
            return true;
        }
        return false;
    }
    if (g.support != Grouping::Support::Yes)
        m_context.note(QStringLiteral("grouped requests: the engine answers %1 PIDs a request")
                           .arg(pids.size()));
    g.support = Grouping::Support::Yes;
    g.answers = taken;
    return true;
}

LinkReply EcuLink::ReadPid(std::uint8_t pid) {
    Grouping& g = m_grouping;
    // The answer of the group just asked, as if this PID had been asked alone.
    if (const auto it = g.answers.constFind(pid); it != g.answers.cend()) {
        const QByteArray frame = *it;
        g.answers.erase(it);
        if (!frame.isEmpty()) {
            m_context.storeFrame(frame);
            m_context.answered(&RequestTable::pid(pid));
            return {LinkReply::Status::Answered, frame};
        }
        // Left out of the group's answer: asked alone, which tells what it is.
        return readAlone(pid);
    }
    g.answers.clear();
    const QList<std::uint8_t> group = groupFrom(pid);
    if (group.size() > 1 && readGroup(group))
        return ReadPid(pid);
    return readAlone(pid);
}

LinkReply EcuLink::readAlone(std::uint8_t pid) {
    ServiceRequest single{0x01, QByteArray(1, char(pid))};
    // Its length, once an answer has shown it: an adapter that counts frames waits for all.
    if (const auto it = m_grouping.valueBytes.constFind(pid); it != m_grouping.valueBytes.cend())
        single.answerBytes = 2 + *it;
    const ServiceReply reply = ask(single, false);
    if (reply.outcome == ServiceReply::Outcome::Answered && reply.frames.size() >= 6)
        m_grouping.valueBytes.insert(pid, int(reply.frames.size()) - 6);
    switch (reply.outcome) {
    case ServiceReply::Outcome::Answered:
        return {LinkReply::Status::Answered, reply.frames};
    case ServiceReply::Outcome::Refused:
        return {LinkReply::Status::Refused, reply.frames};
    case ServiceReply::Outcome::NoData:
        return {LinkReply::Status::NoData, {}};
    case ServiceReply::Outcome::Unavailable:
        return {LinkReply::Status::Unavailable, {}};
    case ServiceReply::Outcome::LineLost:
    case ServiceReply::Outcome::Stopped:
        break;
    }
    // The screen's loop ends as the wait was ended.
    throw LinkStopped{reply.stopReason};
}

// clang-format off
LinkReply EcuLink::ReadPid04() { return ReadPid(0x04); }
LinkReply EcuLink::ReadPid05() { return ReadPid(0x05); }
LinkReply EcuLink::ReadPid0A() { return ReadPid(0x0A); }
LinkReply EcuLink::ReadPid0B() { return ReadPid(0x0B); }
LinkReply EcuLink::ReadPid0C() { return ReadPid(0x0C); }
LinkReply EcuLink::ReadPid0D() { return ReadPid(0x0D); }
LinkReply EcuLink::ReadPid0E() { return ReadPid(0x0E); }
LinkReply EcuLink::ReadPid0F() { return ReadPid(0x0F); }
LinkReply EcuLink::ReadPid10() { return ReadPid(0x10); }
LinkReply EcuLink::ReadPid11() { return ReadPid(0x11); }
LinkReply EcuLink::ReadPid14() { return ReadPid(0x14); }
LinkReply EcuLink::ReadPid15() { return ReadPid(0x15); }
LinkReply EcuLink::ReadPid16() { return ReadPid(0x16); }
LinkReply EcuLink::ReadPid17() { return ReadPid(0x17); }
LinkReply EcuLink::ReadPid18() { return ReadPid(0x18); }
LinkReply EcuLink::ReadPid19() { return ReadPid(0x19); }
LinkReply EcuLink::ReadPid1A() { return ReadPid(0x1A); }
LinkReply EcuLink::ReadPid1B() { return ReadPid(0x1B); }
LinkReply EcuLink::ReadPidB2() { return ReadPid(0xB2); }
LinkReply EcuLink::ReadPidB3() { return ReadPid(0xB3); }
LinkReply EcuLink::ReadPidB4() { return ReadPid(0xB4); }
LinkReply EcuLink::ReadPidB6() { return ReadPid(0xB6); }
LinkReply EcuLink::ReadPidB9() { return ReadPid(0xB9); }
LinkReply EcuLink::ReadPidBA() { return ReadPid(0xBA); }
LinkReply EcuLink::ReadPidE4() { return ReadPid(0xE4); }
LinkReply EcuLink::ReadPidE5() { return ReadPid(0xE5); }
LinkReply EcuLink::ReadPidE6() { return ReadPid(0xE6); }
LinkReply EcuLink::ReadPidE8() { return ReadPid(0xE8); }
LinkReply EcuLink::ReadPidEC() { return ReadPid(0xEC); }
LinkReply EcuLink::ReadPidEF() { return ReadPid(0xEF); }
LinkReply EcuLink::ReadPidF7() { return ReadPid(0xF7); }
LinkReply EcuLink::ReadPidF8() { return ReadPid(0xF8); }
LinkReply EcuLink::ReadPidF9() { return ReadPid(0xF9); }
LinkReply EcuLink::ReadPidFA() { return ReadPid(0xFA); }
LinkReply EcuLink::ReadPidFB() { return ReadPid(0xFB); }
LinkReply EcuLink::ReadPidFC() { return ReadPid(0xFC); }
LinkReply EcuLink::ReadPidFD() { return ReadPid(0xFD); }
LinkReply EcuLink::ReadPidFE() { return ReadPid(0xFE); }
// clang-format on

// The trouble-code screens collect these answers themselves (CollectFrames, CollectBytes).
void EcuLink::ReadPid01() {
    adapter().transmit(RequestTable::status());
}
void EcuLink::ReadStoredCodes() {
    adapter().transmit(RequestTable::storedCodes());
}
void EcuLink::ClearStoredCodes() {
    adapter().transmit(RequestTable::clearCodes());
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
    LinkReply reply = ReadPid(map.pid);
    // Every OBD ECU answers 01 00: a NO DATA to it is the bus or the ECU not ready yet, and
    // without it no item could be read. It is asked again, a tick apart, until it answers
    // or the operator stops; the bottom line says so meanwhile.
    while (map.pid == 0x00 && reply.status == LinkReply::Status::NoData) {
        WaitOneTick();
        reply = ReadPid(map.pid);
    }
    if (reply.status == LinkReply::Status::NoData) {
        // Nothing answers for this bitmap: the car has none of its PIDs.
        for (EcuLink::FlagTable EcuLink::*table : map.tables)
            if (table)
                (this->*table).fill(0);
        return;
    }
    // A refusal leaves the tables as they were.
    if (!reply)
        return;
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

void EcuLink::abortWaits(LinkStopped::Reason reason) {
    m_context.abortWaits(reason);
}

QString EcuLink::negativeResponseText(int code) {
    return LinkMessages::negativeResponseText(code);
}
