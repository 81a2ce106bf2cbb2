#include "screen_catalogue.h"

#include "cruise_monitor.h"
#include "ect_monitor.h"
#include "ecu_link.h"
#include "ecu_menu_screen.h"
#include "ecu_select_screen.h"
#include "engine_analog_monitor.h"
#include "engine_monitor.h"
#include "file_box_screen.h"
#include "key_codes.h"
#include "logging_screen.h"
#include "navigator.h"
#include "placeholder_screen.h"
#include "replay_screen.h"
#include "title_screen.h"
#include "trc_monitor.h"

namespace {

using Key = PlaceholderScreen::Key;

Key back(int code, const QString& target) {
    return {code, [target](Navigator& nav) { nav.ShowBack(target); }};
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

    navigator.registerScreen("Form16", [](Navigator& nav) { return new EngineMonitor(nav); });
    navigator.registerScreen("Form15", [](Navigator& nav) { return new EngineAnalogMonitor(nav); });
    navigator.registerScreen("Form56", [](Navigator& nav) { return new TrcMonitor(nav); });
    navigator.registerScreen("Form59", [](Navigator& nav) { return new EctMonitor(nav); });
    navigator.registerScreen("Form61", [](Navigator& nav) { return new CruiseMonitor(nav); });

    const QStringList diagCaptions{"f1_start", "f2", "f3_clear", "f4", "f5_exit"};
    placeholder(navigator, "Form18", "monitor", diagCaptions, QString(),
                {back(KeyCode::F5, "Form11")});
    placeholder(navigator, "Form57", "monitor", diagCaptions, QString(),
                {back(KeyCode::F5, "Form55")});
    placeholder(navigator, "Form6", "monitor", diagCaptions, QString(),
                {back(KeyCode::F5, "Form58")});
    placeholder(navigator, "Form62", "monitor", diagCaptions, QString(),
                {back(KeyCode::F5, "Form60")});

    navigator.registerScreen("Form30", [](Navigator& nav) { return new FileBoxScreen(nav); });
    navigator.registerScreen("Form19", [](Navigator& nav) { return new LoggingScreen(nav); });
    navigator.registerScreen("Form5", [](Navigator& nav) { return new ReplayScreen(nav); });
    placeholder(navigator, "Form4", "monitor", {"f1_write", "f2", "f3", "f4", "f5_exit"}, QString(),
                {back(KeyCode::F5, "Form1")});

    EcuLink::instance().setPortProvider([&navigator]() {
        auto* form10 = static_cast<EcuSelectScreen*>(navigator.screen(QStringLiteral("Form10")));
        return form10->serialControl();
    });
}
