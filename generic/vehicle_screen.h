// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generic/obd_screen.h"
#include "obd/obd_report.h"

// FormObdVehicle: the first screen a mechanic wants of a car. For every ECU that answers: the
// lamp and the stored-code count, each readiness monitor, the distances, times and warm-ups
// since the codes were cleared, the OBD standard, and its vehicle information (VIN,
// calibration IDs, CVNs, name). The status is read again on every pass.
class VehicleScreen : public ObdScreen {
    Q_OBJECT
public:
    VehicleScreen(Navigator& navigator, EcuLink& link);

private:
    void readLoop() override;
    void showEcus();

    QList<EcuReport> m_ecus;
};
