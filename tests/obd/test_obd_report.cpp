// SPDX-License-Identifier: GPL-3.0-or-later
#include "obd/obd_report.h"
#include "obd/report_html_writer.h"
#include "obd/report_text_writer.h"
#include "tests/support/japanese_text.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace {

using Messages = QList<QByteArray>;

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

QByteArray padded(const QByteArray& text, int size) {
    return text + QByteArray(size - text.size(), '\0');
}

QByteArray infoAnswer(int infoType, int count, const QByteArray& data) {
    return QByteArray("\x49", 1) + char(infoType) + char(count) + data;
}

// A car with an engine ECU that has the lamp on, three stored codes and a permanent one, and a
// transmission ECU with its own code, which does not answer for pending codes; built from the
// answers as the ECUs send them.
ObdReport twoEcuCar(const ReportCode::MakeTexts& makeTexts, const QByteArray& calibrationId) {
    EcuReport engine;
    engine.id = QStringLiteral("7E8");
    for (const char* answer :
         {"410183076504", "411C0B", "41310078", "414E012C", "413005", "4121000A", "414D0014"})
        engine.takeAnswer(hex(answer));
    engine.takeVehicleInformation(
        {infoAnswer(0x02, 1, "JTDKB20U093123456"), infoAnswer(0x04, 1, padded(calibrationId, 16)),
         infoAnswer(0x06, 1, hex("1A2B3C4D")),
         infoAnswer(0x0A, 1, padded("ECM", 4) + '-' + padded("EngineControl", 15))});
    engine.takeCodes({hex("4303030104201335")}, TroubleCode::StoredAnswer, makeTexts);
    engine.takeCodes({hex("4700")}, TroubleCode::PendingAnswer, makeTexts);
    engine.takeCodes({hex("4A010301")}, TroubleCode::PermanentAnswer, makeTexts);

    EcuReport transmission;
    transmission.id = QStringLiteral("7E9");
    transmission.takeVehicleInformation(
        {infoAnswer(0x0A, 1, padded("TCM", 4) + '-' + padded("TransmissionCtl", 15))});
    transmission.takeCodes({hex("43010715")}, TroubleCode::StoredAnswer, makeTexts);
    transmission.takeCodes({hex("7F0712")}, TroubleCode::PendingAnswer, makeTexts);
    transmission.takeCodes({hex("4A00")}, TroubleCode::PermanentAnswer, makeTexts);

    ObdReport report;
    report.time = QDateTime(QDate(2024, 5, 1), QTime(10, 30));
    report.programVersion = QStringLiteral("0.1.0");
    report.adapter = QStringLiteral("ELM327 v1.5 /dev/pts/3");
    report.ecus = {engine, transmission};
    return report;
}

ReportCode::MakeTexts toyotaTexts(const QString& p1335) {
    return [p1335](TroubleCode::Code code) { return code == 0x1335 ? p1335 : QString(); };
}

// Each of `parts` in `text`, in this order.
bool inOrder(const QString& text, const QStringList& parts, QString* missing) {
    qsizetype from = 0;
    for (const QString& part : parts) {
        const qsizetype at = text.indexOf(part, from);
        if (at < 0) {
            *missing = part;
            return false;
        }
        from = at + part.size();
    }
    return true;
}

} // namespace

