// SPDX-License-Identifier: GPL-3.0-or-later
// korvel-bench: how close the program comes to the line's own limit, and what it costs.
// Link: reads a fixed sequence of PIDs for a while against the simulated vehicle in wire
// mode, (a) through korvel-sim's pseudo-terminal and the Qt serial port, (b) in-process, and
// prints requests per second against the limit the line's timing allows, with the CPU time
// this process used per wall-clock second.
// ELM327: the same through an ELM327 on the K-line and on CAN, over a pseudo-terminal, over
// TCP loopback (korvel-sim --listen) and in-process, against the limit the wire allows.
// Monitors: runs each of the five monitor screens in the real window (offscreen) against the
// in-process simulated vehicle and prints passes per second against the line's limit, CPU
// time per second, and the time from a reply's last byte to the repaint of its control.
// Memory: opens every screen once in the real window and prints the resident size after each
// first showing (run it alone, or first, so that the figures are not the other parts' too).

#include "bench/bench_support.h"
#include "bench/elm_bench.h"
#include "bench/logging_bench.h"
#include "bench/flood_bench.h"
#include "bench/grouped_bench.h"
#include "bench/memory_bench.h"
#include "bench/monitor_bench.h"
#include "link/ecu_link.h"
#include "link/qt_serial_control.h"
#include "sim/sim_ecu.h"
#include "sim/simulated_vehicle.h"
#include "sim/wire_schedule.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>

#include <cstdio>
#include <optional>
#include <sys/resource.h>

using namespace BenchSupport;

