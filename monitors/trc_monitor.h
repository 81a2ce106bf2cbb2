#pragma once

#include "monitor_screen.h"

// Form56
class TrcMonitor : public MonitorScreen {
    Q_OBJECT
public:
    explicit TrcMonitor(Navigator& navigator);
    void RunTrcMonitor();

protected:
    void runLoop() override { RunTrcMonitor(); }
};
