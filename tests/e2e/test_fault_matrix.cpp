// SPDX-License-Identifier: GPL-3.0-or-later
// The fault matrix: the whole program on korvel-sim's pseudo-terminal, one fault per row,
// each checked by what the operator sees on the screen and what went on the wire (the trace).

#include "shell/loop_screen.h"
#include "sim/flood_proxy.h"
#include "tests/e2e/sim_program_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <functional>
#include <memory>

namespace {

enum class Scenario {
    RunThenStop,     // run until the screen shows what is expected, then F2
    ClearThenStop,   // the same, started with CLEAR (F3) on a trouble-code screen
    KillMidLoop,     // the adapter goes while the loop runs, then comes back at the same path
    KillDuringStop,  // the adapter goes during the stop sequence, then comes back
    PortWillNotOpen, // the device cannot be opened at all
    // While recording a log box:
    KillMidRecording,      // the adapter goes, then comes back at the same path
    RemoveLogMidRecording, // the log file is removed under the recording
    CloseMidRecording,     // the window is closed (as on SIGTERM)
    CloseMidLoop,          // the window is closed while a monitor or code read runs
};

// Records whole in the log file, each with a time later than the one before; -1 when the
// file is not whole records or a time is 0 or repeats (3-7 % of the records repeated the time
// before them over a serial line).
int wholeRecords(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = f.readAll();
    if (bytes.size() % 150 != 0)
        return -1;
    float before = 0;
    for (qsizetype at = 0; at < bytes.size(); at += 150) {
        float time = 0;
        std::memcpy(&time, bytes.constData() + at + 76, sizeof time);
        if (!(time > before))
            return -1;
        before = time;
    }
    return int(bytes.size() / 150);
}

} // namespace

Q_DECLARE_METATYPE(Scenario)

class TestFaultMatrix : public SimProgramTest {
    Q_OBJECT
private:
    bool startInstantSim(const QStringList& args) {
        return startSim(QStringList{QStringLiteral("--mode"), QStringLiteral("instant")} + args);
    }
    void startProgramOn(const QString& device, AdapterChoice adapter = AdapterChoice::KLine,
                        int portNumber = 0) {
        Program::Setup setup;
        setup.portDevice = device;
        setup.adapter = adapter;
        setup.portNumber = portNumber;
        EcuLink::Timing timing;
        timing.silenceMs = 400;
        timing.resendMs = 300;
        startProgram(setup, timing);
    }
    int count(const QString& text) { return int(wire().count(text)); }

private Q_SLOTS:
    void initTestCase() { prepare(); }
    void cleanup() { stopAll(); }

