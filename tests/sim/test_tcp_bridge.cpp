// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated adapter served on TCP, as a Wi-Fi adapter: korvel-sim --listen on the loopback
// address, one client at a time, the same car from one connection to the next, a line with no
// speed to get wrong, and the disconnect fault dropping one connection.
#include "sim/simulated_elm327.h"
#include "sim/tcp_bridge.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

namespace {

constexpr int WaitMs = 10000;

// A client of the served adapter.
class Client {
public:
    bool connectTo(const QString& address) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^tcp://([^:]+):(\\d+)$")).match(address);
        if (!m.hasMatch())
            return false;
        socket.connectToHost(m.captured(1), quint16(m.captured(2).toUInt()));
        return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; },
                               WaitMs);
    }
    // Sends a command and collects what comes back until `end` has come (or the wait is over).
    // The event loop runs meanwhile: the served side may be in this very process.
    QByteArray ask(const QByteArray& command, const QByteArray& end = QByteArrayLiteral(">")) {
        QByteArray got;
        socket.write(command);
        (void)QTest::qWaitFor(
            [&] {
                got += socket.readAll();
                return got.endsWith(end) || socket.state() != QAbstractSocket::ConnectedState;
            },
            WaitMs);
        return got;
    }
    // Whether the served side has closed the connection.
    bool droppedWithin(int ms) {
        return QTest::qWaitFor(
            [this] {
                socket.readAll();
                return socket.state() != QAbstractSocket::ConnectedState;
            },
            ms);
    }
    QTcpSocket socket;
};

// korvel-sim with --listen on any free port of the loopback address; `address` is its first
// line.
struct Simulator {
    explicit Simulator(const QStringList& args) {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(KORVEL_SIM_PATH),
                      args +
                          QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0")});
        if (!process.waitForStarted(WaitMs))
            return;
        while (!process.canReadLine() && process.waitForReadyRead(WaitMs)) {
        }
        address = QString::fromLocal8Bit(process.readLine()).trimmed();
    }
    ~Simulator() {
        process.terminate();
        if (!process.waitForFinished(WaitMs))
            process.kill();
    }
    QProcess process;
    QString address;
};

} // namespace

class TestTcpBridge : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addresses_data();
    void addresses();
    void oneClientAtATimeAndTheSameCar();
    void noSpeedToGetWrong();
    void korvelSimListens_data();
    void korvelSimListens();
    void disconnectFaultDropsOneConnection_data();
    void disconnectFaultDropsOneConnection();
};

void TestTcpBridge::addresses_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::newRow("loopback") << "127.0.0.1:35000" << true << "127.0.0.1" << 35000;
    QTest::newRow("any free port") << "127.0.0.1:0" << true << "127.0.0.1" << 0;
    QTest::newRow("IPv6") << "[::1]:35000" << true << "::1" << 35000;
    QTest::newRow("no port") << "127.0.0.1" << false << "" << 0;
    QTest::newRow("port too large") << "127.0.0.1:65536" << false << "" << 0;
    QTest::newRow("a name, not an address") << "localhost:35000" << false << "" << 0;
    QTest::newRow("IPv6 without brackets") << "::1:35000" << false << "" << 0;
}

void TestTcpBridge::addresses() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, host);
    QFETCH(int, port);
    QHostAddress parsedHost;
    quint16 parsedPort = 1;
    QCOMPARE(TcpBridge::parseAddress(text, &parsedHost, &parsedPort), valid);
    if (valid) {
        QCOMPARE(parsedHost, QHostAddress(host));
        QCOMPARE(int(parsedPort), port);
    }
}

// A client that goes and comes back finds the chip as it left it (echo off stays off); a
// second client replaces the first, whose connection ends.
void TestTcpBridge::oneClientAtATimeAndTheSameCar() {
    SimulatedElm327::Options options;
    options.timing = SimulatedElm327::TimingMode::Instant;
    SimulatedElm327 chip(options);
    chip.setHostFollowsChip(true);
    TcpBridge bridge(&chip);
    QVERIFY2(bridge.listen(QHostAddress::LocalHost, 0), qPrintable(bridge.errorString()));
    QVERIFY(bridge.address().startsWith(QLatin1String("tcp://127.0.0.1:")));

    {
        Client first;
        QVERIFY(first.connectTo(bridge.address()));
        QCOMPARE(first.ask("ATE0\r"), QByteArray("ATE0\rOK\r\r>"));
    }
    QTRY_VERIFY(!bridge.hasClient());
    QVERIFY(!chip.isOpen());

    Client again;
    QVERIFY(again.connectTo(bridge.address()));
    QCOMPARE(again.ask("ATI\r"), QByteArray("ELM327 v1.5\r\r>"));

    Client replacing;
    QVERIFY(replacing.connectTo(bridge.address()));
    QVERIFY(again.droppedWithin(WaitMs));
    QCOMPARE(replacing.ask("ATI\r"), QByteArray("ELM327 v1.5\r\r>"));
}

