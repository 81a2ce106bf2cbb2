// SPDX-License-Identifier: GPL-3.0-or-later
#include "generic/obd_list_view.h"

#include "shell/key_codes.h"
#include "shell/screen_fonts.h"
#include "shell/text_fit.h"

#include <QLabel>

#include <algorithm>

namespace {

// ColumnGap separates the two columns of a two-column shape; CellGap separates label, value and
// unit within a line.
constexpr int ColumnGap = 24;
constexpr int CellGap = 6;
// The grey of Mark::Muted values and of the position line.
const QColor Muted(150, 160, 170);

QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& box, const QFont& font,
                  Qt::Alignment align) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(box);
    label->setFont(font);
    // Vertical centring is added to every alignment, so text sits in the middle of its row.
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

void setColor(QLabel* label, const QColor& color) {
    QPalette p = label->palette();
    // An unchanged colour leaves the palette alone, so refreshes that set the same colour again do
    // not touch the label.
    if (p.color(QPalette::WindowText) == color)
        return;
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

QColor colorOf(ObdListView::Mark mark) {
    switch (mark) {
    case ObdListView::Mark::Good:
        return ScreenColors::Green;
    case ObdListView::Mark::Attention:
        return ScreenColors::Yellow;
    case ObdListView::Mark::Muted:
        return Muted;
    case ObdListView::Mark::None:
        break;
    }
    // Mark::None falls through to cyan.
    return ScreenColors::Cyan;
}

} // namespace

ObdListView::ObdListView(const QString& name, const QRect& box, const Shape& shape, QWidget* parent)
    : QWidget(parent), m_shape(shape) {
    setObjectName(name);
    setGeometry(box);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QFont font = ScreenFonts::font(ScreenFonts::Gothic, 9.75, true);
    // Columns share the width less the gaps: a 700-pixel box in two columns gives (700 - 24) / 2 =
    // 338 each. The max(1, …) keeps a zero count from dividing by zero.
    const int columnWidth =
        (box.width() - ColumnGap * (shape.columns - 1)) / std::max(1, shape.columns);
    const int pitch = box.height() / std::max(1, shape.rows);
    // Slots fill the left column from top to bottom before the right one: with 16 rows, slot 17 is
    // column 1, row 1.
    for (int slot = 0; slot < pageSize(); ++slot) {
        const int x = (slot / shape.rows) * (columnWidth + ColumnGap);
        const int y = (slot % shape.rows) * pitch;
        const QString n = QString::number(slot);
        Slot s;
        // The span label covers the whole cell, in the same place as the three others; showSlot
        // fills either it or them.
        s.span = makeLabel(this, name + QStringLiteral("Span_") + n,
                           QRect(x, y, columnWidth, pitch), font, Qt::AlignLeft);
        int at = x;
        s.label = makeLabel(this, name + QStringLiteral("Label_") + n,
                            QRect(at, y, shape.labelWidth, pitch), font, Qt::AlignLeft);
        at += shape.labelWidth + CellGap;
        // Without a unit, the value takes the rest of the column: a column of W pixels with a
        // 64-pixel label gives the value W - 70 pixels and the unit max(0, -6) = 0.
        const int valueWidth = shape.unitWidth > 0 ? shape.valueWidth : x + columnWidth - at;
        s.value =
            makeLabel(this, name + QStringLiteral("Value_") + n, QRect(at, y, valueWidth, pitch),
                      font, shape.valueRight ? Qt::AlignRight : Qt::AlignLeft);
        at += valueWidth + CellGap;
        s.unit =
            makeLabel(this, name + QStringLiteral("Unit_") + n,
                      QRect(at, y, std::max(0, x + columnWidth - at), pitch), font, Qt::AlignLeft);
        // Label and unit stay white; the span and value colours follow each row in showSlot.
        setColor(s.label, ScreenColors::White);
        setColor(s.unit, ScreenColors::White);
        m_slots << s;
    }
    // Where the page stands in a longer list, above its right end.
    m_position = makeLabel(parentWidget(), name + QStringLiteral("Position"),
                           QRect(box.right() - 220, box.top() - 18, 220, 15),
                           ScreenFonts::font(ScreenFonts::Gothic, 9, true), Qt::AlignRight);
    setColor(m_position, Muted);
}