    void fault_data() {
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<QList<int>>("path"); // keys from the title to the screen
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<QString>("seen");       // the bottom line shows this (empty: guidance)
        QTest::addColumn<QStringList>("onWire"); // the trace holds each of these
        // Whether what was seen is still shown after the stop: the link's notes on the waits
        // go with them, the screen's own notes stay.
        QTest::addColumn<bool>("staysAfterStop");

        const QList<int> engine{Qt::Key_F1, Qt::Key_F1, Qt::Key_F2};
        const QList<int> codes{Qt::Key_F1, Qt::Key_F1, Qt::Key_F4};
        const QString endCommand = QStringLiteral("TX FF FF 45 4E 44 43 18");
        QTest::newRow("ECU silent for everything")
            << QStringList{"--fault", "silence"} << engine << Scenario::RunThenStop
            << QStringLiteral("ＥＣＵから応答がありません")
            << QStringList{"resent ReadSupport00", "no answer", endCommand} << false;
        QTest::newRow("ECU refuses one PID")
            << QStringList{"--fault", "refuse"} << engine << Scenario::RunThenStop
            << QStringLiteral("PID 0Eh（点火時期）")
            << QStringList{"RX 83 F0 13 7F 01 12", endCommand} << false;
        QTest::newRow("ECU asks for time on the code requests")
            << QStringList{"--fault", "pending", "--fault-every", "2"} << codes
            << Scenario::RunThenStop << QStringLiteral("表示できないコード: P0101")
            << QStringList{"83 F0 13 7F 13 78", "response pending"} << true;
        // Noise on every answer of the code requests: the codes are still read and listed.
        QTest::newRow("a junk byte ahead of every code answer")
            << QStringList{"--fault", "junk"} << codes << Scenario::RunThenStop
            << QStringLiteral("表示できないコード: P0101") << QStringList{"TX 81 13 F0 13 97"}
            << true;
        QTest::newRow("bytes trailing every code answer")
            << QStringList{"--fault", "trailing"} << codes << Scenario::RunThenStop
            << QStringLiteral("表示できないコード: P0101") << QStringList{"TX 81 13 F0 13 97"}
            << true;
        QTest::newRow("ECU refuses to clear the codes")
            << QStringList{"--fault", "refuse-clear"} << codes << Scenario::ClearThenStop
            << QStringLiteral("ＥＣＵが消去を拒否しました（否定応答 22h）")
            << QStringList{"RX 83 F0 13 7F 04 22", "TX 81 13 F0 13 97", endCommand} << true;
        // Whether a noise byte lands in a wait or in the rest of an answer's read depends on
        // the machine's load; the monitor tests check the dropping itself.
        QTest::newRow("noise bytes between answers")
            << QStringList{"--fault", "noise", "--fault-every", "2", "--mode", "wire"} << engine
            << Scenario::RunThenStop << QString() << QStringList{endCommand} << true;
        QTest::newRow("floods of junk")
            << QStringList{"--fault", "flood", "--fault-every", "1"} << engine
            << Scenario::RunThenStop << QString() << QStringList{endCommand} << true;
        QTest::newRow("length byte says more than arrives")
            << QStringList{"--fault", "overlong", "--fault-every", "3"} << engine
            << Scenario::RunThenStop << QString()
            << QStringList{"frame stopped arriving", endCommand} << true;
        // The pty's hang-up is named as one (it was "Resource temporarily unavailable").
        QTest::newRow("adapter gone mid-monitor")
            << QStringList{} << engine << Scenario::KillMidLoop
            << QStringLiteral("アダプターとの接続が切れました")
            << QStringList{"line lost: hang-up", "reopened"} << true;
        QTest::newRow("adapter gone mid-trouble-code read")
            << QStringList{} << codes << Scenario::KillMidLoop
            << QStringLiteral("アダプターとの接続が切れました")
            << QStringList{"line lost", "reopened", "TX 81 13 F0 13 97"} << true;
        QTest::newRow("adapter gone during the stop sequence")
            << QStringList{} << engine << Scenario::KillDuringStop << QString()
            << QStringList{"stop sequence ended", "reopened"} << true;
        const QList<int> recording{Qt::Key_F1, Qt::Key_F1, Qt::Key_F1, Qt::Key_F3, Qt::Key_Return};
        QTest::newRow("adapter gone mid-recording")
            << QStringList{} << recording << Scenario::KillMidRecording
            << QStringLiteral("アダプターとの接続が切れました")
            << QStringList{"line lost", "reopened"} << true;
        QTest::newRow("log file removed mid-recording")
            << QStringList{} << recording << Scenario::RemoveLogMidRecording
            << QStringLiteral("ログを書き込めない") << QStringList{endCommand} << true;
        QTest::newRow("window closed mid-recording")
            << QStringList{} << recording << Scenario::CloseMidRecording << QString()
            << QStringList{"waits aborted"} << true;
        // Closed during a monitor or code read, as on SIGTERM, SIGHUP or the window's close
        // button: the adapter is told to end as on F2 (nothing was sent before); through an
        // ELM327 on the K-line that is the chip's ATPC.
        QTest::newRow("window closed mid-monitor")
            << QStringList{} << engine << Scenario::CloseMidLoop << QString()
            << QStringList{"waits aborted", endCommand} << true;
        QTest::newRow("window closed mid-trouble-code read")
            << QStringList{} << codes << Scenario::CloseMidLoop << QString()
            << QStringList{"waits aborted", endCommand} << true;
        QTest::newRow("window closed mid-monitor, ELM327 on the K-line")
            << QStringList{"--adapter", "elm327", "--bus", "kline"} << engine
            << Scenario::CloseMidLoop << QString() << QStringList{"waits aborted", "TX \"ATPC\\r\""}
            << true;
        QTest::newRow("port missing")
            << QStringList{} << QList<int>{Qt::Key_F1} << Scenario::PortWillNotOpen
            << QStringLiteral("missing") << QStringList{} << true;
        QTest::newRow("port is a folder")
            << QStringList{} << QList<int>{Qt::Key_F1} << Scenario::PortWillNotOpen
            << QStringLiteral("folder") << QStringList{} << true;
        QTest::newRow("port is a regular file")
            << QStringList{} << QList<int>{Qt::Key_F1} << Scenario::PortWillNotOpen
            << QStringLiteral("file") << QStringList{} << true;
        // A settings file's port number below 1 is named as the number out of range it is (it
        // was named "(not set)").
        QTest::newRow("port number -32768")
            << QStringList{} << QList<int>{Qt::Key_F1} << Scenario::PortWillNotOpen
            << QStringLiteral("-32768") << QStringList{} << true;
    }

