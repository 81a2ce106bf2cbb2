#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QObject;
class SerialControl;

// What the shell needs from the program that wires it together.
struct ShellConfig {
    // Makes the serial control for a port number of the settings file (or for the
    // device given on the command line, which overrides it).
    std::function<SerialControl*(std::int16_t portNumber, QObject* parent)> makePort;
    // The product number line of the title screen.
    QString productLine;
};
