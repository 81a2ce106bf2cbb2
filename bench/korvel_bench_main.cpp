// korvel-bench: how close the ECU link comes to the line's own limit, and what it costs.
// Reads a fixed sequence of PIDs for a while against the simulated vehicle in wire mode,
// (a) through korvel-sim's pseudo-terminal and the Qt serial port, (b) in-process, and
// prints requests per second against the limit the line's timing allows, with the CPU time
// this process used per wall-clock second.

#include "ecu_link.h"
#include "qt_serial_control.h"
#include "sim_ecu.h"
#include "simulated_vehicle.h"
#include "wire_schedule.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <optional>
#include <sys/resource.h>

namespace {

const quint8 Pids[] = {0x05, 0x0C, 0x0D, 0x0E, 0x10, 0x11};
constexpr int RequestBytes = 6;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& tv) { return double(tv.tv_sec) + tv.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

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
        link.EndEcuSession();
    } catch (const LinkStopped&) {
        result.error = QStringLiteral("the link stopped: ") + control.errorString();
    }
    return result;
}

std::optional<Result> runOverPty(const QString& simPath, double seconds) {
    QProcess sim;
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sim.start(simPath, {QStringLiteral("--mode"), QStringLiteral("wire")});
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
        result = run(QStringLiteral("pty + QtSerialControl"), control, seconds);
        control.close();
    }
    sim.terminate();
    sim.waitForFinished(10000);
    return result;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("ECU link throughput and CPU benchmark."));
    parser.addHelpOption();
    const QCommandLineOption secondsOption(QStringLiteral("seconds"),
                                           QStringLiteral("Measuring time per case (default 10)."),
                                           QStringLiteral("s"), QStringLiteral("10"));
    const QCommandLineOption simOption(QStringLiteral("sim"), QStringLiteral("Path of korvel-sim."),
                                       QStringLiteral("path"), QStringLiteral(KORVEL_SIM_PATH));
    parser.addOptions({secondsOption, simOption});
    parser.process(app);
    const double seconds = std::max(1.0, parser.value(secondsOption).toDouble());

    QList<Result> results;
    if (auto pty = runOverPty(parser.value(simOption), seconds))
        results.append(*pty);
    SimulatedVehicle::Options options;
    options.timing = SimulatedVehicle::TimingMode::Wire;
    SimulatedVehicle vehicle(options);
    vehicle.open();
    results.append(run(QStringLiteral("in-process SimulatedVehicle"), vehicle, seconds));

    const double limit = limitPerSecond();
    std::printf("PIDs 05 0C 0D 0E 10 11, %.0f s per case, wire timing (9600 baud, P2 25 ms, "
                "P3 55 ms)\n\n",
                seconds);
    std::printf("%-30s | %10s | %7s | %10s | %10s\n", "case", "requests/s", "limit", "% of limit",
                "CPU s per s");
    std::printf("%s\n", QByteArray(30 + 3 + 10 + 3 + 7 + 3 + 10 + 3 + 11, '-').constData());
    int status = 0;
    for (const Result& r : results) {
        std::printf("%-30s | %10.2f | %7.2f | %9.1f%% | %11.4f%s%s\n", qPrintable(r.name),
                    r.perSecond, limit, 100 * r.perSecond / limit, r.cpuPerSecond,
                    r.error.isEmpty() ? "" : "  ", qPrintable(r.error));
        const bool met = r.error.isEmpty() && r.perSecond >= 0.97 * limit && r.cpuPerSecond <= 0.02;
        if (!met)
            status = 1;
    }
    std::printf("\ntargets: >= 97%% of the limit, <= 0.02 CPU s per s\n");
    return status;
}
