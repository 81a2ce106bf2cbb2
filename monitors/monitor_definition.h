#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <vector>

// The reply bytes a row works on: the format byte (cell 1) and the value bytes A-F
// (cells 6-11), taken from fixed cells whatever the reply's length.
struct ReplyBytes {
    int format;
    double A, B, C, D, E, F;
};

using ValueFunction = double (*)(const ReplyBytes&);

// One write of a row, in the order the row makes them.
struct RowStep {
    enum Kind {
        LevelAndText,   // CBLevel1(index), then Label3(index) with `pattern`
        Meter,          // CBMeterX1(index)
        MeterThenDigit, // CBMeterX1(index), then CBDigit1(0)
        Lamps,          // every lamp of this row's PID that reads reply cell `index`
    };
    Kind kind;
    int index;
    ValueFunction value = nullptr;
    const char* pattern = nullptr;
    int onlyFormat = 0; // 0: every reply; else only a reply with this format byte
};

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
    bool engineLampColumns = false; // lamp width by column, as on the engine monitor
};

namespace MonitorTables {
const MonitorDefinition& engine();       // Form16
const MonitorDefinition& engineAnalog(); // Form15
const MonitorDefinition& trc();          // Form56
const MonitorDefinition& ect();          // Form59
const MonitorDefinition& cruise();       // Form61
} // namespace MonitorTables
