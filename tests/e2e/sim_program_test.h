// SPDX-License-Identifier: GPL-3.0-or-later
// The end-to-end tests' common ground: korvel-sim on a pseudo-terminal in a scratch folder,
// the whole program on it with a trace of the wire, and the operator's keys. KORVEL_SIM_PATH
// names the simulator.
#pragma once

#include "app/program.h"
#include "link/link_trace.h"
#include "setup/ad_settings.h"
#include "shell/navigator.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class SimProgramTest : public QObject {
protected:
    static constexpr int WatchdogMs = 30000;

    QTemporaryDir m_dir;
    QString m_ptyPath;
    std::unique_ptr<QProcess> m_sim;
    std::unique_ptr<LinkTrace> m_trace;
    std::unique_ptr<Program> m_program;

    // The scratch folder as the data folder, the settings read, the pty's path chosen.
    void prepare() {
        QVERIFY(m_dir.isValid());
        QDir::setCurrent(m_dir.path());
        LoadSettingsAtStartup();
        m_ptyPath = m_dir.filePath(QStringLiteral("pty"));
    }
    // korvel-sim on the pty with `args`; true once it has said it is ready.
    bool startSim(const QStringList& args) {
        m_sim = std::make_unique<QProcess>();
        m_sim->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_sim->start(QStringLiteral(KORVEL_SIM_PATH),
                     QStringList{QStringLiteral("--link"), m_ptyPath} + args);
        if (!m_sim->waitForStarted(WatchdogMs))
            return false;
        while (!m_sim->canReadLine())
            if (!m_sim->waitForReadyRead(WatchdogMs))
                return false;
        return true;
    }
    void killSim() {
        if (m_sim && m_sim->state() != QProcess::NotRunning) {
            m_sim->kill();
            m_sim->waitForFinished(WatchdogMs);
        }
    }
    // The program on `setup` (its trace filled in), with the link's `timing` when given.
    void startProgram(Program::Setup setup, const std::optional<EcuLink::Timing>& timing = {}) {
        m_trace = std::make_unique<LinkTrace>();
        QVERIFY(m_trace->open(m_dir.filePath(QStringLiteral("trace.txt"))));
        setup.productLine = QStringLiteral("test");
        setup.trace = m_trace.get();
        m_program = std::make_unique<Program>(setup);
        if (timing)
            m_program->link().setTiming(*timing);
        m_program->show();
    }
    // The program first, then the simulator.
    void stopAll() {
        m_program.reset();
        m_trace.reset();
        killSim();
        m_sim.reset();
    }
    QString wire() {
        m_trace->flush();
        QFile f(m_dir.filePath(QStringLiteral("trace.txt")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Requests to an ELM327 in `text` that ask service 01h for `pid` (alone, or among several
    // on CAN).
    static int askedPid(const QString& text, quint8 pid) {
        static const QRegularExpression request(
            QStringLiteral("TX \"01((?:[0-9A-F]{2})+?)[0-9A-F]?\\\\r\""));
        const QString wanted = QStringLiteral("%1").arg(pid, 2, 16, QLatin1Char('0')).toUpper();
        int asked = 0;
        for (auto it = request.globalMatch(text); it.hasNext();) {
            const QString pids = it.next().captured(1);
            for (qsizetype i = 0; i + 1 < pids.size(); i += 2)
                if (pids.mid(i, 2) == wanted) {
                    ++asked;
                    break;
                }
        }
        return asked;
    }
    Screen* screen() { return m_program->window().navigator().current(); }
    QString bottom() { return screen()->bottomLine()->text(); }
    void press(int key) { QTest::keyClick(&m_program->window(), Qt::Key(key)); }
    // Presses `key` (F1: the screen's loop); `until` is asked every 20 ms while the loop runs
    // and ends it by returning true (it may press keys itself, F2 among them). False on the
    // watchdog, which stops the loop with F2 and shows the end of the wire.
    bool runLoop(const std::function<bool()>& until, int key = Qt::Key_F1) {
        bool done = false;
        QElapsedTimer clock;
        clock.start();
        QTimer tick;
        tick.setInterval(20);
        connect(&tick, &QTimer::timeout, this, [&] {
            if (done)
                return;
            if (clock.elapsed() > WatchdogMs) {
                qWarning().noquote() << wire().right(3000);
                done = true;
                tick.stop();
                press(Qt::Key_F2);
            } else if (until()) {
                done = true;
                tick.stop();
            }
        });
        tick.start();
        press(key);
        return done && clock.elapsed() <= WatchdogMs;
    }
};
