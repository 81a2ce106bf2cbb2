// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on an ELM327: korvel-sim's simulated chip on a pseudo-terminal, in front
// of the engine ECU on the K-line and on CAN, with the program left to find the adapter
// itself. Each screen that talks to the car is worked as the operator would.

#include "logging/log_channels.h"
#include "logging/log_file.h"
#include "shell/loop_screen.h"
#include "shell/number_format.h"
#include "tests/e2e/sim_program_test.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>

#include <cmath>

namespace {

// The engine monitor's value texts, by name, and whether each holds a value.
QMap<QString, bool> filledValues(QWidget* screen) {
    QMap<QString, bool> filled;
    for (QLabel* label : screen->findChildren<QLabel*>())
        if (label->objectName().startsWith(QLatin1String("Label3_")))
            filled.insert(label->objectName(), !label->text().isEmpty());
    return filled;
}

} // namespace

class TestE2eElm : public SimProgramTest {
    Q_OBJECT
private:
    void startProgram() {
        Program::Setup setup;
        setup.portDevice = m_ptyPath;
        setup.adapter = AdapterChoice::Auto;
        SimProgramTest::startProgram(setup);
    }
    // The chip's text as it arrived, its pieces joined.
    QString received() {
        QString text;
        static const QRegularExpression piece(QStringLiteral("RX \"(.*)\"$"));
        for (const QString& line : wire().split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = piece.match(line);
            if (match.hasMatch())
                text += match.captured(1);
        }
        return text;
    }
    QString text(const char* name) {
        auto* label = screen()->findChild<QLabel*>(QLatin1String(name));
        return label ? label->text() : QString();
    }
    void pressAll(const QList<int>& keys) {
        for (int key : keys)
            press(key);
    }
    bool stopAfter(const QString& onWire, int times) {
        if (wire().count(onWire) < times)
            return false;
        press(Qt::Key_F2);
        return true;
    }

private Q_SLOTS:
    void initTestCase() { prepare(); }
    void cleanup() { stopAll(); }

