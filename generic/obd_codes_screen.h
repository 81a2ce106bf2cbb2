// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generic/obd_screen.h"
#include "obd/obd_report.h"

#include <QString>

class QFrame;

// FormObdCodes: the stored (03), pending (07) and permanent (0A) codes of every ECU that
// answers, each under its ECU, read again on every pass. F3 (CLEAR) first asks: the clear also
// erases the freeze frames, the readiness and the figures kept since the last clear. F3 again
// clears every ECU's codes (04) and reads them again to show what came of it; F5 leaves them.
class ObdCodesScreen : public ObdScreen {
    Q_OBJECT
public:
    ObdCodesScreen(Navigator& navigator, EcuLink& link);

    // The question before a clear is on the screen.
    bool confirming() const { return m_confirming; }

private:
    void readLoop() override;
    void idleF3() override;
    bool ownKey(int keyCode) override;
    void setRunningCaptions(bool running) override;
    void ask(bool shown);
    void clearThenRead();
    void readCodes();
    void showCodes();
    QString clearOutcomeText(const ServiceReply& reply) const;

    QList<EcuReport> m_ecus;
    QString m_vin;
    QString m_clearNote; // what the last clear came to, until the next START or CLEAR
    bool m_confirming = false;
    QFrame* m_question = nullptr;
    QLabel* m_cancelCaption = nullptr;
};
