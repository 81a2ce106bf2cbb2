#include "screen_catalogue.h"

#include "cruise_monitor.h"
#include "ect_monitor.h"
#include "ecu_link.h"
#include "ecu_menu_screen.h"
#include "ecu_select_screen.h"
#include "engine_analog_monitor.h"
#include "engine_monitor.h"
#include "key_codes.h"
#include "navigator.h"
#include "placeholder_screen.h"
#include "setup_screen.h"
#include "title_screen.h"
#include "trc_monitor.h"
#include "trouble_code_screen.h"

namespace {

using Key = PlaceholderScreen::Key;

Key back(int code, const QString& target) {
    return {code, [target](Navigator& nav) { nav.ShowBack(target); }};
}

// Leaves a screen that is destroyed when left.
Key backAndUnload(int code, const QString& self, const QString& target) {
    return {code, [self, target](Navigator& nav) {
                nav.ShowBack(target);
                nav.unload(self);
            }};
}

void placeholder(Navigator& navigator, const QString& id, const QString& background,
                 const QStringList& captions, const QString& heading, const QVector<Key>& keys) {
    navigator.registerScreen(id, [=](Navigator& nav) {
        return new PlaceholderScreen(nav, id, background, captions, heading, keys);
    });
}

} // namespace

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

    placeholder(navigator, "Form30", "monitor", {"f1", "f2", "f3", "f4", "f5_exit"},
                QStringLiteral("LOGGING  DATA  FILE  BOX"),
                {{KeyCode::Enter,
                  [](Navigator& nav) {
                      nav.ShowForward(nav.FileBoxCaller == 0 ? "Form19" : "Form5");
                      nav.unload("Form30");
                  }},
                 {KeyCode::F5, [](Navigator& nav) {
                      nav.ShowBack(nav.FileBoxCaller == 0 ? "Form15" : "Form1");
                      nav.unload("Form30");
                  }}});
    placeholder(navigator, "Form19", "monitor", {"f1_start", "f2", "f3", "f4", "f5"}, QString(),
                {backAndUnload(KeyCode::F2, "Form19", "Form30")});
    placeholder(navigator, "Form5", "monitor", {"f1", "f2", "f3", "f4", "f5_exit"}, QString(),
                {backAndUnload(KeyCode::F5, "Form5", "Form30")});
    navigator.registerScreen("Form4", [](Navigator& nav) { return new SetupScreen(nav); });
}
