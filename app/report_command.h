// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/link_types.h"

#include <QString>

class LinkTrace;

// `korvel --report [FILE]`: reads the car through the adapter the screens would use (the same
// device, remembered adapter or settings' port number, and the same choice of kind), and writes
// the report a mechanic hands to the customer: readiness and vehicle information, then the
// stored, pending and permanent codes of every ECU that answers. Plain text on standard output,
// or into FILE: a printable HTML page when its name ends in .html. No window. A car that cannot
// be reached ends it within a bounded time, with a message on standard error.
namespace ReportCommand {

enum Status {
    Written = 0,
    OutputFailed = 1,  // the report could not be written
    WrongOutput = 2,   // FILE is a file the program keeps (a log box, the settings)
    CarNotReached = 3, // the port, the adapter or every ECU failed to answer
};

struct Setup {
    QString device; // empty: the settings' port number
    int portNumber = 0;
    AdapterChoice adapter = AdapterChoice::Auto;
    QString output; // empty: standard output
    LinkTrace* trace = nullptr;
    int connectLimitMs = 30000; // for the adapter to be found and an ECU to answer
    int readLimitMs = 120000;   // for everything after
};

// Why the report must not be written to `output`: it names, or links to, a log box or a
// settings file, which it would destroy. Empty when it may be.
QString outputRefusal(const QString& output);

int run(const Setup& setup);

} // namespace ReportCommand
