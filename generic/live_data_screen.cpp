// SPDX-License-Identifier: GPL-3.0-or-later
#include "generic/live_data_screen.h"

#include "link/ecu_link.h"
#include "obd/pid_table.h"
#include "shell/key_codes.h"

#include <QDateTime>
#include <QDir>
#include <QLabel>

namespace {

// Two columns of name, value and unit, the numbers lined up on the right.
ObdListView::Shape shape() {
    ObdListView::Shape s;
    s.columns = 2;
    s.rows = 16;
    s.labelWidth = 186;
    s.valueWidth = 96;
    s.unitWidth = 50;
    s.valueRight = true;
    return s;
}

QString pidName(int pid) {
    const PidTable::Pid* row = PidTable::find(pid);
    return row ? PidTable::nameOf(*row)
               : QStringLiteral("PID %1").arg(pid, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

LiveDataScreen::LiveDataScreen(Navigator& navigator, EcuLink& link)
    : ObdScreen(QStringLiteral("FormObdLive"), navigator, link,
                tr("ライブデータ（エンジン ＥＣＵ）"), shape(), QStringLiteral("f3_record")) {}

LiveDataScreen::~LiveDataScreen() {
    m_recording.stop();
}

void LiveDataScreen::setRunningCaptions(bool running) {
    // A stop ends the recording with the reading.
    if (!running)
        stopRecording();
    ObdScreen::setRunningCaptions(running);
    // RECORD while the list is read and not yet recorded, and when idle (it starts both).
    caption(3)->setVisible(!m_recording.isRecording());
}

void LiveDataScreen::idleF3() {
    m_recordFromStart = true;
    startReading([this] { readLoop(); });
}

bool LiveDataScreen::ownKey(int keyCode) {
    if (keyCode == KeyCode::F3 && RunState == 1) {
        if (!m_recording.isRecording())
            startRecording();
        return true;
    }
    return ObdScreen::ownKey(keyCode);
}

void LiveDataScreen::readLoop() {
    m_recordingNote.clear();
    m_readings.clear();
    m_missing.clear();
    m_pids = reader().readLivePids();
    reader().pollInOrder(m_pids);
    showList();
    if (std::exchange(m_recordFromStart, false))
        startRecording();
    showBottom();
    if (m_pids.isEmpty())
        return; // nothing to read: the bottom line says why
    // The list is rebuilt whole: after each read when reads are slow (the K-line), at most every
    // ListRefreshMs when a group's answers come at once, and at each pass's end.
    constexpr qint64 ListRefreshMs = 40;
    QElapsedTimer shown;
    shown.start();
    while (StopFlag != 1) {
        for (const int pid : std::as_const(m_pids)) {
            ObdReader::Gap gap;
            if (const std::optional<PidReading> reading = reader().readPid(pid, &gap)) {
                m_readings.insert(pid, *reading);
                m_missing.remove(pid);
            } else {
                m_readings.remove(pid);
                m_missing.insert(pid, gap);
            }
            if (shown.elapsed() >= ListRefreshMs || pid == m_pids.constLast() || StopFlag == 1) {
                showList();
                shown.restart();
            }
            if (StopFlag == 1)
                return;
        }
        if (m_recording.isRecording()) {
            if (!m_recording.append(m_recordingClock.elapsed() / 1000.0, m_readings.values()))
                stopRecording();
            showBottom();
        }
    }
}

void LiveDataScreen::startRecording() {
    if (m_recording.start(QDir::currentPath(), QDateTime::currentDateTime())) {
        m_recordingClock.start();
        m_recordingNote.clear();
    } else {
        m_recordingNote =
            tr("記録ファイルを作成できません: %1（%2）")
                .arg(QDir::toNativeSeparators(m_recording.path()), m_recording.error());
    }
    caption(3)->setVisible(RunState != 1 || !m_recording.isRecording());
    showBottom();
}

void LiveDataScreen::stopRecording() {
    if (!m_recording.isRecording()) {
        // A write that failed ended it already: say why, once.
        if (!m_recording.error().isEmpty() && m_recording.rows() > 0 && m_recordingNote.isEmpty())
            m_recordingNote =
                tr("記録を書き込めません: %1（%2）")
                    .arg(QDir::toNativeSeparators(m_recording.path()), m_recording.error());
        return;
    }
    m_recording.stop();
    m_recordingNote = tr("記録しました: %1（%2 行）")
                          .arg(QDir::toNativeSeparators(m_recording.path()))
                          .arg(m_recording.rows());
    showBottom();
}

void LiveDataScreen::showList() {
    QList<ObdListView::Row> rows;
    for (const int pid : std::as_const(m_pids)) {
        const auto reading = m_readings.constFind(pid);
        if (reading == m_readings.cend()) {
            // Not read yet, or not answered: the PID's name, and why it has no value.
            const auto gap = m_missing.constFind(pid);
            rows << ObdListView::Row{ObdListView::Kind::Line, pidName(pid),
                                     gap == m_missing.cend() ? QStringLiteral("…")
                                     : gap->outcome == ServiceReply::Outcome::Refused
                                         ? EcuLink::negativeResponseText(gap->refusal)
                                         : tr("応答なし"),
                                     QString(), ObdListView::Mark::Muted};
            continue;
        }
        for (const PidValue& value : reading->values)
            rows << ObdListView::Row{ObdListView::Kind::Line, value.name, value.text, value.unit,
                                     reading->raw ? ObdListView::Mark::Muted
                                                  : ObdListView::Mark::None};
    }
    if (m_pids.isEmpty())
        rows << ObdListView::Row{ObdListView::Kind::Line, QString(),
                                 tr("ＥＣＵが対応する PID を返しません"), QString(),
                                 ObdListView::Mark::Muted};
    list()->setRows(rows);
}

void LiveDataScreen::showBottom() {
    QString lead = m_recordingNote;
    if (m_recording.isRecording())
        lead = tr("記録中: %1（%2 行）")
                   .arg(QDir::toNativeSeparators(m_recording.path()))
                   .arg(m_recording.rows());
    showGaps(reader().gaps(), lead);
}
