// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generic/live_data_recording.h"
#include "generic/obd_screen.h"

#include <QElapsedTimer>
#include <QList>
#include <QMap>

// FormObdLive: every service-01 PID the engine ECU says it supports, as a list of name, value
// and unit read again and again. A PID the standard gives no scaling is shown as its bytes.
// F3 (RECORD) writes the list to a CSV file in the data folder, one row per pass, until F2;
// the bottom line names the file.
class LiveDataScreen : public ObdScreen {
    Q_OBJECT
public:
    LiveDataScreen(Navigator& navigator, EcuLink& link);
    ~LiveDataScreen() override;

    const LiveDataRecording& recording() const { return m_recording; }

private:
    void readLoop() override;
    void idleF3() override;
    bool ownKey(int keyCode) override;
    void setRunningCaptions(bool running) override;
    void startRecording();
    void stopRecording();
    void showList();
    void showBottom();

    QList<int> m_pids;
    QMap<int, PidReading> m_readings;
    QMap<int, ObdReader::Gap> m_missing; // PIDs not answered in their last read
    LiveDataRecording m_recording;
    QElapsedTimer m_recordingClock;
    QString m_recordingNote; // the recording's news, until the next START
    bool m_recordFromStart = false;
};
