#pragma once

#include "monitor_screen.h"

// Form15
class EngineAnalogMonitor : public MonitorScreen {
    Q_OBJECT
public:
    explicit EngineAnalogMonitor(Navigator& navigator);
    void RunEngineAnalogMonitor();

protected:
    void runLoop() override { RunEngineAnalogMonitor(); }
};
