// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/simulated_vehicle.h"

#include "sim/uart_line.h"

namespace {

struct FaultRow {
    SimulatedVehicle::Fault fault;
    const char* name;
};

const FaultRow FaultRows[] = {
    {SimulatedVehicle::Fault::None, "none"},
    {SimulatedVehicle::Fault::Silence, "silence"},
    {SimulatedVehicle::Fault::Split, "split"},
    {SimulatedVehicle::Fault::Trailing, "trailing"},
    {SimulatedVehicle::Fault::Junk, "junk"},
    {SimulatedVehicle::Fault::Short, "short"},
    {SimulatedVehicle::Fault::Disconnect, "disconnect"},
    {SimulatedVehicle::Fault::Noise, "noise"},
    {SimulatedVehicle::Fault::Duplicate, "duplicate"},
    {SimulatedVehicle::Fault::Overlong, "overlong"},
    {SimulatedVehicle::Fault::Pending, "pending"},
    {SimulatedVehicle::Fault::Flood, "flood"},
    {SimulatedVehicle::Fault::Refuse, "refuse"},
    {SimulatedVehicle::Fault::RefuseClear, "refuse-clear"},
    {SimulatedVehicle::Fault::ShortStart, "short-start"},
};

constexpr quint8 RefusedPid = 0x0E;
constexpr int FloodBytes = 300;

QByteArray withSum(QByteArray bytes) {
    quint8 sum = 0;
    for (char b : std::as_const(bytes))
        sum = quint8(sum + quint8(b));
    bytes.append(char(sum));
    return bytes;
}

// 7Fh, the service, the code, in a frame from the engine ECU.
QByteArray negativeFrame(quint8 service, quint8 code) {
    return withSum(QByteArray::fromHex("83F0137F") + char(service) + char(code));
}

constexpr qint64 NsPerMs = 1'000'000;

// A positive data reply without its last value byte, when it has two or more.
QByteArray shortened(const QByteArray& frame) {
    const int dataBytes = frame.size() - 4;
    if (dataBytes < 4 || quint8(frame[3]) != 0x41)
        return frame;
    return SimEcu::replyFrame(frame.mid(3, dataBytes - 1), quint8(frame[1]));
}

} // namespace

const QByteArray& SimulatedVehicle::trailingBytes() {
    static const QByteArray bytes("\x55\xAA", 2);
    return bytes;
}

SimulatedVehicle::SimulatedVehicle(QObject* parent) : SimulatedVehicle(Options{}, parent) {}

SimulatedVehicle::SimulatedVehicle(const Options& options, QObject* parent)
    : SimulatedLine(QStringLiteral("SIM"), parent), m_options(options), m_core(options.seed) {}

std::optional<SimulatedVehicle::Fault> SimulatedVehicle::faultFromName(const QString& name) {
    for (const FaultRow& row : FaultRows)
        if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
            return row.fault;
    return std::nullopt;
}

QString SimulatedVehicle::faultName(Fault fault) {
    for (const FaultRow& row : FaultRows)
        if (row.fault == fault)
            return QLatin1String(row.name);
    return {};
}

QStringList SimulatedVehicle::faultNames() {
    QStringList names;
    for (const FaultRow& row : FaultRows)
        names.append(QLatin1String(row.name));
    return names;
}

qint64 SimulatedVehicle::modelTimeMs() const {
    if (!wire())
        return m_instantModelMs;
    return sinceFirstOpen() / NsPerMs;
}

bool SimulatedVehicle::open() {
    if (m_open)
        return true;
    markOpen();
    m_requests = 0;
    m_core.resetParser();
    m_schedule.reset();
    return true;
}

void SimulatedVehicle::close() {
    m_open = false;
    m_timer.stop();
    m_pending.clear();
    m_readable.clear();
}

void SimulatedVehicle::write(const QByteArray& written) {
    if (!m_open || written.isEmpty() || m_losing)
        return;
    const QByteArray bytes = UartLine::resample(written, hostBaud(), int(WireSchedule::Baud));
    if (bytes.isEmpty())
        return;
    const qint64 now = m_clock();
    const QVector<qint64> arrivals =
        wire() ? m_schedule.bytesWritten(now, int(bytes.size())) : QVector<qint64>();
    for (const SimAdapterCore::Request& request : m_core.feed(bytes)) {
        if (m_options.fault == Fault::Disconnect && ++m_requests > m_options.disconnectAfter) {
            // Not from inside write(): the program is in the middle of sending.
            m_losing = true;
            QTimer::singleShot(0, this, [this] {
                loseLine(QStringLiteral("The simulated adapter stopped answering and was "
                                        "disconnected."));
            });
            return;
        }
        answerRequest(request, wire() ? arrivals[request.lastByteIndex] : now);
    }
    armTimer();
}

