// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "obd/readiness.h"
#include "obd/trouble_code.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A code as the report (and the code screens) list it.
struct ReportCode {
    TroubleCode::Code code = 0;
    QString description;               // empty when nothing is known of the code
    bool manufacturerSpecific = false; // J2012 leaves the code to the maker

    // The text for the make's own codes, asked only for manufacturer-specific codes; the caller
    // gives one only when the VIN names that make.
    using MakeTexts = std::function<QString(TroubleCode::Code)>;
    // Generic codes get the standard's description, manufacturer-specific ones `makeTexts`'.
    static ReportCode describe(TroubleCode::Code code, const MakeTexts& makeTexts = {});
};

// What one ECU told about the car. Values it did not give stay empty.
struct EcuReport {
    QString id;                                 // as the caller names the ECU: "7E8", "10h"
    QString name;                               // 09 0A
    std::optional<Readiness::Status> readiness; // 01 01: lamp, stored codes, monitors
    std::optional<int> obdStandard;             // 01 1C, the byte
    std::optional<int> distanceWithMil;         // 01 21, km
    std::optional<int> warmUpsSinceClear;       // 01 30
    std::optional<int> distanceSinceClear;      // 01 31, km
    std::optional<int> minutesWithMil;          // 01 4D
    std::optional<int> minutesSinceClear;       // 01 4E
    QString vin;
    QStringList calibrationIds;
    QStringList cvns;
    // None: the ECU did not answer the request (the service is not supported).
    std::optional<QList<ReportCode>> stored, pending, permanent;

    // Takes what the report needs from a service-01 answer (41 01, 1C, 21, 30, 31, 4D, 4E);
    // false for any other message.
    bool takeAnswer(const QByteArray& answer);
    // Takes VIN, calibration IDs, CVNs and name from the ECU's service-09 answer messages.
    void takeVehicleInformation(const QList<QByteArray>& messages);
    // Takes the codes of the ECU's answer messages to 03, 07 or 0A (`answer` 43h, 47h or 4Ah).
    void takeCodes(const QList<QByteArray>& messages, std::uint8_t answer,
                   const ReportCode::MakeTexts& makeTexts = {});
};

// The customer report of one car: filled by the caller, written by ReportTextWriter and
// ReportHtmlWriter in the language in use.
struct ObdReport {
    QDateTime time;
    QString programVersion; // "0.1.0"
    QString adapter;        // the adapter and the line it is on, as the program names them
    bool simulated = false; // read from the built-in simulated vehicle, not a car
    QList<EcuReport> ecus;

    // The VIN of the first ECU that gave one.
    QString vin() const;
};
