#include "trc_monitor.h"

TrcMonitor::TrcMonitor(Navigator& navigator) : MonitorScreen(navigator, MonitorTables::trc()) {}

void TrcMonitor::RunTrcMonitor() {
    runMonitorLoop();
}
