// SPDX-License-Identifier: GPL-3.0-or-later
#include "generic/obd_reader.h"

#include "link/ecu_link.h"
#include "obd/freeze_frame.h"
#include "obd/vehicle_information.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The OBD-II services this reader sends. StoringCodePid is the service-02 PID whose answer names
// the code that stored the freeze frame.
constexpr std::uint8_t CurrentData = 0x01;
constexpr std::uint8_t FreezeFrameData = 0x02;
constexpr std::uint8_t ClearCodes = 0x04;
constexpr std::uint8_t VehicleInfo = 0x09;
constexpr std::uint8_t StoringCodePid = 0x02;
// Support bitmaps are asked every 0x20 from 0x00, so reaching 0xC0 takes at most seven requests,
// and 0xE0 is the highest PID they can offer.
constexpr int LastBitmap = 0xC0;

// The service-01 PIDs the vehicle screen shows, in the order they are asked.
constexpr std::uint8_t StatusPids[] = {0x01, 0x1C, 0x21, 0x30, 0x31, 0x4D, 0x4E};
// The bitmaps that hold them.
constexpr int LastStatusBitmap = 0x40;
// The InfoTypes the vehicle screen shows.
constexpr std::uint8_t InfoTypes[] = {0x02, 0x04, 0x06, 0x0A};

// A code service, the answer list its codes go to, and the untranslated gap name that noteGap
// translates.
struct CodeService {
    std::uint8_t service;
    std::uint8_t answer;
    const char* what; // Japanese, translated when said
};
// This order is the order each pass asks them in: stored, pending, permanent.
constexpr CodeService CodeServices[] = {
    {0x03, TroubleCode::StoredAnswer, QT_TRANSLATE_NOOP("ObdReader", "記録コード (03)")},
    {0x07, TroubleCode::PendingAnswer, QT_TRANSLATE_NOOP("ObdReader", "保留コード (07)")},
    {0x0A, TroubleCode::PermanentAnswer, QT_TRANSLATE_NOOP("ObdReader", "永久コード (0A)")},
};

std::optional<QList<ReportCode>>& listOf(EcuReport& ecu, std::uint8_t answer) {
    // Any answer other than stored or pending selects the permanent list.
    return answer == TroubleCode::StoredAnswer    ? ecu.stored
           : answer == TroubleCode::PendingAnswer ? ecu.pending
                                                  : ecu.permanent;
}

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    // Each int is cut to one byte of the request's data.
    for (int v : values)
        out.append(char(v));
    return out;
}

// Each ECU's answer messages, by the name it answered under, in the order the ECUs first
// answered.
QList<std::pair<QString, QList<QByteArray>>> byEcu(const ServiceReply& reply) {
    QList<std::pair<QString, QList<QByteArray>>> out;
    // Several messages of one ECU stay together in arrival order: answers A1, B1, A2 give A with
    // A1 and A2, then B with B1.
    for (const EcuAnswer& answer : reply.answers) {
        auto it = std::find_if(out.begin(), out.end(),
                               [&](const auto& ecu) { return ecu.first == answer.ecuName; });
        if (it == out.end())
            out.append({answer.ecuName, {answer.data}});
        else
            it->second.append(answer.data);
    }
    return out;
}

} // namespace

QString ObdReader::Gap::text() const {
    QString why;
    // The reason reads as the ECU's refusal, the adapter's lack, or no answer for every other
    // outcome.
    switch (outcome) {
    case ServiceReply::Outcome::Refused:
        why = EcuLink::negativeResponseText(refusal);
        break;
    case ServiceReply::Outcome::Unavailable:
        why = QCoreApplication::translate("ObdReader", "アダプターが扱えません");
        break;
    default:
        why = QCoreApplication::translate("ObdReader", "応答なし");
        break;
    }
    return QCoreApplication::translate("ObdReader", "%1（%2）").arg(what, why);
}

ObdReader::ObdReader(EcuLink& link) : m_link(link) {}

void ObdReader::reset() {
    // Forgetting the addressing makes the next request try every ECU again; the status bitmaps are
    // read afresh and old gaps are dropped.
    m_addressing = Addressing::Unknown;
    m_statusSupportRead = false;
    m_statusSupport.clear();
    m_gaps.clear();
}

// ---- every ECU ---------------------------------------------------------------------------

