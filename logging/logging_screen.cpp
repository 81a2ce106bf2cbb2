// SPDX-License-Identifier: GPL-3.0-or-later
#include "logging/logging_screen.h"

#include "link/ecu_link.h"
#include "link/link_messages.h"
#include "logging/log_file.h"
#include "setup/ad_settings.h"
#include "shell/key_codes.h"
#include "shell/navigator.h"
#include "shell/number_format.h"
#include "vehicle/live_items.h"

#include <QLabel>
#include <limits>

namespace {

// The items of a pass in the order they are requested; each is sent only when its PID is
// supported. A reply whose format byte suits neither rule leaves the channel as it was.
struct LogItem {
    std::uint8_t pid;
    int channel;
    LiveItems::Id rule;
    LiveItems::Id otherRule;
};

using namespace LiveItems;
constexpr LogItem Items[] = {
    {0x04, 1, EngineLoad, EngineLoad},
    {0x05, 4, CoolantTemperature, CoolantTemperature},
    {0x0A, 9, FuelPressure, FuelPressure},
    {0x0B, 10, IntakePressure, IntakePressure},
    {0x0C, 0, EngineSpeed, EngineSpeed},
    {0x0D, 8, VehicleSpeed, VehicleSpeed},
    {0x0E, 5, IgnitionTiming, IgnitionTiming},
    {0x0F, 12, IntakeAirTemperature, IntakeAirTemperature},
    {0x10, 2, AirFlow, AirFlow},
    {0x11, 3, ThrottlePosition, ThrottlePosition},
    {0xB4, 11, AtfTemperature, AtfTemperatureFine},
    {0xE4, 13, InjectorTime, InjectorTime},
    {0xE5, 14, IscSteps, IscSteps},
    {0xE6, 6, IscDuty, IscDuty},
};

constexpr int AfChannel = 7;
constexpr int BoostChannel = 15;

} // namespace

LoggingScreen::LoggingScreen(Navigator& navigator, EcuLink& link)
    : ChartScreen(QStringLiteral("Form19"), navigator, keyChoiceGuidance()), m_link(link) {
    for (int key = 1; key <= 5; ++key)
        addKeyCaption(QStringLiteral("Image13_%1").arg(key - 1), key,
                      QStringLiteral("f%1").arg(key));
    m_start = addKeyCaption(QStringLiteral("Image14_0"), 1, QStringLiteral("f1_start"));
    m_stop = addKeyCaption(QStringLiteral("Image14_1"), 2, QStringLiteral("f2_stop"));
    // Laid outside the window, so the F5 slot always shows its blank picture.
    m_exit = addKeyCaption(QStringLiteral("Image14_4"), 5, QStringLiteral("f5_exit"));
    m_exit->move(904, CaptionY);
    setRunningCaptions(false);

    m_syncTimer.setInterval(LogFile::SyncIntervalMs);
    connect(&m_syncTimer, &QTimer::timeout, this, &LoggingScreen::syncLog);
}

void LoggingScreen::load() {
    LoadLoggingScreen();
}

void LoggingScreen::LoadLoggingScreen() {
    chart().ClearChart();
    link().ElapsedSeconds = 0.0f;
    chart().resetPreviousY();
}

void LoggingScreen::setRunningCaptions(bool running) {
    m_start->setVisible(!running);
    m_stop->setVisible(running);
    m_exit->setVisible(!running);
}

bool LoggingScreen::keyDown(int keyCode) {
    if (RunState == 0 && keyCode == KeyCode::F1) {
        // A loop still unwinding from its stop must end before another starts.
        if (!m_loopActive && !m_left)
            start();
        return true;
    }
    if (RunState == 1 && keyCode == KeyCode::F2) {
        stopByOperator();
        return true;
    }
    return keyCode >= KeyCode::F1 && keyCode <= KeyCode::F5;
}

void LoggingScreen::start() {
    RunState = 1;
    StopFlag = 0;
    setRunningCaptions(true);
    m_loopActive = true;
    QString linkMessage;
    bool lineLost = false;
    try {
        RecordLog();
    } catch (const LinkStopped& stopped) {
        // F2 (the stop already ran) or the loss of the line; keep what the link told.
        if (stopped.reason != LinkStopped::Reason::StopRequested && bottomLine())
            linkMessage = bottomLine()->text();
        lineLost = stopped.reason == LinkStopped::Reason::LineLost;
    }
    m_loopActive = false;
    if (RunState == 1) {
        // The link ended the loop, not the operator: stop as F2 would, so the recording
        // is closed and the operator is not left on a screen without a way out.
        stopForFailure(linkMessage, lineLost);
    }
    if (m_unloadDue) {
        // Only now is no frame of this screen's loop left on the stack.
        navigator().unload(id());
        navigator().screen(id());
    }
}

