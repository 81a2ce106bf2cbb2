// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/screen.h"

// FormObd: the menu of the generic OBD-II part, reached with F2 on the title screen. F1 vehicle
// and readiness, F2 live data, F3 freeze frame, F4 codes, F5 back to the title.
class ObdMenuScreen : public Screen {
    Q_OBJECT
public:
    explicit ObdMenuScreen(Navigator& navigator);
    bool keyDown(int keyCode) override;
};
