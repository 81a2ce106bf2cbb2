// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "obd/obd_report.h"

#include <QList>
#include <QString>

// The customer report put into words once, in the language in use, for both writers: they
// differ only in how they set out the same headings and lines.
namespace ReportLayout {

// How a line's value reads to the customer, for the HTML page's colours.
enum class Mark { None, Good, Attention, Muted };

struct Line {
    QString label;
    QString value;
    Mark mark = Mark::None;
};

struct Block {
    QString heading; // empty for the block of plain facts that opens a section
    QList<Line> lines;
};

struct Section {
    QString heading; // the ECU
    QList<Block> blocks;
};

struct Layout {
    QString title;
    QList<Line> facts;       // time, program, adapter, VIN
    QList<Section> sections; // one per ECU
    QString emptyNote;       // set when no ECU answered
};

// What a layout holds: the whole report, or the part one screen shows.
enum class Contents {
    Everything,
    Vehicle, // the facts and the readiness of each ECU, no codes
    Codes,   // the codes of each ECU alone
};

Layout build(const ObdReport& report, Contents contents = Contents::Everything);

} // namespace ReportLayout
