#pragma once

#include "screen.h"
#include "shell_config.h"

class SerialControl;

// Form10: the ECU select screen. It owns the serial control, which it opens on its
// first showing; a port that would not open is tried again at the next entry.
class EcuSelectScreen : public Screen {
    Q_OBJECT
public:
    EcuSelectScreen(Navigator& navigator, const ShellConfig& config);

    void load() override;
    void shown() override;
    bool keyDown(int keyCode) override;

    SerialControl* serialControl() const { return m_port; }

private:
    void openPort();

    ShellConfig m_config;
    SerialControl* m_port = nullptr;
    bool m_openFailed = false;
    bool m_openedOnLoad = false;
};