class TestObdReport : public QObject {
    Q_OBJECT
private:
    QTranslator m_english;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_english.load(QStringLiteral(":/i18n/korvel_en.qm"))); }

    void valuesTakenFromAnswers() {
        EcuReport ecu;
        QVERIFY(ecu.takeAnswer(hex("41310078")));
        QCOMPARE(ecu.distanceSinceClear, std::optional<int>(120));
        QVERIFY(ecu.takeAnswer(hex("414E012C")));
        QCOMPARE(ecu.minutesSinceClear, std::optional<int>(300));
        QVERIFY(ecu.takeAnswer(hex("411C0B")));
        QCOMPARE(ecu.obdStandard, std::optional<int>(11));
        QVERIFY(!ecu.takeAnswer(hex("410C1AF8"))); // not a report value
        QVERIFY(!ecu.takeAnswer(hex("4131")));     // too short
        QVERIFY(!ecu.takeAnswer(hex("7F0112")));
        QVERIFY(!ecu.warmUpsSinceClear);
        QVERIFY(!ecu.stored);
        ecu.takeCodes({hex("7F0312")}, TroubleCode::StoredAnswer);
        QVERIFY(!ecu.stored); // refused: not read, which is not "no codes"
        ecu.takeCodes({hex("4300")}, TroubleCode::StoredAnswer);
        QVERIFY(ecu.stored && ecu.stored->isEmpty());
    }

    void plainTextInJapanese() {
        const QString text = ReportTextWriter::write(
            twoEcuCar(toyotaTexts(QStringLiteral("ｸﾗﾝｸ角ｾﾝｻｰ系統(瞬断)")), "JMB*36761500"));
        QString missing;
        QVERIFY2(inOrder(text,
                         {"OBD-II 診断レポート",
                          "日時: 2024-05-01 10:30",
                          "プログラム: KORVEL 0.1.0",
                          "アダプター: ELM327 v1.5 /dev/pts/3",
                          "車台番号 (VIN): JTDKB20U093123456",
                          "[ECU 7E8 (ECM-EngineControl)]",
                          "警告灯 (MIL): 点灯",
                          "記録コード数: 3",
                          "点火方式: 火花点火",
                          "コード消去後の走行距離: 120 km",
                          "コード消去後の運転時間: 300 分",
                          "コード消去後の暖機回数: 5",
                          "MIL 点灯後の走行距離: 10 km",
                          "MIL 点灯後の運転時間: 20 分",
                          "適合 OBD 規格: JOBD・OBD-II",
                          "キャリブレーション ID: JMB*36761500",
                          "CVN: 1A2B3C4D",
                          "レディネス (コード消去後):",
                          "  失火: 完了",
                          "  触媒: 完了",
                          "  加熱触媒: 非対応",
                          "  エバポシステム: 未完了",
                          "故障コード (記録):",
                          "  P0301: 1番気筒 失火検出",
                          "  P0420: 触媒システム効率 しきい値以下 (バンク1)",
                          "  P1335: メーカー固有: ｸﾗﾝｸ角ｾﾝｻｰ系統(瞬断)",
                          "故障コード (保留):",
                          "  なし",
                          "故障コード (永久):",
                          "  P0301: 1番気筒 失火検出",
                          "[ECU 7E9 (TCM-TransmissionCtl)]",
                          "故障コード (記録):",
                          "  P0715: 入力/タービン回転センサー A 回路",
                          "故障コード (保留):",
                          "  読み取れず",
                          "故障コード (永久):",
                          "  なし"},
                         &missing),
                 qPrintable(missing + QStringLiteral("\n---\n") + text));
        // The VIN is said once, not again under the ECU that gave it.
        QCOMPARE(text.count(QStringLiteral("JTDKB20U093123456")), 1);
    }

    void plainTextInEnglish() {
        QCoreApplication::installTranslator(&m_english);
        const QString text = ReportTextWriter::write(
            twoEcuCar(toyotaTexts(QStringLiteral("Crank angle sensor (momentary)")), "CAL1"));
        QCoreApplication::removeTranslator(&m_english);
        QString missing;
        QVERIFY2(
            inOrder(text,
                    {"OBD-II diagnostic report", "Check engine lamp: ON", "Stored codes: 3",
                     "Ignition: Spark ignition", "Distance since codes cleared: 120 km",
                     "Time since codes cleared: 300 min", "Evaporative system: Incomplete",
                     "Stored trouble codes:", "P0301: Cylinder 1 misfire detected",
                     "P1335: Manufacturer-specific: Crank angle sensor (momentary)",
                     "Pending trouble codes:", "None"},
                    &missing),
            qPrintable(missing + QStringLiteral("\n---\n") + text));
        QVERIFY2(!holdsJapanese(text), qPrintable(text));
    }

    void noEcuAnswered() {
        ObdReport report;
        report.programVersion = QStringLiteral("0.1.0");
        const QString text = ReportTextWriter::write(report);
        QVERIFY(text.contains(QStringLiteral("応答した ECU はありません")));
        QVERIFY(text.contains(QStringLiteral("車台番号 (VIN): 不明")));
        QVERIFY(
            ReportHtmlWriter::write(report).contains(QStringLiteral("応答した ECU はありません")));
    }

    // A report of the built-in simulated vehicle says so in its title, in text and on the page.
    void simulationIsMarked() {
        ObdReport report;
        report.simulated = true;
        QVERIFY(ReportTextWriter::write(report).startsWith(
            QStringLiteral("OBD-II 診断レポート［シミュレーション］\n")));
        QVERIFY(ReportHtmlWriter::write(report).contains(
            QStringLiteral("<h1>OBD-II 診断レポート［シミュレーション］</h1>")));
        report.simulated = false;
        QVERIFY(!ReportTextWriter::write(report).contains(QStringLiteral("シミュレーション")));
    }

    // Text for a terminal carries no control character, whoever supplied it.
    void plainTextHasNoControlCharacters() {
        ObdReport report;
        report.adapter = QStringLiteral("ELM327\x1b[2J");
        const QString text = ReportTextWriter::write(report);
        QVERIFY(!text.contains(QChar(0x1B)));
        QVERIFY(text.contains(QStringLiteral("ELM327?[2J")));
    }

    // One file that prints on its own: no script, nothing fetched, every car text escaped.
    void htmlPageIsSelfContained() {
        ObdReport report =
            twoEcuCar(toyotaTexts(QStringLiteral("ｸﾗﾝｸ角ｾﾝｻｰ系統(瞬断)")), "<b>A&B</b>");
        report.ecus[1].takeVehicleInformation({infoAnswer(0x0A, 1, padded("<i>x</i>", 20))});
        report.adapter = QStringLiteral("ELM327 \"<clone>\"");
        const QString html = ReportHtmlWriter::write(report);
        QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"ja\">")));
        QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        QVERIFY(html.contains(QStringLiteral("<style>")));
        QVERIFY(html.trimmed().endsWith(QStringLiteral("</html>")));
        for (const char* outside : {"<script", "src=", "href=", "http:", "https:", "url(",
                                    "@import", "<link", "<img", "<iframe", "<object"})
            QVERIFY2(!html.contains(QLatin1String(outside), Qt::CaseInsensitive), outside);
        QVERIFY(html.contains(QStringLiteral("&lt;b&gt;A&amp;B&lt;/b&gt;")));
        QVERIFY(!html.contains(QStringLiteral("<b>A&B")));
        QVERIFY(html.contains(QStringLiteral("ECU 7E9 (&lt;i&gt;x&lt;/i&gt;)")));
        QVERIFY(html.contains(QStringLiteral("ELM327 &quot;&lt;clone&gt;&quot;")));
        QVERIFY(html.contains(QStringLiteral("JTDKB20U093123456")));
        QVERIFY(html.contains(QStringLiteral("1番気筒 失火検出")));
        QVERIFY(html.contains(QStringLiteral("<td class=\"attention\">点灯</td>")));

        QCoreApplication::installTranslator(&m_english);
        const QString english =
            ReportHtmlWriter::write(twoEcuCar(toyotaTexts(QStringLiteral("Crank")), "CAL1"));
        QCoreApplication::removeTranslator(&m_english);
        QVERIFY(english.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">")));
        QVERIFY(english.contains(QStringLiteral("Cylinder 1 misfire detected")));
        QVERIFY2(!holdsJapanese(english), qPrintable(english));
    }
};

QTEST_GUILESS_MAIN(TestObdReport)
#include "test_obd_report.moc"
