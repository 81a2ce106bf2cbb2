// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "logging/log_channels.h"

#include <QImage>
#include <QVector>
#include <QWidget>

#include <array>

// The strip chart both log screens draw over their background: per sample, one line per
// channel from the channel's previous point to the new one. The lines accumulate on a cached
// layer at the device's pixel ratio (rebuilt from the kept lines when the ratio changes), and
// a sample repaints only the strip it touched. Coordinates are the screen's own pixels.
class StripChart : public QWidget {
    Q_OBJECT
public:
    using Values = std::array<float, LogChannels::Count>;
    using Positions = std::array<int, LogChannels::Count>;

    struct Line {
        int channel;
        QPoint from, to;
        bool operator==(const Line&) const = default;
    };

    explicit StripChart(QWidget* parent);

    // Erases every line (the background stays) and puts both x positions at the first one.
    // The previous y of each channel stays as it was.
    void ClearChart();
    // Each channel's previous y becomes its zero line.
    void resetPreviousY();

    // A vertical cursor line (the replay's Line1) over the chart at x; -1 hides it.
    void setCursorX(int x);
    int cursorX() const { return m_cursorX; }

    // Draws one sample at the current x and steps on: previous x = current x, current x + 9,
    // previous y = the sample's y. Returns the sample's y positions. A channel without a value
    // (NaN: no reading, as from an adapter without analog inputs) draws no line to or from it.
    Positions plot(const Values& values);

    int previousX() const { return m_previousX; }
    int currentX() const { return m_currentX; }
    const Positions& previousY() const { return m_previousY; }
    // The lines on the chart since it was last cleared, in drawing order.
    const QVector<Line>& lines() const { return m_lines; }
    // Repaints the chart has scheduled since it was made.
    int repaintRequests() const { return m_repaintRequests; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ensureLayer(qreal ratio);
    void drawLines(int from);

    int m_previousX = LogChannels::FirstX;
    int m_currentX = LogChannels::FirstX;
    Positions m_previousY{};
    std::array<bool, LogChannels::Count> m_previousMissing{};
    QVector<Line> m_lines;
    QImage m_layer;
    int m_drawnLines = 0; // lines already on the layer
    QRect m_dirty;        // where the layer holds lines
    int m_cursorX = -1;
    int m_repaintRequests = 0;
};
