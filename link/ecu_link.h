#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

#include <array>
#include <cstdint>
#include <functional>

class SerialControl;
class LinkTrace;
class QEventLoop;

// Thrown out of a wait of the link when the wait was ended by a stop request or by the
// loss of the line. It never crosses a Qt event handler: the screen that runs a loop
// catches it in the key handler that started the loop.
struct LinkStopped {
    enum class Reason { StopRequested, LineLost, PortUnavailable };
    Reason reason;
};

// What the link is waiting for, so that a silent line can be blamed on the right party.
enum class LinkParty { Ecu, Adapter };

// The one shared ECU-link module: receive buffer, timers, adapter commands, request
// catalogue and support-flag tables. Routines and fields keep the names the screens use.
class EcuLink : public QObject {
    Q_OBJECT
public:
    static constexpr int RxCells = 20801; // cells 0..20800; cell 0 is never written
    using FlagTable = std::array<std::int16_t, 9>;

    // Periods and limits; tests shorten them. Defaults are the production values.
    struct Timing {
        int timer1Ms = 150;          // Timer1: paces the adapter commands
        int timer2Ms = 100;          // Timer2: the 0.1 s clock of the logging screen
        int silenceMs = 2000;        // no byte for this long: tell the operator
        int endReadLimitMs = 1000;   // bound of the stop sequence's final read, and of
                                     // its wait for an abandoned reply
        int drainQuietMs = 100;      // quiet time that ends an abandoned reply before a stop
        int stopStartLimitMs = 1000; // bound of the start command's retries within a stop
    };

    explicit EcuLink(QObject* parent = nullptr);
    ~EcuLink() override;

    // The one shared instance used by the screens.
    static EcuLink& instance();

    // Wiring. The control is not owned. The provider is asked for a control when a
    // routine needs the line and none is attached yet (it creates the ECU select screen).
    void setSerialControl(SerialControl* control);
    SerialControl* serialControl() const { return m_serial; }
    void setPortProvider(std::function<SerialControl*()> provider);
    void setTiming(const Timing& timing);
    const Timing& timing() const { return m_timing; }
    void setTrace(LinkTrace* trace); // not owned; null = no trace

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
    // Count-based collection used by the trouble-code screens: RxCount = 1, then store
    // bytes until RxCount reaches `wanted` (further bytes of that read dropped). `wanted`
    // is capped at the last cell; 0 or less collects nothing.
    void CollectBytes(int wanted, LinkParty party = LinkParty::Ecu);

    // ---- adapter commands ---------------------------------------------------------
    // Reopens a port whose line was lost; throws LinkStopped(PortUnavailable) with the
    // open-failure text on the bottom line when that fails.
    void StartEcuSession();
    // Never throws; bounded. Lets a reply that was on its way finish and throws it away
    // before the start command goes out, so only the adapter's answers are counted. When
    // the end answer does not come in time the stop completes and the operator is told.
    void EndEcuSession();
    void ReadAnalogInputs();
    void SendEndCommand(); // the end command's seven bytes alone

    // ---- request catalogue (send the frame, then ReceiveFrame) ---------------------
    void ReadPid(std::uint8_t pid);
    void ReadPid04();
    void ReadPid05();
    void ReadPid0A();
    void ReadPid0B();
    void ReadPid0C();
    void ReadPid0D();
    void ReadPid0E();
    void ReadPid0F();
    void ReadPid10();
    void ReadPid11();
    void ReadPid14();
    void ReadPid15();
    void ReadPid16();
    void ReadPid17();
    void ReadPid18();
    void ReadPid19();
    void ReadPid1A();
    void ReadPid1B();
    void ReadPidB2();
    void ReadPidB3();
    void ReadPidB4();
    void ReadPidB6();
    void ReadPidB9();
    void ReadPidBA();
    void ReadPidE4();
    void ReadPidE5();
    void ReadPidE6();
    void ReadPidE8();
    void ReadPidEC();
    void ReadPidEF();
    void ReadPidF7();
    void ReadPidF8();
    void ReadPidF9();
    void ReadPidFA();
    void ReadPidFB();
    void ReadPidFC();
    void ReadPidFD();
    void ReadPidFE();
    // Trouble-code frames: these only put their frame on the line.
    void ReadPid01();
    void ReadStoredCodes();
    void ClearStoredCodes();

    // Frame bytes with the checksum (sum modulo 256) appended.
    static QByteArray withChecksum(QByteArray bytes);
    static QByteArray requestFrame(std::uint8_t pid); // 82 13 F0 01 pid cs
    static const QByteArray& startCommand();          // FF FF 49 23 0F 00 79
    static const QByteArray& endCommand();            // FF FF 45 4E 44 43 18
    static const QByteArray& analogCommand();         // FF FF 41 44 52 44 19
    // PIDs of the catalogue that have a ReadPidXX routine.
    static const QVector<std::uint8_t>& cataloguePids();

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
    quint64 wakeCount() const { return m_wakeCount; }
    bool isWaiting() const { return !m_loops.isEmpty(); }

Q_SIGNALS:
    // Text for the visible screen's bottom line; an empty text restores its own line.
    void operatorMessage(const QString& text);

private:
    // The receive now in progress: what it collects and whom a silence is blamed on.
    struct ReceiveState {
        bool active = false;
        int wanted = 0; // 0: the frame-length rule; n > 0: n bytes counted
        LinkParty party = LinkParty::Ecu;
    };
    // A reply that a stop left on its way; the stop sequence lets it end before it starts.
    struct AbandonedReply {
        enum class Kind { None, Outstanding, Receive } kind = Kind::None;
        int wanted = 0;
        int stored = 0;
        int length = 0;
    };
    class ReceiveScope;

    void requireLine();
    void receive(int wanted, LinkParty party);
    bool storeByte(int byte, int wanted);
    void sendFrame(const QByteArray& frame);
    bool startSession(int limitMs);
    void drainAbandonedReply();
    bool readEndAnswer();
    void readSupport(int bitmap);

    void waitForWake(quint64 generation, bool userInput);
    void letEventsRun(quint64 generation);
    void throwIfStopped(quint64 generation) const;
    void wakeInnermostWait();
    QByteArray readInput();
    void discardInput();
    AbandonedReply abandonedReply() const;

    void showMessage(const QString& text);
    void clearMessage();
    void onBytesArrived();
    void onLineLost(const QString& reason);
    void onTimer1();
    void onWatchdog();

    SerialControl* m_serial = nullptr;
    QMetaObject::Connection m_bytesConnection;
    QMetaObject::Connection m_lostConnection;
    QMetaObject::Connection m_destroyedConnection;
    std::function<SerialControl*()> m_portProvider;
    Timing m_timing;
    LinkTrace* m_trace = nullptr;
    QVector<QEventLoop*> m_loops;
    quint64 m_wakeCount = 0;

    quint64 m_generation = 0; // bumped by every stop; a wait that sees it change is over
    LinkStopped::Reason m_stopReason = LinkStopped::Reason::StopRequested;
    ReceiveState m_receive;
    AbandonedReply m_abandoned;
    bool m_replyOutstanding = false; // a frame went out and its answer was not collected
    int m_tickWaits = 0;
    QTimer m_watchdog; // silence supervision of a receive; restarted by every arrival
    bool m_messageShown = false;
    bool m_silenceShown = false;
};
