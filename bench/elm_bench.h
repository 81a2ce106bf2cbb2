// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The link through an ELM327, on the K-line and on CAN, against korvel-sim's simulated chip in
// wire timing: over a pseudo-terminal with the Qt serial port, over TCP on the loopback
// address (as a Wi-Fi adapter), and in-process. Each case reads a fixed sequence of PIDs for a
// while and is set against the limit the wire allows: the chip's text at its serial speed,
// the bus's own timing and the engine ECU's answer time.
namespace ElmBench {

enum class Bus { KLine, Can };

struct Result {
    QString name;
    Bus bus = Bus::KLine;
    int baud = 0; // the chip's serial speed the case ran at
    double perSecond = 0;
    double limitPerSecond = 0;
    double cpuPerSecond = 0;
    double wakesPerRequest = 0;
    // The program's own part of a request: from the chip's prompt being there to be read to
    // the next command written.
    double turnaroundMedianMs = 0;
    double turnaroundMaxMs = 0;
    QString error;
};

// Requests per second the wire allows for the sequence on `bus`, the chip's text at `baud`.
double limitPerSecond(Bus bus, int baud);

// Every case, each measured for `seconds`; `simPath` is korvel-sim.
QList<Result> run(const QString& simPath, double seconds);

// Prints the table; true when every case meets its target.
bool printTable(const QList<Result>& results, double seconds);

} // namespace ElmBench
