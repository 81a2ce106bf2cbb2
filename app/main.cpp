// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/adapter_at_start.h"
#include "app/program.h"
#include "app/report_command.h"
#include "app/version_notice.h"
#include "link/link_trace.h"
#include "link/tcp_serial_control.h"
#include "logging/log_csv_export.h"
#include "setup/ad_settings.h"
#include "setup/preferences.h"
#include "shell/data_folder.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/navigator.h"
#include "shell/screen.h"
#include "shell/screen_fonts.h"
#include "shell/startup_refusal.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLabel>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

struct Options {
    QCommandLineOption port{QStringLiteral("port"),
                            QStringLiteral("Use this device for the adapter, whatever the settings "
                                           "say: a serial device (/dev/ttyUSB0, /dev/pts/3, COM7), "
                                           "a bound Bluetooth adapter (/dev/rfcomm0) or a Wi-Fi "
                                           "adapter's address (tcp://192.168.0.10:35000)."),
                            QStringLiteral("DEVICE")};
    QCommandLineOption remember{
        QStringLiteral("remember"),
        QStringLiteral("Keep the --port DEVICE (and the --adapter KIND given with it) for the next "
                       "starts: a start without --port then uses it. The setup screen's port "
                       "line shows it.")};
    QCommandLineOption forget{
        QStringLiteral("forget"),
        QStringLiteral("Forget the adapter kept with --remember: the settings' port number "
                       "is used again.")};
    QCommandLineOption dataDir{QStringLiteral("data-dir"),
                               QStringLiteral("Keep the settings file and the log boxes in DIR."),
                               QStringLiteral("DIR")};
    QCommandLineOption trace{
        QStringLiteral("trace"),
        QStringLiteral("Write every byte sent and received, with time stamps, to FILE."),
        QStringLiteral("FILE")};
    QCommandLineOption adapter{
        QStringLiteral("adapter"),
        QStringLiteral("The kind of adapter on the port: 'auto' (default: the first session finds "
                       "out which answers), 'kline' (the 9600-baud adapter of the program's own "
                       "design, with four analog inputs) or 'elm327' (an adapter of the ELM327 "
                       "family: USB, Bluetooth or Wi-Fi, at 38400, 9600, 115200, 230400 or "
                       "500000 baud; no analog inputs)."),
        QStringLiteral("KIND"), QStringLiteral("auto")};
    QCommandLineOption exportCsv{
        QStringLiteral("export-csv"),
        QStringLiteral("Write log box BOX (1-25, or a log file) as CSV to OUT [default: standard "
                       "output] and exit: --export-csv BOX [OUT]."),
        QStringLiteral("BOX")};
    QCommandLineOption report{
        QStringLiteral("report"),
        QStringLiteral("Read the car through the adapter (as the screens would: --port, the "
                       "remembered adapter or the settings' port number, and --adapter) and write "
                       "the customer report: readiness, vehicle information and the stored, "
                       "pending and permanent codes of every ECU. Plain text on standard output, "
                       "or into FILE: --report [FILE], a printable HTML page when FILE ends in "
                       ".html. No window; exit status 3 when the car cannot be reached.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Displays version and licence information.")};
    QCommandLineOption lang{
        QStringLiteral("lang"),
        QStringLiteral("Show the screens in LANG: ja (Japanese, the default) or "
                       "en (English). Remembered for the next start."),
        QStringLiteral("LANG")};
};

void describe(QCommandLineParser& parser, const Options& options) {
    parser.setApplicationDescription(QStringLiteral(
        "KORVEL engine diagnostic scanner.\n"
        "Port 0 of the settings file (the default) is the built-in simulated vehicle: its data "
        "is not a car's, and every screen says so. To use a real adapter, set its port number "
        "on the setup screen (title screen, F4; port n is /dev/ttyUSBn-1 or /dev/ttySn-1, "
        "COMn on Windows) before the first START of a run, or give --port DEVICE (with "
        "--remember, kept for the next starts)."));
    parser.addHelpOption();
    parser.addOptions({options.version, options.port, options.remember, options.forget,
                       options.adapter, options.dataDir, options.trace, options.exportCsv,
                       options.report, options.lang});
}

void nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("korvel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVEL_VERSION));
}

