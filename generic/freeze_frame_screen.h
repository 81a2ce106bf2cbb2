// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generic/obd_screen.h"

// FormObdFreeze: freeze frame 0 of the engine ECU, the values it stored when a code set the
// lamp: the code that stored it and every PID of the frame with its value. Read again on every
// pass, so a clear or a new code shows.
class FreezeFrameScreen : public ObdScreen {
    Q_OBJECT
public:
    FreezeFrameScreen(Navigator& navigator, EcuLink& link);

private:
    void readLoop() override;
    void show(const ObdReader::FreezeFrameRead& frame);
};
