// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/title_screen.h"

#include "shell/key_codes.h"
#include "shell/navigator.h"
#include "shell/screen_fonts.h"

TitleScreen::TitleScreen(Navigator& navigator, const QString& productLine)
    : Screen(QStringLiteral("Form1"), navigator) {
    setBackground(QStringLiteral("title"));
    addLabel(QStringLiteral("Label1_0"), QStringLiteral("TOYOTA"), QRect(88, 224, 617, 65),
             ScreenFonts::font(ScreenFonts::ArialBlack, 36), ScreenColors::Red);
    addLabel(QStringLiteral("Label5"), productLine, QRect(471, 24, 265, 17),
             ScreenFonts::font(ScreenFonts::Gothic, 9, true), ScreenColors::White);
    addBottomLine(QStringLiteral("Label10"),
                  tr("エンジンを始動し故障診断カプラーを接続してから、ファンクション "
                     "キー「 Ｆ １ 」を押してください"));
    addKeyCaption(QStringLiteral("Image1_0"), 1, QStringLiteral("f1_start"));
    addKeyCaption(QStringLiteral("Image1_1"), 2, QStringLiteral("f2_obd"));
    addKeyCaption(QStringLiteral("Image1_2"), 3, QStringLiteral("f3_logdata"));
    addKeyCaption(QStringLiteral("Image1_3"), 4, QStringLiteral("f4_adsetup"));
    addKeyCaption(QStringLiteral("Image1_4"), 5, QStringLiteral("f5_exit"));
}

bool TitleScreen::keyDown(int keyCode) {
    switch (keyCode) {
    case KeyCode::F1:
        navigator().ShowForward(QStringLiteral("Form10"));
        return true;
    case KeyCode::F2:
        navigator().ShowForward(QStringLiteral("FormObd"));
        return true;
    case KeyCode::F3:
        navigator().FileBoxCaller = 5;
        navigator().ShowForward(QStringLiteral("Form30"));
        return true;
    case KeyCode::F4:
        navigator().ShowForward(QStringLiteral("Form4"));
        return true;
    case KeyCode::F5:
        navigator().exitProgram();
        return true;
    default:
        return false;
    }
}
