// SPDX-License-Identifier: GPL-3.0-or-later
#include "generic/obd_menu_screen.h"

#include "shell/key_codes.h"
#include "shell/navigator.h"
#include "shell/screen_fonts.h"

namespace {

// The screen each of F1-F4 opens.
constexpr const char* Targets[] = {"FormObdVehicle", "FormObdLive", "FormObdFreeze",
                                   "FormObdCodes"};

} // namespace

ObdMenuScreen::ObdMenuScreen(Navigator& navigator) : Screen(QStringLiteral("FormObd"), navigator) {
    // The title background, two red labels, the key guidance on the bottom line, and one caption
    // for each of F1 to F5.
    setBackground(QStringLiteral("title"));
    addLabel(QStringLiteral("Label1_0"), QStringLiteral("OBD-II"), QRect(88, 224, 617, 65),
             ScreenFonts::font(ScreenFonts::ArialBlack, 36), ScreenColors::Red);
    addLabel(QStringLiteral("Label1_1"), QStringLiteral("SAE  J1979"), QRect(88, 280, 617, 65),
             ScreenFonts::font(ScreenFonts::ArialBlack, 26.25), ScreenColors::Red);
    addBottomLine(QStringLiteral("Label15"), keyChoiceGuidance());
    addKeyCaption(QStringLiteral("Image1_0"), 1, QStringLiteral("f1_vehicle"));
    addKeyCaption(QStringLiteral("Image1_1"), 2, QStringLiteral("f2_livedata"));
    addKeyCaption(QStringLiteral("Image1_2"), 3, QStringLiteral("f3_freeze"));
    addKeyCaption(QStringLiteral("Image1_3"), 4, QStringLiteral("f4_diagcode"));
    addKeyCaption(QStringLiteral("Image1_4"), 5, QStringLiteral("f5_exit"));
}

bool ObdMenuScreen::keyDown(int keyCode) {
    // F1 to F4 index Targets by their distance from F1, so F3 opens FormObdFreeze; this needs the
    // four key codes to be consecutive.
    if (keyCode >= KeyCode::F1 && keyCode <= KeyCode::F4) {
        navigator().ShowForward(QLatin1String(Targets[keyCode - KeyCode::F1]));
        return true;
    }
    if (keyCode == KeyCode::F5) {
        // F5 goes back to the title screen, Form1, rather than forward.
        navigator().ShowBack(QStringLiteral("Form1"));
        return true;
    }
    // Any other key is left unhandled.
    return false;
}
