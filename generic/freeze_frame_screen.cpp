// SPDX-License-Identifier: GPL-3.0-or-later
#include "generic/freeze_frame_screen.h"

#include "link/ecu_link.h"
#include "obd/obd_report.h"

namespace {

// Two columns of name, value and unit, the numbers lined up on the right.
ObdListView::Shape shape() {
    ObdListView::Shape s;
    s.columns = 2;
    s.rows = 16;
    s.labelWidth = 186;
    s.valueWidth = 96;
    s.unitWidth = 50;
    s.valueRight = true;
    return s;
}

} // namespace

FreezeFrameScreen::FreezeFrameScreen(Navigator& navigator, EcuLink& link)
    : ObdScreen(QStringLiteral("FormObdFreeze"), navigator, link,
                tr("フリーズフレーム（エンジン ＥＣＵ）"), shape(), QString()) {}

void FreezeFrameScreen::readLoop() {
    list()->setRows({});
    while (StopFlag != 1) {
        const ObdReader::FreezeFrameRead frame = reader().readFreezeFrame();
        show(frame);
        // A frame that is not there is asked for again at the pace of Timer1, not flooded.
        if (frame.values.isEmpty())
            link().WaitOneTick();
    }
}

void FreezeFrameScreen::show(const ObdReader::FreezeFrameRead& frame) {
    using Row = ObdListView::Row;
    using Kind = ObdListView::Kind;
    using Mark = ObdListView::Mark;
    QList<Row> rows;
    rows << Row{
        Kind::Heading, tr("フリーズフレーム 0（ECU %1）").arg(link().engineName()), {}, {}, {}};
    if (!frame.answered) {
        rows << Row{Kind::Line, QString(), tr("ＥＣＵがフリーズフレームに応答しません"), QString(),
                    Mark::Muted};
    } else if (!frame.code) {
        rows << Row{Kind::Line, QString(), tr("フリーズフレームは記録されていません"), QString(),
                    Mark::Good};
    } else {
        const ReportCode code = ReportCode::describe(*frame.code);
        rows << Row{Kind::Line, tr("記録したコード"), TroubleCode::name(*frame.code), QString(),
                    Mark::Attention};
        if (!code.description.isEmpty())
            rows << Row{Kind::Line, QString(), code.description, QString(), Mark::Attention};
        else if (code.manufacturerSpecific)
            rows << Row{Kind::Line, QString(), tr("メーカー固有コード"), QString(), Mark::Muted};
        for (const PidReading& reading : frame.values)
            for (const PidValue& value : reading.values)
                rows << Row{Kind::Line, value.name, value.text, value.unit,
                            reading.raw ? Mark::Muted : Mark::None};
    }
    list()->setRows(rows);
    showGaps(reader().gaps());
}