void ObdReader::readStatus(QList<EcuReport>& ecus) {
    // The bitmaps are read once until reset. After 0x00, each next bitmap is asked only if some
    // ECU offers it, so with no ECU offering 0x20 one request is enough. An ECU is listed once one
    // of its bitmap answers is taken.
    if (!m_statusSupportRead) {
        m_statusSupport.clear();
        for (int bitmap = 0; bitmap <= LastStatusBitmap; bitmap += 0x20) {
            if (bitmap > 0 && !anyOffers(m_statusSupport, bitmap))
                break;
            const ServiceReply reply = everyEcu(CurrentData, bytes({bitmap}));
            listRefusing(ecus, reply);
            for (const EcuAnswer& answer : reply.answers)
                if (m_statusSupport[answer.ecuName].addAnswer(answer.data))
                    ecuOf(ecus, answer);
            if (bitmap == 0)
                noteGap(QT_TRANSLATE_NOOP("ObdReader", "対応 PID (01 00)"), reply);
        }
        m_statusSupportRead = true;
    }
    for (const std::uint8_t pid : StatusPids) {
        // Without any bitmap the lamp is still worth asking: the seed's ECU answers it.
        const bool wanted =
            anyOffers(m_statusSupport, pid) || (pid == 0x01 && m_statusSupport.isEmpty());
        if (!wanted)
            continue;
        // Every ECU is asked each offered PID in turn, and each answer goes to that ECU's report;
        // only the readiness PID's failure becomes a gap.
        const ServiceReply reply = everyEcu(CurrentData, bytes({pid}));
        listRefusing(ecus, reply);
        for (const EcuAnswer& answer : reply.answers)
            ecuOf(ecus, answer).takeAnswer(answer.data);
        if (pid == 0x01)
            noteGap(QT_TRANSLATE_NOOP("ObdReader", "レディネス (01 01)"), reply);
    }
}

void ObdReader::readInformation(QList<EcuReport>& ecus) {
    // Service 09 support is asked anew on every call and kept only here.
    QHash<QString, SupportedPids> support;
    const ServiceReply offered = everyEcu(VehicleInfo, bytes({0x00}));
    listRefusing(ecus, offered);
    for (const EcuAnswer& answer : offered.answers)
        if (support[answer.ecuName].addAnswer(answer.data))
            ecuOf(ecus, answer);
    noteGap(QT_TRANSLATE_NOOP("ObdReader", "車両情報 (09)"), offered);
    // With no answer to the support request, no InfoType is asked.
    if (!offered)
        return;
    for (const std::uint8_t infoType : InfoTypes) {
        if (!anyOffers(support, infoType))
            continue;
        const ServiceReply reply = everyEcu(VehicleInfo, bytes({infoType}));
        // An InfoType can take several messages, so each ECU gets all of its own at once; first
        // only carries the name for ecuOf.
        for (const auto& [name, messages] : byEcu(reply)) {
            EcuAnswer first;
            first.ecuName = name;
            ecuOf(ecus, first).takeVehicleInformation(messages);
        }
    }
}

void ObdReader::readCodes(QList<EcuReport>& ecus, const ReportCode::MakeTexts& makeTexts) {
    for (const CodeService& codes : CodeServices) {
        const ServiceReply reply = everyEcu(codes.service, QByteArray());
        listRefusing(ecus, reply);
        const auto answered = byEcu(reply);
        // Checked service by service: an ECU that answers 03 but not 07 keeps its stored list and
        // loses its pending one.
        for (EcuReport& ecu : ecus) {
            // An ECU silent this time: what it said before is no longer known.
            const bool spoke = std::any_of(answered.begin(), answered.end(),
                                           [&](const auto& a) { return a.first == ecu.id; });
            if (!spoke)
                listOf(ecu, codes.answer).reset();
        }
        for (const auto& [name, messages] : answered) {
            EcuAnswer first;
            first.ecuName = name;
            // A newly heard ECU is added here, the engine ECU at the front.
            ecuOf(ecus, first).takeCodes(messages, codes.answer, makeTexts);
        }
        noteGap(codes.what, reply);
    }
}

ServiceReply ObdReader::clearCodes() {
    // Goes through everyEcu, so a stopped link throws; the caller turns the reply into the clear's
    // outcome.
    return everyEcu(ClearCodes, QByteArray());
}

// ---- the engine ECU ----------------------------------------------------------------------

namespace {
// The engine's VIN read, as a gap names it.
constexpr const char* VinRead = QT_TRANSLATE_NOOP("ObdReader", "車台番号 (09 02)");
} // namespace

