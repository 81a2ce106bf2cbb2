// SPDX-License-Identifier: GPL-3.0-or-later
#include "obd/obd_report.h"

#include "obd/generic_code_texts.h"
#include "obd/pid_decoder.h"
#include "obd/vehicle_information.h"

#include <algorithm>
#include <cstdint>

ReportCode ReportCode::describe(TroubleCode::Code code, const MakeTexts& makeTexts) {
    ReportCode described{code, QString(), !TroubleCode::isGeneric(code)};
    if (!described.manufacturerSpecific)
        described.description = GenericCodeTexts::description(code);
    else if (makeTexts)
        described.description = makeTexts(code);
    return described;
}

bool EcuReport::takeAnswer(const QByteArray& answer) {
    if (answer.size() < 3 || std::uint8_t(answer[0]) != 0x41)
        return false;
    const int pid = std::uint8_t(answer[1]);
    if (pid == 0x01) {
        readiness = Readiness::fromAnswer(answer);
        // An ECU that answers with the status byte alone still tells the lamp and the count.
        if (!readiness && answer.size() == 3)
            readiness = Readiness::fromStatusByte(std::uint8_t(answer[2]));
        return readiness.has_value();
    }
    std::optional<int>* field = nullptr;
    switch (pid) {
    case 0x1C:
        field = &obdStandard;
        break;
    case 0x21:
        field = &distanceWithMil;
        break;
    case 0x30:
        field = &warmUpsSinceClear;
        break;
    case 0x31:
        field = &distanceSinceClear;
        break;
    case 0x4D:
        field = &minutesWithMil;
        break;
    case 0x4E:
        field = &minutesSinceClear;
        break;
    default:
        return false;
    }
    const PidReading reading = PidDecoder::decode(pid, answer.mid(2));
    if (reading.raw || reading.values.isEmpty())
        return false;
    *field = int(reading.values.front().number);
    return true;
}

void EcuReport::takeVehicleInformation(const QList<QByteArray>& messages) {
    if (const auto found = VehicleInformation::vin(messages))
        vin = *found;
    if (const auto found = VehicleInformation::ecuName(messages))
        name = *found;
    const QStringList ids = VehicleInformation::calibrationIds(messages);
    if (!ids.isEmpty())
        calibrationIds = ids;
    const QStringList values = VehicleInformation::cvns(messages);
    if (!values.isEmpty())
        cvns = values;
}

void EcuReport::takeCodes(const QList<QByteArray>& messages, std::uint8_t answer,
                          const ReportCode::MakeTexts& makeTexts) {
    std::optional<QList<ReportCode>>* list = answer == TroubleCode::StoredAnswer      ? &stored
                                             : answer == TroubleCode::PendingAnswer   ? &pending
                                             : answer == TroubleCode::PermanentAnswer ? &permanent
                                                                                      : nullptr;
    if (!list)
        return;
    const bool answered = std::any_of(messages.begin(), messages.end(), [&](const QByteArray& m) {
        return !m.isEmpty() && std::uint8_t(m[0]) == answer;
    });
    if (!answered)
        return;
    QList<ReportCode> codes;
    for (TroubleCode::Code code : TroubleCode::fromAnswers(messages, answer))
        codes << ReportCode::describe(code, makeTexts);
    *list = codes;
}

QString ObdReport::vin() const {
    for (const EcuReport& ecu : ecus)
        if (!ecu.vin.isEmpty())
            return ecu.vin;
    return {};
}
