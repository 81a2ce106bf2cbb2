// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/screen.h"

#include <cstdint>
#include <functional>

class EcuLink;

// A screen that runs a loop against the ECU inside its F1 key handler: RunState and
// StopFlag, the caption swap, the keys every such screen shares (F2 stops a running loop,
// F5 returns to the screen's menu when idle), and the stop that F2 runs while the loop waits
// inside the link.
class LoopScreen : public Screen {
    Q_OBJECT
public:
    // `menu`: the screen that F5 returns to.
    LoopScreen(const QString& id, Navigator& navigator, EcuLink& link, const QString& menu);

    // F1-F5 are always taken, whether they act or not; other keys only by ownKey.
    bool keyDown(int keyCode) final;
    bool stopping() const override { return RunState == 2; }

    // 0 idle, 1 running, 2 stopping.
    std::int16_t RunState = 0;
    // 1: the loop ends at its next test.
    std::int16_t StopFlag = 0;

protected:
    EcuLink& link() const { return m_link; }
    // True while a loop is running or still unwinding from its stop.
    bool loopActive() const { return m_loopActive; }

    // Runs `loop` until it returns or the link stops it (F2, the window closed, or the loss
    // of the line); a loop that the link ended returns the screen to idle.
    void runLoop(const std::function<void()>& loop);
    // What F1 and F3 do while the screen is idle.
    virtual void idleKey(int keyCode) = 0;
    // A key the screen takes before the shared ones, idle or running (a list scrolled, a
    // question answered); true when taken.
    virtual bool ownKey(int keyCode) {
        Q_UNUSED(keyCode);
        return false;
    }
    // Shows the captions of a running (true) or an idle (false) screen.
    virtual void setRunningCaptions(bool running) = 0;

    // F2: the end of the ECU session, then idle. The interrupted wait unwinds after this
    // returns. A loop that has nothing more to read ends its session the same way.
    void stopLoop();

private:
    EcuLink& m_link;
    const QString m_menu;
    bool m_loopActive = false;
};
