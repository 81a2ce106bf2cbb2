#pragma once

#include "monitor_screen.h"

// Form61
class CruiseMonitor : public MonitorScreen {
    Q_OBJECT
public:
    explicit CruiseMonitor(Navigator& navigator);
    void RunCruiseMonitor();

protected:
    void runLoop() override { RunCruiseMonitor(); }
};
