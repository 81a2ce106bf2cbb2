// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/elm_bench.h"

#include "bench/bench_support.h"
#include "link/ecu_link.h"
#include "link/qt_serial_control.h"
#include "link/tcp_serial_control.h"
#include "sim/elm327_timing.h"
#include "sim/sim_ecu.h"
#include "sim/simulated_elm327.h"

#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

using namespace BenchSupport;

namespace ElmBench {

namespace {

const quint8 Pids[] = {0x05, 0x0C, 0x0D, 0x0E, 0x10, 0x11};
// The chip's speed after power-up, korvel-sim's default; over TCP it stays there.
constexpr int ChipBaud = 38400;
constexpr double KLineTarget = 0.95;
constexpr double CanTarget = 0.85;
constexpr double CpuTarget = 0.02;

// "010C1" and CR: the service, the PID and the number of answers to wait for.
constexpr int CommandChars = 6;
// The prompt after the answer: a line end and '>'.
constexpr int PromptChars = 2;
// The K-line request: the header 81 13 F0, service and PID, checksum.
constexpr int KLineRequestBytes = 6;

// The line as the link sees it, with a clock on the program's own part of each request: from
// the moment the chip's prompt is there to be read to the next command written.
class TimedLine : public SerialControl {
public:
    explicit TimedLine(SerialControl& inner) : m_inner(inner) {
        m_clock.start();
        connect(&inner, &SerialControl::bytesArrived, this, [this] {
            m_arrivedNs = m_clock.nsecsElapsed();
            emit bytesArrived();
        });
        connect(&inner, &SerialControl::lineLost, this, &SerialControl::lineLost);
    }
    void setPortNumber(double number) override { m_inner.setPortNumber(number); }
    void setPortName(const QString& device) override { m_inner.setPortName(device); }
    QString portName() const override { return m_inner.portName(); }
    bool open() override { return m_inner.open(); }
    bool isOpen() const override { return m_inner.isOpen(); }
    void close() override { m_inner.close(); }
    void write(const QByteArray& bytes) override {
        if (m_recording && m_promptNs >= 0)
            m_turnaroundsNs.push_back(m_clock.nsecsElapsed() - m_promptNs);
        m_promptNs = -1;
        m_inner.write(bytes);
    }
    int bytesWaiting() override { return m_inner.bytesWaiting(); }
    QByteArray readAll() override {
        const QByteArray bytes = m_inner.readAll();
        if (bytes.endsWith('>'))
            m_promptNs = m_arrivedNs;
        return bytes;
    }
    void setReadThreshold(int bytes) override { m_inner.setReadThreshold(bytes); }
    void setBaudRate(int baud) override {
        SerialControl::setBaudRate(baud);
        m_inner.setBaudRate(baud);
    }
    bool hasSpeed() const override { return m_inner.hasSpeed(); }
    QString errorString() const override { return m_inner.errorString(); }
    PortOpenError openError() const override { return m_inner.openError(); }

