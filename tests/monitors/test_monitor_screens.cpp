// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ecu_link.h"
#include "monitors/instruments/cb_digit.h"
#include "monitors/instruments/cb_level.h"
#include "monitors/instruments/cb_meter_x.h"
#include "monitors/monitor_screen.h"
#include "setup/ad_settings.h"
#include "shell/main_window.h"
#include "shell/navigator.h"
#include "shell/screen.h"
#include "tests/support/ecu_frames.h"
#include "tests/support/fake_serial_control.h"
#include "tests/support/loop_driver.h"
#include "tests/support/program_fixture.h"
#include "tests/support/settings_guard.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using Keys = QList<int>;

using namespace EcuFrames;

namespace {

Keys pathTo(const QString& screen) {
    const int F1 = Qt::Key_F1, F2 = Qt::Key_F2, F3 = Qt::Key_F3, F4 = Qt::Key_F4;
    if (screen == "Form16")
        return {F1, F1, F2};
    if (screen == "Form15")
        return {F1, F1, F1};
    if (screen == "Form56")
        return {F1, F2, F1};
    if (screen == "Form59")
        return {F1, F3, F1};
    return {F1, F4, F1}; // Form61
}

} // namespace

class TestMonitorScreens : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<ProgramFixture> m_program;
    MainWindow* m_window = nullptr;
    QPointer<FakeSerialControl> m_fake;

    Navigator& nav() { return m_program->nav(); }
    MonitorScreen* monitor() { return qobject_cast<MonitorScreen*>(nav().current()); }
    template <typename T = QWidget> T* control(const QString& name) {
        return m_program->control<T>(name);
    }
    QString text(const QString& name) { return control<QLabel>(name)->text(); }
    // The label's text in its font is no wider than its box: nothing is cut off.
    static bool showsWhole(const QLabel* label) {
        return QFontMetrics(label->font()).horizontalAdvance(label->text()) <=
               label->contentsRect().width();
    }
    bool lampOn(const QString& name) { return control<QLabel>(name)->property("lampOn").toBool(); }
    void press(int key) { m_program->press(key); }

    void open(const QString& screen) {
        for (int key : pathTo(screen))
            press(key);
        QCOMPARE(nav().current()->id(), screen);
        m_fake->clearWritten();
    }

    // The adapter's own answers and the three bitmaps declaring `supported`.
    void scriptAdapter(const QList<int>& supported) {
        m_fake->answer(EcuLink::startCommand(), EcuLink::startCommand());
        m_fake->answer(EcuLink::endCommand(), EcuLink::endCommand());
        m_fake->answer(EcuLink::analogCommand(),
                       frame(QByteArray::fromHex("4144") + QByteArray::fromHex("00336699")));
        for (int base : {0x00, 0xB0, 0xE0})
            m_fake->answer(EcuLink::requestFrame(base), reply(base, bitmap(base, supported)));
    }

    // F1; once the loop has written `request` `times` times, `action` runs inside the loop's
    // wait and must end the loop. F1 returns when the loop has returned.
    void runLoopAndThen(const QByteArray& request, int times, const std::function<void()>& action) {
        const bool fired = driveLoop(
            *m_fake, request, times, [this] { press(Qt::Key_F1); }, action,
            [this] { press(Qt::Key_F2); });
        QVERIFY2(fired, "the loop never sent the awaited request");
        QCOMPARE(monitor()->RunState, std::int16_t(0));
    }

    // F1, then runs `during` once the loop has written `request` `times` times, then F2.
    void runUntil(const QByteArray& request, int times, const std::function<void()>& during = {}) {
        runLoopAndThen(request, times, [&] {
            if (during)
                during();
            press(Qt::Key_F2);
        });
    }

    // Expectations: "Name=text" for a label's text (shown whole), "Name~value" for a meter
    // needle, bar or readout value, "Name:on" / "Name:off" for a lamp.
    void checkShown(const QStringList& expect) {
        for (const QString& e : expect) {
            if (e.contains('=')) {
                const QStringList p = e.split('=');
                QCOMPARE(text(p[0]), p[1]);
                QVERIFY2(showsWhole(control<QLabel>(p[0])), qPrintable(e));
            } else if (e.contains('~')) {
                const QStringList p = e.split('~');
                QWidget* w = control(p[0]);
                const char* property = qobject_cast<CBMeterX*>(w) ? "NeedleValue" : "Value";
                const float shown = w->property(property).toFloat();
                QVERIFY2(std::abs(shown - p[1].toFloat()) < 1e-3f,
                         qPrintable(QStringLiteral("%1 shows %2").arg(p[0]).arg(shown)));
            } else {
                const QStringList p = e.split(':');
                QVERIFY2(lampOn(p[0]) == (p[1] == "on"), qPrintable(e));
            }
        }
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QDir::setCurrent(m_dir.path());
        LoadSettingsAtStartup();
    }
    void init() {
        m_program = std::make_unique<ProgramFixture>(ProgramFixture::fastTiming());
        m_fake = &m_program->fake();
        m_window = &m_program->window();
    }
    void cleanup() {
        m_program.reset();
        m_window = nullptr;
    }

    // Reply bytes → what the screen shows (expectations as checkShown takes them).
    void rowsDecode_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("pid");
        QTest::addColumn<QByteArray>("values");
        QTest::addColumn<QStringList>("expect");
        auto row = [](const char* name, const char* screen, int pid, const char* hex,
                      QStringList expect) {
            QTest::newRow(name) << QString::fromLatin1(screen) << pid << QByteArray::fromHex(hex)
                                << expect;
        };
        row("coolant lowest", "Form16", 0x05, "00", {"Label3_1=-40", "CBLevel1_1~-40"});
        row("coolant highest", "Form16", 0x05, "FF", {"Label3_1=215", "CBLevel1_1~215"});
        row("engine speed 750 rpm", "Form16", 0x0C, "0BB8", {"CBMeterX1_0~0.75"});
        row("vehicle speed to meter and readout", "Form16", 0x0D, "58",
            {"CBMeterX1_1~88", "CBDigit1_0~88"});
        row("timing lowest", "Form16", 0x0E, "00", {"Label3_11=-64"});
        row("timing zero", "Form16", 0x0E, "80", {"Label3_11=0"});
        row("air flow whole", "Form16", 0x10, "012C", {"Label3_5=3.", "CBLevel1_5~3"});
        row("air flow 327.7", "Form16", 0x10, "7FFF", {"Label3_5=327.7"});
        row("air flow unsigned", "Form16", 0x10, "FFFF", {"Label3_5=655.4"});
        row("throttle full", "Form16", 0x11, "FF", {"Label3_6=100", "CBLevel1_6~100.011"});
        row("check-mode lamps off", "Form16", 0xEC, "C0",
            {"Label10_2:off", "Label10_3:off", "Label10_4:off", "Label10_5:off", "Label10_6:off",
             "Label10_7:off"});
        row("check-mode lamps on", "Form16", 0xEC, "3F",
            {"Label10_2:on", "Label10_5:on", "Label10_6:on", "Label10_7:on"});
        row("actuator lamps of A, B, C", "Form16", 0xEF, "80 01 01",
            {"Label11_0:on", "Label11_1:off", "Label11_15:on", "Label11_23:on", "Label11_22:off"});
        row("fuel pressure", "Form15", 0x0A, "FF", {"Label3_2=765"});
        row("intake air lowest", "Form15", 0x0F, "00", {"Label3_4=-40"});
        row("oxygen sensor 1", "Form15", 0x14, "6480", {"Label3_7=0.50", "Label3_8=0"});
        row("oxygen trim lowest", "Form15", 0x14, "6400", {"Label3_8=-100"});
        row("oxygen sensor 2 group", "Form15", 0x1B, "C8FF", {"Label3_9=1.00", "Label3_10=99"});
        row("injector", "Form15", 0xE4, "64", {"Label3_12=12.8"});
        row("isc steps and duty", "Form15", 0xE5, "96", {"Label3_14=150"});
        row("trc voltages and duties", "Form56", 0xB2, "FFFFFFFFFFFF",
            {"Label3_0=5.00", "Label3_2=5.00", "Label3_3=5.00", "Label3_4=5.00", "Label3_7=255",
             "Label3_8=255"});
        row("trc long status reply", "Form56", 0xB3, "80FFFFFFFFFF",
            {"Label3_9=100", "Label3_10=5.00", "Label3_12=125", "Label3_13=20.0", "Label3_14=2.55",
             "Label6_1:off", "Label6_7:off"});
        row("trc lamps all on", "Form56", 0xB3, "7F10",
            {"Label6_1:on", "Label6_2:on", "Label6_3:on", "Label6_4:on", "Label6_5:on",
             "Label6_6:on", "Label6_7:on", "Label3_9=6"});
        row("ect fluid temperature coarse", "Form59", 0xB4, "78", {"Label3_2=80"});
        row("ect fluid temperature fine", "Form59", 0xB4, "78C0", {"Label3_2=81"});
        row("ect fluid temperature highest", "Form59", 0xB4, "FFFF", {"Label3_2=216"});
        row("ect input shaft beyond the bar", "Form59", 0xF7, "FF",
            {"Label3_4=12750", "CBLevel1_4~12750"});
        row("ect input shaft", "Form59", 0xF7, "F0", {"Label3_4=12000"});
        row("ect load", "Form59", 0x04, "FF", {"Label3_0=100"});
        row("ect speed from FA", "Form59", 0xFA, "3C", {"CBMeterX1_1~60", "CBDigit1_0~60"});
        row("ect shift lamps of A only", "Form59", 0xF9, "40",
            {"Label12_0:off", "Label12_2:off", "Label12_7:off"});
        row("ect shift lamps of B", "Form59", 0xF9, "010F",
            {"Label12_7:on", "Label12_12:on", "Label12_15:on"});
        row("ect lock-up and solenoid lamps on", "Form59", 0xF8, "38",
            {"Label12_18:on", "Label12_19:on", "Label12_20:on"});
        row("ect F8 bits without lamps", "Form59", 0xF8, "C7",
            {"Label12_18:off", "Label12_19:off", "Label12_20:off"});
        row("ect duty lamps on", "Form59", 0xFB, "0F",
            {"Label12_21:on", "Label12_22:on", "Label12_23:on", "Label12_24:on"});
        row("ect FB bits without lamps", "Form59", 0xFB, "F0",
            {"Label12_21:off", "Label12_22:off", "Label12_23:off", "Label12_24:off"});
        row("cruise lamps of F on", "Form61", 0xB9, "0000000000 CF",
            {"Label8_16:on", "Label8_17:on", "Label8_20:on", "Label8_21:on", "Label8_22:on",
             "Label8_23:on"});
        row("cruise acceleration lowest", "Form61", 0xB9, "0000000000 00", {"Label3_4=-2126.4"});
        row("cruise acceleration zero", "Form61", 0xB9, "67D4000000 00", {"Label3_4=0.0"});
        row("cruise acceleration highest", "Form61", 0xB9, "FFFF000000 00", {"Label3_4=3116.4"});
        row("cruise steering centre", "Form61", 0xB9, "0000008000 30",
            {"Label3_8=0", "Label8_16:off", "Label8_17:off", "Label8_20:off", "Label8_23:off"});
        row("cruise steering ends", "Form61", 0xB9, "000000FFFF 00", {"Label3_8=36863"});
        row("cruise steering lowest", "Form61", 0xB9, "0000000000 00", {"Label3_8=-36864"});
        row("cruise yaw lowest", "Form61", 0xBA, "0000", {"Label3_9=-8000"});
        row("cruise yaw highest", "Form61", 0xBA, "FFFF", {"Label3_9=8000"});
        row("cruise lamps of D and E", "Form61", 0xB6, "0A141EFF3F",
            {"Label3_0=10", "Label3_2=20", "Label3_3=30", "Label8_0:on", "Label8_7:on",
             "Label8_10:on", "Label8_15:on"});
        row("cruise lamps of E off", "Form61", 0xB6, "000000FFC0",
            {"Label8_10:off", "Label8_11:off", "Label8_12:off", "Label8_13:off", "Label8_14:off",
             "Label8_15:off", "Label8_0:on"});
    }
    void rowsDecode() {
        QFETCH(QString, screen);
        QFETCH(int, pid);
        QFETCH(QByteArray, values);
        QFETCH(QStringList, expect);
        open(screen);
        scriptAdapter({pid});
        m_fake->answer(EcuLink::requestFrame(pid), reply(pid, values));
        runUntil(EcuLink::requestFrame(pid), 2);
        checkShown(expect);
    }

    // Only the rows whose PIDs the ECU declares go on the wire, in table order.
    void requestsFollowTheSupportBitmaps_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QList<int>>("supported");
        QTest::addColumn<QList<QByteArray>>("pass");
        const QByteArray analog = EcuLink::analogCommand();
        QTest::newRow("engine: coolant only")
            << "Form16" << QList<int>{0x05} << QList<QByteArray>{EcuLink::requestFrame(0x05)};
        QTest::newRow("analog: two oxygen sensors")
            << "Form15" << QList<int>{0x16, 0x14}
            << QList<QByteArray>{EcuLink::requestFrame(0x14), EcuLink::requestFrame(0x16), analog};
        QTest::newRow("analog: no PID") << "Form15" << QList<int>{} << QList<QByteArray>{analog};
        QTest::newRow("ect: no speed row for 0D")
            << "Form59" << QList<int>{0x0D, 0xFE, 0x04}
            << QList<QByteArray>{EcuLink::requestFrame(0x04), EcuLink::requestFrame(0xFE)};
        QTest::newRow("trc: coolant and status")
            << "Form56" << QList<int>{0xB3, 0x05}
            << QList<QByteArray>{EcuLink::requestFrame(0x05), EcuLink::requestFrame(0xB3)};
    }
    void requestsFollowTheSupportBitmaps() {
        QFETCH(QString, screen);
        QFETCH(QList<int>, supported);
        QFETCH(QList<QByteArray>, pass);
        open(screen);
        scriptAdapter(supported);
        for (int pid : supported)
            m_fake->answer(EcuLink::requestFrame(pid), reply(pid, QByteArray(6, '\x10')));
        runUntil(pass.last(), 3);
        QByteArray expected = EcuLink::startCommand() + EcuLink::requestFrame(0x00) +
                              EcuLink::requestFrame(0xB0) + EcuLink::requestFrame(0xE0);
        for (int i = 0; i < 3; ++i)
            for (const QByteArray& request : pass)
                expected += request;
        QCOMPARE(m_fake->writtenBytes().left(expected.size()).toHex(' '), expected.toHex(' '));
    }

    void passWithNothingToSendStillTakesTheStopKey() {
        open("Form16");
        scriptAdapter({});
        QTimer::singleShot(30, this, [this] { press(Qt::Key_F2); });
        press(Qt::Key_F1);
        QCOMPARE(monitor()->RunState, std::int16_t(0));
        QCOMPARE(occurrences(m_fake->writtenBytes(), EcuLink::endCommand()), 1);
    }

    // A car that offers none of a screen's items (every row's PID unsupported) is told so on
    // the bottom line, in both languages' words; one item offered is enough to say nothing.
    void bottomLineSaysWhenNothingIsOffered_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QList<int>>("supported");
        QTest::addColumn<bool>("said");
        QTest::newRow("engine, nothing") << "Form16" << QList<int>{} << true;
        QTest::newRow("engine, coolant") << "Form16" << QList<int>{0x05} << false;
        QTest::newRow("analog panel, no PID") << "Form15" << QList<int>{} << true;
        QTest::newRow("trc, only a PID it has no row for") << "Form56" << QList<int>{0x1C} << true;
        QTest::newRow("trc, its status") << "Form56" << QList<int>{0xB3} << false;
        QTest::newRow("cruise, nothing") << "Form61" << QList<int>{} << true;
    }
    void bottomLineSaysWhenNothingIsOffered() {
        QFETCH(QString, screen);
        QFETCH(QList<int>, supported);
        QFETCH(bool, said);
        open(screen);
        scriptAdapter(supported);
        for (int pid : supported)
            m_fake->answer(EcuLink::requestFrame(pid), reply(pid, QByteArray(6, '\x10')));
        const QString none =
            MonitorScreen::tr("この車のＥＣＵはこの画面の項目に対応していません"
                              "（対応ＰＩＤなし）。「 Ｆ ２ 」キーで停止してください");
        const QLabel* bottom = nav().current()->bottomLine();
        // Asked while the loop runs, after the bitmaps' answers: at the first pass's request,
        // or, with nothing to send, once the line has changed.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            const bool passed = said ? bottom->text().contains(none)
                                     : occurrences(m_fake->writtenBytes(),
                                                   EcuLink::requestFrame(supported.last())) >= 2;
            if (passed && monitor()->RunState == 1) {
                poll.stop();
                QCOMPARE(bottom->text().contains(none), said);
                press(Qt::Key_F2);
            }
        });
        poll.start(2);
        QTimer::singleShot(20000, this, [&] {
            if (monitor()->RunState == 1)
                press(Qt::Key_F2);
        });
        press(Qt::Key_F1);
        QVERIFY2(!poll.isActive(), qPrintable(bottom->text()));
    }

    // A reply that cannot carry a display's bytes leaves that display as the reply before it
    // left it: first `first` (three times), then `second`.
    void laterReplyKeepsWhatItCannotWrite_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("pid");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QStringList>("expect");
        QTest::newRow("ect shift lamps of B through a three-byte reply")
            << "Form59" << 0xF9 << QByteArray::fromHex("000F") << QByteArray::fromHex("01")
            << QStringList{"Label12_12:on", "Label12_13:on", "Label12_14:on",
                           "Label12_15:on", "Label12_7:on",  "Label12_6:off"};
        QTest::newRow("ect fluid temperature through a five-byte reply")
            << "Form59" << 0xB4 << QByteArray::fromHex("78") << QByteArray::fromHex("FFFFFF")
            << QStringList{"Label3_2=80"};
        QTest::newRow("ect fluid temperature through a reply with no value")
            << "Form59" << 0xB4 << QByteArray::fromHex("78C0") << QByteArray()
            << QStringList{"Label3_2=81"};
    }
    void laterReplyKeepsWhatItCannotWrite() {
        QFETCH(QString, screen);
        QFETCH(int, pid);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(QStringList, expect);
        open(screen);
        scriptAdapter({pid});
        m_fake->answer(EcuLink::requestFrame(pid), reply(pid, first), 3);
        m_fake->answer(EcuLink::requestFrame(pid), reply(pid, second));
        runUntil(EcuLink::requestFrame(pid), 7);
        checkShown(expect);
    }

    // Each oxygen-sensor group writes one pair of displays; the last supported PID of the
    // group is what a finished pass leaves on them.
    void lastSupportedOxygenSensorStays_data() {
        QTest::addColumn<QList<int>>("supported");
        QTest::addColumn<QStringList>("expect");
        QTest::newRow("sensor 1 from 14 and 16")
            << QList<int>{0x14, 0x16} << QStringList{"Label3_7=1.00", "Label3_8=99"};
        QTest::newRow("sensor 2 from 18 and 1B")
            << QList<int>{0x18, 0x1B} << QStringList{"Label3_9=1.00", "Label3_10=99"};
        QTest::newRow("one of each group")
            << QList<int>{0x15, 0x1A, 0x17}
            << QStringList{"Label3_7=1.00", "Label3_8=99", "Label3_9=1.00", "Label3_10=99"};
    }
    void lastSupportedOxygenSensorStays() {
        QFETCH(QList<int>, supported);
        QFETCH(QStringList, expect);
        open("Form15");
        scriptAdapter(supported);
        // Every PID but the last of its group answers 0.10 V, -100 %.
        for (int pid : supported) {
            const bool lastOfGroup = std::none_of(supported.begin(), supported.end(), [&](int o) {
                return o > pid && (o < 0x18) == (pid < 0x18);
            });
            m_fake->answer(EcuLink::requestFrame(pid),
                           reply(pid, QByteArray::fromHex(lastOfGroup ? "C8FF" : "1400")));
        }
        // The analog read closes each pass: what the displays show when it goes out is what
        // the pass left on them.
        QHash<QString, QString> atPassEnd;
        connect(m_fake, &FakeSerialControl::wrote, this, [&] {
            if (m_fake->writtenBytes().endsWith(EcuLink::analogCommand()))
                for (const QString& e : expect)
                    atPassEnd[e.section('=', 0, 0)] = text(e.section('=', 0, 0));
        });
        runUntil(EcuLink::analogCommand(), 2);
        for (const QString& e : expect)
            QCOMPARE(atPassEnd.value(e.section('=', 0, 0)), e.section('=', 1));
    }

    // While the loop runs or its stop sequence is under way, F3 and F5 do nothing (F3 would
    // unload the screen under the running loop) and a second F2 does nothing either.
    void engineAnalogKeysWhileBusy_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("state");
        QTest::newRow("F3 running") << int(Qt::Key_F3) << 1;
        QTest::newRow("F5 running") << int(Qt::Key_F5) << 1;
        QTest::newRow("F1 running") << int(Qt::Key_F1) << 1;
        QTest::newRow("F3 stopping") << int(Qt::Key_F3) << 2;
        QTest::newRow("F5 stopping") << int(Qt::Key_F5) << 2;
        QTest::newRow("F2 stopping") << int(Qt::Key_F2) << 2;
        QTest::newRow("F1 stopping") << int(Qt::Key_F1) << 2;
    }
    void engineAnalogKeysWhileBusy() {
        QFETCH(int, key);
        QFETCH(int, state);
        open("Form15");
        QPointer<MonitorScreen> screen = monitor();
        nav().FileBoxCaller = 5;
        scriptAdapter({0x05});
        m_fake->answer(EcuLink::requestFrame(0x05), reply(0x05, QByteArray::fromHex("50")));
        std::int16_t pressedIn = -1;
        QTimer poll;
        poll.setInterval(1);
        connect(&poll, &QTimer::timeout, this, [&] {
            if (!screen || screen->RunState != state || pressedIn != -1)
                return;
            pressedIn = screen->RunState;
            press(key);
        });
        runLoopAndThen(EcuLink::analogCommand(), 2, [&] {
            if (state == 1) {
                // Here the loop is waiting inside the link: the key lands while it runs.
                pressedIn = screen->RunState;
                press(key);
            } else {
                poll.start(); // the key lands while the stop sequence waits
            }
            if (screen)
                press(Qt::Key_F2);
        });
        poll.stop();
        QCOMPARE(pressedIn, std::int16_t(state));
        QVERIFY2(screen, "the screen was unloaded under its loop");
        QCOMPARE(nav().current(), static_cast<Screen*>(screen.data()));
        QCOMPARE(nav().FileBoxCaller, std::int16_t(5));
        QCOMPARE(screen->RunState, std::int16_t(0));
        const QByteArray wire = m_fake->writtenBytes();
        QCOMPARE(occurrences(wire, EcuLink::endCommand()), 1);
        QCOMPARE(occurrences(wire, EcuLink::requestFrame(0x00)), 1); // one loop only
        QVERIFY(wire.endsWith(EcuLink::endCommand()));
    }

    void lampsThatNeedALongerReplyKeepTheirState() {
        open("Form16");
        scriptAdapter({0xE8});
        // Cell 8 holds the checksum of a two-value reply (B3h, bit 0 set): not byte C.
        m_fake->answer(EcuLink::requestFrame(0xE8), reply(0xE8, QByteArray::fromHex("0300")), 3);
        runUntil(EcuLink::requestFrame(0xE8), 2, [this] {
            QVERIFY(!lampOn("Label9_23"));
            QVERIFY(lampOn("Label9_6"));
        });
        m_fake->answer(EcuLink::requestFrame(0xE8), reply(0xE8, QByteArray::fromHex("030001")));
        runUntil(EcuLink::requestFrame(0xE8), 7);
        QVERIFY(lampOn("Label9_23"));
    }

    void rowsReadFixedCellsOfAShortReply() {
        // B2 answers short: its C, D, E, F cells still hold B3's longer reply before it.
        open("Form56");
        scriptAdapter({0xB2, 0xB3});
        m_fake->answer(EcuLink::requestFrame(0xB2), reply(0xB2, QByteArray::fromHex("3264")));
        m_fake->answer(EcuLink::requestFrame(0xB3),
                       reply(0xB3, QByteArray::fromHex("00000032C80A")));
        runUntil(EcuLink::requestFrame(0xB2), 3);
        QCOMPARE(text("Label3_0"), QStringLiteral("0.98")); // 50 counts
        QCOMPARE(text("Label3_4"), QStringLiteral("0.98")); // B3's D, 50 counts
        QCOMPARE(text("Label3_7"), QStringLiteral("200"));  // B3's E
        QCOMPARE(text("Label3_8"), QStringLiteral("10"));   // B3's F
    }

    void shortReplyLeavesTheLongRowValuesAlone() {
        open("Form56");
        scriptAdapter({0xB3});
        m_fake->answer(EcuLink::requestFrame(0xB3),
                       reply(0xB3, QByteArray::fromHex("00FFFFFFFFFF")), 2);
        m_fake->answer(EcuLink::requestFrame(0xB3), reply(0xB3, QByteArray::fromHex("7F80")));
        runUntil(EcuLink::requestFrame(0xB3), 4);
        QCOMPARE(text("Label3_9"), QStringLiteral("50"));
        QVERIFY(lampOn("Label6_1"));
        for (const char* kept :
             {"Label3_10=5.00", "Label3_12=125", "Label3_13=20.0", "Label3_14=2.55"}) {
            const QStringList p = QString::fromLatin1(kept).split('=');
            QCOMPARE(text(p[0]), p[1]);
        }
    }

    void neutralBeforeTheFirstReply() {
        open("Form61");
        QCOMPARE(text("Label3_1"), QString());
        QVERIFY(std::isnan(control<CBLevel>("CBLevel1_1")->value()));
        QVERIFY(std::isnan(control<CBMeterX>("CBMeterX1_0")->needleValue()));
        QCOMPARE(control<CBDigit>("CBDigit1_0")->text(), QString());
        QVERIFY(!lampOn("Label8_0"));
        QCOMPARE(control<QLabel>("Label8_0")->palette().color(QPalette::Window), QColor(64, 0, 0));
    }

    void keysByRunState() {
        open("Form16");
        press(Qt::Key_F2); // idle: nothing
        QCOMPARE(m_fake->writtenBytes(), QByteArray());
        scriptAdapter({0x05});
        m_fake->answer(EcuLink::requestFrame(0x05), reply(0x05, QByteArray::fromHex("50")), 1);
        // The second request of 05 stays unanswered: F2 comes while the loop waits for it.
        runUntil(EcuLink::requestFrame(0x05), 2, [this] {
            QVERIFY(control("Image14_1")->isVisible());
            QVERIFY(!control("Image14_0")->isVisible());
            press(Qt::Key_F1); // running: no second loop
            press(Qt::Key_F5); // running: stays
            QCOMPARE(nav().current()->id(), QStringLiteral("Form16"));
        });
        const QByteArray wire = m_fake->writtenBytes();
        QCOMPARE(occurrences(wire, EcuLink::startCommand()), 2); // the loop's and the stop's
        QCOMPARE(occurrences(wire, EcuLink::endCommand()), 1);
        QVERIFY(wire.endsWith(EcuLink::endCommand()));
        QVERIFY(control("Image14_0")->isVisible());
        QVERIFY(!control("Image14_1")->isVisible());
        QCOMPARE(text("Label3_1"), QStringLiteral("40"));
        // The abandoned reply, arriving late, is not shown.
        m_fake->queueReply(reply(0x05, QByteArray::fromHex("FF")));
        QTest::qWait(20);
        QCOMPARE(text("Label3_1"), QStringLiteral("40"));
        press(Qt::Key_F5);
        QCOMPARE(nav().current()->id(), QStringLiteral("Form11"));
    }

    void lostLineEndsTheLoopAndTheNextStartReopens() {
        open("Form16");
        scriptAdapter({0x05});
        m_fake->answer(EcuLink::requestFrame(0x05), reply(0x05, QByteArray::fromHex("50")), 1);
        runLoopAndThen(EcuLink::requestFrame(0x05), 2, [this] { m_fake->injectLineLost(); });
        QVERIFY(control("Image14_0")->isVisible());
        QVERIFY2(nav().current()->bottomLine()->text().contains(m_fake->portName()),
                 qPrintable(nav().current()->bottomLine()->text()));
        const int opens = m_fake->openCount();
        runUntil(EcuLink::requestFrame(0x05), 3);
        QCOMPARE(m_fake->openCount(), opens + 1);
    }

    void closingTheWindowEndsARunningLoop() {
        open("Form16");
        scriptAdapter({0x05});
        m_fake->answer(EcuLink::requestFrame(0x05), reply(0x05, QByteArray::fromHex("50")), 1);
        runLoopAndThen(EcuLink::requestFrame(0x05), 2, [this] { m_window->close(); });
        QCOMPARE(monitor()->RunState, std::int16_t(0));
        QVERIFY(!m_program->link().isWaiting());
    }

    void analogPanelShowsCalibratedChannels() {
        const SettingsGuard keep;
        AdSettings = AdSettingsFile::defaults();
        AdSettings.Channel[0] = {1.0f, 10.0f, 4.0f, 20.0f}; // count 0x00 → 6.7
        ApplyCalibration();
        open("Form15");
        scriptAdapter({});
        runUntil(EcuLink::analogCommand(), 2);
        QCOMPARE(text("Label4_1"), QStringLiteral("6.7"));
        QCOMPARE(text("Label4_2"), QStringLiteral("1.00")); // 51 counts = 1 V
        QCOMPARE(text("Label4_3"), QStringLiteral("2.00"));
        QCOMPARE(text("Label4_4"), QStringLiteral("3.00"));
    }

    // A calibrated value wider than its read-out is narrowed, never cut, in the panel's plain
    // 13.5 pt face. The adapter answers counts 0, 51, 102 and 153 (0, 1, 2 and 3 V).
    void analogValueShowsWhole_data() {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QList<float>>("calibration"); // low V, low value, high V, high value
        QTest::addColumn<QString>("shown");
        QTest::newRow("boost below zero") << 2 << QList<float>{0, -100, 5, 0} << "-80.00";
        QTest::newRow("fuel pressure of three digits")
            << 3 << QList<float>{0, 0, 1, 100} << "200.00";
        QTest::newRow("air-fuel ratio of four characters and a sign")
            << 1 << QList<float>{0, -100, 5, 0} << "-100.0";
        QTest::newRow("volts") << 4 << QList<float>{0, 0, 5, 5} << "3.00";
    }
    void analogValueShowsWhole() {
        QFETCH(int, channel);
        QFETCH(QList<float>, calibration);
        QFETCH(QString, shown);
        const SettingsGuard keep;
        AdSettings = AdSettingsFile::defaults();
        AdSettings.Channel[channel - 1] = {calibration[0], calibration[1], calibration[2],
                                           calibration[3]};
        ApplyCalibration();
        open("Form15");
        scriptAdapter({});
        runUntil(EcuLink::analogCommand(), 2);
        const QString name = QStringLiteral("Label4_%1").arg(channel);
        QCOMPARE(text(name), shown);
        QVERIFY(showsWhole(control<QLabel>(name)));
        const QFont font = control<QLabel>(name)->font();
        QCOMPARE(font.pixelSize(), 18); // 13.5 pt at 96 dpi
        QVERIFY(!font.bold());
    }

    void loggingKeyUnloadsTheScreenAndItComesBackFresh() {
        open("Form15");
        scriptAdapter({0x05});
        m_fake->answer(EcuLink::requestFrame(0x05), reply(0x05, QByteArray::fromHex("50")));
        runUntil(EcuLink::requestFrame(0x05), 2);
        QCOMPARE(text("Label3_1"), QStringLiteral("40"));
        press(Qt::Key_F3);
        QCOMPARE(nav().current()->id(), QStringLiteral("Form30"));
        QCOMPARE(nav().FileBoxCaller, std::int16_t(0));
        press(Qt::Key_F5);
        QCOMPARE(nav().current()->id(), QStringLiteral("Form15"));
        QCOMPARE(text("Label3_1"), QString());
        QCOMPARE(monitor()->RunState, std::int16_t(0));
    }
};

QTEST_MAIN(TestMonitorScreens)
#include "test_monitor_screens.moc"
