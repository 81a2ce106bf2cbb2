// SPDX-License-Identifier: GPL-3.0-or-later
// The generic OBD-II screens end to end: korvel-sim's ELM327 on a pseudo-terminal in front of
// the engine and the transmission ECU, on the K-line and on CAN, worked as the operator would,
// and what each screen's list shows of the simulated car.

#include "generic/live_data_screen.h"
#include "generic/obd_codes_screen.h"
#include "generic/obd_list_view.h"
#include "generic/obd_screen.h"
#include "obd/readiness.h"
#include "shell/loop_screen.h"
#include "tests/e2e/sim_program_test.h"

#include <QFileInfo>
#include <QFrame>

namespace {

// One line of a screen's list with the ECU heading and the block it stands under.
struct Shown {
    QString ecu;
    QString block;
    QString label;
    QString value;
    QString unit;
};

QList<Shown> shownBy(ObdScreen* screen) {
    QList<Shown> lines;
    QString ecu;
    QString block;
    for (const ObdListView::Row& row : screen->list()->rows()) {
        switch (row.kind) {
        case ObdListView::Kind::Heading:
            ecu = row.label;
            block.clear();
            break;
        case ObdListView::Kind::Subheading:
            block = row.label;
            break;
        case ObdListView::Kind::Line:
            lines << Shown{ecu, block, row.label, row.value, row.unit};
            break;
        }
    }
    return lines;
}

// A line under the heading that names the ECU `ecu` (any ECU when empty), in the block
// `block` (any when empty), labelled `label`, whose value begins with `value`.
bool shows(const QList<Shown>& lines, const QString& ecu, const QString& block,
           const QString& label, const QString& value) {
    return std::any_of(lines.begin(), lines.end(), [&](const Shown& line) {
        return (ecu.isEmpty() || line.ecu.contains(QLatin1String("ECU ") + ecu)) &&
               (block.isEmpty() || line.block == block) && line.label == label &&
               line.value.startsWith(value);
    });
}

QString dump(const QList<Shown>& lines) {
    QStringList text;
    for (const Shown& line : lines)
        text << QStringLiteral("%1 | %2 | %3 = %4 %5")
                    .arg(line.ecu, line.block, line.label, line.value, line.unit);
    return text.join(QLatin1Char('\n'));
}

// A CSV line's fields, quotes taken off.
QStringList csvFields(const QString& line) {
    QStringList fields{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted && c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == c)
            fields.back() += line[++i];
        else if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char(',') && !quoted)
            fields << QString();
        else
            fields.back() += c;
    }
    return fields;
}

const QString Stored = QStringLiteral("故障コード (記録)");
const QString Pending = QStringLiteral("故障コード (保留)");
const QString Permanent = QStringLiteral("故障コード (永久)");
const QString Vin = QStringLiteral("JTDKB20U987012345");

} // namespace

class TestE2eObd : public SimProgramTest {
    Q_OBJECT
private:
    void startOn(const QString& bus) {
        QVERIFY(startSim(
            {QStringLiteral("--adapter"), QStringLiteral("elm327"), QStringLiteral("--bus"), bus}));
        Program::Setup setup;
        setup.portDevice = m_ptyPath;
        setup.adapter = AdapterChoice::Auto;
        startProgram(setup);
    }
    ObdScreen* obdScreen() { return qobject_cast<ObdScreen*>(screen()); }
    std::int16_t runState() { return qobject_cast<LoopScreen*>(screen())->RunState; }
    QList<Shown> lines() { return shownBy(obdScreen()); }
    // Reads the screen with F1 until `ready` holds of its list, then stops it with F2.
    bool readUntil(const std::function<bool(const QList<Shown>&)>& ready) {
        const bool done = runLoop([&] {
            if (!ready(lines()))
                return false;
            press(Qt::Key_F2);
            return true;
        });
        if (!done)
            qWarning().noquote() << dump(lines());
        return done;
    }
    // Opens the OBD-II menu's screen of `key` from the title screen or the menu.
    void open(int key) {
        if (screen()->id() == QLatin1String("Form1"))
            press(Qt::Key_F2);
        QCOMPARE(screen()->id(), QStringLiteral("FormObd"));
        press(key);
    }
    // Stopped, F5 goes back to the menu.
    void back() {
        QCOMPARE(runState(), std::int16_t(0));
        press(Qt::Key_F5);
        QCOMPARE(screen()->id(), QStringLiteral("FormObd"));
    }

