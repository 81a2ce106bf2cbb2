// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_catalogue.h"

#include "diag/trouble_code_screen.h"
#include "generic/freeze_frame_screen.h"
#include "generic/live_data_screen.h"
#include "generic/obd_codes_screen.h"
#include "generic/obd_menu_screen.h"
#include "generic/vehicle_screen.h"
#include "link/ecu_link.h"
#include "logging/file_box_screen.h"
#include "logging/logging_screen.h"
#include "logging/replay_screen.h"
#include "monitors/cruise_monitor.h"
#include "monitors/ect_monitor.h"
#include "monitors/engine_analog_monitor.h"
#include "monitors/engine_monitor.h"
#include "monitors/trc_monitor.h"
#include "setup/setup_screen.h"
#include "shell/ecu_menu_screen.h"
#include "shell/ecu_select_screen.h"
#include "shell/navigator.h"
#include "shell/title_screen.h"

void registerScreenCatalogue(Navigator& navigator, const ShellConfig& config) {
    navigator.registerScreen(QStringLiteral("Form1"), [config](Navigator& nav) {
        return new TitleScreen(nav, config.productLine);
    });
    navigator.registerScreen(QStringLiteral("Form10"),
                             [config](Navigator& nav) { return new EcuSelectScreen(nav, config); });
    for (const char* id : {"Form11", "Form55", "Form58", "Form60"}) {
        const EcuMenuScreen::Definition& def = EcuMenuScreen::definition(QString::fromLatin1(id));
        navigator.registerScreen(def.id,
                                 [&def](Navigator& nav) { return new EcuMenuScreen(nav, def); });
    }

    EcuLink* link = config.link;
    auto monitor = [&](const char* id, auto make) {
        navigator.registerScreen(QString::fromLatin1(id),
                                 [link, make](Navigator& nav) { return make(nav, *link); });
    };
    monitor("Form16", [](Navigator& nav, EcuLink& l) { return new EngineMonitor(nav, l); });
    monitor("Form15", [](Navigator& nav, EcuLink& l) { return new EngineAnalogMonitor(nav, l); });
    monitor("Form56", [](Navigator& nav, EcuLink& l) { return new TrcMonitor(nav, l); });
    monitor("Form59", [](Navigator& nav, EcuLink& l) { return new EctMonitor(nav, l); });
    monitor("Form61", [](Navigator& nav, EcuLink& l) { return new CruiseMonitor(nav, l); });

    for (const TroubleCodeDefinition& def : TroubleCodeTables::all())
        navigator.registerScreen(def.id, [&def, link](Navigator& nav) {
            return new TroubleCodeScreen(nav, def, *link);
        });

    // The generic OBD-II part, from the title screen's F2.
    navigator.registerScreen(QStringLiteral("FormObd"),
                             [](Navigator& nav) { return new ObdMenuScreen(nav); });
    monitor("FormObdVehicle", [](Navigator& nav, EcuLink& l) { return new VehicleScreen(nav, l); });
    monitor("FormObdLive", [](Navigator& nav, EcuLink& l) { return new LiveDataScreen(nav, l); });
    monitor("FormObdFreeze",
            [](Navigator& nav, EcuLink& l) { return new FreezeFrameScreen(nav, l); });
    monitor("FormObdCodes", [](Navigator& nav, EcuLink& l) { return new ObdCodesScreen(nav, l); });

    navigator.registerScreen("Form30", [](Navigator& nav) { return new FileBoxScreen(nav); });
    navigator.registerScreen("Form19",
                             [link](Navigator& nav) { return new LoggingScreen(nav, *link); });
    navigator.registerScreen("Form5",
                             [link](Navigator& nav) { return new ReplayScreen(nav, *link); });
    navigator.registerScreen("Form4",
                             [config](Navigator& nav) { return new SetupScreen(nav, config); });
}