    // A silent ECU is named whichever adapter kinds the program looks for: with both, the
    // 9600-baud adapter is named only once a request was answered, and the silence it met
    // meanwhile is what the bottom line says.
    void silentEcuNamedWhenTheAdapterIsLookedFor() {
        QVERIFY(startInstantSim({QStringLiteral("--fault"), QStringLiteral("silence")}));
        Program::Setup setup;
        setup.portDevice = m_ptyPath;
        setup.adapter = AdapterChoice::Auto;
        EcuLink::Timing timing;
        timing.silenceMs = 400;
        timing.resendMs = 300;
        startProgram(setup, timing);
        for (int key : {Qt::Key_F1, Qt::Key_F1, Qt::Key_F2})
            press(key);
        QVERIFY(runLoop([&] {
            const bool said = bottom().contains(QStringLiteral("ＥＣＵから応答がありません")) &&
                              count(QStringLiteral("resent ReadSupport00")) >= 3;
            if (said)
                press(Qt::Key_F2);
            return said;
        }));
    }

    // A Wi-Fi adapter that floods the line with an endless line (no line end, no prompt) in
    // the middle of a monitor: the text is dropped as it comes and said to be noise, F2 still
    // stops, and the trace stays small.
    void aFloodingPeerIsDroppedAndStopped() {
        m_sim = std::make_unique<QProcess>();
        m_sim->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_sim->start(QStringLiteral(KORVEL_SIM_PATH),
                     {QStringLiteral("--adapter"), QStringLiteral("elm327"),
                      QStringLiteral("--bus"), QStringLiteral("can"), QStringLiteral("--listen"),
                      QStringLiteral("127.0.0.1:0")});
        QVERIFY(m_sim->waitForStarted(WatchdogMs));
        while (!m_sim->canReadLine())
            QVERIFY(m_sim->waitForReadyRead(WatchdogMs));
        FloodProxy proxy;
        QVERIFY(proxy.start(QString::fromLocal8Bit(m_sim->readLine()).trimmed()));
        Program::Setup setup;
        setup.portDevice = proxy.address();
        setup.adapter = AdapterChoice::Auto;
        startProgram(setup);
        for (int key : {Qt::Key_F1, Qt::Key_F1, Qt::Key_F2})
            press(key);
        const QString noise = QStringLiteral("意味のない長いデータ");
        QVERIFY(runLoop([&] {
            if (askedPid(wire(), 0x0C) < 3)
                return false;
            proxy.flood();
            if (proxy.floodedBytes() < 8 * FloodProxy::ChunkBytes * 16 || !bottom().contains(noise))
                return false;
            press(Qt::Key_F2);
            return true;
        }));
        QCOMPARE(qobject_cast<LoopScreen*>(screen())->RunState, std::int16_t(0));
        const qint64 traced = QFileInfo(m_dir.filePath(QStringLiteral("trace.txt"))).size();
        QVERIFY2(traced < proxy.floodedBytes() / 4, qPrintable(QString::number(traced)));
    }

