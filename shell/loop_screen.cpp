#include "shell/loop_screen.h"

#include "link/ecu_link.h"

LoopScreen::LoopScreen(const QString& id, Navigator& navigator, EcuLink& link)
    : Screen(id, navigator), m_link(link) {}

void LoopScreen::runLoop(const std::function<void()>& loop) {
    RunState = 1;
    StopFlag = 0;
    setRunningCaptions(true);
    m_loopActive = true;
    try {
        loop();
    } catch (const LinkStopped&) {
        // Stopped by F2 (the stop sequence already ran) or by the loss of the line: the
        // interrupted wait writes nothing further.
    }
    m_loopActive = false;
    if (RunState == 1) {
        // The link ended the loop, not the operator: back to idle so F1 works again.
        RunState = 0;
        setRunningCaptions(false);
    }
}

void LoopScreen::stopLoop(const std::function<void()>& stopSequence) {
    RunState = 2;
    setRunningCaptions(false);
    StopFlag = 1;
    stopSequence();
    RunState = 0;
}

void LoopScreen::stopLoop() {
    stopLoop([this] { m_link.EndEcuSession(); });
}
