#include "ad_settings.h"
#include "data_folder.h"
#include "ecu_link.h"
#include "link_trace.h"
#include "log_csv_export.h"
#include "main_window.h"
#include "navigator.h"
#include "qt_serial_control.h"
#include "screen.h"
#include "screen_catalogue.h"
#include "screen_fonts.h"
#include "simulated_vehicle.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLabel>

#include <cstdio>
#include <memory>

namespace {

struct Options {
    QCommandLineOption port{QStringLiteral("port"),
                            QStringLiteral("Use this serial device for the adapter, whatever the "
                                           "settings say (e.g. /dev/ttyUSB0, /dev/pts/3, COM7)."),
                            QStringLiteral("DEVICE")};
    QCommandLineOption dataDir{QStringLiteral("data-dir"),
                               QStringLiteral("Keep the settings file and the log boxes in DIR."),
                               QStringLiteral("DIR")};
    QCommandLineOption trace{
        QStringLiteral("trace"),
        QStringLiteral("Write every byte sent and received, with time stamps, to FILE."),
        QStringLiteral("FILE")};
    QCommandLineOption exportCsv{
        QStringLiteral("export-csv"),
        QStringLiteral("Write log box BOX (1-25, or a log file) as CSV to OUT [default: standard "
                       "output] and exit: --export-csv BOX [OUT]."),
        QStringLiteral("BOX")};
};

void describe(QCommandLineParser& parser, const Options& options) {
    parser.setApplicationDescription(QStringLiteral(
        "KORVEL engine diagnostic scanner. Port 0 of the settings file is the built-in "
        "simulated vehicle; port n is the n-th serial port."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({options.port, options.dataDir, options.trace, options.exportCsv});
}

void nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("korvel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVEL_VERSION));
}

} // namespace

int main(int argc, char* argv[]) {
    const Options options;
    // Help and version need no display. (Other mistakes are reported once Qt has taken its
    // own options such as -platform out of the arguments.)
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-v" ||
            arg == "--version") {
            QCoreApplication core(argc, argv);
            nameApplication();
            QCommandLineParser parser;
            describe(parser, options);
            parser.process(core); // prints and exits
            return 0;
        }
        // The CSV export of a log box needs no display.
        if (arg == "--export-csv") {
            QCoreApplication core(argc, argv);
            nameApplication();
            return LogCsvExport::run(QCoreApplication::arguments(), [](const QString& dir) {
                return chooseDataFolder(dir, QCoreApplication::applicationDirPath());
            });
        }
    }

    QApplication app(argc, argv);
    nameApplication();
    QCommandLineParser parser;
    describe(parser, options);
    parser.process(app);
    const QCommandLineOption& portOption = options.port;
    const QCommandLineOption& dataOption = options.dataDir;
    const QCommandLineOption& traceOption = options.trace;

    // Relative paths on the command line mean the folder the program was started from.
    const QString startFolder = QDir::currentPath();
    auto absolute = [&](const QString& path) {
        return path.isEmpty() ? path : QDir(startFolder).absoluteFilePath(path);
    };
    const QString portDevice = parser.value(portOption);
    const QString dataFolder = chooseDataFolder(absolute(parser.value(dataOption)),
                                                QCoreApplication::applicationDirPath());
    if (dataFolder.isEmpty()) {
        std::fprintf(stderr, "korvel: no writable folder for the settings file and log boxes\n");
        return 1;
    }
    QDir::setCurrent(dataFolder);

    std::unique_ptr<LinkTrace> trace;
    if (parser.isSet(traceOption)) {
        trace = std::make_unique<LinkTrace>();
        if (!trace->open(absolute(parser.value(traceOption)))) {
            std::fprintf(stderr, "korvel: cannot write the trace file %s\n",
                         qPrintable(parser.value(traceOption)));
            return 1;
        }
        EcuLink::instance().setTrace(trace.get());
    }

    ScreenFonts::registerSubstitutions();
    const QString settingsNote = LoadSettingsAtStartup();

    ShellConfig config;
    config.productLine =
        QStringLiteral("KORVEL  KV-14230  Ver.%1").arg(QStringLiteral(KORVEL_VERSION));
    config.makePort = [portDevice](std::int16_t portNumber, QObject* parent) -> SerialControl* {
        if (portDevice.isEmpty() && portNumber == 0)
            return new SimulatedVehicle(SimulatedVehicle::Options{}, parent);
        auto* port = new QtSerialControl(parent);
        if (portDevice.isEmpty())
            port->setPortNumber(portNumber);
        else
            port->setPortName(portDevice);
        return port;
    };

    MainWindow window;
    registerScreenCatalogue(window.navigator(), config);
    QObject::connect(&window.navigator(), &Navigator::exitRequested, &app,
                     [] { QCoreApplication::exit(0); });
    window.navigator().ShowForward(QStringLiteral("Form1"));
    if (!settingsNote.isEmpty())
        window.navigator().current()->showOperatorMessage(settingsNote);
    window.show();
    const int code = app.exec();
    // The port (owned by the ECU select screen) and the trace go before the shared link.
    EcuLink::instance().setSerialControl(nullptr);
    EcuLink::instance().setTrace(nullptr);
    return code;
}