namespace {

const quint8 Pids[] = {0x05, 0x0C, 0x0D, 0x0E, 0x10, 0x11};
constexpr int RequestBytes = 6;

// Requests per second the line allows for the sequence: per request, the request bytes or
// the P3min hold after the previous answer (whichever is longer), P2min, the reply bytes.
double limitPerSecond() {
    qint64 cycleNs = 0;
    for (quint8 pid : Pids)
        cycleNs += WireSchedule::requestCycleNs(RequestBytes, SimEcu::valueBytes(pid) + 6);
    return std::size(Pids) * 1e9 / double(cycleNs);
}

struct Result {
    QString name;
    double perSecond = 0;
    double cpuPerSecond = 0;
    double wakesPerFrame = 0;
    QString error;
};

Result run(const QString& name, SerialControl& control, double seconds) {
    Result result;
    result.name = name;
    EcuLink link;
    link.setSerialControl(&control);
    try {
        link.StartEcuSession();
        // One warm-up pass so that the figures start in the steady state.
        for (quint8 pid : Pids)
            link.ReadPid(pid);
        const double cpu0 = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        qint64 count = 0;
        const quint64 wakes0 = link.wakeCount();
        while (wall.nsecsElapsed() < qint64(seconds * 1e9)) {
            for (quint8 pid : Pids) {
                link.ReadPid(pid);
                if (link.RxData[5] != pid)
                    result.error = QStringLiteral("reply to the wrong PID");
                ++count;
            }
        }
        const double elapsed = wall.nsecsElapsed() / 1e9;
        result.perSecond = count / elapsed;
        result.cpuPerSecond = (cpuSeconds() - cpu0) / elapsed;
        result.wakesPerFrame = count ? double(link.wakeCount() - wakes0) / count : 0;
        link.EndEcuSession();
    } catch (const LinkStopped&) {
        result.error = QStringLiteral("the link stopped: ") + control.errorString();
    }
    return result;
}

std::optional<Result> runOverPty(const QString& simPath, double seconds,
                                 const QStringList& simArgs = {},
                                 const QString& label = QStringLiteral("pty + QtSerialControl")) {
    QProcess sim;
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sim.start(simPath, QStringList{QStringLiteral("--mode"), QStringLiteral("wire")} + simArgs);
    if (!sim.waitForStarted(10000) || !sim.waitForReadyRead(10000)) {
        std::fprintf(stderr, "korvel-bench: cannot start %s\n", qPrintable(simPath));
        return std::nullopt;
    }
    while (!sim.canReadLine() && sim.waitForReadyRead(10000)) {
    }
    const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
    QtSerialControl control;
    control.setPortName(device);
    Result result;
    if (!control.open()) {
        result.name = QStringLiteral("pty");
        result.error = control.errorString();
    } else {
        result = run(label, control, seconds);
        control.close();
    }
    sim.terminate();
    sim.waitForFinished(10000);
    return result;
}

// Link case table; true when every target is met.
bool printLinkTable(const QList<Result>& results, double seconds) {
    const double limit = limitPerSecond();
    std::printf("PIDs 05 0C 0D 0E 10 11, %.0f s per case, wire timing (9600 baud, P2 25 ms, "
                "P3 55 ms)\n\n",
                seconds);
    std::printf("%-34s | %10s | %7s | %10s | %11s | %s\n", "case", "requests/s", "limit",
                "% of limit", "CPU s per s", "wake-ups per frame");
    std::printf("%s\n",
                QByteArray(34 + 3 + 10 + 3 + 7 + 3 + 10 + 3 + 11 + 3 + 18, '-').constData());
    bool allMet = true;
    for (const Result& r : results) {
        std::printf("%-34s | %10.2f | %7.2f | %9.1f%% | %11.4f | %6.2f%s%s\n", qPrintable(r.name),
                    r.perSecond, limit, 100 * r.perSecond / limit, r.cpuPerSecond, r.wakesPerFrame,
                    r.error.isEmpty() ? "" : "  ", qPrintable(r.error));
        // A noisy line is measured against the clean one, not against the targets.
        if (r.name.contains(QLatin1String("noise")))
            continue;
        if (!(r.error.isEmpty() && r.perSecond >= 0.97 * limit && r.cpuPerSecond <= 0.02))
            allMet = false;
    }
    std::printf("\ntargets: >= 97%% of the limit, <= 0.02 CPU s per s (clean line); a noise case "
                "is read against the clean one\n");
    return allMet;
}

constexpr double MonitorShareTarget = 0.95;
constexpr double MonitorCpuTarget = 0.05;
constexpr double MonitorRepaintTargetMs = 2.0;

// Monitor table and the figures behind it; true when every target is met.
bool printMonitorTable(const QList<MonitorBench::Result>& results, double seconds) {
    std::printf("Monitor loops, main window on the offscreen platform, in-process simulated "
                "vehicle in wire timing, %.0f s per screen\n\n",
                seconds);
    std::printf("%-22s | %8s | %6s | %10s | %11s | %s\n", "screen", "passes/s", "limit",
                "% of limit", "CPU s per s", "reply->repaint median / max ms");
    std::printf("%s\n", QByteArray(22 + 3 + 8 + 3 + 6 + 3 + 10 + 3 + 11 + 3 + 30, '-').constData());
    bool allMet = true;
    for (const MonitorBench::Result& r : results) {
        if (r.limitPerSecond <= 0) {
            std::printf("%-22s | %s\n", qPrintable(r.screen), qPrintable(r.error));
            allMet = false;
            continue;
        }
        const double share = r.passesPerSecond / r.limitPerSecond;
        std::printf("%-22s | %8.3f | %6.3f | %9.1f%% | %11.4f | %6.2f / %6.2f%s%s\n",
                    qPrintable(r.screen), r.passesPerSecond, r.limitPerSecond, 100 * share,
                    r.cpuPerSecond, r.repaintMedianMs, r.repaintMaxMs,
                    r.error.isEmpty() ? "" : "  ", qPrintable(r.error));
        if (!r.error.isEmpty() || share < MonitorShareTarget || r.cpuPerSecond > MonitorCpuTarget ||
            r.repaintSamples == 0 || r.strayPaints > 0 || r.repaintMaxMs >= MonitorRepaintTargetMs)
            allMet = false;
    }
    std::printf(
        "\ntargets: >= %.0f%% of the limit, <= %.2f CPU s per s, reply->repaint < %.0f ms\n",
        100 * MonitorShareTarget, MonitorCpuTarget, MonitorRepaintTargetMs);
    std::printf("\n%-22s | %8s | %9s | %13s | %12s | %11s | %8s | %9s | %5s | %s\n", "screen",
                "requests", "seen/pass", "limit ms/pass", "plain sum ms", "measured ms", "repaints",
                "neighbour", "stray", "turnaround median / max ms (hold hides up to)");
    for (const MonitorBench::Result& r : results) {
        if (r.limitPerSecond <= 0)
            continue;
        std::printf("%-22s | %8d | %9.2f | %13.2f | %12.2f | %11.2f | %8d | %9d | %5d | %6.2f / "
                    "%6.2f (%.2f)\n",
                    qPrintable(r.screen), r.requestsPerPass, r.observedPerPass, r.modelPassMs,
                    r.perRequestSumMs, r.measuredPassMs, r.repaintSamples, r.neighbourPaints,
                    r.strayPaints, r.turnaroundMedianMs, r.turnaroundMaxMs, r.holdHeadroomMs);
    }
    std::printf("(limit: the simulator's wire schedule run for one steady pass; plain sum: each "
                "request's own time added up, adapter commands without the hold; repaints: replies "
                "that changed a control; neighbour: paints of a control overlapping one the reply "
                "wrote; stray: paints of watched controls that no reply before them explains; "
                "turnaround: from a reply's last byte to the next request's last byte written)\n");
    return allMet;
}

constexpr double ResidentTargetMb = 90;

// Memory table; true when the program stays under the target after visiting every screen.
bool printMemoryTable(const QList<MemoryBench::Step>& steps) {
    std::printf("Resident size after each screen is first shown, main window on the \"%s\" "
                "platform\n\n",
                qPrintable(QGuiApplication::platformName()));
    std::printf("%-8s | %12s | %9s | %s\n", "screen", "resident MiB", "added", "shared pictures");
    std::printf("%s\n", QByteArray(8 + 3 + 12 + 3 + 9 + 3 + 20, '-').constData());
    double before = 0;
    for (const MemoryBench::Step& s : steps) {
        std::printf("%-8s | %12.1f | %+9.1f | %d, %.1f MiB\n", qPrintable(s.screen), s.residentMb,
                    before > 0 ? s.residentMb - before : 0.0, s.pictures, s.picturesMb);
        before = s.residentMb;
    }
    std::printf("\ntarget: < %.0f MiB resident after every screen has been shown\n",
                ResidentTargetMb);
    return !steps.isEmpty() && steps.last().residentMb < ResidentTargetMb;
}

} // namespace

