// SPDX-License-Identifier: GPL-3.0-or-later
#include "obd/report_layout.h"

#include "obd/pid_decoder.h"
#include "obd/pid_table.h"

#include <QCoreApplication>

namespace ReportLayout {
namespace {

// `text` is marked for translation where it is written.
QString translated(const char* text) {
    return QCoreApplication::translate("ReportLayout", text);
}

// A value of a service-01 PID under the PID's own name, with its unit.
void addPidLine(QList<Line>& lines, int pid, const std::optional<int>& value) {
    const PidTable::Pid* row = PidTable::find(pid);
    if (!value || !row)
        return;
    const QString unit = PidTable::unitOf(row->fields[0]);
    lines << Line{PidTable::nameOf(*row), unit.isEmpty()
                                              ? QString::number(*value)
                                              : QStringLiteral("%1 %2").arg(*value).arg(unit)};
}

Block factsOf(const EcuReport& ecu, const QString& reportVin) {
    Block block;
    QList<Line>& lines = block.lines;
    if (ecu.readiness) {
        lines << Line{translated(QT_TRANSLATE_NOOP("ReportLayout", "警告灯 (MIL)")),
                      ecu.readiness->milOn ? translated(QT_TRANSLATE_NOOP("ReportLayout", "点灯"))
                                           : translated(QT_TRANSLATE_NOOP("ReportLayout", "消灯")),
                      ecu.readiness->milOn ? Mark::Attention : Mark::Good};
        lines << Line{translated(QT_TRANSLATE_NOOP("ReportLayout", "記録コード数")),
                      QString::number(ecu.readiness->storedCodes)};
        if (ecu.readiness->monitorsGiven)
            lines << Line{translated(QT_TRANSLATE_NOOP("ReportLayout", "点火方式")),
                          Readiness::ignitionText(ecu.readiness->ignition)};
    }
    addPidLine(lines, 0x31, ecu.distanceSinceClear);
    addPidLine(lines, 0x4E, ecu.minutesSinceClear);
    addPidLine(lines, 0x30, ecu.warmUpsSinceClear);
    addPidLine(lines, 0x21, ecu.distanceWithMil);
    addPidLine(lines, 0x4D, ecu.minutesWithMil);
    if (ecu.obdStandard) {
        const PidReading standard = PidDecoder::decode(0x1C, QByteArray(1, char(*ecu.obdStandard)));
        lines << Line{standard.name, standard.values.front().text};
    }
    if (!ecu.vin.isEmpty() && ecu.vin != reportVin)
        lines << Line{translated(QT_TRANSLATE_NOOP("ReportLayout", "車台番号 (VIN)")), ecu.vin};
    if (!ecu.calibrationIds.isEmpty())
        lines << Line{translated(QT_TRANSLATE_NOOP("ReportLayout", "キャリブレーション ID")),
                      ecu.calibrationIds.join(QLatin1String(", "))};
    if (!ecu.cvns.isEmpty())
        lines << Line{translated(QT_TRANSLATE_NOOP("ReportLayout", "CVN")),
                      ecu.cvns.join(QLatin1String(", "))};
    return block;
}

Block readinessOf(const Readiness::Status& status) {
    Block block{translated(QT_TRANSLATE_NOOP("ReportLayout", "レディネス (コード消去後)")), {}};
    if (!status.monitorsGiven)
        block.lines << Line{
            QString(),
            translated(QT_TRANSLATE_NOOP("ReportLayout", "ECU がモニターの状態を返しません")),
            Mark::Muted};
    for (const Readiness::MonitorStatus& m : status.monitors) {
        const Mark mark = m.state == Readiness::State::Complete     ? Mark::Good
                          : m.state == Readiness::State::Incomplete ? Mark::Attention
                                                                    : Mark::Muted;
        block.lines << Line{Readiness::nameOf(m.monitor), Readiness::stateText(m.state), mark};
    }
    return block;
}

QString describe(const ReportCode& code) {
    if (!code.manufacturerSpecific)
        return code.description.isEmpty()
                   ? translated(QT_TRANSLATE_NOOP("ReportLayout", "汎用コード (説明なし)"))
                   : code.description;
    return code.description.isEmpty()
               ? translated(QT_TRANSLATE_NOOP("ReportLayout", "メーカー固有コード"))
               : translated(QT_TRANSLATE_NOOP("ReportLayout", "メーカー固有: %1"))
                     .arg(code.description);
}

Block codesOf(const QString& heading, const std::optional<QList<ReportCode>>& codes) {
    Block block{heading, {}};
    if (!codes)
        block.lines << Line{QString(), translated(QT_TRANSLATE_NOOP("ReportLayout", "読み取れず")),
                            Mark::Muted};
    else if (codes->isEmpty())
        block.lines << Line{QString(), translated(QT_TRANSLATE_NOOP("ReportLayout", "なし")),
                            Mark::Good};
    for (const ReportCode& code : codes.value_or(QList<ReportCode>()))
        block.lines << Line{TroubleCode::name(code.code), describe(code), Mark::Attention};
    return block;
}

} // namespace

Layout build(const ObdReport& report, Contents contents) {
    Layout layout;
    layout.title = translated(QT_TRANSLATE_NOOP("ReportLayout", "OBD-II 診断レポート"));
    // A demonstration's report must never pass for a car's.
    if (report.simulated)
        layout.title += translated(QT_TRANSLATE_NOOP("ReportLayout", "［シミュレーション］"));
    const QString vin = report.vin();
    if (report.time.isValid())
        layout.facts << Line{translated(QT_TRANSLATE_NOOP("ReportLayout", "日時")),
                             report.time.toString(QStringLiteral("yyyy-MM-dd HH:mm"))};
    if (!report.programVersion.isEmpty())
        layout.facts << Line{translated(QT_TRANSLATE_NOOP("ReportLayout", "プログラム")),
                             QStringLiteral("KORVEL %1").arg(report.programVersion)};
    if (!report.adapter.isEmpty())
        layout.facts << Line{translated(QT_TRANSLATE_NOOP("ReportLayout", "アダプター")),
                             report.adapter};
    layout.facts << Line{translated(QT_TRANSLATE_NOOP("ReportLayout", "車台番号 (VIN)")),
                         vin.isEmpty() ? translated(QT_TRANSLATE_NOOP("ReportLayout", "不明"))
                                       : vin};
    for (const EcuReport& ecu : report.ecus) {
        Section section;
        section.heading = ecu.name.isEmpty()
                              ? translated(QT_TRANSLATE_NOOP("ReportLayout", "ECU %1")).arg(ecu.id)
                              : translated(QT_TRANSLATE_NOOP("ReportLayout", "ECU %1 (%2)"))
                                    .arg(ecu.id, ecu.name);
        if (contents != Contents::Codes) {
            section.blocks << factsOf(ecu, vin);
            if (ecu.readiness)
                section.blocks << readinessOf(*ecu.readiness);
        }
        if (contents != Contents::Vehicle) {
            section.blocks << codesOf(
                translated(QT_TRANSLATE_NOOP("ReportLayout", "故障コード (記録)")), ecu.stored);
            section.blocks << codesOf(
                translated(QT_TRANSLATE_NOOP("ReportLayout", "故障コード (保留)")), ecu.pending);
            section.blocks << codesOf(
                translated(QT_TRANSLATE_NOOP("ReportLayout", "故障コード (永久)")), ecu.permanent);
        }
        layout.sections << section;
    }
    if (report.ecus.isEmpty())
        layout.emptyNote =
            translated(QT_TRANSLATE_NOOP("ReportLayout", "応答した ECU はありません"));
    return layout;
}

} // namespace ReportLayout
