// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/adapter.h"
#include "link/elm327_chip.h"

// An adapter of the ELM327 family (USB, Bluetooth, Wi-Fi): the chip set up and kept set up,
// the car's bus found (the program's own K-line ECU first, then the chip's search, on the
// K-line or on CAN), each request as the chip's text and its answer taken out of the chip's
// text and words. No analog inputs.
class Elm327Adapter : public Adapter {
public:
    Elm327Adapter(LinkContext& link, Elm327Chip chip);

    QString name() const override { return m_chip.session().identity(); }
    QString foundText() const override;
    QString engineName() const override;
    quint32 engineAddress() const override;
    bool groupsPids() const override { return m_chip.session().onCan(); }

    Start startSession() override;
    void endSession() override;
    void release() override { m_chip.release(); }

    void transmit(const Request& request) override;
    LinkReply receive(const LinkContext::ReceiveState& what) override;
    ServiceReply askAll(const ServiceRequest& request) override;

    void reportNoAnswer() override;
    void bytesWhileIdle(const QByteArray& bytes) override { m_chip.noteIdleText(bytes); }
    void lineReopened() override;

private:
    enum class Addressing { Engine, AllEcus };

    bool establishBus();
    bool answers(const QStringList& lines, const Request& request);
    void found();
    // The chip addresses the engine alone, or every ECU.
    void addressing(Addressing wanted);

    Elm327Chip m_chip;
    Addressing m_addressing = Addressing::Engine;
    QString m_pendingOnce; // asked again without the count after "response pending"
    ElmText::Word m_lastWord = ElmText::Word::Data;
    QString m_lastWordText;
    int m_wordStreak = 0; // fault words in a row: each retry waits longer
    int m_questions = 0;  // '?' in a row to the same request
};
