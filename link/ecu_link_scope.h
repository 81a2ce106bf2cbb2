// SPDX-License-Identifier: GPL-3.0-or-later
// EcuLink's receive scope and wait limit, shared by the link's two source files; not for
// other users.
#pragma once

#include "link/ecu_link.h"

#include <QTimer>

// Bytes as the trace and the notes write them: "83 F0 13".
inline QString hexBytes(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// A time limit on one of the link's waits: once it has passed, passed() is true and the wait
// is woken to see it. start() sets it again from now (a quiet time that each byte renews).
class EcuLink::WaitLimit {
public:
    WaitLimit(EcuLink* link, int ms) {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, link, [this, link] {
            m_passed = true;
            link->wakeInnermostWait();
        });
        start(ms);
    }
    void start(int ms) {
        m_passed = false;
        m_timer.start(ms);
    }
    bool passed() const { return m_passed; }
    WaitLimit(const WaitLimit&) = delete;
    WaitLimit& operator=(const WaitLimit&) = delete;

private:
    QTimer m_timer;
    bool m_passed = false;
};

// Marks a receive as in progress for its lifetime: what it collects, its supervision timers,
// and what a stop finds pending. Nested receives restore the outer one.
class EcuLink::ReceiveScope {
public:
    ReceiveScope(EcuLink* link, const ReceiveState& state)
        : m_link(link), m_saved(link->m_receive), m_savedAssembler(link->m_assembler) {
        m_link->m_receive = state;
        m_link->m_receive.active = true;
        m_link->m_assembler.begin(state.mode, state.count);
        m_link->m_resendDue = m_link->m_partialDue = false;
        m_link->m_bytesSinceSend = false;
        m_link->m_reportTimer.start(m_link->m_timing.silenceMs);
        m_link->m_resendTimer.start(m_link->m_timing.resendMs);
        m_link->m_partialTimer.stop();
    }
    ~ReceiveScope() {
        m_link->m_receive = m_saved;
        m_link->m_assembler = m_savedAssembler;
        m_link->m_partialTimer.stop();
        m_link->setReadThreshold(1);
        if (m_saved.active) {
            m_link->m_reportTimer.start(m_link->m_timing.silenceMs);
            m_link->m_resendTimer.start(m_link->m_timing.resendMs);
        } else {
            m_link->m_reportTimer.stop();
            m_link->m_resendTimer.stop();
        }
        // An enclosing wait slept through whatever arrived meanwhile: let it look again.
        m_link->wakeInnermostWait();
    }
    ReceiveScope(const ReceiveScope&) = delete;
    ReceiveScope& operator=(const ReceiveScope&) = delete;

private:
    EcuLink* m_link;
    ReceiveState m_saved;
    FrameAssembler m_savedAssembler;
};
