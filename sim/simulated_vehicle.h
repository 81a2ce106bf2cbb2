// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/sim_adapter_core.h"
#include "sim/simulated_line.h"
#include "sim/wire_schedule.h"

#include <functional>
#include <optional>

// The built-in simulated vehicle (port number 0): a serial control whose far end is the
// simulated adapter and engine ECU. In wire mode it keeps the line's real timing (9600 baud,
// P2min, P3min) and hands reply bytes over in small chunks as their wire time passes; in
// instant mode each reply is readable on the next turn of the event loop. The adapter only
// talks at 9600 baud: when the host's line runs at another speed, each side reads the
// other's bytes as a UART at the wrong speed would. Named faults let tests see how the
// program copes with a misbehaving line.
class SimulatedVehicle : public SimulatedLine {
    Q_OBJECT
public:
    enum class TimingMode { Instant, Wire };
    enum class Fault {
        None,
        Silence,    // the ECU never answers; the adapter still answers its own commands
        Split,      // every answer arrives in pieces of two bytes, each in its own read
        Trailing,   // two extra bytes follow each frame answer in the same read
        Junk,       // a byte below 80h comes before each frame answer
        Short,      // a data reply with two or more value bytes loses its last value byte
        Disconnect, // after `disconnectAfter` requests the line is lost at the next one
        // Line noise and misbehaving ECUs, on every `faultEvery`-th ECU answer:
        Noise,     // a lone C0h byte arrives shortly after the answer
        Duplicate, // the answer arrives twice
        Overlong,  // the answer's length byte promises three bytes more than come
        Pending,   // a "response pending" frame (7F 01 78) comes before the answer
        Flood,     // a burst of 300 noise bytes follows the answer
        // On every answer:
        Refuse,      // PID 0Eh is refused (7F 01 12); the other PIDs answer as usual
        RefuseClear, // clearing the codes is refused (7F 04 22), as with the engine running
        ShortStart   // the start command is answered with five bytes instead of seven
    };
    struct Options {
        TimingMode timing = TimingMode::Wire;
        quint32 seed = 1;
        Fault fault = Fault::None;
        int disconnectAfter = 3;
        int faultEvery = 4;
        qint64 instantStepMs = 100; // model time per request in instant mode
    };
    // A reply chunk waiting for its time on the line.
    struct Chunk {
        qint64 dueNs;
        QByteArray bytes;
    };
    static constexpr int WireChunkBytes = 4;
    static constexpr int SplitPieceBytes = 2;
    static constexpr char JunkByte = 0x11;
    static const QByteArray& trailingBytes();

    explicit SimulatedVehicle(QObject* parent = nullptr);
    explicit SimulatedVehicle(const Options& options, QObject* parent = nullptr);

    static std::optional<Fault> faultFromName(const QString& name);
    static QString faultName(Fault fault);
    static QStringList faultNames();

    const Options& options() const { return m_options; }
    SimAdapterCore& core() { return m_core; }
    // Model time of the next answer in instant mode; time since the first open in wire mode.
    qint64 modelTimeMs() const;
    // Reply chunks scheduled and not yet readable, in delivery order.
    QVector<Chunk> pendingChunks() const { return m_pending; }

    // The disconnect fault is spent: the line stays up from now on (korvel-sim over TCP drops
    // one connection, then serves the next one for good).
    void disarmDisconnect() {
        if (m_options.fault == Fault::Disconnect)
            m_options.fault = Fault::None;
    }

    bool open() override;
    void close() override;
    void write(const QByteArray& bytes) override;

private:
    bool wire() const { return m_options.timing == TimingMode::Wire; }
    int hostBaud() const { return hostBaudOr(baudRate()); }
    void answerRequest(const SimAdapterCore::Request& request, qint64 arrivedAt);
    qint64 enqueue(const QByteArray& bytes, const QByteArray& trailer, qint64 start, bool fromEcu);
    void deliverDue();
    void timerDue() override { deliverDue(); }
    void armTimer();

    Options m_options;
    SimAdapterCore m_core;
    WireSchedule m_schedule;
    QVector<Chunk> m_pending;
    qint64 m_instantModelMs = 0;
    int m_requests = 0;
    int m_ecuAnswers = 0;
    quint32 m_noise = 0x2545F491u;
};
