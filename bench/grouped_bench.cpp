// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/grouped_bench.h"

#include "bench/bench_support.h"
#include "generic/obd_reader.h"
#include "link/ecu_link.h"
#include "link/qt_serial_control.h"
#include "link/tcp_serial_control.h"
#include "monitors/monitor_definition.h"
#include "sim/elm327_timing.h"

#include <QElapsedTimer>
#include <QProcess>

#include <cstdio>
#include <functional>
#include <memory>

using namespace BenchSupport;

namespace GroupedBench {

namespace {

constexpr int ChipBaud = 38400;
constexpr double PassTarget = 3.0;
constexpr int MaxPids = 6;
constexpr int ListPids = 30;

// The time one request takes on the wire, the program answering at once: the command's text,
// the chip's own time, the request frame, the ECU's answer time, the answer's frames (a first
// frame, the chip's flow control, the consecutive frames), the answer's text and the prompt,
// as the chip shows them with headers off and CAN formatting on.
qint64 requestNs(int answerBytes, int commandChars, int baud) {
    using namespace Elm327Timing;
    const int frames = answerBytes <= 7 ? 1 : 1 + (answerBytes - 6 + 6) / 7;
    qint64 bus = CanFrameNs + EngineAnswerNs + CanFrameNs;
    int answerChars = 2 * answerBytes + 1;
    if (frames > 1) {
        bus += FlowControlNs + CanFrameNs + (frames - 1) * (ConsecutiveGapNs + CanFrameNs);
        // "00F", then "0:" and seven bytes (six in the first) on each line.
        answerChars = 4 + frames * 3 + 2 * (6 + 7 * (frames - 1));
    }
    return textNs(commandChars, baud) + CommandNs + bus + textNs(answerChars + 2, baud);
}

// Passes per second the wire allows for `pids` (with their value lengths), in groups of up
// to six or one at a time.
double limit(const QList<std::pair<quint8, int>>& pids, bool grouped, int baud) {
    qint64 pass = 0;
    for (qsizetype i = 0; i < pids.size();) {
        const qsizetype n = grouped ? std::min<qsizetype>(MaxPids, pids.size() - i) : 1;
        int answer = 1;
        for (qsizetype k = i; k < i + n; ++k)
            answer += 1 + pids[k].second;
        pass += requestNs(answer, 2 + 2 * int(n) + 2, baud);
        i += n;
    }
    return pass > 0 ? 1e9 / double(pass) : 0;
}

struct Measured {
    double passes = 0;
    double cpuPerPass = 0;
};

// Passes of `read` over `pids`: the monitors' reads (EcuLink::ReadPid) or the generic live
// list's (ObdReader::readPid, which decodes each value too).
Measured measure(EcuLink& link, const QList<quint8>& pids, bool grouped, double seconds,
                 const std::function<void(quint8)>& read) {
    link.setGrouping(grouped);
    link.setPollingList(pids);
    // A warm-up pass: the lengths are learnt, the ECU's way with groups found out.
    for (quint8 pid : pids)
        read(pid);
    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    qint64 passes = 0;
    while (wall.nsecsElapsed() < qint64(seconds * 1e9)) {
        for (quint8 pid : pids)
            read(pid);
        ++passes;
    }
    const double elapsed = wall.nsecsElapsed() / 1e9;
    return {passes / elapsed, passes ? (cpuSeconds() - cpu0) / passes : 0};
}

Result measureCase(const QString& name, SerialControl& line, bool monitor, double seconds) {
    Result result;
    result.name = name;
    EcuLink link;
    link.setAdapterChoice(AdapterChoice::Elm327);
    link.setSerialControl(&line);
    try {
        link.StartEcuSession();
        ObdReader reader(link);
        QList<quint8> pids;
        if (monitor) {
            for (const MonitorRow& row : MonitorTables::engine().rows)
                pids << row.pid;
        } else {
            // The live data screen's list, as the engine offers it: its first 30 PIDs.
            for (const int pid : reader.readLivePids().mid(0, ListPids))
                pids << quint8(pid);
        }
        const std::function<void(quint8)> read =
            monitor ? std::function<void(quint8)>([&](quint8 pid) { link.ReadPid(pid); })
                    : std::function<void(quint8)>([&](quint8 pid) { reader.readPid(pid); });
        result.pids = int(pids.size());
        QList<std::pair<quint8, int>> lengths;
        for (quint8 pid : pids)
            if (link.ReadPid(pid))
                lengths.append({pid, int(link.RxCount) - 6});
        result.baud = line.baudRate();
        const Measured single = measure(link, pids, false, seconds / 2, read);
        const Measured grouped = measure(link, pids, true, seconds / 2, read);
        result.singlePasses = single.passes;
        result.groupedPasses = grouped.passes;
        result.singleCpuPerPass = single.cpuPerPass;
        result.groupedCpuPerPass = grouped.cpuPerPass;
        result.singleLimit = limit(lengths, false, result.baud);
        result.groupedLimit = limit(lengths, true, result.baud);
        result.groupedRequests = int((lengths.size() + MaxPids - 1) / MaxPids);
        link.EndEcuSession();
    } catch (const LinkStopped&) {
        result.error = QStringLiteral("the link stopped: ") + line.errorString();
    }
    return result;
}

} // namespace

QList<Result> run(const QString& simPath, double seconds) {
    QList<Result> results;
    for (const bool tcp : {false, true}) {
        QStringList args{QStringLiteral("--adapter"), QStringLiteral("elm327"),
                         QStringLiteral("--bus"),     QStringLiteral("can"),
                         QStringLiteral("--mode"),    QStringLiteral("wire"),
                         QStringLiteral("--baud"),    QString::number(ChipBaud)};
        if (tcp)
            args << QStringLiteral("--listen") << QStringLiteral("127.0.0.1:0");
        for (const bool monitor : {true, false}) {
            QProcess sim;
            sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            sim.start(simPath, args);
            while (sim.waitForStarted(10000) && !sim.canReadLine() && sim.waitForReadyRead(10000)) {
            }
            const QString where = QString::fromLocal8Bit(sim.readLine()).trimmed();
            const QString name = QStringLiteral("%1, %2").arg(
                monitor ? QStringLiteral("engine monitor") : QStringLiteral("live data, 30 PIDs"),
                tcp ? QStringLiteral("TCP") : QStringLiteral("pty"));
            std::unique_ptr<SerialControl> line;
            if (tcp)
                line = std::make_unique<TcpSerialControl>();
            else
                line = std::make_unique<QtSerialControl>();
            line->setPortName(where);
            if (where.isEmpty() || !line->open()) {
                Result failed;
                failed.name = name;
                failed.error = QStringLiteral("cannot reach ") + simPath;
                results.append(failed);
            } else {
                results.append(measureCase(name, *line, monitor, seconds));
                line->close();
            }
            sim.terminate();
            sim.waitForFinished(10000);
        }
    }
    return results;
}

bool printTable(const QList<Result>& results, double seconds) {
    std::printf("Several PIDs a request on CAN (ELM327, korvel-sim wire timing), %.0f s per case, "
                "single then grouped in one run\n\n",
                seconds);
    std::printf("%-26s | %4s | %6s | %17s | %17s | %5s | %19s\n", "case", "PIDs", "baud",
                "single passes/s", "grouped passes/s", "gain", "CPU ms/pass s -> g");
    std::printf("%-26s | %4s | %6s | %17s | %17s | %5s | %19s\n", "", "", "", "(limit)",
                "(limit, requests)", "", "");
    std::printf("%s\n", QByteArray(26 + 4 + 6 + 17 + 17 + 5 + 19 + 18, '-').constData());
    bool met = true;
    for (const Result& r : results) {
        if (!r.error.isEmpty()) {
            std::printf("%-26s | %s\n", qPrintable(r.name), qPrintable(r.error));
            met = false;
            continue;
        }
        const double gain = r.singlePasses > 0 ? r.groupedPasses / r.singlePasses : 0;
        std::printf(
            "%-26s | %4d | %6d | %7.1f (%7.1f) | %6.1f (%6.1f, %d) | %4.2fx | %8.3f -> %7.3f\n",
            qPrintable(r.name), r.pids, r.baud, r.singlePasses, r.singleLimit, r.groupedPasses,
            r.groupedLimit, r.groupedRequests, gain, r.singleCpuPerPass * 1000,
            r.groupedCpuPerPass * 1000);
        met = met && gain >= PassTarget && r.groupedCpuPerPass <= r.singleCpuPerPass;
    }
    std::printf("\n(limit: per request the command's text, the chip's 1 ms, the request frame, the "
                "engine's 4 ms, the answer's frames with the chip's flow control and 1 ms between "
                "consecutive frames, and the answer's text and prompt at the chip's speed.)\n");
    std::printf("target: grouped >= %.0fx the single passes, CPU per pass no higher\n", PassTarget);
    return met;
}

} // namespace GroupedBench