QString ObdReader::readEngineVin() {
    // Asked of the engine ECU only. All its messages are pooled, and a VIN that cannot be read
    // comes back empty.
    const ServiceReply reply = engine(VehicleInfo, bytes({VehicleInformation::VinInfoType}));
    QList<QByteArray> messages;
    for (const EcuAnswer& answer : reply.answers)
        messages << answer.data;
    const std::optional<QString> vin = VehicleInformation::vin(messages);
    // The gap carries VinRead's name, which vinReadName translates the same way so showCodes can
    // find it.
    noteGap(VinRead, reply);
    return vin.value_or(QString());
}

QString ObdReader::vinReadName() {
    return QCoreApplication::translate("ObdReader", VinRead);
}

QList<int> ObdReader::readLivePids() {
    SupportedPids support;
    // Each bitmap is asked only while those taken so far offer it, and a failed reply ends the
    // walk.
    for (int bitmap = 0; bitmap <= LastBitmap && support.offersBitmap(bitmap); bitmap += 0x20) {
        const ServiceReply reply = engine(CurrentData, bytes({bitmap}));
        for (const EcuAnswer& answer : reply.answers)
            support.addAnswer(answer.data);
        if (bitmap == 0)
            noteGap(QT_TRANSLATE_NOOP("ObdReader", "対応 PID (01 00)"), reply);
        if (!reply)
            break;
    }
    QList<int> pids = support.values();
    // The last bitmap's own last bit offers one past the list's end.
    pids.removeIf([](int pid) { return pid > LastBitmap + 0x20; });
    return pids;
}

void ObdReader::pollInOrder(const QList<int>& pids) {
    QList<std::uint8_t> plan;
    for (const int pid : pids)
        plan << std::uint8_t(pid);
    // The PIDs, cut to bytes, become the link's polling list in the order given.
    m_link.setPollingList(plan);
}

std::optional<PidReading> ObdReader::readPid(int pid, Gap* gap) {
    // The link's PID path: where the adapter can, it asks the polled PIDs several a request.
    const LinkReply reply = m_link.ReadPid(std::uint8_t(pid));
    // The engine's frame as the program's receive buffer holds it: three header bytes, the
    // message, the checksum.
    const QByteArray message =
        reply.frame.size() > 4 ? reply.frame.mid(3, reply.frame.size() - 4) : QByteArray();
    // An answer counts only when its PID byte matches the one asked.
    if (reply && message.size() >= 2 && std::uint8_t(message[1]) == pid)
        if (const std::optional<PidReading> reading = PidDecoder::fromAnswer(message))
            return reading;
    if (gap) {
        ServiceReply::Outcome outcome = ServiceReply::Outcome::NoData;
        int refusal = 0;
        if (reply.status == LinkReply::Status::Refused) {
            outcome = ServiceReply::Outcome::Refused;
            // A refusal's code is read from a negative response: 0x7F, the service, then the code
            // at the third byte.
            if (message.size() >= 3 && std::uint8_t(message[0]) == 0x7F)
                refusal = std::uint8_t(message[2]);
        } else if (reply.status == LinkReply::Status::Unavailable) {
            outcome = ServiceReply::Outcome::Unavailable;
        }
        *gap = Gap{QStringLiteral("PID %1").arg(pid, 2, 16, QLatin1Char('0')).toUpper(), outcome,
                   refusal};
    }
    return std::nullopt;
}

ObdReader::FreezeFrameRead ObdReader::readFreezeFrame() {
    FreezeFrameRead frame;
    // Frame 0's storing code comes first; with no answer the read stops with answered false.
    const ServiceReply stored = engine(FreezeFrameData, bytes({StoringCodePid, 0}));
    noteGap(QT_TRANSLATE_NOOP("ObdReader", "フリーズフレーム (02)"), stored);
    if (!stored)
        return frame;
    frame.answered = true;
    for (const EcuAnswer& answer : stored.answers)
        if (const auto code = FreezeFrame::storingCode(answer.data))
            frame.code = code;
    // An answer without a storing code gives a read that is answered but has no values.
    if (!frame.code)
        return frame;
    SupportedPids support;
    for (int bitmap = 0; bitmap <= LastBitmap && support.offersBitmap(bitmap); bitmap += 0x20) {
        const ServiceReply reply = engine(FreezeFrameData, bytes({bitmap, 0}));
        for (const EcuAnswer& answer : reply.answers)
            support.addAnswer(answer.data);
        if (!reply)
            break;
    }
    for (const int pid : support.values()) {
        // The storing code is already said above the values.
        if (pid == StoringCodePid || pid > LastBitmap + 0x20)
            continue;
        const ServiceReply reply = engine(FreezeFrameData, bytes({pid, 0}));
        for (const EcuAnswer& answer : reply.answers) {
            const std::optional<FreezeFrame::Value> value = FreezeFrame::fromAnswer(answer.data);
            // Only the first answer for frame 0 and the PID asked is taken, so each PID gives at
            // most one value.
            if (value && value->frame == 0 && value->reading.pid == pid) {
                frame.values << value->reading;
                break;
            }
        }
    }
    return frame;
}

