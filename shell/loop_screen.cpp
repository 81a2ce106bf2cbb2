// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/loop_screen.h"

#include "link/ecu_link.h"
#include "shell/key_codes.h"
#include "shell/navigator.h"

LoopScreen::LoopScreen(const QString& id, Navigator& navigator, EcuLink& link, const QString& menu)
    : Screen(id, navigator), m_link(link), m_menu(menu) {}

bool LoopScreen::keyDown(int keyCode) {
    if (ownKey(keyCode))
        return true;
    if (RunState == 0) {
        if (keyCode == KeyCode::F1 || keyCode == KeyCode::F3)
            idleKey(keyCode);
        else if (keyCode == KeyCode::F5)
            navigator().ShowBack(m_menu);
    } else if (RunState == 1 && keyCode == KeyCode::F2) {
        stopLoop();
    }
    return keyCode >= KeyCode::F1 && keyCode <= KeyCode::F5;
}

void LoopScreen::runLoop(const std::function<void()>& loop) {
    RunState = 1;
    StopFlag = 0;
    setRunningCaptions(true);
    m_loopActive = true;
    try {
        loop();
    } catch (const LinkStopped& stopped) {
        // Stopped by F2 (the stop sequence already ran) or by the loss of the line: the
        // interrupted wait writes nothing further. Stopped while still running, the window
        // was closed (the operator, a signal): the adapter is told to end as on F2.
        if (RunState == 1 && stopped.reason == LinkStopped::Reason::StopRequested)
            stopLoop();
    }
    m_loopActive = false;
    if (RunState == 1) {
        // The link ended the loop, not the operator: back to idle so F1 works again.
        RunState = 0;
        setRunningCaptions(false);
    }
}

void LoopScreen::stopLoop() {
    RunState = 2;
    setRunningCaptions(false);
    StopFlag = 1;
    m_link.EndEcuSession();
    RunState = 0;
}
