// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/ecu_link.h"
#include "shell/main_window.h"
#include "shell/shell_config.h"

#include <QString>

#include <functional>
#include <memory>

class LinkTrace;
class QObject;
class SerialControl;

// The running program: the serial control, the link that talks through it, and the window
// with every screen of the catalogue. main, the benchmark and the end-to-end tests start
// the program through this one place.
//
// The line to the adapter follows the settings' port number as it is when the ECU select
// screen is first shown: until then it is the one of the number read at start-up, and a
// number saved later waits for the next start. A device given at start-up stands above both.
class Program {
public:
    struct Setup {
        // A device that overrides the settings' port number (a pty, /dev/ttyACM0, COM7).
        QString portDevice;
        // The device is the one kept from an earlier start (--remember), not this start's.
        bool portRemembered = false;
        // The port number of the settings file at start-up: 0 the built-in simulated vehicle.
        int portNumber = 0;
        QString productLine;
        // Makes the control instead of the rules above (the benchmark's probed vehicle, the
        // tests' scripted adapter); like portDevice it stands above the settings.
        std::function<SerialControl*(QObject* parent)> makePort;
        LinkTrace* trace = nullptr;
        // Which adapter kinds a real line may have (the built-in simulated vehicle is always
        // the 9600-baud adapter).
        AdapterChoice adapter = AdapterChoice::KLine;
    };

    explicit Program(const Setup& setup);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    EcuLink& link() { return m_link; }
    MainWindow& window() { return *m_window; }
    SerialControl* port() const { return m_port; }
    // True when the built-in simulated vehicle stands in for the car.
    bool simulated() const { return m_simulated; }

    // Shows the title screen in the window.
    void show();
    // Runs the application's event loop until the program ends: F5 on the title screen, or
    // the window closed (by the operator, or by SIGTERM or SIGINT), and then only once what
    // the close set off has run or ProgramEnd's deadline has passed. Returns the exit status.
    int run();

    // The ECU select screen's first showing: the line of the settings' port number as it is
    // now. Only the first call counts; a given device keeps its line.
    void choosePort(int portNumber);
    PortChoice portChoice() const;

private:
    // The one place where a line is made: 0 the simulated vehicle, n >= 1 the n-th serial
    // port, or the device given at start-up.
    SerialControl* makeLine(int portNumber);
    // The link, the window caption and every screen's marker follow the new line; the old
    // one, never opened, goes.
    void useLine(SerialControl* line);

    Setup m_setup;
    EcuLink m_link;
    QObject* m_portOwner;
    SerialControl* m_port = nullptr;
    int m_portNumber = 0;      // the settings' number the line was made from
    bool m_given = false;      // a device given at start-up: the settings do not choose
    bool m_portChosen = false; // the ECU select screen has taken the number
    bool m_simulated = false;
    std::unique_ptr<MainWindow> m_window;
};
