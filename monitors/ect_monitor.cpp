#include "ect_monitor.h"

EctMonitor::EctMonitor(Navigator& navigator) : MonitorScreen(navigator, MonitorTables::ect()) {}

void EctMonitor::RunEctMonitor() {
    runMonitorLoop();
}