    void buses_data() {
        QTest::addColumn<QString>("bus");
        QTest::addColumn<QString>("codesRequest"); // as the chip is asked for the codes
        QTest::newRow("K-line") << "kline"
                                << "TX \"13\\r\"";
        QTest::newRow("CAN") << "can"
                             << "TX \"03\\r\"";
    }
    // The engine monitor fills the same values as on the 9600-baud adapter, the trouble codes
    // are read and cleared, and a recording keeps what the logging screen showed, with no
    // reading for the analog inputs the chip does not have.
    void buses() {
        QFETCH(QString, bus);
        QFETCH(QString, codesRequest);
        const QList<int> engine{Qt::Key_F1, Qt::Key_F1, Qt::Key_F2};

        // The reference: today's adapter.
        QVERIFY(startSim({QStringLiteral("--mode"), QStringLiteral("instant")}));
        startProgram();
        pressAll(engine);
        QVERIFY(runLoop([&] { return stopAfter(QStringLiteral("TX 82 13 F0 01 0C"), 3); }));
        const QMap<QString, bool> reference = filledValues(screen());
        cleanup();

        QVERIFY(startSim({QStringLiteral("--adapter"), QStringLiteral("elm327"),
                          QStringLiteral("--bus"), bus, QStringLiteral("--mode"),
                          QStringLiteral("wire")}));
        startProgram();
        pressAll(engine);
        QVERIFY(runLoop([&] {
            if (askedPid(wire(), 0x0C) < 3)
                return false;
            press(Qt::Key_F2);
            return true;
        }));
        QVERIFY2(m_program->link().adapterName().startsWith(QLatin1String("ELM327")),
                 qPrintable(m_program->link().adapterName()));
        QCOMPARE(filledValues(screen()), reference);
        QVERIFY(wire().contains(QStringLiteral("adapter found: ELM327")));

        // The ECU select screen names the adapter.
        pressAll({Qt::Key_F5, Qt::Key_F5});
        QCOMPARE(screen()->id(), QStringLiteral("Form10"));
        QVERIFY2(bottom().contains(QStringLiteral("ELM327")), qPrintable(bottom()));

        // Trouble codes: read, then cleared.
        // The code without a text is named on the bottom line while the screen reads, once
        // the note of the adapter found has been up for its while.
        pressAll({Qt::Key_F1, Qt::Key_F4});
        QVERIFY(runLoop([&] {
            if (wire().count(codesRequest) < 2 || !bottom().contains(QStringLiteral("P0101")))
                return false;
            press(Qt::Key_F2);
            return true;
        }));
        QCOMPARE(text("Label1_0"), QStringLiteral(" P0325 ﾉｯｸｾﾝｻｰ系統1"));
        QCOMPARE(text("Label1_2"), QStringLiteral(" B2785 ｲﾓﾋﾞﾗｲｻﾞｰ IG-SW-ON異常"));
        QVERIFY(runLoop([&] { return stopAfter(QStringLiteral("TX \"01011"), 6); }, Qt::Key_F3));
        QVERIFY(wire().contains(QStringLiteral("TX \"041\\r\"")));
        QCOMPARE(text("Label1_0"), QStringLiteral(" 故障診断結果は正常です"));

        // A recording on the engine and analog-input monitor's file box.
        pressAll({Qt::Key_F5, Qt::Key_F1, Qt::Key_F3, Qt::Key_Return});
        QCOMPARE(screen()->id(), QStringLiteral("Form19"));
        const QString box = m_dir.filePath(QStringLiteral("0001.ENG"));
        QStringList shown;
        QVERIFY(runLoop([&] {
            if (QFileInfo(box).size() < 3 * 150)
                return false;
            for (int k = 0; k < 16; ++k)
                shown << text(qPrintable(QStringLiteral("Label1_%1").arg(k)));
            press(Qt::Key_F2);
            return true;
        }));
        LogFile log;
        QVERIFY(log.openForReading(box));
        const int records = int(QFileInfo(box).size() / LogFile::RecordLength);
        QVERIFY(records >= 3);
        const LogRecord last = log.readRecord(records);
        // A/F and boost, the adapter's analog inputs (channels 7 and 15): no reading, shown as
        // a dash; every other channel as the logging screen showed it last.
        for (int k = 0; k < 16; ++k) {
            if (k == 7 || k == 15) {
                QVERIFY(std::isnan(last.Channel[k]));
                QCOMPARE(shown[k], QStringLiteral("-"));
            } else {
                // The record holds exactly what the screen showed of that pass.
                const QString recorded =
                    formatNumber(last.Channel[k], QLatin1String(LogChannels::channel(k).pattern));
                QVERIFY2(!shown[k].isEmpty() && shown[k] == recorded,
                         qPrintable(QStringLiteral("channel %1: shown %2, recorded %3")
                                        .arg(k)
                                        .arg(shown[k], recorded)));
            }
        }
    }

