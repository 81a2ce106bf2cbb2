// SPDX-License-Identifier: GPL-3.0-or-later
// `korvel --report` end to end: the program itself, with no window, on korvel-sim's ELM327 in
// front of the engine and the transmission ECU on the K-line and on CAN, and on a port where
// nothing answers. KORVEL_PATH names the program.

#include "obd/readiness.h"
#include "shell/screen.h"
#include "tests/e2e/sim_program_test.h"

#include <QRegularExpression>

namespace {

// How a report of each kind writes a line and a section's heading.
struct Format {
    QString sectionStart;
    QString (*line)(const QString& label, const QString& value);
};

QString textLine(const QString& label, const QString& value) {
    return QStringLiteral("(^|\\n) *") +
           QRegularExpression::escape(QStringLiteral("%1: %2").arg(label, value));
}

QString htmlLine(const QString& label, const QString& value) {
    return QStringLiteral("<th>%1</th><td[^>]*>%2")
        .arg(QRegularExpression::escape(label), QRegularExpression::escape(value));
}

// The report's part under the ECU whose heading begins with `ecu`.
QString sectionOf(const QString& report, const QString& start, const QString& ecu) {
    const QString heading = start + QStringLiteral("ECU ") + ecu;
    const qsizetype at = report.indexOf(heading);
    if (at < 0)
        return {};
    const qsizetype next = report.indexOf(start + QStringLiteral("ECU "), at + heading.size());
    return report.mid(at, next < 0 ? -1 : next - at);
}

} // namespace

class TestE2eReport : public SimProgramTest {
    Q_OBJECT
private:
    // The ctest limit is what bounds a report that does not end; this only keeps the test
    // from waiting past it.
    static constexpr int ReportLimitMs = 600000;

    struct Run {
        int status = -1;
        QString out;
        QString err;
    };
    Run report(const QStringList& args, int waitMs = 0) {
        QProcess korvel;
        if (waitMs > 0) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("KORVEL_REPORT_WAIT_MS"), QString::number(waitMs));
            korvel.setProcessEnvironment(environment);
        }
        korvel.setWorkingDirectory(m_dir.path());
        korvel.start(QStringLiteral(KORVEL_PATH),
                     QStringList{QStringLiteral("--report")} + args +
                         QStringList{QStringLiteral("--port"), m_ptyPath,
                                     QStringLiteral("--data-dir"), m_dir.path()});
        Run run;
        if (!korvel.waitForStarted(WatchdogMs) || !korvel.waitForFinished(ReportLimitMs)) {
            korvel.kill();
            korvel.waitForFinished(WatchdogMs);
            return run;
        }
        run.status = korvel.exitStatus() == QProcess::NormalExit ? korvel.exitCode() : -1;
        run.out = QString::fromUtf8(korvel.readAllStandardOutput());
        run.err = QString::fromUtf8(korvel.readAllStandardError());
        return run;
    }

private Q_SLOTS:
    void initTestCase() { prepare(); }
    void cleanup() { killSim(); }

    void everyEcu_data() {
        QTest::addColumn<QString>("bus");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("transmission");
        QTest::addColumn<QString>("output"); // empty: standard output
        QTest::newRow("K-line, text") << "kline"
                                      << "13h"
                                      << "18h"
                                      << "";
        QTest::newRow("CAN, text") << "can"
                                   << "7E8"
                                   << "7E9"
                                   << "";
        QTest::newRow("K-line, HTML") << "kline"
                                      << "13h"
                                      << "18h"
                                      << "report.html";
        QTest::newRow("CAN, HTML") << "can"
                                   << "7E8"
                                   << "7E9"
                                   << "report.html";
    }
    // The VIN, the lamp and readiness, and every code of both ECUs each under its ECU.
    void everyEcu() {
        QFETCH(QString, bus);
        QFETCH(QString, engine);
        QFETCH(QString, transmission);
        QFETCH(QString, output);
        QVERIFY(startSim(
            {QStringLiteral("--adapter"), QStringLiteral("elm327"), QStringLiteral("--bus"), bus}));
        const bool html = !output.isEmpty();
        const QString path = m_dir.filePath(output);
        QFile::remove(path);
        const Run run = report(html ? QStringList{output} : QStringList());
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QString text = run.out;
        if (html) {
            QVERIFY(run.out.isEmpty());
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            text = QString::fromUtf8(file.readAll());
            QVERIFY(text.startsWith(QLatin1String("<!DOCTYPE html>")));
            QVERIFY(text.trimmed().endsWith(QLatin1String("</html>")));
        }
        const Format format =
            html ? Format{QStringLiteral("<h2>"), htmlLine} : Format{QStringLiteral("["), textLine};
        const auto has = [&](const QString& part, const QString& label, const QString& value) {
            return part.contains(QRegularExpression(format.line(label, value)));
        };
        QVERIFY2(text.contains(QStringLiteral("JTDKB20U987012345")), qPrintable(text));

        const QString enginePart = sectionOf(text, format.sectionStart, engine);
        const QString gearbox = sectionOf(text, format.sectionStart, transmission);
        QVERIFY2(!enginePart.isEmpty() && !gearbox.isEmpty(), qPrintable(text));
        const QString complete = Readiness::stateText(Readiness::State::Complete);
        const QString incomplete = Readiness::stateText(Readiness::State::Incomplete);
        QVERIFY2(has(enginePart, QStringLiteral("警告灯 (MIL)"), QStringLiteral("点灯")),
                 qPrintable(enginePart));
        QVERIFY(has(enginePart, Readiness::nameOf(Readiness::Monitor::Misfire), complete));
        QVERIFY(has(enginePart, Readiness::nameOf(Readiness::Monitor::Catalyst), incomplete));
        QVERIFY2(has(gearbox, QStringLiteral("警告灯 (MIL)"), QStringLiteral("点灯")),
                 qPrintable(gearbox));
        QVERIFY(has(gearbox, Readiness::nameOf(Readiness::Monitor::Components), complete));
        for (const char* code : {"P0325", "P1335", "B2785", "P0101", "P0171"})
            QVERIFY2(has(enginePart, QLatin1String(code), QString()), code);
        for (const char* code : {"P0700", "P0715"}) {
            QVERIFY2(has(gearbox, QLatin1String(code), QString()), code);
            QVERIFY2(!has(enginePart, QLatin1String(code), QString()), code);
        }
        QVERIFY(!has(gearbox, QStringLiteral("P0325"), QString()));
    }

    // Nothing answers on the port, or no car behind the adapter: exit status 3 and a message on
    // standard error, no report.
    void carNotReached_data() {
        QTest::addColumn<QStringList>("sim");
        QTest::newRow("nothing on the port") << QStringList{"--fault", "silence"};
        QTest::newRow("an ELM327 that finds no bus")
            << QStringList{"--adapter", "elm327", "--fault", "unable-to-connect"};
        QTest::newRow("an ELM327 whose car answers nothing")
            << QStringList{"--adapter", "elm327", "--bus", "can", "--fault", "no-data"};
    }
    void carNotReached() {
        QFETCH(QStringList, sim);
        QVERIFY(startSim(sim));
        // A short wait, as a script may set it; the message names it.
        const Run run = report({}, 4000);
        QCOMPARE(run.status, 3);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.startsWith(QLatin1String("korvel: ")), qPrintable(run.err));
        QVERIFY2(run.err.contains(QLatin1String("within 4 s")), qPrintable(run.err));
    }
};

QTEST_MAIN(TestE2eReport)
#include "test_e2e_report.moc"
