// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/adapter_line.h"

#include "link/qt_serial_control.h"
#include "link/tcp_serial_control.h"
#include "sim/simulated_vehicle.h"

SerialControl* makeAdapterLine(const QString& device, int portNumber, QObject* parent) {
    if (device.isEmpty() && portNumber == 0)
        return new SimulatedVehicle(SimulatedVehicle::Options{}, parent);
    if (TcpSerialControl::isAddress(device)) {
        auto* adapter = new TcpSerialControl(parent);
        adapter->setPortName(device);
        return adapter;
    }
    auto* port = new QtSerialControl(parent);
    if (device.isEmpty())
        port->setPortNumber(portNumber);
    else
        port->setPortName(device);
    return port;
}
