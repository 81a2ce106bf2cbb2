// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monitors/monitor_definition.h"
#include "shell/loop_screen.h"

#include <QHash>
#include <QVector>

#include <cstdint>

class CBDigit;
class EcuLink;
class CBLevel;
class CBMeterX;
class QLabel;

// A live-data monitor: two meters, level bars with value texts, lamps, and (on the
// engine and analog-input monitor) the analog-input panel. F1 runs the monitor loop
// inside the key handler; F2, taken while the loop waits for a reply, stops it.
class MonitorScreen : public LoopScreen {
    Q_OBJECT
public:
    MonitorScreen(Navigator& navigator, const MonitorDefinition& definition, EcuLink& link);

    const MonitorDefinition& definition() const { return m_def; }

protected:
    // The screen's own loop; each screen names it and calls runMonitorLoop().
    virtual void monitorLoop() = 0;
    // The monitor loop: session start, the three support bitmaps, then passes over the
    // rows until StopFlag is 1.
    void runMonitorLoop();

private:
    void buildGauges();
    void buildLamps();
    void buildAnalogPanel();
    void idleKey(int keyCode) override;
    void setRunningCaptions(bool running) override;
    void OpenLoggingFileBox();
    void applyRow(const MonitorRow& row);
    // The row's controls as for an item the ECU does not have.
    void clearRow(const MonitorRow& row);
    void applyLamps(const MonitorRow& row, const ReplyBytes& reply);
    void showAnalogInputs();
    void showNoAnalogInputs();
    // The screen's own bottom line: what the car does not offer, else the guidance.
    void showOwnLine();

    const MonitorDefinition& m_def;
    QHash<int, CBLevel*> m_levels;
    QHash<int, QLabel*> m_valueTexts;
    CBMeterX* m_meters[2] = {nullptr, nullptr};
    CBDigit* m_digit = nullptr;
    QHash<const LampDef*, QLabel*> m_lamps;
    QLabel* m_analog[5] = {};
    bool m_noAnalogSaid = false;
    bool m_noneOffered = false; // the ECU supports none of the rows' PIDs
    QLabel* m_captions[5] = {}; // Image14 items 0-4 (3 unused)
};
