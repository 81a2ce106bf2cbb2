// SPDX-License-Identifier: GPL-3.0-or-later
#include "logging/strip_chart.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
const QColor LeftColour(255, 0, 0);
const QColor RightColour(0, 0, 255);
const QColor CursorColour(255, 0, 255);
constexpr int CursorTop = 72;
constexpr int CursorBottom = 459;

// The cursor line's area with a margin, so that at a fractional pixel ratio the device pixels
// it shares with its neighbours are repainted too.
QRect cursorArea(int x) {
    return QRect(x - 2, CursorTop - 2, 5, CursorBottom - CursorTop + 5);
}
} // namespace

StripChart::StripChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StripChart"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    if (parent)
        setGeometry(parent->rect());
    resetPreviousY();
}

void StripChart::ClearChart() {
    m_lines.clear();
    m_drawnLines = 0;
    // Only the part that holds lines is erased and repainted.
    if (!m_layer.isNull() && !m_dirty.isEmpty()) {
        QPainter painter(&m_layer);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(m_dirty, Qt::transparent);
    }
    if (!m_dirty.isEmpty()) {
        ++m_repaintRequests;
        update(m_dirty);
    }
    m_dirty = QRect();
    m_previousX = LogChannels::FirstX;
    m_currentX = LogChannels::FirstX;
}

void StripChart::resetPreviousY() {
    for (int k = 0; k < LogChannels::Count; ++k)
        m_previousY[k] = LogChannels::zeroLine(k);
    m_previousMissing.fill(false);
}

void StripChart::setCursorX(int x) {
    if (x == m_cursorX)
        return;
    ++m_repaintRequests;
    if (m_cursorX >= 0)
        update(cursorArea(m_cursorX));
    m_cursorX = x;
    if (x >= 0)
        update(cursorArea(x));
}

StripChart::Positions StripChart::plot(const Values& values) {
    Positions y{};
    int top = m_previousY[0];
    int bottom = top;
    for (int k = 0; k < LogChannels::Count; ++k) {
        y[k] = LogChannels::chartY(k, values[k]);
        const bool missing = std::isnan(values[k]);
        if (!missing && !m_previousMissing[k]) {
            m_lines.append({k, QPoint(m_previousX, m_previousY[k]), QPoint(m_currentX, y[k])});
            top = std::min({top, y[k], m_previousY[k]});
            bottom = std::max({bottom, y[k], m_previousY[k]});
        }
        m_previousMissing[k] = missing;
    }
    drawLines(m_drawnLines);
    const QRect touched =
        QRect(QPoint(m_previousX, top), QPoint(m_currentX, bottom)).adjusted(-1, -1, 1, 1);
    m_dirty |= touched;
    ++m_repaintRequests;
    update(touched);
    m_previousX = m_currentX;
    m_currentX += LogChannels::StepX;
    m_previousY = y;
    return y;
}

void StripChart::ensureLayer(qreal ratio) {
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (!m_layer.isNull() && m_layer.size() == pixels && m_layer.devicePixelRatio() == ratio)
        return;
    m_layer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_layer.setDevicePixelRatio(ratio);
    m_layer.fill(Qt::transparent);
    m_drawnLines = 0;
}

void StripChart::drawLines(int from) {
    if (m_layer.isNull())
        return; // drawn when first painted
    QPainter painter(&m_layer);
    const QPen pens[2] = {QPen(LeftColour, 1), QPen(RightColour, 1)};
    int pen = -1;
    for (int i = from; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        const int wanted =
            LogChannels::channel(line.channel).side == LogChannels::Side::Left ? 0 : 1;
        if (wanted != pen) {
            pen = wanted;
            painter.setPen(pens[pen]);
        }
        painter.drawLine(line.from, line.to);
    }
    m_drawnLines = int(m_lines.size());
}

void StripChart::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    ensureLayer(painter.device()->devicePixelRatioF());
    if (m_drawnLines < m_lines.size())
        drawLines(m_drawnLines);
    const QRect area = event->rect();
    const qreal ratio = m_layer.devicePixelRatio();
    const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio,
                        area.height() * ratio);
    painter.drawImage(QRectF(area), m_layer, source);
    if (m_cursorX >= 0)
        painter.fillRect(QRect(m_cursorX, CursorTop, 1, CursorBottom - CursorTop + 1),
                         CursorColour);
}
