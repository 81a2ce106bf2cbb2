// SPDX-License-Identifier: GPL-3.0-or-later
#include "generic/obd_codes_screen.h"

#include "generic/make_code_texts.h"
#include "link/ecu_link.h"
#include "obd/manufacturer_ids.h"
#include "obd/report_layout.h"
#include "shell/key_codes.h"
#include "shell/screen_fonts.h"
#include "shell/text_fit.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>

namespace {

// One column: the code, then its description across the rest of the line.
ObdListView::Shape shape() {
    // With unitWidth 0 the list view gives the value the whole column after the 64-pixel code and
    // a unit box of zero width, so a description is bounded only by the column.
    ObdListView::Shape s;
    s.columns = 1;
    s.rows = 16;
    s.labelWidth = 64;
    s.unitWidth = 0;
    return s;
}

// The refusal that clearOutcomeText answers with advice on how to try the clear again.
constexpr int ConditionsNotCorrect = 0x22;

} // namespace

ObdCodesScreen::ObdCodesScreen(Navigator& navigator, EcuLink& link)
    : ObdScreen(QStringLiteral("FormObdCodes"), navigator, link,
                tr("故障コード（記録・保留・永久、全 ＥＣＵ）"), shape(),
                QStringLiteral("f3_clear")) {
    // The question before a clear, over the list; no dialog box, as everywhere else.
    m_question = new QFrame(this);
    m_question->setObjectName(QStringLiteral("ClearQuestion"));
    // The fixed box sits over the list; each label below is laid out inside it, 12 pixels from
    // either side (12 + 579 + 12 = 603).
    m_question->setGeometry(96, 170, 603, 170);
    m_question->setAutoFillBackground(true);
    m_question->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_question->setLineWidth(2);
    QPalette p = m_question->palette();
    p.setColor(QPalette::Window, QColor(12, 18, 26));
    p.setColor(QPalette::WindowText, ScreenColors::Yellow);
    m_question->setPalette(p);
    const QFont big = ScreenFonts::font(ScreenFonts::Gothic, 12, true);
    const QFont font = ScreenFonts::font(ScreenFonts::Gothic, 9.75, true);
    const struct {
        const char* name;
        QString text;
        int y;
        const QFont& font;
        QColor color;
    } lines[] = {
        {"ClearQuestion_0", tr("全 ＥＣＵ の故障コードを消去しますか？"), 14, big,
         ScreenColors::Yellow},
        {"ClearQuestion_1", tr("記録・保留コードといっしょに、次のデータも消去されます:"), 50, font,
         ScreenColors::White},
        {"ClearQuestion_2", tr("フリーズフレーム、レディネス（モニターの完了状態）、"), 74, font,
         ScreenColors::White},
        {"ClearQuestion_3", tr("コード消去後の走行距離・時間・暖機回数"), 96, font,
         ScreenColors::White},
        {"ClearQuestion_4", tr("消去する:「 Ｆ ３ 」キー　　やめる:「 Ｆ ５ 」キー"), 132, font,
         ScreenColors::Cyan},
    };
    for (const auto& line : lines) {
        auto* label = new QLabel(line.text, m_question);
        label->setObjectName(QLatin1String(line.name));
        label->setGeometry(12, line.y, 579, 22);
        label->setFont(line.font);
        label->setAlignment(Qt::AlignCenter);
        QPalette lp = label->palette();
        lp.setColor(QPalette::WindowText, line.color);
        label->setPalette(lp);
        TextFit::fitLabel(label);
    }
    // Hidden until F3. The cancel caption is made now on key 5, but it is shown only while the
    // question stands, in place of the usual F5 caption.
    m_question->hide();
    m_cancelCaption = addKeyCaption(QStringLiteral("Image1_5"), 5, QStringLiteral("f5_cancel"));
    m_cancelCaption->hide();
}

void ObdCodesScreen::setRunningCaptions(bool running) {
    // Whatever the base shows for the running state, the cancel caption stays hidden and only
    // ask(true) shows it. It is null until the end of the constructor, hence the check.
    ObdScreen::setRunningCaptions(running);
    if (m_cancelCaption)
        m_cancelCaption->setVisible(false);
}

void ObdCodesScreen::idleF3() {
    // F3 when idle only raises the question; the clear itself waits for a second F3 in ownKey.
    ask(true);
}

void ObdCodesScreen::ask(bool shown) {
    // m_confirming switches ownKey over to the question's keys, and raise keeps the frame above
    // the list.
    m_confirming = shown;
    m_question->setVisible(shown);
    if (shown)
        m_question->raise();
    // While the question stands only its two keys are shown.
    caption(1)->setVisible(!shown);
    caption(5)->setVisible(!shown);
    m_cancelCaption->setVisible(shown);
    // Closing the question puts the usual key guidance back on the bottom line.
    setBottomText(shown
                      ? tr("消去するには「 Ｆ ３ 」キー、やめるには「 Ｆ ５ 」キーを押してください")
                      : keyChoiceGuidance());
}