    void record() { m_recording = true; }
    // Median and longest program's part, milliseconds.
    std::pair<double, double> turnaroundMs() {
        if (m_turnaroundsNs.empty())
            return {0, 0};
        std::sort(m_turnaroundsNs.begin(), m_turnaroundsNs.end());
        return {m_turnaroundsNs[m_turnaroundsNs.size() / 2] / 1e6, m_turnaroundsNs.back() / 1e6};
    }

private:
    SerialControl& m_inner;
    QElapsedTimer m_clock;
    qint64 m_arrivedNs = -1;
    qint64 m_promptNs = -1;
    bool m_recording = false;
    std::vector<qint64> m_turnaroundsNs;
};

// One PID's request on `bus` in the steady state, the command sent as soon as the prompt has
// come. On the K-line the chip shows the whole frame with its header and checksum; on CAN,
// with the receive filter set, only the data (41h, the PID, the value), headers off.
qint64 cycleNs(Bus bus, quint8 pid, int baud) {
    using namespace Elm327Timing;
    const int valueBytes = SimEcu::valueBytes(pid);
    if (bus == Bus::KLine) {
        const int replyBytes = valueBytes + 6;
        return klineCycleNs(CommandChars, KLineRequestBytes, replyBytes, 2 * replyBytes + 1,
                            PromptChars, 0, baud);
    }
    return canCycleNs(CommandChars, 2 * (valueBytes + 2) + 1, PromptChars, 0, baud);
}

QString busName(Bus bus) {
    return bus == Bus::KLine ? QStringLiteral("K-line") : QStringLiteral("CAN");
}

// Starts the session and reads the sequence for `seconds`.
Result measure(const QString& name, Bus bus, SerialControl& line, double seconds) {
    Result result;
    result.name = name;
    result.bus = bus;
    TimedLine control(line);
    EcuLink link;
    link.setAdapterChoice(AdapterChoice::Elm327);
    link.setSerialControl(&control);
    try {
        link.StartEcuSession();
        // One warm-up pass: adaptive timing has learnt the car, the figures start steady.
        for (quint8 pid : Pids)
            link.ReadPid(pid);
        control.record();
        const double cpu0 = cpuSeconds();
        const quint64 wakes0 = link.wakeCount();
        QElapsedTimer wall;
        wall.start();
        qint64 count = 0;
        while (wall.nsecsElapsed() < qint64(seconds * 1e9)) {
            for (quint8 pid : Pids) {
                if (!link.ReadPid(pid) || link.RxData[5] != pid)
                    result.error = QStringLiteral("PID %1 not answered")
                                       .arg(pid, 2, 16, QLatin1Char('0'))
                                       .toUpper();
                ++count;
            }
        }
        const double elapsed = wall.nsecsElapsed() / 1e9;
        result.perSecond = count / elapsed;
        result.cpuPerSecond = (cpuSeconds() - cpu0) / elapsed;
        result.wakesPerRequest = count ? double(link.wakeCount() - wakes0) / count : 0;
        std::tie(result.turnaroundMedianMs, result.turnaroundMaxMs) = control.turnaroundMs();
        link.EndEcuSession();
    } catch (const LinkStopped&) {
        result.error = QStringLiteral("the link stopped: ") + control.errorString();
    }
    return result;
}

// korvel-sim's chip on `bus`, on a pseudo-terminal or (`tcp`) on a loopback port; the link
// reaches it as the program does, through the Qt serial port or a TCP connection.
Result overSim(const QString& simPath, Bus bus, bool tcp, double seconds) {
    const QString name =
        QStringLiteral("%1, %2").arg(busName(bus), tcp ? QStringLiteral("TCP loopback")
                                                       : QStringLiteral("pty + QtSerialControl"));
    QStringList args{QStringLiteral("--adapter"),
                     QStringLiteral("elm327"),
                     QStringLiteral("--bus"),
                     bus == Bus::KLine ? QStringLiteral("kline") : QStringLiteral("can"),
                     QStringLiteral("--mode"),
                     QStringLiteral("wire"),
                     QStringLiteral("--baud"),
                     QString::number(ChipBaud)};
    if (tcp)
        args << QStringLiteral("--listen") << QStringLiteral("127.0.0.1:0");
    QProcess sim;
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sim.start(simPath, args);
    while (sim.waitForStarted(10000) && !sim.canReadLine() && sim.waitForReadyRead(10000)) {
    }
    const QString where = QString::fromLocal8Bit(sim.readLine()).trimmed();
    Result result;
    result.name = name;
    result.bus = bus;
    if (where.isEmpty()) {
        result.error = QStringLiteral("cannot start ") + simPath;
        return result;
    }
    std::unique_ptr<SerialControl> control;
    if (tcp)
        control = std::make_unique<TcpSerialControl>();
    else
        control = std::make_unique<QtSerialControl>();
    control->setPortName(where);
    if (!control->open()) {
        result.error = control->errorString();
    } else {
        result = measure(name, bus, *control, seconds);
        // Over TCP the chip keeps its speed; on a serial line the program may have raised it.
        result.baud = tcp ? ChipBaud : control->baudRate();
        control->close();
    }
    sim.terminate();
    sim.waitForFinished(10000);
    return result;
}

// The same chip in this process, without a line in between: the program's own share.
Result inProcess(Bus bus, double seconds) {
    SimulatedElm327::Options options;
    options.timing = SimulatedElm327::TimingMode::Wire;
    options.bus = bus == Bus::KLine ? Elm327Core::Bus::Kline : Elm327Core::Bus::Can;
    options.chipBaud = ChipBaud;
    SimulatedElm327 chip(options);
    chip.open();
    Result result = measure(QStringLiteral("%1, in-process").arg(busName(bus)), bus, chip, seconds);
    result.baud = chip.core().baud();
    return result;
}

} // namespace

double limitPerSecond(Bus bus, int baud) {
    qint64 total = 0;
    for (quint8 pid : Pids)
        total += cycleNs(bus, pid, baud);
    return std::size(Pids) * 1e9 / double(total);
}

QList<Result> run(const QString& simPath, double seconds) {
    QList<Result> results;
    for (const Bus bus : {Bus::KLine, Bus::Can}) {
        for (const bool tcp : {false, true})
            results << overSim(simPath, bus, tcp, seconds);
        results << inProcess(bus, seconds);
    }
    for (Result& r : results)
        if (r.baud > 0)
            r.limitPerSecond = limitPerSecond(r.bus, r.baud);
    return results;
}

bool printTable(const QList<Result>& results, double seconds) {
    std::printf("ELM327, PIDs 05 0C 0D 0E 10 11, %.0f s per case, wire timing (K-line: 10400 "
                "baud, P2 25 ms, P3 55 ms; CAN: 500 kbit/s, engine ECU answers in 4 ms)\n\n",
                seconds);
    std::printf("%-30s | %6s | %10s | %7s | %10s | %11s | %9s | %s\n", "case", "baud", "requests/s",
                "limit", "% of limit", "CPU s per s", "wakes/req", "turnaround median / max ms");
    std::printf("%s\n",
                QByteArray(30 + 3 + 6 + 3 + 10 + 3 + 7 + 3 + 10 + 3 + 11 + 3 + 9 + 3 + 26, '-')
                    .constData());
    bool allMet = true;
    for (const Result& r : results) {
        const double share = r.limitPerSecond > 0 ? r.perSecond / r.limitPerSecond : 0;
        std::printf("%-30s | %6d | %10.2f | %7.2f | %9.1f%% | %11.4f | %9.2f | %6.3f / %6.3f%s%s\n",
                    qPrintable(r.name), r.baud, r.perSecond, r.limitPerSecond, 100 * share,
                    r.cpuPerSecond, r.wakesPerRequest, r.turnaroundMedianMs, r.turnaroundMaxMs,
                    r.error.isEmpty() ? "" : "  ", qPrintable(r.error));
        const double target = r.bus == Bus::KLine ? KLineTarget : CanTarget;
        if (!r.error.isEmpty() || share < target || r.cpuPerSecond > CpuTarget)
            allMet = false;
    }
    std::printf("\n(limit: per request the command's text, the answer line and the prompt at the "
                "chip's speed, the chip's 1 ms, and the bus: on the K-line P3 (or the text, when "
                "longer), the request bytes with P4 between them, P2 and the answer bytes; on CAN "
                "the request frame, the engine ECU's 4 ms and its answer frame. Turnaround: from "
                "the chip's prompt there to be read to the next command written, the program's "
                "own part of a request; the rest of what is missing to the limit is the line's "
                "and the simulated chip's, which hands its text over on a millisecond timer. "
                "In-process CPU includes the simulated chip's.)\n");
    std::printf("targets: >= %.0f%% of the limit on the K-line, >= %.0f%% on CAN, <= %.2f CPU s "
                "per s\n",
                100 * KLineTarget, 100 * CanTarget, CpuTarget);
    return allMet;
}

} // namespace ElmBench
