// SPDX-License-Identifier: GPL-3.0-or-later
#include "generic/vehicle_screen.h"

#include "link/ecu_link.h"
#include "obd/report_layout.h"

namespace {

// Two columns: a name and its value, no units (the report's values carry theirs).
ObdListView::Shape shape() {
    ObdListView::Shape s;
    s.columns = 2;
    s.rows = 16;
    s.labelWidth = 178;
    s.unitWidth = 0;
    return s;
}

} // namespace

VehicleScreen::VehicleScreen(Navigator& navigator, EcuLink& link)
    : ObdScreen(QStringLiteral("FormObdVehicle"), navigator, link,
                tr("車両情報とレディネス（全 ＥＣＵ）"), shape(), QString()) {}

void VehicleScreen::readLoop() {
    m_ecus.clear();
    showEcus();
    // The lamp and the monitors first: they are what the mechanic looks for.
    reader().readStatus(m_ecus);
    showEcus();
    reader().readInformation(m_ecus);
    showEcus();
    while (StopFlag != 1) {
        reader().readStatus(m_ecus);
        showEcus();
        // A car that answers nothing is asked again at the pace of Timer1, not flooded.
        if (m_ecus.isEmpty())
            link().WaitOneTick();
    }
}

void VehicleScreen::showEcus() {
    ObdReport report;
    report.ecus = m_ecus;
    list()->setRows(rowsOf(ReportLayout::build(report, ReportLayout::Contents::Vehicle), true));
    showGaps(reader().gaps());
}