    // What real chips and cars do, each ending with the program alive, the screen showing
    // current values and the bottom line saying what happened.
    void chipAndCarFaults_data() {
        QTest::addColumn<QString>("bus");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("codes");      // the trouble-code screen (else the engine monitor)
        QTest::addColumn<QString>("onWire");  // the trace holds this once it has happened
        QTest::addColumn<QString>("message"); // the bottom line said this meanwhile, or empty
        QTest::newRow("a clear answered NO DATA, K-line") << "kline"
                                                          << "clear-late" << true << "RX \"NO DATA"
                                                          << "消去の応答がありません";
        QTest::newRow("a clear answered NO DATA, CAN") << "can"
                                                       << "clear-late" << true << "RX \"NO DATA"
                                                       << "消去の応答がありません";
        QTest::newRow("a restart after the speed was raised")
            << "can"
            << "restart" << false << "the adapter restarted"
            << "再起動";
        QTest::newRow("a restart at the power-up speed: codes still the engine's")
            << "can"
            << "restart-at-power-up-speed" << true << "the adapter restarted"
            << "再起動";
        QTest::newRow("one NO DATA to the first 01 00")
            << "can"
            << "no-data-once" << false << "no data: ReadSupport00"
            << "PID 00h";
        QTest::newRow("the K-line engine ECU at 10h")
            << "kline"
            << "kline-ecu-10" << false << "TX \"ATSH8110F1"
            << "";
        QTest::newRow("the CAN engine at 7E9h") << "can"
                                                << "engine-at-7e9" << false << "TX \"ATCRA7E9"
                                                << "";
        QTest::newRow("grouped requests answered only for the first PID")
            << "can"
            << "group-first-only" << false << "the engine answers only the first PID"
            << "";
        QTest::newRow("grouped requests answered NO DATA")
            << "can"
            << "group-no-data" << false << "not answered as a group"
            << "";
        QTest::newRow("the status counts more codes than the answer holds")
            << "can"
            << "count-mismatch" << true << "frames: the answer decides"
            << "";
    }
    void chipAndCarFaults() {
        QFETCH(QString, bus);
        QFETCH(QString, fault);
        QFETCH(bool, codes);
        QFETCH(QString, onWire);
        QFETCH(QString, message);
        QVERIFY(startSim({QStringLiteral("--adapter"), QStringLiteral("elm327"),
                          QStringLiteral("--bus"), bus, QStringLiteral("--fault"), fault,
                          QStringLiteral("--fault-every"), QStringLiteral("12")}));
        startProgram();
        QStringList said;
        connect(&m_program->link(), &EcuLink::operatorMessage, this,
                [&](const QString& text) { said << text; });
        pressAll({Qt::Key_F1, Qt::Key_F1, codes ? Qt::Key_F4 : Qt::Key_F2});
        // After the fault, the screen works on: three more rounds of its requests.
        const auto rounds = [&](const QString& sent) {
            return codes ? int(sent.count(QStringLiteral("TX \"0101"))) : askedPid(sent, 0x0C);
        };
        const bool clear = fault == QLatin1String("clear-late");
        QVERIFY(runLoop(
            [&] {
                const QString sent = wire();
                const qsizetype at = sent.indexOf(onWire);
                if (at < 0 || rounds(sent.mid(at)) < 3)
                    return false;
                press(Qt::Key_F2);
                return true;
            },
            clear ? Qt::Key_F3 : Qt::Key_F1));
        QCOMPARE(qobject_cast<LoopScreen*>(screen())->RunState, std::int16_t(0));
        if (!message.isEmpty())
            QVERIFY2(said.join('|').contains(message) || bottom().contains(message),
                     qPrintable(said.join('|') + QStringLiteral(" / ") + bottom()));
        if (codes) {
            // The engine's codes (a clear that went through all the same: none).
            QCOMPARE(text("Label1_0"), clear ? QStringLiteral(" 故障診断結果は正常です")
                                             : QStringLiteral(" P0325 ﾉｯｸｾﾝｻｰ系統1"));
        } else {
            // Current values only: engine speed shown.
            QVERIFY2(!text("Label3_11").isEmpty() || !filledValues(screen()).isEmpty(),
                     qPrintable(wire().right(2000)));
            QVERIFY2(filledValues(screen()).values().contains(true),
                     qPrintable(wire().right(2000)));
        }
    }

    // F2 while the chip searches for the car's bus: the stop interrupts it at once.
    void stopDuringTheSearch() {
        QVERIFY(startSim({QStringLiteral("--adapter"), QStringLiteral("elm327"),
                          QStringLiteral("--bus"), QStringLiteral("can")}));
        startProgram();
        pressAll({Qt::Key_F1, Qt::Key_F1, Qt::Key_F2});
        QElapsedTimer stop;
        QVERIFY(runLoop([&] {
            // The chip's own search: the first request after the protocol was set to auto.
            const QString sent = wire();
            const qsizetype auto0 = sent.indexOf(QStringLiteral("TX \"ATSP0\\r\""));
            if (auto0 < 0 || sent.indexOf(QStringLiteral("TX \"0100\\r\""), auto0) < 0)
                return false;
            stop.start();
            press(Qt::Key_F2);
            return true;
        }));
        QVERIFY(stop.isValid());
        // Bounded by the stop's own limits (about a second), never by the chip's search.
        QVERIFY2(stop.elapsed() < 5000, qPrintable(QString::number(stop.elapsed())));
        QCOMPARE(qobject_cast<LoopScreen*>(screen())->RunState, std::int16_t(0));
        QVERIFY2(received().contains(QStringLiteral("STOPPED")), qPrintable(wire().right(2500)));
    }
};

QTEST_MAIN(TestE2eElm)
#include "test_e2e_elm.moc"
