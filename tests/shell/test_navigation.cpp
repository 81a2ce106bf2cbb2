// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"
#include "link/ecu_link.h"
#include "link/qt_serial_control.h"
#include "setup/ad_settings.h"
#include "shell/main_window.h"
#include "shell/navigator.h"
#include "shell/screen.h"
#include "tests/support/fake_serial_control.h"

#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Keys = QList<int>;

class TestNavigation : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<Program> m_program;
    MainWindow* m_window = nullptr;
    QString m_portDevice; // empty: a fake port
    int m_portsMade = 0;
    bool m_fakeRefusesToOpen = false;
    FakeSerialControl* m_fake = nullptr;

    Navigator& nav() { return m_window->navigator(); }
    QString current() { return nav().current() ? nav().current()->id() : QString(); }
    void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(m_window, Qt::Key(key), mods);
    }
    void pressAll(const Keys& keys) {
        for (int k : keys)
            press(k);
    }
    void start() {
        Program::Setup setup;
        setup.productLine = QStringLiteral("test");
        setup.makePort = [this](QObject* parent) -> SerialControl* {
            ++m_portsMade;
            if (!m_portDevice.isEmpty()) {
                auto* port = new QtSerialControl(parent);
                port->setPortName(m_portDevice);
                return port;
            }
            m_fake = new FakeSerialControl(parent);
            if (m_fakeRefusesToOpen)
                m_fake->setOpenResult(false, PortOpenError::Busy, QStringLiteral("in use"));
            return m_fake;
        };
        m_program = std::make_unique<Program>(setup);
        m_window = &m_program->window();
        m_program->show();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QDir::setCurrent(m_dir.path());
        LoadSettingsAtStartup();
    }
    void init() {
        m_portDevice.clear();
        m_fakeRefusesToOpen = false;
        m_portsMade = 0;
        m_fake = nullptr;
        start();
        QCOMPARE(current(), QStringLiteral("Form1"));
    }
    void cleanup() {
        m_program.reset();
        m_window = nullptr;
    }

    // Every binding of the navigation table, and the keys that must leave a screen alone.
    void keyLeadsToScreen_data() {
        QTest::addColumn<Keys>("path"); // keys from the title screen to the screen under test
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        const int F1 = Qt::Key_F1, F2 = Qt::Key_F2, F3 = Qt::Key_F3, F4 = Qt::Key_F4,
                  F5 = Qt::Key_F5, Enter = Qt::Key_Return;
        struct Row {
            Keys path;
            const char* from;
            int key;
            const char* to;
        };
        const Row rows[] = {
            {{}, "Form1", F1, "Form10"},
            {{}, "Form1", F3, "Form30"},
            {{}, "Form1", F4, "Form4"},
            {{}, "Form1", F2, "FormObd"},
            {{}, "Form1", Qt::Key_A, "Form1"},
            {{}, "Form1", Enter, "Form1"},
            {{F1}, "Form10", F1, "Form11"},
            {{F1}, "Form10", F2, "Form55"},
            {{F1}, "Form10", F3, "Form58"},
            {{F1}, "Form10", F4, "Form60"},
            {{F1}, "Form10", F5, "Form1"},
            {{F1, F1}, "Form11", F1, "Form15"},
            {{F1, F1}, "Form11", F2, "Form16"},
            {{F1, F1}, "Form11", F4, "Form18"},
            {{F1, F1}, "Form11", F5, "Form10"},
            {{F1, F1}, "Form11", F3, "Form11"},
            {{F1, F2}, "Form55", F1, "Form56"},
            {{F1, F2}, "Form55", F4, "Form57"},
            {{F1, F2}, "Form55", F5, "Form10"},
            {{F1, F2}, "Form55", F2, "Form55"},
            {{F1, F2}, "Form55", F3, "Form55"},
            {{F1, F3}, "Form58", F1, "Form59"},
            {{F1, F3}, "Form58", F4, "Form6"},
            {{F1, F3}, "Form58", F5, "Form10"},
            {{F1, F3}, "Form58", F2, "Form58"},
            {{F1, F3}, "Form58", F3, "Form58"},
            {{F1, F4}, "Form60", F1, "Form61"},
            {{F1, F4}, "Form60", F4, "Form62"},
            {{F1, F4}, "Form60", F5, "Form10"},
            {{F1, F4}, "Form60", F2, "Form60"},
            {{F1, F4}, "Form60", F3, "Form60"},
            {{F1, F1, F1}, "Form15", F5, "Form11"},
            {{F1, F1, F1}, "Form15", F3, "Form30"},
            {{F1, F1, F2}, "Form16", F5, "Form11"},
            {{F1, F1, F4}, "Form18", F5, "Form11"},
            {{F1, F2, F1}, "Form56", F5, "Form55"},
            {{F1, F2, F4}, "Form57", F5, "Form55"},
            {{F1, F3, F1}, "Form59", F5, "Form58"},
            {{F1, F3, F4}, "Form6", F5, "Form58"},
            {{F1, F4, F1}, "Form61", F5, "Form60"},
            {{F1, F4, F4}, "Form62", F5, "Form60"},
            {{F3}, "Form30", Enter, "Form5"},
            {{F3}, "Form30", F5, "Form1"},
            {{F1, F1, F1, F3}, "Form30", Enter, "Form19"},
            {{F1, F1, F1, F3}, "Form30", F5, "Form15"},
            {{F3, Enter}, "Form5", F5, "Form30"},
            {{F1, F1, F1, F3, Enter}, "Form19", F5, "Form19"},
            {{F4}, "Form4", F5, "Form1"},
            {{F2}, "FormObd", F1, "FormObdVehicle"},
            {{F2}, "FormObd", F2, "FormObdLive"},
            {{F2}, "FormObd", F3, "FormObdFreeze"},
            {{F2}, "FormObd", F4, "FormObdCodes"},
            {{F2}, "FormObd", F5, "Form1"},
            {{F2, F1}, "FormObdVehicle", F5, "FormObd"},
            {{F2, F2}, "FormObdLive", F5, "FormObd"},
            {{F2, F3}, "FormObdFreeze", F5, "FormObd"},
            {{F2, F4}, "FormObdCodes", F5, "FormObd"},
        };
        for (const Row& r : rows)
            QTest::addRow("%s key %d -> %s (via %lld keys)", r.from, r.key, r.to,
                          qlonglong(r.path.size()))
                << r.path << QString::fromLatin1(r.from) << r.key << QString::fromLatin1(r.to);
    }
    void keyLeadsToScreen() {
        QFETCH(Keys, path);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        pressAll(path);
        QCOMPARE(current(), from);
        press(key);
        QCOMPARE(current(), to);
        QVERIFY(nav().current()->isVisible());
    }

    void modifiersAreNotLookedAt() {
        press(Qt::Key_F1, Qt::ShiftModifier);
        QCOMPARE(current(), QStringLiteral("Form10"));
        press(Qt::Key_F2, Qt::ControlModifier);
        QCOMPARE(current(), QStringLiteral("Form55"));
    }

    void ecuSelectLoadsAndOpensThePortOnce() {
        pressAll({Qt::Key_F1, Qt::Key_F5, Qt::Key_F1});
        QCOMPARE(current(), QStringLiteral("Form10"));
        QCOMPARE(m_portsMade, 1);
        QVERIFY(m_fake);
        QCOMPARE(m_fake->openCount(), 1);
        QCOMPARE(m_program->link().serialControl(), m_fake);
    }

    void fileBoxCallerTellsWhereTheFileBoxWasEntered() {
        nav().FileBoxCaller = 0;
        press(Qt::Key_F3);
        QCOMPARE(nav().FileBoxCaller, std::int16_t(5));
        press(Qt::Key_F5);
        press(Qt::Key_F3);
        QCOMPARE(nav().FileBoxCaller, std::int16_t(5));
        press(Qt::Key_F5);
        pressAll({Qt::Key_F1, Qt::Key_F1, Qt::Key_F1, Qt::Key_F3});
        QCOMPARE(current(), QStringLiteral("Form30"));
        QCOMPARE(nav().FileBoxCaller, std::int16_t(0));
    }

    void screensKeepTheirStateWhileHiddenAndTheFileBoxReloadsFromTheMonitor() {
        pressAll({Qt::Key_F1, Qt::Key_F1});
        QPointer<Screen> menu = nav().current();
        pressAll({Qt::Key_F5, Qt::Key_F1});
        QCOMPARE(nav().current(), menu.data());
        press(Qt::Key_F5);
        press(Qt::Key_F5);
        press(Qt::Key_F3);
        QPointer<Screen> box = nav().current();
        // Left to the title, the file box is only hidden.
        pressAll({Qt::Key_F5, Qt::Key_F3});
        QCOMPARE(nav().current(), box.data());
        pressAll({Qt::Key_F5, Qt::Key_F1, Qt::Key_F1, Qt::Key_F1, Qt::Key_F3});
        QCOMPARE(nav().current(), box.data());
        // Left to the monitor, it is destroyed and loaded again, hidden.
        press(Qt::Key_F5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(box.isNull());
        QVERIFY(nav().existing(QStringLiteral("Form30")));
    }

    void f5OnTheTitleEndsTheProgram() {
        pressAll({Qt::Key_F1, Qt::Key_F1, Qt::Key_F5, Qt::Key_F5});
        QCOMPARE(current(), QStringLiteral("Form1"));
        QSignalSpy exit(&nav(), &Navigator::exitRequested);
        press(Qt::Key_F5);
        QCOMPARE(exit.count(), 1);
    }

    void aPortThatWillNotOpenIsReportedAndTriedAgain() {
        cleanup();
        m_portDevice = QStringLiteral("/dev/korvel-no-such-port");
        m_portsMade = 0;
        start();
        press(Qt::Key_F1);
        QCOMPARE(current(), QStringLiteral("Form10"));
        QLabel* line = nav().current()->bottomLine();
        QVERIFY2(line->text().contains(m_portDevice), qPrintable(line->text()));
        // The program goes on: menus still open, and the next entry tries again.
        press(Qt::Key_F1);
        QCOMPARE(current(), QStringLiteral("Form11"));
        pressAll({Qt::Key_F5});
        QCOMPARE(current(), QStringLiteral("Form10"));
        QVERIFY(line->text().contains(m_portDevice));
        QCOMPARE(m_portsMade, 1);
    }

    void aRefusedPortIsTriedAtEachEntryUntilItOpens() {
        cleanup();
        m_fakeRefusesToOpen = true;
        start();
        press(Qt::Key_F1);
        QLabel* line = nav().current()->bottomLine();
        QVERIFY2(line->text().contains(m_fake->portName()), qPrintable(line->text()));
        QCOMPARE(m_fake->openCount(), 1);
        pressAll({Qt::Key_F5, Qt::Key_F1});
        QCOMPARE(m_fake->openCount(), 2);
        QVERIFY(line->text().contains(m_fake->portName()));
        m_fake->setOpenResult(true);
        pressAll({Qt::Key_F1, Qt::Key_F5}); // through a menu and back
        QCOMPARE(m_fake->openCount(), 3);
        QVERIFY(m_fake->isOpen());
        QVERIFY2(!line->text().contains(m_fake->portName()), qPrintable(line->text()));
        pressAll({Qt::Key_F1, Qt::Key_F5});
        QCOMPARE(m_fake->openCount(), 3); // an open port is left alone
    }

    // An unplugged adapter is told on whichever screen is visible, with advice that names a
    // key the screen has: the link's F1 where F1 leads on, F5 where F1 does nothing (the file
    // box asked for F1).
    void aLostLineIsToldWithAKeyOfTheScreen_data() {
        QTest::addColumn<Keys>("keys"); // from the title screen, the port opened before
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("key"); // the key the advice names
        QTest::newRow("title") << Keys{} << "Form1"
                               << "Ｆ１";
        QTest::newRow("ECU select") << Keys{Qt::Key_F1} << "Form10"
                                    << "Ｆ１";
        QTest::newRow("ECU menu") << Keys{Qt::Key_F1, Qt::Key_F1} << "Form11"
                                  << "Ｆ１";
        QTest::newRow("monitor, idle") << Keys{Qt::Key_F1, Qt::Key_F1, Qt::Key_F2} << "Form16"
                                       << "Ｆ１";
        QTest::newRow("file box") << Keys{Qt::Key_F3} << "Form30"
                                  << "「 Ｆ ５ 」";
        QTest::newRow("replay") << Keys{Qt::Key_F3, Qt::Key_Return} << "Form5"
                                << "「 Ｆ ５ 」";
        QTest::newRow("setup") << Keys{Qt::Key_F4} << "Form4"
                               << "「 Ｆ ５ 」";
    }
    void aLostLineIsToldWithAKeyOfTheScreen() {
        QFETCH(Keys, keys);
        QFETCH(QString, screen);
        QFETCH(QString, key);
        m_fake->setPortName(QStringLiteral("/dev/ttyUSB0"));
        pressAll({Qt::Key_F1, Qt::Key_F5}); // the ECU select screen opens the port
        QVERIFY(m_fake->isOpen());
        pressAll(keys);
        QCOMPARE(current(), screen);
        m_fake->injectLineLost();
        const QString line = nav().current()->bottomLine()->text();
        QVERIFY2(
            line.startsWith(QStringLiteral("アダプターとの接続が切れました（/dev/ttyUSB0）。")),
            qPrintable(line));
        QVERIFY2(line.contains(key), qPrintable(line));
        QVERIFY2(line.count(QStringLiteral("Ｆ")) == 1, qPrintable(line));
    }
};

QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