void LoggingScreen::RecordLog() {
    EcuLink& l = link();
    l.StartEcuSession();
    l.ReadSupport00();
    l.ReadSupportB0();
    l.ReadSupportE0();
    // What each pass reads, in its order: where the adapter can, several in one request.
    QList<std::uint8_t> polled;
    for (const LogItem& item : Items)
        if (l.supportFlag(item.pid) == 1)
            polled << item.pid;
    l.setPollingList(polled);
    // The records' clock, not Timer2's 0.1 s ticks: a pass often ends within one tick, and
    // two records with the same time cannot be told apart in the replay or the export.
    m_clock.start();
    m_syncTimer.start();
    for (;;) {
        readItems();
        readAnalogInputs();
        if (m_left || RunState != 1)
            return;
        chart().plot(ChannelValue);
        const float time = m_clock.next();
        l.ElapsedSeconds = time;
        showReadouts(ChannelValue, time);
        if (!writeRecord(time))
            return;
        if (chart().currentX() > LogChannels::LastX)
            chart().ClearChart();
        if (StopFlag == 1)
            return;
    }
}

void LoggingScreen::readItems() {
    EcuLink& l = link();
    for (const LogItem& item : Items) {
        if (l.supportFlag(item.pid) != 1)
            continue;
        // A refused request leaves its channel as it was: the cells still hold another
        // request's answer. One that gets no answer at all has no reading now.
        const LinkReply answer = l.ReadPid(item.pid);
        if (answer.status == LinkReply::Status::NoData) {
            ChannelValue[item.channel] = std::numeric_limits<float>::quiet_NaN();
            continue;
        }
        if (!answer)
            continue;
        const ReplyBytes reply = ReplyBytes::fromCells(l.RxData.data());
        for (const LiveItems::Id rule : {item.rule, item.otherRule}) {
            if (const std::optional<double> value = LiveItems::valueOf(rule, reply)) {
                ChannelValue[item.channel] = float(*value);
                break;
            }
        }
    }
}

void LoggingScreen::readAnalogInputs() {
    EcuLink& l = link();
    const LinkReply reply = l.ReadAnalogInputs();
    if (reply.status == LinkReply::Status::Unavailable) {
        // An adapter without analog inputs: the box records no reading (NaN) for them, never
        // a made-up number; the replay shows a dash and the CSV export an empty field.
        ChannelValue[AfChannel] = ChannelValue[BoostChannel] =
            std::numeric_limits<float>::quiet_NaN();
        if (!m_noAnalogSaid) {
            m_noAnalogSaid = true;
            setBottomText(LinkMessages::noAnalogInputsMessage(l.adapterName()));
        }
        return;
    }
    if (!reply)
        return;
    ChannelValue[AfChannel] = AdCalibration.valueOf(1, l.RxData[6]);
    ChannelValue[BoostChannel] = AdCalibration.valueOf(2, l.RxData[7]);
}

bool LoggingScreen::writeRecord(float time) {
    LogRecord record;
    record.Channel = ChannelValue;
    record.Time = time;
    ++RecordCounter;
    if (OpenLogFile.writeRecord(RecordCounter, record))
        return true;
    --RecordCounter;
    stopForFailure(tr("ログを書き込めないため記録を止めました（%1）").arg(OpenLogFile.errorText()));
    return false;
}

void LoggingScreen::syncLog() {
    if (RunState != 1 || OpenLogFile.syncIfDue())
        return;
    stopForFailure(tr("ログを書き込めないため記録を止めました（%1）").arg(OpenLogFile.errorText()));
}

void LoggingScreen::stopByOperator() {
    RunState = 2;
    setRunningCaptions(false);
    StopFlag = 1;
    StopLogging();
    LeaveLoggingScreen();
}

void LoggingScreen::stopForFailure(const QString& message, bool lineLost) {
    if (RunState == 0 || m_left)
        return;
    stopByOperator();
    if (!message.isEmpty())
        if (Screen* shown = navigator().current())
            shown->showOperatorMessage(lineLost ? shown->lineLostMessage(message) : message);
}

void LoggingScreen::StopLogging() {
    // The file is closed before the link is ended, so the interrupted pass cannot add to it.
    navigator().unload(QStringLiteral("Form30"));
    m_syncTimer.stop();
    const bool closed = OpenLogFile.close();
    RecordCounter = 0;
    link().EndEcuSession();
    RunState = 0;
    if (!closed)
        m_closeError = OpenLogFile.errorText();
}

void LoggingScreen::LeaveLoggingScreen() {
    OpenLogFile.close();
    RecordCounter = 0;
    m_left = true;
    navigator().ShowBack(QStringLiteral("Form30"));
    if (!m_closeError.isEmpty())
        navigator().current()->showOperatorMessage(
            tr("ログを最後まで保存できませんでした（%1）").arg(m_closeError));
    if (m_loopActive) {
        m_unloadDue = true;
        return;
    }
    navigator().unload(id());
    navigator().screen(id());
}
