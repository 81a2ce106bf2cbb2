#pragma once

#include "monitor_screen.h"

// Form16
class EngineMonitor : public MonitorScreen {
    Q_OBJECT
public:
    explicit EngineMonitor(Navigator& navigator);
    void RunEngineMonitor();

protected:
    void runLoop() override { RunEngineMonitor(); }
};
