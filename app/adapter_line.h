// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QObject;
class SerialControl;

// The one place where the line to the adapter is made, for the window and for `--report`: a
// device given at start-up (a serial device, a pseudo-terminal, tcp://HOST:PORT), else the
// settings' port number, 0 the built-in simulated vehicle and n >= 1 the n-th serial port.
SerialControl* makeAdapterLine(const QString& device, int portNumber, QObject* parent);