// The value of `--name VALUE` or `--name=VALUE` among the arguments, for the runs that take
// their arguments without the parser; empty when not given.
QString argumentValue(const QStringList& arguments, const QString& name) {
    const QString option = QStringLiteral("--") + name;
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == option && i + 1 < arguments.size())
            return arguments[i + 1];
        if (arguments[i].startsWith(option + QLatin1Char('=')))
            return arguments[i].mid(option.size() + 1);
    }
    return QString();
}

int refuseLanguage(const QString& code) {
    std::fprintf(stderr, "korvel: --lang takes ja or en, not '%s'\n", qPrintable(code));
    return 2;
}

// Puts the language of this run into use: the one given with --lang, which the data folder's
// preferences then remember, else the one they remember, else Japanese.
void useLanguage(const std::optional<Language::Id>& given, const QString& dataFolder) {
    const Language::StartChoice choice = Language::chooseAtStart(given, dataFolder);
    if (!choice.remembered && !dataFolder.isEmpty())
        std::fprintf(stderr, "korvel: cannot remember the language in %s\n",
                     qPrintable(Preferences(dataFolder).path()));
    if (!Language::use(choice.language))
        std::fprintf(stderr, "korvel: the English texts cannot be loaded\n");
}

// What a run takes from its command line before it talks to the car: the data folder (the
// current directory from then on), the language, the adapter and the trace.
struct RunChoices {
    DataFolderChoice data; // its folder empty when the run cannot start (its refusal says why)
    AdapterAtStart::Choice adapter;
    std::unique_ptr<LinkTrace> trace;
};

// Makes the choices of `parser`'s options; an exit status when the run must not go on.
std::optional<int> chooseForRun(const QCommandLineParser& parser, const Options& options,
                                RunChoices& run) {
    // Relative paths on the command line mean the folder the program was started from.
    const QString startFolder = QDir::currentPath();
    auto absolute = [&](const QString& path) {
        return path.isEmpty() ? path : QDir(startFolder).absoluteFilePath(path);
    };
    AdapterAtStart::Options adapterOptions;
    adapterOptions.port = parser.value(options.port);
    adapterOptions.remember = parser.isSet(options.remember);
    adapterOptions.forget = parser.isSet(options.forget);
    if (parser.isSet(options.adapter)) {
        const QString adapterName = parser.value(options.adapter);
        adapterOptions.adapter = AdapterAtStart::fromName(adapterName);
        if (!adapterOptions.adapter) {
            std::fprintf(stderr, "korvel: --adapter takes auto, kline or elm327, not '%s'\n",
                         qPrintable(adapterName));
            return 2;
        }
    }
    const QString langCode = parser.value(options.lang);
    const std::optional<Language::Id> givenLanguage = Language::fromCode(langCode);
    if (parser.isSet(options.lang) && !givenLanguage)
        return refuseLanguage(langCode);
    auto chooseDataFolder = [&] {
        return prepareDataFolder(absolute(parser.value(options.dataDir)),
                                 QCoreApplication::applicationDirPath());
    };
    run.data = chooseDataFolder();
    // The language is remembered in the data folder, so the folder is chosen first; a choice
    // with something to say is made once more, the same way, for its words in that language.
    useLanguage(givenLanguage, run.data.folder);
    if (Language::current() != Language::Id::Japanese &&
        (!run.data.note.isEmpty() || !run.data.refusal.isEmpty()))
        run.data = chooseDataFolder();
    if (run.data.folder.isEmpty())
        return std::nullopt;
    QDir::setCurrent(run.data.folder);

    // A device on the command line is a path from where the program was started.
    if (!adapterOptions.port.isEmpty() && !TcpSerialControl::isAddress(adapterOptions.port) &&
        adapterOptions.port.contains(QLatin1Char('/')))
        adapterOptions.port = QDir::cleanPath(absolute(adapterOptions.port));
    run.adapter = AdapterAtStart::choose(adapterOptions, run.data.folder);
    if (!run.adapter.refusal.isEmpty()) {
        std::fprintf(stderr, "korvel: %s\n", qPrintable(run.adapter.refusal));
        return 2;
    }
    if (!run.adapter.warning.isEmpty())
        std::fprintf(stderr, "korvel: %s\n", qPrintable(run.adapter.warning));

    if (parser.isSet(options.trace)) {
        run.trace = std::make_unique<LinkTrace>();
        if (!run.trace->open(absolute(parser.value(options.trace)))) {
            std::fprintf(stderr, "korvel: cannot write the trace file %s\n",
                         qPrintable(parser.value(options.trace)));
            return 1;
        }
    }
    return std::nullopt;
}

