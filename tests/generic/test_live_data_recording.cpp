// SPDX-License-Identifier: GPL-3.0-or-later
#include "generic/live_data_recording.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

PidReading reading(int pid, const QString& name, const QString& text, const QString& unit) {
    PidReading r;
    r.pid = pid;
    r.name = name;
    r.values = {PidValue{name, text, unit, text.toDouble()}};
    return r;
}

} // namespace

// The live data recording keeps every value the screen showed, whenever it first came.
class TestLiveDataRecording : public QObject {
    Q_OBJECT

private slots:
    // A PID that did not answer in the first pass gets its column when it does: the rows
    // before it hold an empty field there, the header names it, and rows go on after it.
    void aLateValueGetsItsColumn() {
        QTemporaryDir dir;
        LiveDataRecording recording;
        QVERIFY(recording.start(dir.path(), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))));
        const PidReading rpm = reading(0x0C, QStringLiteral("Engine speed"), "812", "rpm");
        const PidReading coolant = reading(0x05, QStringLiteral("Coolant temp."), "84", "°C");
        QVERIFY(recording.append(0.0, {rpm}));
        QVERIFY(recording.append(0.5, {rpm}));
        QVERIFY(recording.append(1.0, {rpm, coolant}));
        QVERIFY(recording.append(1.5, {coolant}));
        recording.stop();
        QCOMPARE(recording.rows(), 4);

        QFile file(recording.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        QCOMPARE(lines.size(), 6); // the header, four rows and the last line's end
        QVERIFY(lines[0].endsWith(
            QStringLiteral(",0C Engine speed (rpm),05 Coolant temp. (°C)")));
        QCOMPARE(lines[1], QStringLiteral("0.000,812,"));
        QCOMPARE(lines[2], QStringLiteral("0.500,812,"));
        QCOMPARE(lines[3], QStringLiteral("1.000,812,84"));
        QCOMPARE(lines[4], QStringLiteral("1.500,,84"));
        QCOMPARE(lines[5], QString());
    }
};

QTEST_GUILESS_MAIN(TestLiveDataRecording)
#include "test_live_data_recording.moc"