void SimulatedVehicle::answerRequest(const SimAdapterCore::Request& request, qint64 arrivedAt) {
    using Kind = SimAdapterCore::Request::Kind;
    const bool fromEcu = request.kind == Kind::Frame;
    if (fromEcu && m_options.fault == Fault::Silence)
        return;

    qint64 start = 0;
    qint64 modelMs = m_instantModelMs;
    if (wire()) {
        start = fromEcu ? m_schedule.ecuAnswerStart(arrivedAt)
                        : WireSchedule::adapterAnswerStart(arrivedAt);
        modelMs = (start - m_originNs) / NsPerMs;
    } else {
        m_instantModelMs += m_options.instantStepMs;
    }

    const bool frameAnswer = fromEcu || request.kind == Kind::AnalogRead;
    const Fault fault = m_options.fault;
    // A refused clear must leave the codes stored, so the ECU never sees it.
    const bool clearRefused = fromEcu && fault == Fault::RefuseClear && request.bytes.size() >= 4 &&
                              quint8(request.bytes[3]) == 0x04;
    QVector<QByteArray> answers = clearRefused ? QVector<QByteArray>{negativeFrame(0x04, 0x22)}
                                               : m_core.answer(request, modelMs);
    QByteArray after; // bytes that follow the answer on their own, a little later
    if (request.kind == Kind::Start && fault == Fault::ShortStart) {
        for (QByteArray& bytes : answers)
            bytes.truncate(5);
    }
    if (fromEcu && fault == Fault::Refuse && request.bytes.size() >= 5 &&
        quint8(request.bytes[3]) == 0x01 && quint8(request.bytes[4]) == RefusedPid)
        answers = {negativeFrame(0x01, 0x12)};
    if (fromEcu && !answers.isEmpty() && ++m_ecuAnswers % std::max(1, m_options.faultEvery) == 0) {
        switch (fault) {
        case Fault::Noise:
            after = QByteArray(1, char(0xC0));
            break;
        case Fault::Duplicate:
            answers.append(answers.last());
            break;
        case Fault::Overlong:
            answers.last()[0] = char(quint8(answers.last()[0]) + 3);
            break;
        case Fault::Pending:
            answers.prepend(
                negativeFrame(quint8(request.bytes.size() > 3 ? request.bytes[3] : 0), 0x78));
            break;
        case Fault::Flood:
            if (m_ecuAnswers % (5 * std::max(1, m_options.faultEvery)) == 0)
                for (int i = 0; i < FloodBytes; ++i) {
                    m_noise = m_noise * 1664525u + 1013904223u;
                    after.append(char(m_noise >> 24));
                }
            break;
        default:
            break;
        }
    }
    for (QByteArray bytes : answers) {
        if (fromEcu && m_options.fault == Fault::Short)
            bytes = shortened(bytes);
        if (frameAnswer && m_options.fault == Fault::Junk)
            bytes.prepend(JunkByte);
        const bool trailing = frameAnswer && m_options.fault == Fault::Trailing;
        // Frames of a multi-frame answer are P2min apart.
        start = enqueue(bytes, trailing ? trailingBytes() : QByteArray(), start, fromEcu) +
                WireSchedule::EcuAnswerDelayNs;
    }
    if (!after.isEmpty())
        enqueue(after, QByteArray(), start, fromEcu);
}

// Queues the bytes in chunks; the trailer is handed over with the last byte, in the same
// read. Returns when the last byte is on the program's side.
qint64 SimulatedVehicle::enqueue(const QByteArray& bytes, const QByteArray& trailer, qint64 start,
                                 bool fromEcu) {
    const int size = int(bytes.size());
    const QVector<qint64> due =
        wire() ? m_schedule.scheduleAnswer(start, size, fromEcu) : QVector<qint64>(size, 0);
    const int piece = m_options.fault == Fault::Split ? SplitPieceBytes
                      : wire()                        ? WireChunkBytes
                                                      : size;
    for (int first = 0; first < size; first += piece) {
        const int last = std::min(first + piece, size) - 1;
        Chunk chunk{due[last], bytes.mid(first, last - first + 1)};
        if (last == size - 1)
            chunk.bytes.append(trailer);
        m_pending.append(chunk);
    }
    return due.isEmpty() ? start : due.last();
}

// Instant mode hands over one chunk per event-loop turn; wire mode every chunk whose time
// has come.
void SimulatedVehicle::deliverDue() {
    bool delivered = false;
    const qint64 now = m_clock();
    while (!m_pending.isEmpty() && (!wire() || m_pending.first().dueNs <= now)) {
        m_readable.append(
            UartLine::resample(m_pending.takeFirst().bytes, int(WireSchedule::Baud), hostBaud()));
        delivered = true;
        if (!wire())
            break;
    }
    armTimer();
    if (delivered)
        emit bytesArrived();
}

void SimulatedVehicle::armTimer() {
    if (m_pending.isEmpty()) {
        m_timer.stop();
        return;
    }
    qint64 delayMs = 0;
    if (wire()) {
        // Rounded up: a chunk is never readable before its last byte's time.
        const qint64 wait = m_pending.first().dueNs - m_clock();
        delayMs = wait > 0 ? (wait + NsPerMs - 1) / NsPerMs : 0;
    }
    m_timer.start(int(delayMs));
}