void ObdListView::setRows(const QList<Row>& rows) {
    m_rows = rows;
    // The scroll position survives new rows but is pulled back to the last page: 10 rows on a
    // 16-slot page bring it to 0.
    m_first = std::clamp(m_first, 0, lastFirst());
    for (int slot = 0; slot < m_slots.size(); ++slot)
        showSlot(slot);
    showPosition();
}

void ObdListView::setRow(int index, const Row& row) {
    // An index outside the rows is ignored, and a row off the current page is stored without
    // touching any label.
    if (index < 0 || index >= m_rows.size())
        return;
    m_rows[index] = row;
    const int slot = index - m_first;
    if (slot >= 0 && slot < m_slots.size())
        showSlot(slot);
}

bool ObdListView::scrollKey(int keyCode) {
    int first = m_first;
    switch (keyCode) {
    case KeyCode::Up:
        --first;
        break;
    case KeyCode::Down:
        ++first;
        break;
    case KeyCode::PageUp:
        first -= pageSize();
        break;
    case KeyCode::PageDown:
        first += pageSize();
        break;
    default:
        return false;
    }
    // PageDown from 16 with 40 rows and a 16-slot page asks for 32 but stops at 24. The key counts
    // as handled even when nothing moves.
    first = std::clamp(first, 0, lastFirst());
    if (first != m_first) {
        m_first = first;
        for (int slot = 0; slot < m_slots.size(); ++slot)
            showSlot(slot);
        showPosition();
    }
    return true;
}

// The first line of the last page: the list never scrolls past its end.
int ObdListView::lastFirst() const {
    // 40 rows on a 16-slot page give 24; 10 rows give 0.
    return std::max(0, int(m_rows.size()) - pageSize());
}

void ObdListView::showSlot(int slot) {
    const Slot& s = m_slots[slot];
    const int index = m_first + slot;
    // Slots past the last row show an empty line, which blanks all four labels.
    const Row row = index < m_rows.size() ? m_rows[index] : Row{Kind::Line, {}, {}, {}, Mark::None};
    // Headings, subheadings and lines without a name use the span: a heading shows its label
    // there, an unnamed line its value.
    const bool spans = row.kind != Kind::Line || row.label.isEmpty();
    QString spanText;
    if (spans)
        spanText = row.kind == Kind::Line ? row.value : row.label;
    setColor(s.span, row.kind == Kind::Heading      ? ScreenColors::White
                     : row.kind == Kind::Subheading ? ScreenColors::Cyan
                                                    : colorOf(row.mark));
    QFont font = s.span->font();
    font.setUnderline(row.kind == Kind::Heading);
    // Only headings are underlined, and the font is set again only when the underline changes.
    if (font != s.span->font())
        s.span->setFont(font);
    TextFit::setText(s.span, spanText);
    TextFit::setText(s.label, spans ? QString() : row.label);
    setColor(s.value, colorOf(row.mark));
    TextFit::setText(s.value, spans ? QString() : row.value);
    TextFit::setText(s.unit, spans ? QString() : row.unit);
}

void ObdListView::showPosition() {
    // Nothing is shown while every row fits on one page. Otherwise, first 24 of 40 rows on a
    // 16-slot page reads 25～40 of 40.
    if (m_rows.size() <= pageSize()) {
        TextFit::setText(m_position, QString());
        return;
    }
    const int last = std::min(int(m_rows.size()), m_first + pageSize());
    TextFit::setText(m_position, tr("%1～%2 行目／全 %3 行（↑↓ PageUp PageDown）")
                                     .arg(m_first + 1)
                                     .arg(last)
                                     .arg(m_rows.size()));
}