    static void busTable() {
        QTest::addColumn<QString>("bus");
        QTest::addColumn<QString>("engine");       // the engine ECU as the screens name it
        QTest::addColumn<QString>("transmission"); // the transmission ECU
        QTest::newRow("K-line") << "kline"
                                << "13h"
                                << "18h";
        QTest::newRow("CAN") << "can"
                             << "7E8"
                             << "7E9";
    }

private Q_SLOTS:
    void initTestCase() { prepare(); }
    void cleanup() { stopAll(); }

    void screens_data() { busTable(); }
    // F2 on the title screen leads to the menu; each screen, started with F1, shows the car's
    // values under the ECU that gave them, F2 stops it and F5 goes back.
    void screens() {
        QFETCH(QString, bus);
        QFETCH(QString, engine);
        QFETCH(QString, transmission);
        startOn(bus);

        open(Qt::Key_F1);
        QCOMPARE(screen()->id(), QStringLiteral("FormObdVehicle"));
        const QString mil = QStringLiteral("警告灯 (MIL)");
        const QString readiness = QStringLiteral("レディネス (コード消去後)");
        const QString complete = Readiness::stateText(Readiness::State::Complete);
        const QString incomplete = Readiness::stateText(Readiness::State::Incomplete);
        QVERIFY(readUntil([&](const QList<Shown>& l) {
            return shows(l, {}, {}, QStringLiteral("車台番号 (VIN)"), Vin) &&
                   shows(l, transmission, {}, mil, QStringLiteral("点灯"));
        }));
        const QList<Shown> vehicle = lines();
        QVERIFY2(shows(vehicle, engine, {}, mil, QStringLiteral("点灯")),
                 qPrintable(dump(vehicle)));
        QVERIFY(shows(vehicle, engine, readiness, Readiness::nameOf(Readiness::Monitor::Misfire),
                      complete));
        QVERIFY(shows(vehicle, engine, readiness, Readiness::nameOf(Readiness::Monitor::Catalyst),
                      incomplete));
        QVERIFY(shows(vehicle, engine, readiness,
                      Readiness::nameOf(Readiness::Monitor::EvaporativeSystem), incomplete));
        // The calibration ID of each ECU, from service 09.
        QVERIFY(shows(vehicle, engine, {}, QStringLiteral("キャリブレーション ID"),
                      QStringLiteral("34715100")));
        QVERIFY(shows(vehicle, transmission, {}, QStringLiteral("キャリブレーション ID"),
                      QStringLiteral("A6K1C000")));
        back();

        open(Qt::Key_F2);
        QCOMPARE(screen()->id(), QStringLiteral("FormObdLive"));
        // Engine speed and coolant, with their units.
        QVERIFY(readUntil([&](const QList<Shown>& l) {
            return std::any_of(l.begin(), l.end(),
                               [](const Shown& s) {
                                   return s.unit == QLatin1String("rpm") && !s.value.isEmpty() &&
                                          s.value != QStringLiteral("…");
                               }) &&
                   std::any_of(l.begin(), l.end(), [](const Shown& s) {
                       return s.unit == QStringLiteral("°C") && s.value.toDouble() > 0;
                   });
        }));
        back();

        open(Qt::Key_F3);
        QCOMPARE(screen()->id(), QStringLiteral("FormObdFreeze"));
        QVERIFY(readUntil([&](const QList<Shown>& l) {
            return shows(l, engine, {}, QStringLiteral("記録したコード"),
                         QStringLiteral("P0325")) &&
                   std::any_of(l.begin(), l.end(),
                               [](const Shown& s) {
                                   return s.unit == QLatin1String("rpm") && s.value.toDouble() > 0;
                               }) &&
                   std::any_of(l.begin(), l.end(), [](const Shown& s) {
                       return s.unit == QLatin1String("km/h") && s.value.toDouble() > 0;
                   });
        }));
        back();

        open(Qt::Key_F4);
        QCOMPARE(screen()->id(), QStringLiteral("FormObdCodes"));
        const struct {
            const QString& ecu;
            const QString& block;
            const char* code;
        } codes[] = {
            {engine, Stored, "P0325"},       {engine, Stored, "P1335"},
            {engine, Stored, "B2785"},       {engine, Stored, "P0101"},
            {engine, Pending, "P0171"},      {engine, Permanent, "P0325"},
            {transmission, Stored, "P0700"}, {transmission, Pending, "P0715"},
        };
        QVERIFY(readUntil([&](const QList<Shown>& l) {
            return std::all_of(std::begin(codes), std::end(codes), [&](const auto& c) {
                return shows(l, c.ecu, c.block, QLatin1String(c.code), QString());
            });
        }));
        // The transmission keeps no permanent code.
        QVERIFY(shows(lines(), transmission, Permanent, QString(), QStringLiteral("なし")));
        back();
        press(Qt::Key_F5);
        QCOMPARE(screen()->id(), QStringLiteral("Form1"));
    }

