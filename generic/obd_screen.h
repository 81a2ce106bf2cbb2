// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generic/obd_list_view.h"
#include "generic/obd_reader.h"
#include "obd/report_layout.h"
#include "shell/loop_screen.h"

#include <QList>
#include <QString>

class QLabel;

// One of the generic OBD-II screens: its title, the scrolling list, the key captions of a
// loop screen (F1 START, F2 STOP, F5 EXIT and the screen's own F3), and the reads of
// ObdReader. F1 starts the session and the screen's reading loop; F2 stops it as on the other
// screens; Up, Down, PageUp and PageDown scroll the list at any time.
class ObdScreen : public LoopScreen {
    Q_OBJECT
public:
    // The OBD-II menu, which F5 returns to.
    static QString menuId() { return QStringLiteral("FormObd"); }

    ObdListView* list() const { return m_list; }

protected:
    // `f3Picture`: the key caption of F3 (empty: the key name alone).
    ObdScreen(const QString& id, Navigator& navigator, EcuLink& link, const QString& title,
              const ObdListView::Shape& shape, const QString& f3Picture);

    ObdReader& reader() { return m_reader; }
    // The screen's reading, run by F1 (or its F3) once the session has started; it returns when
    // StopFlag is 1, or when there is nothing (more) to read.
    virtual void readLoop() = 0;
    // F3 while the screen is idle.
    virtual void idleF3() {}
    // Starts the session and runs `read` as the screen's loop; a read that returns by itself
    // ends the session as F2 would.
    void startReading(const std::function<void()>& read);
    QLabel* caption(int key) const { return m_captions[key - 1]; }

    // A layout of the report's words as list rows.
    static QList<ObdListView::Row> rowsOf(const ReportLayout::Layout& layout, bool withFacts);
    // The reads no ECU answered, on the bottom line after `lead` (the guidance when neither).
    void showGaps(const QList<ObdReader::Gap>& gaps, const QString& lead = QString());

    void setRunningCaptions(bool running) override;
    bool ownKey(int keyCode) override;

private:
    void idleKey(int keyCode) override;

    ObdReader m_reader;
    ObdListView* m_list = nullptr;
    QLabel* m_captions[5] = {};
};
