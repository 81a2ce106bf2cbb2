#pragma once

#include "live_items.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

// One write of a row, in the order the row makes them.
struct RowStep {
    enum Kind {
        LevelAndText,   // CBLevel1(index), then Label3(index) with `pattern`
        Meter,          // CBMeterX1(index)
        MeterThenDigit, // CBMeterX1(index), then CBDigit1(0)
        Lamps,          // every lamp of the row's PID, as the lamp table lists them
    };
    Kind kind;
    int index = 0;
    LiveItems::Id item = LiveItems::Count;
    const char* pattern = nullptr;
};

inline RowStep level(int index, LiveItems::Id item, const char* pattern) {
    return {RowStep::LevelAndText, index, item, pattern};
}
inline RowStep meter(int index, LiveItems::Id item) {
    return {RowStep::Meter, index, item};
}
inline RowStep meterAndDigit(int index, LiveItems::Id item) {
    return {RowStep::MeterThenDigit, index, item};
}
inline RowStep lamps() {
    return {RowStep::Lamps};
}

struct MonitorRow {
    std::uint8_t pid;
    std::vector<RowStep> steps;
};

// A level bar with its scale, caption, value text and unit.
struct GaugeDef {
    int index;
    const char16_t* caption; // nullptr where a caption spans two bars
    const char16_t* unit;
    float low, high;
    int x, y;
    int valueWidth = 33;
    int scaleWidth = 41;
};

// A caption standing over two bars.
struct SharedCaption {
    int index;
    const char16_t* text;
    int x, y, width;
};

// One lamp: a bit of a reply byte shown as a label's background.
struct LampDef {
    std::uint8_t pid;
    int cell; // 6 = A ... 11 = F
    std::uint8_t mask;
    int index;
    const char16_t* caption;
    int x, y;
    int onlyFormat; // 0: every reply; else only a reply with this format byte
};

struct LampGroup {
    const char* array; // control array name, e.g. "Label9"
    std::vector<LampDef> lamps;
};

struct MonitorDefinition {
    QString id;
    QString menu;       // where F5 leads back
    QString background; // picture name
    QString speedCaption;
    bool logging = false; // F3 LOGGING and the analog-input panel
    std::vector<GaugeDef> gauges;
    std::vector<SharedCaption> sharedCaptions;
    std::vector<MonitorRow> rows;
    std::vector<LampGroup> lampGroups;
    int lampWidth, lampHeight;
    double lampPoints;
    QColor lampText;
    // Lamp widths by the x of their column, where the columns differ (the engine monitor);
    // a lamp in no listed column is lampWidth wide.
    std::vector<std::pair<int, int>> lampColumnWidths = {};

    int lampWidthAt(int x) const {
        for (const auto& [columnX, width] : lampColumnWidths)
            if (columnX == x)
                return width;
        return lampWidth;
    }
};

namespace MonitorTables {
const MonitorDefinition& engine();       // Form16
const MonitorDefinition& engineAnalog(); // Form15
const MonitorDefinition& trc();          // Form56
const MonitorDefinition& ect();          // Form59
const MonitorDefinition& cruise();       // Form61
} // namespace MonitorTables
