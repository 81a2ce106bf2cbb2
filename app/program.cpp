// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include "app/adapter_line.h"
#include "app/screen_catalogue.h"
#include "shell/navigator.h"
#include "shell/program_end.h"
#include "shell/screen.h"
#include "shell/termination_signals.h"
#include "sim/simulated_vehicle.h"

#include <QCoreApplication>
#include <QObject>

Program::Program(const Setup& setup)
    : m_setup(setup), m_portOwner(new QObject),
      m_given(setup.makePort || !setup.portDevice.isEmpty()) {
    m_link.setTrace(setup.trace);
    m_window = std::make_unique<MainWindow>(&m_link);

    ShellConfig config;
    config.link = &m_link;
    config.productLine = setup.productLine;
    config.choosePort = [this](int portNumber) { choosePort(portNumber); };
    config.portChoice = [this] { return portChoice(); };
    registerScreenCatalogue(m_window->navigator(), config);

    m_portNumber = setup.portNumber;
    useLine(makeLine(m_portNumber));
}

Program::~Program() {
    // The screens go first, then the port (releasing the device), then the link.
    m_window.reset();
    m_link.setTrace(nullptr);
    m_link.setSerialControl(nullptr);
    delete m_portOwner;
}

void Program::show() {
    m_window->navigator().ShowForward(QStringLiteral("Form1"));
    m_window->show();
}

void Program::choosePort(int portNumber) {
    if (m_portChosen)
        return;
    m_portChosen = true;
    if (m_given || portNumber == m_portNumber)
        return;
    m_portNumber = portNumber;
    useLine(makeLine(portNumber));
}

PortChoice Program::portChoice() const {
    if (m_given)
        return {PortChoice::When::Given, m_port ? m_port->portName() : QString(),
                m_setup.portRemembered};
    return {m_portChosen ? PortChoice::When::NextStart : PortChoice::When::AtEcuSelect, {}};
}

SerialControl* Program::makeLine(int portNumber) {
    if (m_setup.makePort)
        return m_setup.makePort(m_portOwner);
    return makeAdapterLine(m_setup.portDevice, portNumber, m_portOwner);
}

void Program::useLine(SerialControl* line) {
    SerialControl* old = m_port;
    m_port = line;
    m_link.setSerialControl(line);
    delete old;

    m_simulated = qobject_cast<SimulatedVehicle*>(line) != nullptr;
    m_link.setAdapterChoice(m_simulated ? AdapterChoice::KLine : m_setup.adapter);
    m_window->navigator().setSimulated(m_simulated);
    m_window->markSimulated(m_simulated);
}

int Program::run() {
    const QMetaObject::Connection exitKey =
        QObject::connect(&m_window->navigator(), &Navigator::exitRequested,
                         QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    const ProgramEnd end(m_window.get());
    const TerminationSignals termination(m_window.get());
    const int status = QCoreApplication::exec();
    QObject::disconnect(exitKey);
    m_link.releaseAdapter();
    return status;
}