bool ObdCodesScreen::ownKey(int keyCode) {
    if (!m_confirming)
        return ObdScreen::ownKey(keyCode);
    if (keyCode == KeyCode::F3) {
        // The question closes first, and the clear starts only when no read loop is running, so it
        // does not begin over a pass already in progress.
        ask(false);
        if (!loopActive())
            clearThenRead();
    } else if (keyCode == KeyCode::F5) {
        ask(false);
    }
    // Until it is answered, the question takes every key but the list's.
    return ObdScreen::ownKey(keyCode) || (keyCode >= KeyCode::F1 && keyCode <= KeyCode::F5);
}

void ObdCodesScreen::readLoop() {
    // A plain START drops the last clear's note, so that note shows only in the passes that follow
    // a clear.
    m_clearNote.clear();
    readCodes();
}

void ObdCodesScreen::clearThenRead() {
    m_clearNote.clear();
    // The clear (service 04 to every ECU) runs inside the read. Its outcome is stored before
    // readCodes, so the first lists after the clear already show it under them.
    startReading([this] {
        const ServiceReply reply = reader().clearCodes();
        m_clearNote = clearOutcomeText(reply);
        readCodes();
    });
}

void ObdCodesScreen::readCodes() {
    // Whose make the codes belong to: the make's own texts only on its cars.
    m_vin = reader().readEngineVin();
    const ReportCode::MakeTexts makeTexts = MakeCodeTexts::forVin(m_vin);
    // Shows the VIN and the lists kept from before at once, ahead of the first read of this START.
    showCodes();
    while (StopFlag != 1) {
        reader().readCodes(m_ecus, makeTexts);
        showCodes();
        // WaitOneTick is called only while no ECU is listed; with ECUs listed, each read follows
        // the last directly.
        if (m_ecus.isEmpty())
            link().WaitOneTick();
    }
}

void ObdCodesScreen::showCodes() {
    ObdReport report;
    report.ecus = m_ecus;
    QList<ObdListView::Row> rows;
    // A TOYOTA VIN gets a note that its own codes have texts, matching MakeCodeTexts::forVin; an
    // empty VIN shows the unknown text instead.
    const QString make = ManufacturerIds::isToyota(m_vin)
                             ? tr("%1（TOYOTA：メーカー固有コードの説明あり）").arg(m_vin)
                             : m_vin;
    rows << ObdListView::Row{ObdListView::Kind::Line, tr("VIN"),
                             m_vin.isEmpty() ? tr("不明（メーカー固有コードは説明なし）") : make,
                             QString(), ObdListView::Mark::None};
    rows << rowsOf(ReportLayout::build(report, ReportLayout::Contents::Codes), false);
    list()->setRows(rows);
    // The code reads' own gaps first: the VIN only chooses the texts.
    QList<ObdReader::Gap> gaps = reader().gaps();
    // stable_partition keeps each group in its own order: gaps named VIN, 03, 07 come out as 03,
    // 07, VIN.
    std::stable_partition(gaps.begin(), gaps.end(), [](const ObdReader::Gap& gap) {
        return gap.what != ObdReader::vinReadName();
    });
    showGaps(gaps, m_clearNote);
}

QString ObdCodesScreen::clearOutcomeText(const ServiceReply& reply) const {
    switch (reply.outcome) {
    case ServiceReply::Outcome::Answered: {
        QStringList ecus;
        // Each ECU is named once, in the order it first answered: answers from A, A, B give A、B.
        for (const EcuAnswer& answer : reply.answers)
            if (!ecus.contains(answer.ecuName))
                ecus << answer.ecuName;
        return tr("故障コードを消去しました（ECU %1）").arg(ecus.join(tr("、")));
    }
    case ServiceReply::Outcome::Refused: {
        QString text = tr("ＥＣＵが消去を拒否しました（%1）")
                           .arg(EcuLink::negativeResponseText(reply.refusal));
        // conditionsNotCorrect: the usual answer of an ECU asked to clear with the engine running.
        if (reply.refusal == ConditionsNotCorrect)
            text += tr(
                "。エンジン停止・イグニッションＯＮで「 Ｆ ３ 」キーを押し、再度消去してください");
        return text;
    }
    // Every other outcome, such as no data, lands here.
    default:
        // The ECU may have cleared anyway: the codes read next show what it holds.
        return tr("ＥＣＵから消去の応答がありません。故障コードを読み直して結果を表示します");
    }
}
