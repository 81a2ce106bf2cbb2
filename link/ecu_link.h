// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/adapter_detection.h"
#include "link/link_context.h"
#include "link/link_types.h"
#include "link/request_table.h"
#include "link/service_request.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>
#include <memory>

class SerialControl;
class LinkTrace;
class Adapter;

// The one shared ECU-link module: receive buffer, timers, adapter commands, request
// catalogue and support-flag tables. Routines and fields keep the names the screens use.
// Which kind of adapter is on the line is the adapter's and detection's business: the link
// talks to any through the Adapter interface.
class EcuLink : public QObject {
    Q_OBJECT
public:
    static constexpr int RxCells = LinkContext::RxCells;
    using FlagTable = std::array<std::int16_t, 9>;
    using Timing = LinkTiming;

    explicit EcuLink(QObject* parent = nullptr);
    ~EcuLink() override;

    // Wiring. The control is not owned.
    void setSerialControl(SerialControl* control);
    SerialControl* serialControl() const { return m_context.serial(); }
    void setTiming(const Timing& timing);
    const Timing& timing() const { return m_context.timing(); }
    void setTrace(LinkTrace* trace); // not owned; null = no trace
    // Which adapter kinds a session may find (the 9600-baud adapter unless set). A new line
    // or a new choice makes the link look again.
    void setAdapterChoice(AdapterChoice choice);
    AdapterChoice adapterChoice() const { return m_detection.choice(); }
    // The adapter found on this line, for the operator ("ELM327 v1.5"); empty until found.
    QString adapterName() const;
    // What the ECU select screen says of it: "ELM327 v1.5 に接続しました（38400 bps、CAN
    // ISO 15765）"; empty until found.
    QString adapterFoundText() const;
    // Whether the adapter has analog inputs (an ELM327 has none); true until found.
    bool hasAnalogInputs() const;
    // The engine ECU as the operator reads it ("13h", "7E8"); empty until found.
    QString engineName() const;

    // ---- shared fields -------------------------------------------------------------
    std::array<std::int16_t, RxCells> RxData{};
    std::int16_t RxCount = 0;
    std::int16_t Timer1Fired = 0;
    float ElapsedSeconds = 0.0f;
    QString BitString;

    FlagTable SupportFlags00A{}, SupportFlags00B{}, SupportFlags00C{}, SupportFlags00D{};
    FlagTable SupportFlagsB0A{}, SupportFlagsB0B{};
    FlagTable SupportFlagsE0A{}, SupportFlagsE0B{}, SupportFlagsE0C{}, SupportFlagsE0D{};

    QTimer Timer1; // 150 ms, sets Timer1Fired
    QTimer Timer2; // 100 ms, adds 0.1 to ElapsedSeconds

    // ---- frame transport ----------------------------------------------------------
    void SendByte(int value);
    void ReceiveFrame();
    void WaitOneTick();
    // Count-based collection of the adapter's own answers: RxCount = 1, then store bytes
    // until RxCount reaches `wanted` (further bytes of that read dropped). `wanted` is capped
    // at the last cell; 0 or less collects nothing. The bytes collected are returned as well.
    // When no byte comes for a while the last request sent is sent again and the count
    // starts afresh. An adapter without commands of its own collects nothing.
    LinkReply CollectBytes(int wanted, LinkParty party = LinkParty::Ecu);
    // The trouble-code screens' collection: `frames` frames that answer the last request
    // sent, each judged as a PID answer is (from the engine ECU, the request's answer
    // service and PID, a correct checksum) and from `minBytes` to `maxBytes` long. Anything
    // else on the line is dropped and the receiver resynchronises, so noise never shifts the
    // frames. They are left in RxData from cell 1, back to back, and returned. The ECU's
    // negative response: "response pending" keeps the wait going, any other code ends it as
    // a refusal (RxData as it was, the refusal on the bottom line). Without a valid answer
    // for a while the request is sent again and the frames are collected afresh. An adapter
    // whose answer shows its end (an ELM327's prompt) gives the frames the answer holds.
    LinkReply CollectFrames(int frames, int minBytes, int maxBytes);

    // ---- adapter commands ---------------------------------------------------------
    // Reopens a port whose line was lost; throws LinkStopped(PortUnavailable) with the
    // open-failure text on the bottom line when that fails.
    void StartEcuSession();
    // Never throws; bounded. Lets a reply that was on its way finish and throws it away
    // before the start command goes out, so only the adapter's answers are counted. When
    // the end answer does not come in time the stop completes and the operator is told.
    void EndEcuSession();
    LinkReply ReadAnalogInputs();
    void SendEndCommand(); // the end command's seven bytes alone

    // ---- requests of any service ----------------------------------------------------
    // Sends `request` to the engine ECU or to every ECU and returns each ECU's answers, or
    // what ended it (no data, a refusal with its code, a lost line, a stop). A session must
    // have been started. Never throws.
    ServiceReply request(const ServiceRequest& request);

    // The PIDs a screen reads in each pass, in its order. Where the adapter can ask several
    // PIDs in one request (ISO 15765-4: up to six), they are asked together and each read is
    // answered from that answer, exactly as if it had been asked alone. Empty (the default):
    // one PID a request. A session's end forgets it.
    void setPollingList(const QList<std::uint8_t>& pids);
    // Several PIDs a request where the adapter can (on unless turned off, to measure).
    void setGrouping(bool on) { m_grouping.enabled = on; }

