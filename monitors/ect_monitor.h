#pragma once

#include "monitor_screen.h"

// Form59
class EctMonitor : public MonitorScreen {
    Q_OBJECT
public:
    explicit EctMonitor(Navigator& navigator);
    void RunEctMonitor();

protected:
    void runLoop() override { RunEctMonitor(); }
};
