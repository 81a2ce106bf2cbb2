#include "engine_monitor.h"

EngineMonitor::EngineMonitor(Navigator& navigator)
    : MonitorScreen(navigator, MonitorTables::engine()) {}

void EngineMonitor::RunEngineMonitor() {
    runMonitorLoop();
}