    void fault() {
        QFETCH(QStringList, simArgs);
        QFETCH(QList<int>, path);
        QFETCH(Scenario, scenario);
        QFETCH(QString, seen);
        QFETCH(QStringList, onWire);
        QFETCH(bool, staysAfterStop);

        if (scenario == Scenario::PortWillNotOpen) {
            const int number = seen.toInt();
            QString device = number < 0 ? QString() : m_dir.filePath(seen);
            if (seen == QLatin1String("folder"))
                QVERIFY(QDir().mkpath(device));
            if (seen == QLatin1String("file")) {
                QFile f(device);
                QVERIFY(f.open(QIODevice::WriteOnly));
            }
            // The settings file's number, as the ECU select screen reads it.
            AdSettings.PortNumber = std::int16_t(number);
            QVERIFY(WriteAdSettings());
            startProgramOn(device, AdapterChoice::KLine, number);
            for (int key : path)
                press(key);
            AdSettings.PortNumber = 0;
            QVERIFY(WriteAdSettings());
            QCOMPARE(screen()->id(), QStringLiteral("Form10"));
            QVERIFY2(bottom().contains(number < 0 ? seen + QStringLiteral(" は範囲外") : device),
                     qPrintable(bottom()));
            // The program goes on: the menus still open.
            press(Qt::Key_F1);
            QCOMPARE(screen()->id(), QStringLiteral("Form11"));
            return;
        }

        QVERIFY(startInstantSim(simArgs));
        startProgramOn(m_ptyPath, simArgs.contains(QStringLiteral("elm327"))
                                      ? AdapterChoice::Elm327
                                      : AdapterChoice::KLine);
        for (int key : path)
            press(key);
        auto* loop = qobject_cast<LoopScreen*>(screen());
        const QString logFile = m_dir.filePath(QStringLiteral("0001.ENG"));
        const bool recording = screen()->id() == QLatin1String("Form19");
        QVERIFY(loop || recording);
        const QString pidRequest = simArgs.contains(QStringLiteral("elm327"))
                                       ? QStringLiteral("TX \"01")
                                       : QStringLiteral("TX 82 13 F0 01");
        const int before = count(pidRequest);
        auto recorded = [&](int records) { return QFileInfo(logFile).size() >= 150 * records; };

        switch (scenario) {
        case Scenario::RunThenStop:
        case Scenario::ClearThenStop:
            QVERIFY(runLoop(
                [&] {
                    const bool shown =
                        seen.isEmpty() ? count(pidRequest) > before + 30 : bottom().contains(seen);
                    if (shown)
                        press(Qt::Key_F2);
                    return shown;
                },
                scenario == Scenario::ClearThenStop ? Qt::Key_F3 : Qt::Key_F1));
            break;
        case Scenario::KillMidLoop:
            QVERIFY(runLoop([&] {
                if (count(QStringLiteral("RX ")) < 12)
                    return false;
                killSim();
                return true;
            }));
            QVERIFY2(bottom().contains(seen), qPrintable(bottom()));
            QVERIFY(startInstantSim(simArgs));
            QVERIFY(runLoop([&] {
                const bool again = wire().contains(QStringLiteral("reopened")) &&
                                   count(QStringLiteral("RX ")) > 40;
                if (again)
                    press(Qt::Key_F2);
                return again;
            }));
            break;
        case Scenario::KillDuringStop:
            QVERIFY(runLoop([&] {
                if (count(pidRequest) < before + 6)
                    return false;
                // The adapter goes while the stop sequence waits for its answers.
                QTimer::singleShot(40, this, [this] { killSim(); });
                press(Qt::Key_F2);
                return true;
            }));
            QVERIFY(startInstantSim(simArgs));
            QVERIFY(runLoop([&] {
                const bool again =
                    wire().contains(QStringLiteral("reopened")) && count(pidRequest) > before + 12;
                if (again)
                    press(Qt::Key_F2);
                return again;
            }));
            break;
        case Scenario::KillMidRecording:
            QVERIFY(runLoop([&] {
                if (!recorded(3))
                    return false;
                killSim();
                return true;
            }));
            QCOMPARE(screen()->id(), QStringLiteral("Form30"));
            QVERIFY2(bottom().contains(seen), qPrintable(bottom()));
            QVERIFY(wholeRecords(logFile) >= 3);
            QVERIFY(startInstantSim(simArgs));
            press(Qt::Key_Return); // the same box again
            QCOMPARE(screen()->id(), QStringLiteral("Form19"));
            QVERIFY(runLoop([&] {
                if (!recorded(3))
                    return false;
                press(Qt::Key_F2);
                return true;
            }));
            QCOMPARE(screen()->id(), QStringLiteral("Form30"));
            QVERIFY(wholeRecords(logFile) >= 3);
            break;
        case Scenario::RemoveLogMidRecording:
            QVERIFY(runLoop([&] {
                if (!recorded(3))
                    return false;
                QFile::remove(logFile);
                return true;
            }));
            QCOMPARE(screen()->id(), QStringLiteral("Form30"));
            QVERIFY2(bottom().contains(seen), qPrintable(bottom()));
            break;
        case Scenario::CloseMidRecording: {
            int atClose = 0;
            QVERIFY(runLoop([&] {
                if (!recorded(3))
                    return false;
                atClose = wholeRecords(logFile);
                m_program->window().close();
                return true;
            }));
            // Every record complete at the close is kept, and nothing half-written follows.
            QVERIFY(atClose >= 3);
            QVERIFY(wholeRecords(logFile) >= atClose);
            break;
        }
        case Scenario::CloseMidLoop: {
            qsizetype closedAt = -1;
            // Well into the passes, past the chip's set-up and the bus's start.
            QVERIFY(runLoop([&] {
                if (count(pidRequest) < before + 8)
                    return false;
                closedAt = wire().size();
                m_program->window().close();
                return true;
            }));
            // The end command goes out after the close, and no request after it.
            const QString after = wire().mid(closedAt);
            const QString end = onWire.last();
            QVERIFY2(after.contains(end), qPrintable(after));
            QVERIFY2(!after.mid(after.lastIndexOf(end)).contains(pidRequest), qPrintable(after));
            break;
        }
        case Scenario::PortWillNotOpen:
            break;
        }
        if (loop)
            QCOMPARE(loop->RunState, std::int16_t(0));
        if ((scenario == Scenario::RunThenStop || scenario == Scenario::ClearThenStop) &&
            !seen.isEmpty())
            QVERIFY2(bottom().contains(seen) == staysAfterStop, qPrintable(bottom()));
        const QString trace = wire();
        for (const QString& text : onWire)
            QVERIFY2(trace.contains(text), qPrintable(text));
        // Never a value from another request: every monitor value shown is the right PID's,
        // which the link checks; here the loop simply must have gone on.
        QVERIFY(count(pidRequest) > before);
    }