// The client has no speed: whatever speed the chip talks at, its text comes through whole,
// also across an AT BRD handshake done as over a serial line.
void TestTcpBridge::noSpeedToGetWrong() {
    SimulatedElm327::Options options;
    options.timing = SimulatedElm327::TimingMode::Instant; // the handshake waits for the client
    options.chipBaud = 115200;
    SimulatedElm327 chip(options);
    chip.setHostFollowsChip(true);
    TcpBridge bridge(&chip);
    QVERIFY(bridge.listen(QHostAddress::LocalHost, 0));
    Client client;
    QVERIFY(client.connectTo(bridge.address()));
    QCOMPARE(client.ask("ATI\r"), QByteArray("ATI\rELM327 v1.5\r\r>"));
    QCOMPARE(client.ask("ATBRD08\r", "v1.5\r"), QByteArray("ATBRD08\rOK\rELM327 v1.5\r"));
    QCOMPARE(client.ask("\r"), QByteArray("OK\r\r>"));
    QCOMPARE(chip.core().baud(), 500000);
    QCOMPARE(client.ask("ATI\r"), QByteArray("ATI\rELM327 v1.5\r\r>"));
}

void TestTcpBridge::korvelSimListens_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("answer");
    const QByteArray start = QByteArray::fromHex("FFFF49230F0079");
    QTest::newRow("the 9600-baud adapter") << QStringList() << start << start;
    QTest::newRow("ELM327 on the K-line")
        << QStringList{QStringLiteral("--adapter"), QStringLiteral("elm327")} << QByteArray("ATI\r")
        << QByteArray("ATI\rELM327 v1.5\r\r>");
    QTest::newRow("ELM327 on CAN at 9600 baud")
        << QStringList{QStringLiteral("--adapter"), QStringLiteral("elm327"),
                       QStringLiteral("--bus"),     QStringLiteral("can"),
                       QStringLiteral("--baud"),    QStringLiteral("9600")}
        << QByteArray("ATE0\r") << QByteArray("ATE0\rOK\r\r>");
}

// The first line is the address the program takes; PORT 0 has become a real port.
void TestTcpBridge::korvelSimListens() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, answer);
    Simulator sim(args);
    QVERIFY2(QRegularExpression(QStringLiteral("^tcp://127\\.0\\.0\\.1:[1-9]\\d*$"))
                 .match(sim.address)
                 .hasMatch(),
             qPrintable(sim.address));
    Client client;
    QVERIFY(client.connectTo(sim.address));
    QCOMPARE(client.ask(command, answer.right(1)), answer);
}

void TestTcpBridge::disconnectFaultDropsOneConnection_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("answer");
    const QByteArray start = QByteArray::fromHex("FFFF49230F0079");
    QTest::newRow("the 9600-baud adapter") << QStringList() << start << start;
    QTest::newRow("ELM327") << QStringList{QStringLiteral("--adapter"), QStringLiteral("elm327")}
                            << QByteArray("ATI\r") << QByteArray("ATI\rELM327 v1.5\r\r>");
}

// The connection is dropped after the requests the fault allows; korvel-sim serves on, and the
// next connection keeps working with the same adapter.
void TestTcpBridge::disconnectFaultDropsOneConnection() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, answer);
    Simulator sim(args + QStringList{QStringLiteral("--fault"), QStringLiteral("disconnect"),
                                     QStringLiteral("--disconnect-after"), QStringLiteral("2")});
    Client first;
    QVERIFY(first.connectTo(sim.address));
    QCOMPARE(first.ask(command, answer.right(1)), answer);
    QCOMPARE(first.ask(command, answer.right(1)), answer);
    QCOMPARE(first.ask(command, answer.right(1)), QByteArray());
    QVERIFY(first.droppedWithin(WaitMs));
    QCOMPARE(sim.process.state(), QProcess::Running);

    Client second;
    QVERIFY(second.connectTo(sim.address));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(second.ask(command, answer.right(1)), answer);
}

QTEST_GUILESS_MAIN(TestTcpBridge)
#include "test_tcp_bridge.moc"
