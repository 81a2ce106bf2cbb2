#include "engine_analog_monitor.h"

EngineAnalogMonitor::EngineAnalogMonitor(Navigator& navigator)
    : MonitorScreen(navigator, MonitorTables::engineAnalog()) {}

void EngineAnalogMonitor::RunEngineAnalogMonitor() {
    runMonitorLoop();
}
