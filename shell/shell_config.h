// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class EcuLink;

// Where the program's choice of its line to the adapter stands, for the setup screen's words
// about a port number it has just saved.
struct PortChoice {
    enum class When {
        AtEcuSelect, // the settings' port number is taken when the ECU select screen first shows
        NextStart,   // the line is made: a number saved now waits for the next start
        Given,       // a device given at start-up stands above the settings
    };
    When when = When::AtEcuSelect;
    QString givenDevice;     // the device in use when Given
    bool remembered = false; // Given by an earlier start, kept in the preferences
};

// What the shell needs from the program that wires it together.
struct ShellConfig {
    // The link to the adapter; owned by the program, which gives it its serial control.
    EcuLink* link = nullptr;
    // The product number line of the title screen.
    QString productLine;
    // The ECU select screen's first showing hands over the settings' port number as it is
    // then; the program makes its line from it. Unset: the link keeps the control it has.
    std::function<void(int portNumber)> choosePort;
    // Where the choice of line stands; unset counts as a line given at start-up.
    std::function<PortChoice()> portChoice;
};