    void clearAsksFirst_data() { busTable(); }
    // F3 asks first, naming what else goes; F5 declines and nothing is sent; F3 again clears
    // every ECU with one 04 and the codes read next show what the car holds now.
    void clearAsksFirst() {
        QFETCH(QString, bus);
        QFETCH(QString, engine);
        QFETCH(QString, transmission);
        startOn(bus);
        open(Qt::Key_F4);
        QVERIFY(readUntil([&](const QList<Shown>& l) {
            return shows(l, transmission, Stored, QStringLiteral("P0700"), QString());
        }));
        auto* codes = qobject_cast<ObdCodesScreen*>(screen());
        QVERIFY(codes);
        const QString clearSent = QStringLiteral("TX \"04");

        press(Qt::Key_F3);
        QVERIFY(codes->confirming());
        auto* question = codes->findChild<QFrame*>(QStringLiteral("ClearQuestion"));
        QVERIFY(question && question->isVisible());
        QStringList asked;
        for (const QLabel* label : question->findChildren<QLabel*>())
            asked << label->text();
        for (const char* erased : {"フリーズフレーム", "レディネス", "走行距離"})
            QVERIFY2(asked.join(QLatin1Char(' ')).contains(QString::fromUtf8(erased)),
                     qPrintable(asked.join(QLatin1Char('|'))));
        press(Qt::Key_F5);
        QVERIFY(!codes->confirming());
        QVERIFY(!question->isVisible());
        QCOMPARE(screen()->id(), QStringLiteral("FormObdCodes"));
        QCOMPARE(runState(), std::int16_t(0));
        QVERIFY(!wire().contains(clearSent));

        press(Qt::Key_F3);
        QVERIFY(codes->confirming());
        QString said;
        QVERIFY2(runLoop(
                     [&] {
                         const QString sent = wire();
                         const qsizetype at = sent.indexOf(clearSent);
                         // The codes read again after the clear: the last of the three lists.
                         if (at < 0 || !sent.mid(at).contains(QStringLiteral("TX \"0A")) ||
                             shows(lines(), transmission, Stored, QStringLiteral("P0700"), {}))
                             return false;
                         said = bottom();
                         press(Qt::Key_F2);
                         return true;
                     },
                     Qt::Key_F3),
                 qPrintable(dump(lines())));
        QCOMPARE(wire().count(clearSent), 1);
        // Both ECUs answered the clear.
        QVERIFY2(said.contains(QStringLiteral("消去しました")) && said.contains(engine) &&
                     said.contains(transmission),
                 qPrintable(said));
        const QList<Shown> after = lines();
        for (const char* gone : {"P0700", "P0715", "P0171", "P1335", "B2785", "P0101"})
            QVERIFY2(!shows(after, {}, {}, QLatin1String(gone), {}), qPrintable(dump(after)));
        QVERIFY(shows(after, transmission, Stored, QString(), QStringLiteral("なし")));
        QVERIFY(shows(after, transmission, Pending, QString(), QStringLiteral("なし")));
        // Only the ECU itself erases a permanent code.
        QVERIFY2(shows(after, engine, Permanent, QStringLiteral("P0325"), {}),
                 qPrintable(dump(after)));
    }

