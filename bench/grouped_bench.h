// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// Several PIDs per request on CAN, against one PID per request, in one run: the engine
// monitor's pass (its PIDs in its order) and a live-data list of 30 PIDs, through korvel-sim's
// ELM327 on CAN over a pseudo-terminal and over TCP. Each is set against the limit the wire
// allows for its requests (the chip's text at its speed, the CAN frames with flow control,
// the ECU's answer time).
namespace GroupedBench {

struct Result {
    QString name;
    int pids = 0;
    int baud = 0;
    double singlePasses = 0;  // passes per second, one PID a request
    double groupedPasses = 0; // passes per second, several PIDs a request
    double singleLimit = 0;
    double groupedLimit = 0;
    double singleCpuPerPass = 0; // CPU seconds of the program per pass
    double groupedCpuPerPass = 0;
    int groupedRequests = 0; // requests a pass takes grouped
    QString error;
};

QList<Result> run(const QString& simPath, double seconds);
// Prints the table; true when grouping reaches 3x the passes and costs no more CPU a pass.
bool printTable(const QList<Result>& results, double seconds);

} // namespace GroupedBench
