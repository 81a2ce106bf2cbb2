// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/program_fixture.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// The fixed look of the title, ECU select and ECU menu screens, one row per label: text (every
// blank and full-width character), box, font and colour. A row with no text checks the look
// of a label whose text is the product's own.
class TestScreenTexts : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase() { ProgramFixture::prepareProcess(m_dir); }

    void labels_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");
        const QColor red(255, 0, 0), cyan(0, 255, 255), white(255, 255, 255);
        const QString gothic = QStringLiteral("ＭＳ Ｐゴシック");
        const QString black = QStringLiteral("Arial Black");
        const QString menuLine = QStringLiteral(
            "実行したい項目をファンクション キー「 Ｆ １ ～ Ｆ ５ 」から選択してください");
        struct Row {
            const char* screen;
            const char* label;
            QString text;
            QRect box;
            QString family;
            double points;
            bool bold;
            QColor colour;
        };
        const Row rows[] = {
            {"Form1", "Label1_0", "TOYOTA", {88, 224, 617, 65}, black, 36, true, red},
            {"Form1", "Label5", QString(), {471, 24, 265, 17}, gothic, 9, true, white},
            {"Form1",
             "Label10",
             "エンジンを始動し故障診断カプラーを接続してから、ファンクション キー「 Ｆ １ 」を押"
             "してください",
             {64, 517, 665, 17},
             gothic,
             9,
             true,
             cyan},
            {"Form10", "Label1_0", "TOYOTA", {88, 224, 617, 65}, black, 36, true, red},
            {"Form10",
             "Label10",
             "データ通信を行いたい項目をファンクション キー「 Ｆ １ ～ Ｆ ５ 」から選択して実行して"
             "ください",
             {64, 517, 665, 17},
             gothic,
             9,
             true,
             cyan},
            {"Form11", "Label1_0", "TOYOTA", {88, 224, 617, 65}, black, 36, true, red},
            {"Form11", "Label1_1", "TCCS  ECU", {88, 280, 617, 65}, black, 26.25, true, red},
            {"Form11", "Label15", menuLine, {64, 517, 665, 17}, gothic, 9, true, cyan},
            {"Form55", "Label1_0", "TOYOTA", {88, 224, 617, 65}, black, 36, true, red},
            {"Form55", "Label1_1", "TRC  ECU", {88, 280, 617, 65}, black, 26.25, true, red},
            {"Form55", "Label15", menuLine, {64, 517, 665, 17}, gothic, 9, true, cyan},
            {"Form58", "Label1_0", "TOYOTA", {88, 224, 617, 65}, black, 36, true, red},
            {"Form58", "Label1_1", "ECT  ECU", {88, 280, 617, 65}, black, 26.25, true, red},
            {"Form58", "Label15", menuLine, {64, 517, 665, 17}, gothic, 9, true, cyan},
            {"Form60", "Label1_0", "TOYOTA", {88, 224, 617, 65}, black, 36, true, red},
            {"Form60",
             "Label1_1",
             "AUTO  CRUISE  ECU",
             {88, 280, 617, 57},
             black,
             26.25,
             true,
             red},
            {"Form60", "Label15", menuLine, {64, 517, 665, 17}, gothic, 9, true, cyan},
        };
        for (const Row& r : rows)
            QTest::addRow("%s %s", r.screen, r.label)
                << QString::fromLatin1(r.screen) << QString::fromLatin1(r.label) << r.text << r.box
                << r.family << r.points << r.bold << r.colour;
    }
    void labels() {
        QFETCH(QString, screen);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QRect, box);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);
        ProgramFixture p;
        p.nav().ShowForward(screen);
        QCOMPARE(p.currentId(), screen);
        auto* l = p.control<QLabel>(label);
        QVERIFY2(l, qPrintable(label));
        if (!text.isNull())
            QCOMPARE(l->text(), text);
        QCOMPARE(l->geometry(), box);
        QCOMPARE(l->font().family(), family);
        QCOMPARE(l->font().pixelSize(), int(std::lround(points * 96 / 72)));
        QVERIFY(bold ? l->font().weight() >= QFont::Bold : l->font().weight() < QFont::DemiBold);
        QCOMPARE(l->palette().color(QPalette::WindowText), colour);
        QCOMPARE(l->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(!l->autoFillBackground());
    }

    // The caption pictures of the five keys, F1 to F5 (a plain "fN" picture has no word).
    void keyCaptions_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("pictures");
        const QStringList menu{"f1_monitor1", "f2", "f3", "f4_diagcode", "f5_exit"};
        QTest::newRow("Form1") << "Form1"
                               << QStringList{"f1_start", "f2_obd", "f3_logdata", "f4_adsetup",
                                              "f5_exit"};
        QTest::newRow("Form10") << "Form10"
                                << QStringList{"f1_tccs", "f2_trc", "f3_ect", "f4_cruise",
                                               "f5_exit"};
        QTest::newRow("Form11") << "Form11"
                                << QStringList{"f1_monitor1", "f2_monitor2", "f3", "f4_diagcode",
                                               "f5_exit"};
        QTest::newRow("Form55") << "Form55" << menu;
        QTest::newRow("Form58") << "Form58" << menu;
        QTest::newRow("Form60") << "Form60" << menu;
        QTest::newRow("FormObd") << "FormObd"
                                 << QStringList{"f1_vehicle", "f2_livedata", "f3_freeze",
                                                "f4_diagcode", "f5_exit"};
    }
    void keyCaptions() {
        QFETCH(QString, screen);
        QFETCH(QStringList, pictures);
        ProgramFixture p;
        p.nav().ShowForward(screen);
        for (int key = 1; key <= 5; ++key) {
            auto* image = p.control<QLabel>(QStringLiteral("Image1_%1").arg(key - 1));
            QVERIFY(image);
            QCOMPARE(image->property("picture").toString(), pictures[key - 1]);
            QCOMPARE(image->geometry(), QRect(88 + 128 * (key - 1), 480, 105, 17));
            QVERIFY(!image->pixmap().isNull());
        }
    }
};

QTEST_MAIN(TestScreenTexts)
#include "test_screen_texts.moc"
