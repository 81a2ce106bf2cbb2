// SPDX-License-Identifier: GPL-3.0-or-later
#include "obd/readiness.h"

#include <QCoreApplication>

#include <cstdint>

namespace Readiness {
namespace {

enum class Applies { Both, Spark, Compression };

struct Row {
    Monitor monitor;
    int byte; // 1 for B (continuous: supported bit, incomplete bit + 4), 2 for C (D incomplete)
    int bit;
    Applies applies;
    const char* name; // Japanese, translated when shown
};

// J1979's bits; compression ignition leaves bits 2 and 4 of C reserved.
constexpr Row Rows[] = {
    {Monitor::Misfire, 1, 0, Applies::Both, QT_TRANSLATE_NOOP("Readiness", "失火")},
    {Monitor::FuelSystem, 1, 1, Applies::Both, QT_TRANSLATE_NOOP("Readiness", "燃料系統")},
    {Monitor::Components, 1, 2, Applies::Both, QT_TRANSLATE_NOOP("Readiness", "包括部品")},
    {Monitor::Catalyst, 2, 0, Applies::Spark, QT_TRANSLATE_NOOP("Readiness", "触媒")},
    {Monitor::HeatedCatalyst, 2, 1, Applies::Spark, QT_TRANSLATE_NOOP("Readiness", "加熱触媒")},
    {Monitor::EvaporativeSystem, 2, 2, Applies::Spark,
     QT_TRANSLATE_NOOP("Readiness", "エバポシステム")},
    {Monitor::SecondaryAir, 2, 3, Applies::Spark,
     QT_TRANSLATE_NOOP("Readiness", "二次空気システム")},
    {Monitor::AcRefrigerant, 2, 4, Applies::Spark, QT_TRANSLATE_NOOP("Readiness", "エアコン冷媒")},
    {Monitor::OxygenSensor, 2, 5, Applies::Spark, QT_TRANSLATE_NOOP("Readiness", "酸素センサー")},
    {Monitor::OxygenSensorHeater, 2, 6, Applies::Spark,
     QT_TRANSLATE_NOOP("Readiness", "酸素センサーヒーター")},
    {Monitor::EgrSystem, 2, 7, Applies::Spark, QT_TRANSLATE_NOOP("Readiness", "EGR システム")},
    {Monitor::NmhcCatalyst, 2, 0, Applies::Compression,
     QT_TRANSLATE_NOOP("Readiness", "NMHC 触媒")},
    {Monitor::NoxScr, 2, 1, Applies::Compression, QT_TRANSLATE_NOOP("Readiness", "NOx/SCR")},
    {Monitor::BoostPressure, 2, 3, Applies::Compression, QT_TRANSLATE_NOOP("Readiness", "過給圧")},
    {Monitor::ExhaustGasSensor, 2, 5, Applies::Compression,
     QT_TRANSLATE_NOOP("Readiness", "排気ガスセンサー")},
    {Monitor::PmFilter, 2, 6, Applies::Compression,
     QT_TRANSLATE_NOOP("Readiness", "PM フィルター")},
    {Monitor::EgrVvtSystem, 2, 7, Applies::Compression,
     QT_TRANSLATE_NOOP("Readiness", "EGR/VVT システム")},
};

const Row& rowOf(Monitor monitor) {
    for (const Row& row : Rows)
        if (row.monitor == monitor)
            return row;
    return Rows[0];
}

} // namespace

Status fromStatusByte(std::uint8_t a) {
    Status status;
    status.milOn = (a & 0x80) != 0;
    status.storedCodes = a & 0x7F;
    status.monitorsGiven = false;
    return status;
}

std::optional<Status> fromData(const QByteArray& data) {
    if (data.size() < 4)
        return std::nullopt;
    const auto byte = [&](int i) { return std::uint8_t(data[i]); };
    Status status;
    status.milOn = (byte(0) & 0x80) != 0;
    status.storedCodes = byte(0) & 0x7F;
    status.ignition = (byte(1) & 0x08) ? Ignition::Compression : Ignition::Spark;
    const Applies own = status.ignition == Ignition::Spark ? Applies::Spark : Applies::Compression;
    for (const Row& row : Rows) {
        if (row.applies != Applies::Both && row.applies != own)
            continue;
        const bool supported = byte(row.byte) & (1 << row.bit);
        // B keeps its incomplete bits four above the supported ones; C's are in D.
        const bool incomplete =
            row.byte == 1 ? byte(1) & (1 << (row.bit + 4)) : byte(3) & (1 << row.bit);
        const State state = !supported   ? State::NotSupported
                            : incomplete ? State::Incomplete
                                         : State::Complete;
        status.monitors << MonitorStatus{row.monitor, row.byte == 1, state};
    }
    return status;
}

std::optional<Status> fromAnswer(const QByteArray& answer) {
    if (answer.size() < 6 || std::uint8_t(answer[0]) != 0x41 || std::uint8_t(answer[1]) != 0x01)
        return std::nullopt;
    return fromData(answer.mid(2, 4));
}

QString nameOf(Monitor monitor) {
    return QCoreApplication::translate("Readiness", rowOf(monitor).name);
}

QString stateText(State state, bool thisDriveCycle) {
    switch (state) {
    case State::Complete:
        return QCoreApplication::translate("Readiness", "完了");
    case State::Incomplete:
        return QCoreApplication::translate("Readiness", "未完了");
    case State::NotSupported:
        break;
    }
    return thisDriveCycle ? QCoreApplication::translate("Readiness", "無効")
                          : QCoreApplication::translate("Readiness", "非対応");
}

QString ignitionText(Ignition ignition) {
    return ignition == Ignition::Spark ? QCoreApplication::translate("Readiness", "火花点火")
                                       : QCoreApplication::translate("Readiness", "圧縮着火");
}

} // namespace Readiness
