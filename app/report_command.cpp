// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/report_command.h"

#include "app/adapter_line.h"
#include "generic/make_code_texts.h"
#include "generic/obd_reader.h"
#include "link/ecu_link.h"
#include "link/serial_control.h"
#include "logging/log_file.h"
#include "obd/obd_report.h"
#include "obd/report_html_writer.h"
#include "obd/report_text_writer.h"
#include "setup/ad_settings.h"
#include "setup/preferences.h"
#include "sim/simulated_vehicle.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

#include <cstdio>

namespace ReportCommand {
namespace {

void say(const QString& text) {
    std::fprintf(stderr, "korvel: %s\n", qPrintable(text));
}

bool write(const QString& output, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    if (output.isEmpty())
        return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) ==
                   size_t(bytes.size()) &&
               std::fflush(stdout) == 0;
    // A report replaces the file only once it is whole.
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        say(QStringLiteral("cannot write the report to %1 (%2)").arg(output, file.errorString()));
        return false;
    }
    return true;
}

} // namespace

QString outputRefusal(const QString& output) {
    if (output.isEmpty())
        return QString();
    QStringList kept{QLatin1String(AdSettingsFile::FileName), QLatin1String(Preferences::FileName)};
    for (int box = 1; box <= LogFile::BoxCount; ++box)
        kept << LogFile::fileName(box);
    // By its own name, or the name of the file a link leads to.
    const QFileInfo info(output);
    for (const QString& name : {info.fileName(), QFileInfo(info.canonicalFilePath()).fileName()})
        for (const QString& keptName : std::as_const(kept))
            if (!name.isEmpty() && name.compare(keptName, Qt::CaseInsensitive) == 0)
                return QStringLiteral("the report would overwrite %1, a file the program keeps: "
                                      "give another FILE")
                    .arg(QDir::toNativeSeparators(output));
    return QString();
}

int run(const Setup& setup) {
    // Refused before the car is read: a slip of the keyboard must not cost a recording.
    if (const QString refusal = outputRefusal(setup.output); !refusal.isEmpty()) {
        say(refusal);
        return WrongOutput;
    }
    QObject owner;
    SerialControl* line = makeAdapterLine(setup.device, setup.portNumber, &owner);
    const bool simulated = qobject_cast<SimulatedVehicle*>(line) != nullptr;
    EcuLink link;
    link.setTrace(setup.trace);
    link.setSerialControl(line);
    link.setAdapterChoice(simulated ? AdapterChoice::KLine : setup.adapter);
    if (!line->open()) {
        say(QStringLiteral("cannot open the port %1 (%2)")
                .arg(line->portName(), line->errorString()));
        link.setSerialControl(nullptr);
        return CarNotReached;
    }

    // Every wait of the link lets the deadline's timer run, so a silent adapter or car ends the
    // read there rather than hanging it.
    bool timedOut = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&] {
        timedOut = true;
        link.abortWaits(LinkStopped::Reason::StopRequested);
    });

    ObdReader reader(link);
    ObdReport report;
    int status = Written;
    try {
        deadline.start(setup.connectLimitMs);
        link.StartEcuSession();
        reader.readStatus(report.ecus);
        if (report.ecus.isEmpty()) {
            say(QStringLiteral("no ECU answered through %1 on %2: check the coupler and turn the "
                               "ignition ON")
                    .arg(link.adapterName().isEmpty() ? QStringLiteral("the adapter")
                                                      : link.adapterName(),
                         line->portName()));
            status = CarNotReached;
        } else {
            deadline.start(setup.readLimitMs);
            reader.readInformation(report.ecus);
            reader.readCodes(report.ecus, MakeCodeTexts::forVin(report.vin()));
        }
        deadline.stop();
        link.EndEcuSession();
    } catch (const LinkStopped& stopped) {
        deadline.stop();
        const int limitS =
            (report.ecus.isEmpty() ? setup.connectLimitMs : setup.readLimitMs) / 1000;
        if (timedOut && link.adapterName().isEmpty())
            say(QStringLiteral("no adapter answered on %1 within %2 s: check that the adapter is "
                               "plugged in and powered by the car, and the port")
                    .arg(line->portName())
                    .arg(limitS));
        else if (timedOut)
            say(QStringLiteral("the car did not answer through %1 on %2 within %3 s: check the "
                               "coupler and turn the ignition ON")
                    .arg(link.adapterName(), line->portName())
                    .arg(limitS));
        else if (stopped.reason == LinkStopped::Reason::PortUnavailable)
            say(QStringLiteral("cannot open the port %1 (%2)")
                    .arg(line->portName(), line->errorString()));
        else
            say(QStringLiteral("the line to the adapter on %1 was lost").arg(line->portName()));
        link.EndEcuSession();
        status = CarNotReached;
    }
    report.simulated = simulated;
    report.adapter =
        simulated ? QCoreApplication::translate("ReportCommand", "内蔵のシミュレーション車両")
                  : QStringLiteral("%1 (%2)").arg(link.adapterName(), line->portName());
    link.releaseAdapter();
    link.setTrace(nullptr);
    link.setSerialControl(nullptr);
    if (status != Written)
        return status;

    report.time = QDateTime::currentDateTime();
    report.programVersion = QStringLiteral(KORVEL_VERSION);
    const bool html = setup.output.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
    return write(setup.output,
                 html ? ReportHtmlWriter::write(report) : ReportTextWriter::write(report))
               ? Written
               : OutputFailed;
}

} // namespace ReportCommand