int main(int argc, char* argv[]) {
    // The monitors are shown in a real window; without a display it goes offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("ECU link and monitor loop throughput, CPU and repaint benchmark."));
    parser.addHelpOption();
    const QCommandLineOption secondsOption(QStringLiteral("seconds"),
                                           QStringLiteral("Measuring time per case (default 10)."),
                                           QStringLiteral("s"), QStringLiteral("10"));
    const QCommandLineOption simOption(QStringLiteral("sim"), QStringLiteral("Path of korvel-sim."),
                                       QStringLiteral("path"), QStringLiteral(KORVEL_SIM_PATH));
    const QCommandLineOption onlyOption(
        QStringLiteral("only"),
        QStringLiteral("Run one part only: memory, link, elm, grouped, flood, monitors or logging."),
        QStringLiteral("part"));
    const QCommandLineOption verboseOption(
        QStringLiteral("verbose"), QStringLiteral("List stray and slow repaints of the monitors."));
    parser.addOptions({secondsOption, simOption, onlyOption, verboseOption});
    parser.process(app);
    const double seconds = std::max(1.0, parser.value(secondsOption).toDouble());
    const QString only = parser.value(onlyOption);
    const QStringList parts{QStringLiteral("memory"),   QStringLiteral("link"),
                            QStringLiteral("elm"),      QStringLiteral("grouped"),
                            QStringLiteral("flood"),
                            QStringLiteral("monitors"), QStringLiteral("logging")};
    if (!only.isEmpty() && !parts.contains(only)) {
        std::fprintf(stderr,
                     "korvel-bench: --only takes memory, link, elm, grouped, flood, monitors or "
                     "logging\n");
        return 2;
    }
    auto runs = [&](const char* part) { return only.isEmpty() || only == QLatin1String(part); };

    bool allMet = true;
    if (runs("memory")) {
        allMet = printMemoryTable(MemoryBench::run()) && allMet;
        if (only.isEmpty())
            std::printf("\n");
    }
    if (runs("link")) {
        QList<Result> results;
        if (auto pty = runOverPty(parser.value(simOption), seconds))
            results.append(*pty);
        // A noise byte about every 2 s: 23 answers at the line's rate.
        if (auto noisy = runOverPty(parser.value(simOption), seconds,
                                    {QStringLiteral("--fault"), QStringLiteral("noise"),
                                     QStringLiteral("--fault-every"), QStringLiteral("23")},
                                    QStringLiteral("pty, noise byte every ~2 s")))
            results.append(*noisy);
        SimulatedVehicle::Options options;
        options.timing = SimulatedVehicle::TimingMode::Wire;
        SimulatedVehicle vehicle(options);
        vehicle.open();
        results.append(run(QStringLiteral("in-process SimulatedVehicle"), vehicle, seconds));
        allMet = printLinkTable(results, seconds) && allMet;
    }
    if (runs("elm")) {
        if (only.isEmpty())
            std::printf("\n");
        allMet = ElmBench::printTable(ElmBench::run(parser.value(simOption), seconds), seconds) &&
                 allMet;
    }
    if (runs("grouped")) {
        if (only.isEmpty())
            std::printf("\n");
        allMet = GroupedBench::printTable(GroupedBench::run(parser.value(simOption), seconds),
                                          seconds) &&
                 allMet;
    }
    if (runs("flood")) {
        if (only.isEmpty())
            std::printf("\n");
        allMet =
            FloodBench::printTable(FloodBench::run(parser.value(simOption), seconds), seconds) &&
            allMet;
    }
    if (runs("monitors")) {
        if (only.isEmpty())
            std::printf("\n");
        MonitorBench bench(seconds);
        bench.setVerbose(parser.isSet(verboseOption));
        const QList<MonitorBench::Result> results = bench.run();
        allMet = printMonitorTable(results, seconds) && allMet;
    }
    if (runs("logging")) {
        if (only.isEmpty())
            std::printf("\n");
        LoggingBench bench(seconds);
        allMet = printLoggingTable(bench.run(), seconds) && allMet;
    }
    return allMet ? 0 : 1;
}
