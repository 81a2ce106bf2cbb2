// SPDX-License-Identifier: GPL-3.0-or-later
// The adapter of a run: --port, else the one kept with --remember, else the settings' port
// number; --forget lets the number rule again. Several starts in a row on one data folder,
// as a mechanic makes them.
#include "app/adapter_at_start.h"
#include "setup/preferences.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One start: its options as written on the command line, and what it must use.
struct Start {
    QStringList options;
    QString device; // empty: the settings' port number
    AdapterChoice adapter;
    bool remembered;
};

AdapterAtStart::Options parse(const QStringList& words) {
    AdapterAtStart::Options options;
    for (int i = 0; i < words.size(); ++i) {
        if (words[i] == QLatin1String("--port"))
            options.port = words[++i];
        else if (words[i] == QLatin1String("--adapter"))
            options.adapter = AdapterAtStart::fromName(words[++i]);
        else if (words[i] == QLatin1String("--remember"))
            options.remember = true;
        else if (words[i] == QLatin1String("--forget"))
            options.forget = true;
    }
    return options;
}

} // namespace

Q_DECLARE_METATYPE(QList<Start>)

class TestAdapterAtStart : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsInARow_data() {
        QTest::addColumn<QList<Start>>("starts");
        const QString wifi = QStringLiteral("tcp://192.168.0.10:35000");
        const QString usb = QStringLiteral("/dev/ttyUSB0");
        const QString bt = QStringLiteral("/dev/rfcomm0");
        using A = AdapterChoice;
        QTest::newRow("nothing kept") << QList<Start>{
            {{}, {}, A::Auto, false},
            {{"--port", usb}, usb, A::Auto, false},
            {{}, {}, A::Auto, false}, // a --port without --remember is for its run only
        };
        QTest::newRow("kept, used, overridden, forgotten") << QList<Start>{
            {{"--port", wifi, "--remember"}, wifi, A::Auto, true},
            {{}, wifi, A::Auto, true},
            {{"--port", usb}, usb, A::Auto, false},
            {{}, wifi, A::Auto, true}, // the override was for its run only
            {{"--forget"}, {}, A::Auto, false},
            {{}, {}, A::Auto, false},
        };
        QTest::newRow("the kind kept with the device") << QList<Start>{
            {{"--port", bt, "--adapter", "elm327", "--remember"}, bt, A::Elm327, true},
            {{}, bt, A::Elm327, true},
            {{"--adapter", "auto"}, bt, A::Auto, true}, // named this time: this run's kind
            {{}, bt, A::Elm327, true},
            // Another device kept without a kind: the old kind belonged to the old device.
            {{"--port", usb, "--remember"}, usb, A::Auto, true},
            {{}, usb, A::Auto, true},
        };
        QTest::newRow("forget with a device for this run") << QList<Start>{
            {{"--port", wifi, "--remember"}, wifi, A::Auto, true},
            {{"--forget", "--port", usb}, usb, A::Auto, false},
            {{}, {}, A::Auto, false},
        };
    }
    void startsInARow() {
        QFETCH(QList<Start>, starts);
        QTemporaryDir folder;
        int n = 0;
        for (const Start& start : starts) {
            ++n;
            const AdapterAtStart::Choice choice =
                AdapterAtStart::choose(parse(start.options), folder.path());
            const QByteArray where =
                QByteArray::number(n) + ": " + start.options.join(' ').toUtf8();
            QVERIFY2(choice.refusal.isEmpty() && choice.warning.isEmpty(), where);
            QVERIFY2(choice.device == start.device, where + " -> " + choice.device.toUtf8());
            QVERIFY2(choice.adapter == start.adapter, where);
            QVERIFY2(choice.remembered == start.remembered, where);
        }
    }

    // Options that cannot mean anything start nothing, and change nothing kept.
    void refusals_data() {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("remember without a device") << QStringList{"--remember"};
        QTest::newRow("remember a blank device") << QStringList{"--port", " ", "--remember"};
        QTest::newRow("remember and forget")
            << QStringList{"--port", "/dev/ttyUSB1", "--remember", "--forget"};
    }
    void refusals() {
        QFETCH(QStringList, options);
        QTemporaryDir folder;
        QVERIFY(Preferences(folder.path()).setPort("/dev/ttyUSB0", "kline"));
        QVERIFY(!AdapterAtStart::choose(parse(options), folder.path()).refusal.isEmpty());
        QCOMPARE(Preferences(folder.path()).port(), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(Preferences(folder.path()).adapter(), QStringLiteral("kline"));
    }

    // A file written by hand: a kind the program does not know is no kind, the language and
    // other keys stay, and a folder where nothing can be written is said, not hidden.
    void theFileAsFound() {
        QTemporaryDir folder;
        QFile ini(Preferences(folder.path()).path());
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[General]\nlanguage=en\nport= /dev/rfcomm0 \nadapter=bluetooth\n");
        ini.close();
        const AdapterAtStart::Choice choice = AdapterAtStart::choose({}, folder.path());
        QCOMPARE(choice.device, QStringLiteral("/dev/rfcomm0"));
        QCOMPARE(choice.adapter, AdapterChoice::Auto);
        QVERIFY(AdapterAtStart::choose(parse({"--forget"}), folder.path()).warning.isEmpty());
        QCOMPARE(Preferences(folder.path()).port(), QString());
        QCOMPARE(Preferences(folder.path()).language(), QStringLiteral("en"));

        QFile plain(folder.filePath("plain-file"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const AdapterAtStart::Choice unwritable = AdapterAtStart::choose(
            parse({"--port", "/dev/ttyUSB0", "--remember"}), folder.filePath("plain-file"));
        QCOMPARE(unwritable.device, QStringLiteral("/dev/ttyUSB0"));
        QVERIFY(!unwritable.remembered);
        QVERIFY(!unwritable.warning.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAdapterAtStart)
#include "test_adapter_at_start.moc"
