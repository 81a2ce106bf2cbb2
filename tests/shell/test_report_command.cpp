// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/report_command.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The customer report is never written over a file the program keeps.
class TestReportCommand : public QObject {
    Q_OBJECT

private slots:
    void refusedOutputs_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a log box") << "0001.ENG" << true;
        QTest::newRow("a log box in other case") << "0025.map" << true;
        QTest::newRow("the settings") << "ADDATLIST.DAT" << true;
        QTest::newRow("the kept choices") << "korvel.ini" << true;
        QTest::newRow("a link to a log box") << "@link.txt" << true;
        QTest::newRow("a page") << "report.html" << false;
        QTest::newRow("a text file") << "0001.ENG.txt" << false;
    }
    void refusedOutputs() {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        const QString box = dir.filePath("0002.ENG");
        QFile file(box);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(150, 'x'));
        file.close();
        if (name.startsWith('@')) {
            name = name.mid(1);
            QVERIFY(QFile::link(box, dir.filePath(name)));
        }
        const QString output = dir.filePath(name);
        QCOMPARE(!ReportCommand::outputRefusal(output).isEmpty(), refused);
        if (refused) {
            // Refused before any port is opened or anything written.
            ReportCommand::Setup setup;
            setup.device = dir.filePath("no-such-port");
            setup.output = output;
            QCOMPARE(ReportCommand::run(setup), int(ReportCommand::WrongOutput));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray(150, 'x'));
        }
    }
};

QTEST_GUILESS_MAIN(TestReportCommand)
#include "test_report_command.moc"