    // ---- request catalogue ----------------------------------------------------------
    // Sends the frame and waits for the frame that answers it (source 13h, service 41h, the
    // same PID, a correct checksum); anything else on the line is dropped. The answer is
    // left in RxData from cell 1; a refusal leaves RxData as it was.
    LinkReply ReadPid(std::uint8_t pid);
    LinkReply ReadPid04();
    LinkReply ReadPid05();
    LinkReply ReadPid0A();
    LinkReply ReadPid0B();
    LinkReply ReadPid0C();
    LinkReply ReadPid0D();
    LinkReply ReadPid0E();
    LinkReply ReadPid0F();
    LinkReply ReadPid10();
    LinkReply ReadPid11();
    LinkReply ReadPid14();
    LinkReply ReadPid15();
    LinkReply ReadPid16();
    LinkReply ReadPid17();
    LinkReply ReadPid18();
    LinkReply ReadPid19();
    LinkReply ReadPid1A();
    LinkReply ReadPid1B();
    LinkReply ReadPidB2();
    LinkReply ReadPidB3();
    LinkReply ReadPidB4();
    LinkReply ReadPidB6();
    LinkReply ReadPidB9();
    LinkReply ReadPidBA();
    LinkReply ReadPidE4();
    LinkReply ReadPidE5();
    LinkReply ReadPidE6();
    LinkReply ReadPidE8();
    LinkReply ReadPidEC();
    LinkReply ReadPidEF();
    LinkReply ReadPidF7();
    LinkReply ReadPidF8();
    LinkReply ReadPidF9();
    LinkReply ReadPidFA();
    LinkReply ReadPidFB();
    LinkReply ReadPidFC();
    LinkReply ReadPidFD();
    LinkReply ReadPidFE();
    // Trouble-code frames: these only put their frame on the line.
    void ReadPid01();
    void ReadStoredCodes();
    void ClearStoredCodes();

    // How a negative response code is named to the operator: "否定応答 22h".
    static QString negativeResponseText(int code);

    // The bytes of the request table's rows, by the names the tests and tools use.
    static QByteArray withChecksum(QByteArray bytes) { return RequestTable::withChecksum(bytes); }
    static QByteArray requestFrame(std::uint8_t pid) { return RequestTable::pid(pid).bytes; }
    static const QByteArray& startCommand() { return RequestTable::start().bytes; }
    static const QByteArray& endCommand() { return RequestTable::end().bytes; }
    static const QByteArray& analogCommand() { return RequestTable::analog().bytes; }

    // ---- reply block decoders -----------------------------------------------------
    void ByteToBits(int value);
    void ReadSupport00();
    void ReadSupportB0();
    void ReadSupportE0();
    // The flag of a PID by the bitmap rule (0 when the PID has no table).
    std::int16_t supportFlag(std::uint8_t pid) const;

    // ---- stop and supervision -----------------------------------------------------
    // Ends every wait now in progress: each returns by throwing LinkStopped once control
    // comes back to it. EndEcuSession calls it first.
    void abortWaits(LinkStopped::Reason reason = LinkStopped::Reason::StopRequested);
    // Times a wait woke up (bytes, ticks, stop, watchdog); lets tests see that waits sleep.
    quint64 wakeCount() const { return m_context.waits().wakeCount(); }
    bool isWaiting() const { return m_context.waits().isWaiting(); }

    // The message now in effect (empty when none), for a screen that has just come up.
    QString messageInEffect() const { return m_context.messages().inEffect(); }

    // The program is ending: leaves the adapter as the next program expects to find it (an
    // ELM327 whose speed was raised is reset to its power-up speed). Bounded, no user input.
    void releaseAdapter();

Q_SIGNALS:
    // Text for the visible screen's bottom line; an empty text restores its own line.
    void operatorMessage(const QString& text);

private:
    LinkReply receive(const LinkContext::ReceiveState& what);
    // The request API's one path: `answers` also sorts the engine's frames into its answer
    // messages (the catalogue's PID reads need only the frames, in RxData).
    ServiceReply ask(const ServiceRequest& request, bool answers);
    LinkReply readAlone(std::uint8_t pid);
    // The PIDs to ask with `pid`: it and those after it in the polling list, as many as fit.
    QList<std::uint8_t> groupFrom(std::uint8_t pid) const;
    // Asks `pids` in one request and keeps each PID's answer; false when the ECU did not
    // answer them as a group (then they are asked one at a time).
    bool readGroup(const QList<std::uint8_t>& pids);
    // The engine ECU changed: what was learnt of it goes.
    void forgetEngine();
    // The adapter found, or (asked before any was) the program's own, for this request.
    Adapter& adapter();
    void startAdapterSession();
    void dropAdapter();
    void readSupport(int bitmap);

    mutable LinkContext m_context;
    AdapterDetection m_detection;
    std::unique_ptr<Adapter> m_adapter;
    std::unique_ptr<Adapter> m_fallback;

    // Several PIDs per request: the screen's polling list, what the engine ECU is known to do,
    // each PID's value length as single answers showed it, and the answers of the last group
    // not yet read (a PID the group's answer left out: an empty frame).
    struct Grouping {
        enum class Support { Unknown, Yes, No };
        bool enabled = true;
        QList<std::uint8_t> plan;
        Support support = Support::Unknown;
        int failures = 0;
        QHash<std::uint8_t, int> valueBytes;
        QHash<std::uint8_t, QByteArray> answers;
    } m_grouping;
};