    // A message shows on whichever screen is visible whenever its condition holds, also when
    // it is the same text the link gave on the screen before.
    void sameMessageOnTheNextScreen_data() {
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<QList<int>>("first");  // keys from the title to the first screen
        QTest::addColumn<QList<int>>("second"); // keys from there (stopped) to the next
        QTest::addColumn<QString>("seen");
        const QList<int> codes{Qt::Key_F1, Qt::Key_F1, Qt::Key_F4};
        const QList<int> engine{Qt::Key_F1, Qt::Key_F1, Qt::Key_F2};
        QTest::newRow("ECU silent: trouble codes, then the engine monitor")
            << QStringList{"--fault", "silence"} << codes << QList<int>{Qt::Key_F5, Qt::Key_F2}
            << QStringLiteral("ＥＣＵから応答がありません");
        QTest::newRow("start answered short: engine monitor, then trouble codes")
            << QStringList{"--fault", "short-start"} << engine << QList<int>{Qt::Key_F5, Qt::Key_F4}
            << QStringLiteral("アダプターの応答が正しくありません");
    }
    void sameMessageOnTheNextScreen() {
        QFETCH(QStringList, simArgs);
        QFETCH(QList<int>, first);
        QFETCH(QList<int>, second);
        QFETCH(QString, seen);
        QVERIFY(startInstantSim(simArgs));
        startProgramOn(m_ptyPath);
        auto stopWhenSeen = [&] {
            if (!bottom().contains(seen))
                return false;
            press(Qt::Key_F2);
            return true;
        };
        for (int key : first)
            press(key);
        const QString firstScreen = screen()->id();
        QVERIFY(runLoop(stopWhenSeen));
        // The wait it spoke of is over.
        QVERIFY2(!bottom().contains(seen), qPrintable(bottom()));
        for (int key : second)
            press(key);
        QVERIFY(screen()->id() != firstScreen);
        QVERIFY(qobject_cast<LoopScreen*>(screen()));
        QVERIFY(runLoop(stopWhenSeen));
    }
};

QTEST_MAIN(TestFaultMatrix)
#include "test_fault_matrix.moc"
