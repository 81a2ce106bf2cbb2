// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// The readiness monitors of SAE J1979 PID 01 (since the codes were cleared) and PID 41 (this
// drive cycle). Byte A holds the lamp bit and the stored-code count; byte B the three
// continuous monitors (bits 0-2 supported, bits 4-6 incomplete) and in bit 3 whether the engine
// is spark (0) or compression (1) ignition; bytes C and D the non-continuous monitors, whose
// names depend on the ignition (C supported, D incomplete). A set "incomplete" bit means the
// monitor has NOT completed: J1979 inverts the sense.
namespace Readiness {

enum class Ignition { Spark, Compression };
enum class State { Complete, Incomplete, NotSupported };

enum class Monitor {
    Misfire,
    FuelSystem,
    Components,
    Catalyst,
    HeatedCatalyst,
    EvaporativeSystem,
    SecondaryAir,
    AcRefrigerant,
    OxygenSensor,
    OxygenSensorHeater,
    EgrSystem,
    NmhcCatalyst,
    NoxScr,
    BoostPressure,
    ExhaustGasSensor,
    PmFilter,
    EgrVvtSystem,
};

struct MonitorStatus {
    Monitor monitor;
    bool continuous;
    State state;
};

struct Status {
    bool milOn = false;  // PID 01 only
    int storedCodes = 0; // PID 01 only
    Ignition ignition = Ignition::Spark;
    QList<MonitorStatus> monitors; // every monitor of the ignition, in J1979's order
    // False when the ECU gave byte A alone (the lamp and the count, as the 9600-baud adapter's
    // ECU does): the ignition and the monitors are then unknown, not "spark, none supported".
    bool monitorsGiven = true;
};

// The four data bytes A-D of PID 01 or 41; none when fewer than four are given.
std::optional<Status> fromData(const QByteArray& data);
// A service-01 answer 41 01 A B C D.
std::optional<Status> fromAnswer(const QByteArray& answer);
// Byte A alone: the lamp and the stored-code count, no monitors.
Status fromStatusByte(std::uint8_t a);

// Texts in the language in use.
QString nameOf(Monitor monitor);
// "完了", "未完了", "非対応"; for this drive cycle (PID 41) a monitor that is not enabled is
// "無効" rather than not supported.
QString stateText(State state, bool thisDriveCycle = false);
QString ignitionText(Ignition ignition);

} // namespace Readiness
