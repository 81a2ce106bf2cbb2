// SPDX-License-Identifier: GPL-3.0-or-later
#include "generic/obd_screen.h"

#include "link/ecu_link.h"
#include "shell/key_codes.h"
#include "shell/navigator.h"
#include "shell/screen_fonts.h"

#include <QLabel>

namespace {

// Where the list stands: under the title, above the key captions.
const QRect ListBox(36, 100, 723, 352);

ObdListView::Mark markOf(ReportLayout::Mark mark) {
    switch (mark) {
    case ReportLayout::Mark::Good:
        return ObdListView::Mark::Good;
    case ReportLayout::Mark::Attention:
        return ObdListView::Mark::Attention;
    case ReportLayout::Mark::Muted:
        return ObdListView::Mark::Muted;
    case ReportLayout::Mark::None:
        break;
    }
    return ObdListView::Mark::None;
}

void addLines(QList<ObdListView::Row>& rows, const QList<ReportLayout::Line>& lines) {
    for (const ReportLayout::Line& line : lines)
        rows << ObdListView::Row{ObdListView::Kind::Line, line.label, line.value, QString(),
                                 markOf(line.mark)};
}

} // namespace

ObdScreen::ObdScreen(const QString& id, Navigator& navigator, EcuLink& link, const QString& title,
                     const ObdListView::Shape& shape, const QString& f3Picture)
    : LoopScreen(id, navigator, link, menuId()), m_reader(link) {
    setBackground(QStringLiteral("monitor"));
    addLabel(QStringLiteral("Title"), title, QRect(64, 52, 665, 20),
             ScreenFonts::font(ScreenFonts::Gothic, 12, true), ScreenColors::White);
    m_list = new ObdListView(QStringLiteral("List"), ListBox, shape, this);
    addBottomLine(QStringLiteral("Label15"), keyChoiceGuidance());
    for (int key = 1; key <= 5; ++key)
        addKeyCaption(QStringLiteral("Image2_%1").arg(key - 1), key,
                      QStringLiteral("f%1").arg(key));
    m_captions[0] = addKeyCaption(QStringLiteral("Image1_0"), 1, QStringLiteral("f1_start"));
    m_captions[1] = addKeyCaption(QStringLiteral("Image1_1"), 2, QStringLiteral("f2_stop"));
    if (!f3Picture.isEmpty())
        m_captions[2] = addKeyCaption(QStringLiteral("Image1_2"), 3, f3Picture);
    m_captions[4] = addKeyCaption(QStringLiteral("Image1_4"), 5, QStringLiteral("f5_exit"));
    setRunningCaptions(false);
}

void ObdScreen::setRunningCaptions(bool running) {
    m_captions[0]->setVisible(!running);
    m_captions[1]->setVisible(running);
    if (m_captions[2])
        m_captions[2]->setVisible(!running);
    m_captions[4]->setVisible(!running);
}

bool ObdScreen::ownKey(int keyCode) {
    return m_list->scrollKey(keyCode);
}

void ObdScreen::idleKey(int keyCode) {
    // The previous loop may still be unwinding from its stop.
    if (loopActive())
        return;
    if (keyCode == KeyCode::F1)
        startReading([this] { readLoop(); });
    else if (keyCode == KeyCode::F3)
        idleF3();
}

void ObdScreen::startReading(const std::function<void()>& read) {
    // The line is the ECU select screen's to make, from the settings' port number; entered from
    // the title screen straight, that screen is made (hidden) first, as for any first reach for
    // the line.
    if (navigator().isRegistered(QStringLiteral("Form10")))
        navigator().screen(QStringLiteral("Form10"));
    m_reader.reset();
    runLoop([this, read] {
        link().StartEcuSession();
        read();
        // Nothing more to read: the session ends as on F2, and the screen is idle again.
        if (RunState == 1)
            stopLoop();
    });
}

QList<ObdListView::Row> ObdScreen::rowsOf(const ReportLayout::Layout& layout, bool withFacts) {
    QList<ObdListView::Row> rows;
    if (withFacts)
        addLines(rows, layout.facts);
    if (!layout.emptyNote.isEmpty())
        rows << ObdListView::Row{ObdListView::Kind::Line, QString(), layout.emptyNote, QString(),
                                 ObdListView::Mark::Muted};
    for (const ReportLayout::Section& section : layout.sections) {
        rows << ObdListView::Row{ObdListView::Kind::Heading, section.heading, {}, {}, {}};
        for (const ReportLayout::Block& block : section.blocks) {
            if (!block.heading.isEmpty())
                rows << ObdListView::Row{ObdListView::Kind::Subheading, block.heading, {}, {}, {}};
            addLines(rows, block.lines);
        }
    }
    return rows;
}

void ObdScreen::showGaps(const QList<ObdReader::Gap>& gaps, const QString& lead) {
    QString text;
    if (!gaps.isEmpty()) {
        // The first, and how many more: the line holds one.
        text = tr("ＥＣＵが応答しない項目: %1").arg(gaps.front().text());
        if (gaps.size() > 1)
            text = tr("%1 ほか%2件").arg(text).arg(gaps.size() - 1);
    }
    const QString shown = joinMessages({lead, text});
    setBottomText(shown.isEmpty() ? keyChoiceGuidance() : shown);
}