QList<ObdReader::Gap> ObdReader::gaps() const {
    return m_gaps;
}

// ---- requests ----------------------------------------------------------------------------

ServiceReply ObdReader::everyEcu(std::uint8_t service, const QByteArray& data) {
    // reset sets m_addressing to Unknown. The first every-ECU request that is heard, answered or
    // refused, fixes EveryEcu; from then on even a silent reply is returned as it is.
    if (m_addressing != Addressing::EngineOnly) {
        const ServiceReply reply = m_link.request({service, data, ServiceRequest::Target::AllEcus});
        throwIfEnded(reply);
        const bool heard = reply.outcome == ServiceReply::Outcome::Answered ||
                           reply.outcome == ServiceReply::Outcome::Refused;
        if (heard)
            m_addressing = Addressing::EveryEcu;
        if (heard || m_addressing == Addressing::EveryEcu)
            return reply;
    }
    // Nothing answered a request to every ECU, and nothing ever has: ask the engine ECU at its
    // address, as the 9600-baud adapter's ECU must be asked.
    const QString adapter = m_link.adapterName();
    const ServiceReply reply = engine(service, data);
    // That request found the adapter to be another kind than the one first taken (an ELM327
    // at first heard as the 9600-baud adapter): every ECU is asked again through it.
    if (m_link.adapterName() != adapter && m_addressing == Addressing::Unknown) {
        m_addressing = Addressing::EveryEcu;
        const ServiceReply again = m_link.request({service, data, ServiceRequest::Target::AllEcus});
        throwIfEnded(again);
        return again;
    }
    // An engine ECU heard here fixes EngineOnly, so later calls skip the every-ECU request. While
    // Unknown, each silent call tries both ways.
    if (reply.outcome == ServiceReply::Outcome::Answered ||
        reply.outcome == ServiceReply::Outcome::Refused)
        m_addressing = Addressing::EngineOnly;
    return reply;
}

ServiceReply ObdReader::engine(std::uint8_t service, const QByteArray& data) {
    const ServiceReply reply = m_link.request({service, data, ServiceRequest::Target::Engine});
    throwIfEnded(reply);
    return reply;
}

void ObdReader::throwIfEnded(const ServiceReply& reply) {
    // A stopped or lost line becomes a LinkStopped exception carrying the stop reason, so a read
    // loop unwinds from any depth of reads.
    if (reply.outcome == ServiceReply::Outcome::Stopped ||
        reply.outcome == ServiceReply::Outcome::LineLost)
        throw LinkStopped{reply.stopReason};
}

void ObdReader::noteGap(const char* what, const ServiceReply& reply) {
    const QString name = QCoreApplication::translate("ObdReader", what);
    // One gap per name: each call drops the last one, and a good reply leaves none, so codes 03
    // failing and then answering clears its gap.
    m_gaps.removeIf([&](const Gap& gap) { return gap.what == name; });
    if (!reply)
        m_gaps << Gap{name, reply.outcome, reply.refusal};
}

bool ObdReader::anyOffers(const QHash<QString, SupportedPids>& support, int number) const {
    // True when any ECU's support contains number, whether that is a PID or a bitmap.
    return std::any_of(support.begin(), support.end(),
                       [number](const SupportedPids& pids) { return pids.contains(number); });
}

void ObdReader::listRefusing(QList<EcuReport>& ecus, const ServiceReply& reply) {
    // Asked at its address, the engine ECU is the one that refused: it is there, and its lists
    // say what it did not give.
    if (reply.outcome == ServiceReply::Outcome::Refused && m_addressing == Addressing::EngineOnly) {
        EcuAnswer engine;
        engine.ecuName = m_link.engineName();
        ecuOf(ecus, engine);
    }
}

EcuReport& ObdReader::ecuOf(QList<EcuReport>& ecus, const EcuAnswer& answer) {
    // ECUs are matched by the name they answered under; an unknown one is added.
    for (EcuReport& ecu : ecus)
        if (ecu.id == answer.ecuName)
            return ecu;
    EcuReport ecu;
    ecu.id = answer.ecuName;
    // The engine ECU first: it is the one a mechanic reads first.
    if (answer.ecuName == m_link.engineName()) {
        ecus.prepend(ecu);
        return ecus.front();
    }
    ecus.append(ecu);
    return ecus.back();
}
