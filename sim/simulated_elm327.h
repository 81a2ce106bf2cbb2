// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/serial_control.h"
#include "sim/elm327_core.h"
#include "sim/uart_line.h"

#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <optional>

// A simulated ELM327 adapter in front of the simulated car, as a serial control: what the
// program writes goes to the chip (Elm327Core), what the chip says comes back. In wire mode
// it keeps the line's real timing (the host's bytes take their time at the host's speed, the
// chip's answers at the chip's) and hands answers over in small chunks as their time passes;
// in instant mode the chip's time only moves with what it does, and each answer is readable
// on the next turn of the event loop. When the host's speed is not the chip's, each side
// reads the other's bytes as a UART at the wrong speed would. Named faults of the chip, of
// the ECUs and of the line let tests see how a client copes.
class SimulatedElm327 : public SerialControl {
    Q_OBJECT
public:
    enum class TimingMode { Instant, Wire };
    enum class Fault {
        None,
        // The chip and the ECUs (see Elm327Core::Fault)
        NoData,
        UnableToConnect,
        CloneV10,
        Stopped,
        BufferFull,
        Pending,
        Refuse,
        RefuseClear,
        // The line
        Silence,    // the adapter never says anything
        Split,      // everything arrives in pieces of two bytes, each in its own read
        Junk,       // a NUL byte comes before every answer
        Trailing,   // a stray prompt ("\r>") follows every prompt in the same read
        Disconnect, // after `disconnectAfter` commands the line is lost at the next one
        Noise       // a lone C0h byte arrives shortly after every `faultEvery`-th OBD answer
    };
    struct Options {
        TimingMode timing = TimingMode::Wire;
        Elm327Core::Bus bus = Elm327Core::Bus::Kline;
        int chipBaud = 38400;
        bool linefeeds = false;
        quint32 seed = 1;
        Fault fault = Fault::None;
        int disconnectAfter = 3;
        int faultEvery = 4;
    };
    // Text on its way to the host, as the chip sent it and at the chip's speed; the host's
    // UART reads it at the host's speed of the moment it arrives.
    struct Chunk {
        qint64 dueNs;
        QByteArray bytes;
        int baud;
    };
    // Monotonic nanoseconds.
    using Clock = std::function<qint64()>;
    // The speed the host's side of the line runs at, when it is not this control's
    // baudRate() (a pseudo-terminal whose far end the program sets).
    using BaudSource = std::function<int()>;

    static constexpr int WireChunkBytes = 4;
    static constexpr int SplitPieceBytes = 2;
    static constexpr char JunkByte = '\0';
    static constexpr char NoiseByte = char(0xC0);
    static constexpr qint64 NoiseDelayNs = 5'000'000;
    static const QByteArray& trailingBytes();

    explicit SimulatedElm327(QObject* parent = nullptr);
    explicit SimulatedElm327(const Options& options, QObject* parent = nullptr);

    static std::optional<Fault> faultFromName(const QString& name);
    static QString faultName(Fault fault);
    static QStringList faultNames();

    const Options& options() const { return m_options; }
    // Set before open().
    void setClock(Clock clock);
    void setHostBaudSource(BaudSource source) { m_hostBaud = std::move(source); }
    // The host's side of the line always runs at the chip's speed of the moment: the line has
    // no speed of its own to get wrong (a Wi-Fi adapter's module reads the chip's UART and
    // passes its text on over TCP). The text still takes its time at the chip's speed.
    void setHostFollowsChip(bool follows) { m_followsChip = follows; }
    // The disconnect fault is spent: the line stays up from now on (korvel-sim over TCP drops
    // one connection, then serves the next one for good).
    void disarmDisconnect();
    Elm327Core& core() { return m_core; }
    // Model time: the chip's time in instant mode, time since the first open in wire mode.
    qint64 modelTimeMs() const;
    QVector<Chunk> pendingChunks() const { return m_pending; }

    // The line drops now, as when the adapter is unplugged.
    void disconnectNow();

    void setPortNumber(double number) override;
    void setPortName(const QString& device) override;
    QString portName() const override;
    bool open() override;
    bool isOpen() const override { return m_open; }
    void close() override;
    void write(const QByteArray& bytes) override;
    int bytesWaiting() override { return int(m_readable.size()); }
    QByteArray readAll() override;
    QString errorString() const override { return m_error; }

private:
    bool wire() const { return m_options.timing == TimingMode::Wire; }
    // The host's speed, for text the chip sends or listens to at `chipBaud`.
    int hostBaud(int chipBaud) const;
    qint64 chipNow() const;
    void pump();
    void feedChip(qint64 limitNs);
    void enqueue(const Elm327Core::Output& out);
    void enqueueText(const QByteArray& text, int baud, qint64 startNs, int keepWithLast);
    void enqueueInstant(const QVector<Elm327Core::Output>& outputs);
    QByteArray withLineFaults(const Elm327Core::Output& out, int* trailer) const;
    void deliverDue();
    void armTimer();
    void loseLine(const QString& reason);

    Options m_options;
    Elm327Core m_core;
    QElapsedTimer m_elapsed;
    Clock m_clock;
    BaudSource m_hostBaud;
    bool m_followsChip = false;
    QTimer m_timer;
    QVector<Chunk> m_pending;
    QByteArray m_readable;
    QString m_portName;
    QString m_error;
    bool m_open = false;
    bool m_started = false;
    bool m_losing = false;
    qint64 m_originNs = 0;
    qint64 m_toChipFreeAt = 0; // chip time until which the host's line is busy
    // In wire mode, the two directions of the line while the two ends' speeds differ.
    UartLine::Receiver m_toChip;
    UartLine::Receiver m_toHost;
    int m_obdAnswers = 0;
};