    // F3 while the list is read records it: a CSV in the data folder, named on the bottom line,
    // whose header is the time and every value of the list, and one row per pass.
    void liveDataRecording_data() {
        QTest::addColumn<bool>("fromIdle");
        QTest::newRow("F3 while the list is read") << false;
        QTest::newRow("F3 when idle: read and record") << true;
    }
    void liveDataRecording() {
        QFETCH(bool, fromIdle);
        startOn(QStringLiteral("can"));
        open(Qt::Key_F2);
        auto* live = qobject_cast<LiveDataScreen*>(screen());
        QVERIFY(live);
        QString during;
        QVERIFY(runLoop(
            [&] {
                const QList<Shown> l = lines();
                const bool allRead = !l.isEmpty() && std::none_of(l.begin(), l.end(), [](auto& s) {
                    return s.value == QStringLiteral("…");
                });
                if (!live->recording().isRecording()) {
                    if (allRead && !fromIdle)
                        press(Qt::Key_F3);
                    return false;
                }
                // The note of the adapter found may hold the bottom line for its while first.
                if (live->recording().rows() < 3 ||
                    !bottom().contains(QDir::toNativeSeparators(live->recording().path())))
                    return false;
                during = bottom();
                press(Qt::Key_F2);
                return true;
            },
            fromIdle ? Qt::Key_F3 : Qt::Key_F1));
        const QString path = live->recording().path();
        QVERIFY(!live->recording().isRecording());
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(m_dir.path()).absoluteFilePath());
        QVERIFY2(during.contains(QDir::toNativeSeparators(path)), qPrintable(during));
        QVERIFY2(bottom().contains(QDir::toNativeSeparators(path)), qPrintable(bottom()));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList rows =
            QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 1 + live->recording().rows());
        const QStringList header = csvFields(rows.front());
        QCOMPARE(header.front(), QStringLiteral("時間 (s)"));
        // Every value the list showed has its column.
        for (const Shown& line : lines())
            QVERIFY2(std::any_of(header.begin() + 1, header.end(),
                                 [&](const QString& column) {
                                     return column.contains(line.label) &&
                                            (line.unit.isEmpty() || column.contains(line.unit));
                                 }),
                     qPrintable(line.label + QStringLiteral(" / ") + rows.front()));
        double last = -1;
        for (qsizetype i = 1; i < rows.size(); ++i) {
            const QStringList fields = csvFields(rows[i]);
            QCOMPARE(fields.size(), header.size());
            bool number = false;
            const double seconds = fields.front().toDouble(&number);
            QVERIFY(number && seconds >= last);
            last = seconds;
            // Engine speed is in every row.
            const qsizetype rpm =
                std::find_if(header.begin(), header.end(),
                             [](const QString& c) { return c.startsWith(QLatin1String("0C ")); }) -
                header.begin();
            QVERIFY(rpm < header.size());
            QVERIFY2(fields[rpm].toDouble() > 0, qPrintable(rows[i]));
        }
    }

    // The built-in simulated vehicle (port 0) is the 9600-baud adapter's ECU, which answers
    // only the make's own services beside its PIDs: each screen shows what it does answer and
    // says plainly what it does not.
    void ownAdapterSaysWhatIsNotAnswered() {
        Program::Setup setup;
        setup.portNumber = 0;
        startProgram(setup);
        QVERIFY(m_program->simulated());
        const QString notAnswered = QStringLiteral("ＥＣＵが応答しない項目: ");
        const QString refused = QStringLiteral("否定応答 11h");

        open(Qt::Key_F1);
        QVERIFY(readUntil([&](const QList<Shown>& l) {
            return shows(l, QStringLiteral("13h"), {}, QStringLiteral("警告灯 (MIL)"),
                         QStringLiteral("点灯")) &&
                   bottom().contains(QStringLiteral("車両情報 (09)"));
        }));
        QVERIFY2(bottom().startsWith(notAnswered) && bottom().contains(refused),
                 qPrintable(bottom()));
        QVERIFY(shows(lines(), QStringLiteral("13h"), {}, QStringLiteral("記録コード数"),
                      QStringLiteral("4")));
        back();

        open(Qt::Key_F2);
        QVERIFY(readUntil([&](const QList<Shown>& l) {
            return std::any_of(l.begin(), l.end(), [](const Shown& s) {
                return s.unit == QLatin1String("rpm") && s.value.toDouble() > 0;
            });
        }));
        back();

        open(Qt::Key_F3);
        QVERIFY(readUntil([&](const QList<Shown>&) {
            return bottom().contains(QStringLiteral("フリーズフレーム (02)"));
        }));
        QVERIFY2(bottom().startsWith(notAnswered) && bottom().contains(refused),
                 qPrintable(bottom()));
        const QList<Shown> freeze = lines();
        QCOMPARE(freeze.size(), 1);
        QCOMPARE(freeze.front().value, QStringLiteral("ＥＣＵがフリーズフレームに応答しません"));
        back();

        open(Qt::Key_F4);
        QVERIFY(readUntil([&](const QList<Shown>& l) {
            return shows(l, QStringLiteral("13h"), Permanent, QString(),
                         QStringLiteral("読み取れず"));
        }));
        // The code reads are named before the VIN's, which only chooses the texts.
        QVERIFY2(bottom().startsWith(notAnswered) &&
                     !bottom().startsWith(notAnswered + QStringLiteral("車台番号")),
                 qPrintable(bottom()));
        for (const QString& list : {Stored, Pending, Permanent})
            QVERIFY2(shows(lines(), QStringLiteral("13h"), list, QString(),
                           QStringLiteral("読み取れず")),
                     qPrintable(dump(lines())));
        back();
    }
};

QTEST_MAIN(TestE2eObd)
#include "test_e2e_obd.moc"
