// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/service_request.h"
#include "obd/obd_report.h"
#include "obd/pid_decoder.h"
#include "obd/supported_pids.h"
#include "obd/trouble_code.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

class EcuLink;

// The generic OBD-II reads over the link's request API, for the screens and the report: what
// every ECU says of the car (readiness, vehicle information, codes) and what the engine ECU
// says of itself (its live PIDs, its freeze frame). No widgets. A session must have been
// started. Every read throws LinkStopped when a stop or the loss of the line ends it, so a
// screen's loop unwinds as it does from its other waits.
//
// An ECU that takes requests only at its own address (the 9600-baud adapter's) never answers a
// request to every ECU: when the first such request gets no answer at all, the engine ECU is
// asked by its address instead, and the reads keep to it.
class ObdReader {
public:
    // A read that no ECU answered, for the operator.
    struct Gap {
        QString what; // "車両情報 (09)"
        ServiceReply::Outcome outcome = ServiceReply::Outcome::NoData;
        int refusal = 0;
        // "車両情報 (09)（否定応答 11h）"
        QString text() const;
    };

    struct FreezeFrameRead {
        bool answered = false;                 // the ECU answered 02 02 00 at all
        std::optional<TroubleCode::Code> code; // the code that stored frame 0; none: no frame
        QList<PidReading> values;              // the frame's PIDs, in order
    };

    explicit ObdReader(EcuLink& link);

    // Forgets what was learned of the car (its support bitmaps, how it is addressed): the next
    // session may be another car.
    void reset();

    // ---- every ECU -------------------------------------------------------------------
    // Lamp, stored-code count and readiness (01 01), the OBD standard (1C), distances, times
    // and warm-ups since the codes were cleared or with the lamp on (21, 30, 31, 4D, 4E), where
    // each ECU's bitmaps offer them. One EcuReport per ECU that answers, the engine first.
    void readStatus(QList<EcuReport>& ecus);
    // VIN, calibration IDs, CVNs and ECU names (service 09) where offered.
    void readInformation(QList<EcuReport>& ecus);
    // Stored (03), pending (07) and permanent (0A) codes; an ECU that does not answer one of
    // them has that list unset.
    void readCodes(QList<EcuReport>& ecus, const ReportCode::MakeTexts& makeTexts);
    // Service 04: every ECU's codes, freeze frames and readiness are erased.
    ServiceReply clearCodes();

    // ---- the engine ECU --------------------------------------------------------------
    // Its VIN (09 02); empty when it gives none.
    QString readEngineVin();
    // The service-01 PIDs it supports, the bitmaps 00, 20 ... C0 followed as far as it offers
    // them; the bitmaps themselves left out.
    QList<int> readLivePids();
    // The PIDs the next reads take in turn: the link may ask several in one request.
    void pollInOrder(const QList<int>& pids);
    // One PID's value; none when it was not answered (`gap` says why).
    std::optional<PidReading> readPid(int pid, Gap* gap = nullptr);
    // Freeze frame 0: the code that stored it and every PID it holds.
    FreezeFrameRead readFreezeFrame();

    // The reads that no ECU answered the last time they were made, since the last reset.
    QList<Gap> gaps() const;
    // What the gap of readEngineVin() is named.
    static QString vinReadName();

private:
    enum class Addressing { Unknown, EveryEcu, EngineOnly };

    ServiceReply everyEcu(std::uint8_t service, const QByteArray& data);
    ServiceReply engine(std::uint8_t service, const QByteArray& data);
    // Ends the read on a stop or a lost line.
    static void throwIfEnded(const ServiceReply& reply);
    // Keeps `what` among the gaps while its read is not answered.
    void noteGap(const char* what, const ServiceReply& reply);
    bool anyOffers(const QHash<QString, SupportedPids>& support, int number) const;
    EcuReport& ecuOf(QList<EcuReport>& ecus, const EcuAnswer& answer);
    // An ECU that refused is listed too.
    void listRefusing(QList<EcuReport>& ecus, const ServiceReply& reply);

    EcuLink& m_link;
    Addressing m_addressing = Addressing::Unknown;
    bool m_statusSupportRead = false;
    QHash<QString, SupportedPids> m_statusSupport; // each ECU's service-01 bitmaps 00-40
    QList<Gap> m_gaps;
};
