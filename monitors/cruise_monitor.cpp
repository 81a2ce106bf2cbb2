#include "cruise_monitor.h"

CruiseMonitor::CruiseMonitor(Navigator& navigator)
    : MonitorScreen(navigator, MonitorTables::cruise()) {}

void CruiseMonitor::RunCruiseMonitor() {
    runMonitorLoop();
}