// `korvel --report [FILE]`: the customer report, with no window.
int report(int argc, char* argv[], const Options& options) {
    QCoreApplication core(argc, argv);
    nameApplication();
    QCommandLineParser parser;
    describe(parser, options);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("With --report: where the report goes."));
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "korvel: %s\n", qPrintable(parser.errorText()));
        return 2;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "korvel: --report takes one FILE at most\n");
        return 2;
    }
    // The output is a path from where the program was started.
    const QString output = files.isEmpty() ? QString() : QDir::current().absoluteFilePath(files[0]);
    RunChoices run;
    if (const std::optional<int> status = chooseForRun(parser, options, run))
        return *status;
    if (run.data.folder.isEmpty()) {
        std::fprintf(stderr, "korvel: %s\n", qPrintable(run.data.refusal));
        return 1;
    }
    LoadSettingsAtStartup(run.adapter.device);
    ReportCommand::Setup setup;
    setup.device = run.adapter.device;
    setup.portNumber = AdSettings.PortNumber;
    setup.adapter = run.adapter.adapter;
    setup.output = output;
    setup.trace = run.trace.get();
    // How long the adapter and an ECU are waited for, where a script needs it shorter or longer.
    bool waitGiven = false;
    const int waitMs = qEnvironmentVariableIntValue("KORVEL_REPORT_WAIT_MS", &waitGiven);
    if (waitGiven && waitMs > 0)
        setup.connectLimitMs = waitMs;
    return ReportCommand::run(setup);
}

} // namespace

int main(int argc, char* argv[]) {
    const Options options;
    // Help and version need no display. (Other mistakes are reported once Qt has taken its
    // own options such as -platform out of the arguments.)
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-v" || arg == "--version") {
            std::fputs(qPrintable(versionNotice(QStringLiteral("korvel"))), stdout);
            return 0;
        }
        if (arg == "-h" || arg == "--help" || arg == "--help-all") {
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
            const QStringList arguments = QCoreApplication::arguments();
            const auto dataFolderFor = [](const QString& dir) {
                return prepareDataFolder(dir, QCoreApplication::applicationDirPath()).folder;
            };
            const QString langCode = argumentValue(arguments, QStringLiteral("lang"));
            const std::optional<Language::Id> given = Language::fromCode(langCode);
            if (!langCode.isEmpty() && !given)
                return refuseLanguage(langCode);
            useLanguage(given, dataFolderFor(argumentValue(arguments, QStringLiteral("data-dir"))));
            return LogCsvExport::run(arguments, dataFolderFor);
        }
        // So does the customer report.
        if (arg == "--report")
            return report(argc, argv, options);
    }

    QApplication app(argc, argv);
    nameApplication();
    QCommandLineParser parser;
    describe(parser, options);
    parser.process(app);
    RunChoices run;
    if (const std::optional<int> status = chooseForRun(parser, options, run))
        return *status;
    if (run.data.folder.isEmpty())
        return refuseToStart(run.data.refusal);
    const DataFolderChoice& data = run.data;
    const AdapterAtStart::Choice& adapter = run.adapter;
    const QString portDevice = adapter.device;
    std::unique_ptr<LinkTrace>& trace = run.trace;

    ScreenFonts::registerSubstitutions();
    // What cannot be used is named once, on the title screen, in the language chosen.
    const QString settingsNote =
        Screen::joinMessages(
            QStringList{data.note, LoadSettingsAtStartup(portDevice),
                        Preferences(data.folder).problems(AdapterAtStart::names())})
            .trimmed();

    Program::Setup setup;
    setup.portDevice = portDevice;
    setup.portNumber = AdSettings.PortNumber;
    setup.productLine =
        QStringLiteral("KORVEL  KV-14230  Ver.%1").arg(QStringLiteral(KORVEL_VERSION));
    setup.trace = trace.get();
    setup.adapter = adapter.adapter;
    setup.portRemembered = adapter.remembered;
    Program program(setup);
    program.show();
    if (!settingsNote.isEmpty())
        program.window().navigator().current()->showOperatorMessage(settingsNote);
    return program.run();
}
