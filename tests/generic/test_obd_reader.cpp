// SPDX-License-Identifier: GPL-3.0-or-later
// ObdReader over the link's request API on a scripted ELM327: answers that take several frames
// and answers of several ECUs, their frames mixed on the bus, on CAN with the chip's headers on
// and off and on the K-line, come out as each ECU's own results.

#include "generic/obd_reader.h"
#include "link/ecu_link.h"
#include "tests/support/fake_elm327.h"

#include <QTest>

// Each request's answer lines.
using Answers = QHash<QString, QStringList>;

namespace {

const QString Vin = QStringLiteral("JTDKB20U987012345");

QString hexText(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// One answer message as the chip shows it on CAN (ISO 15765-2): a single frame, or a first
// frame and its consecutive frames, eight bytes each as the ECU pads them. With headers each
// frame is "7E8 10 14 49 02 01 4A 54 44"; without, the chip shows the length, then numbered
// segments ("014", "0: 49 02 01 4A 54 44", "1: ...").
QStringList canFrames(const QString& id, const QByteArray& message, bool headers) {
    QStringList lines;
    const auto padded = [](QByteArray frame) { return frame.leftJustified(8, '\0'); };
    if (message.size() <= 7) {
        lines << (headers ? id + QLatin1Char(' ') +
                                hexText(padded(QByteArray(1, char(message.size())) + message))
                          : hexText(message));
        return lines;
    }
    if (!headers)
        lines << QStringLiteral("%1").arg(message.size(), 3, 16, QLatin1Char('0')).toUpper();
    QByteArray first;
    first.append(char(0x10 | (message.size() >> 8)));
    first.append(char(message.size() & 0xFF));
    first.append(message.left(6));
    lines << (headers ? id + QLatin1Char(' ') + hexText(first)
                      : QStringLiteral("0: ") + hexText(message.left(6)));
    int sequence = 1;
    for (qsizetype at = 6; at < message.size(); at += 7, ++sequence) {
        const QByteArray part = message.mid(at, 7);
        lines << (headers ? id + QLatin1Char(' ') +
                                hexText(padded(QByteArray(1, char(0x20 | (sequence & 0xF))) + part))
                          : QStringLiteral("%1: ").arg(sequence & 0xF, 0, 16).toUpper() +
                                hexText(part.leftJustified(7, '\0')));
    }
    return lines;
}

// One ISO 14230 frame from the K-line ECU `sender` to the tester `target`, as the chip shows it.
QString kLineFrame(int sender, int target, const QByteArray& message) {
    QByteArray frame =
        QByteArray(1, char(0x80 | message.size())) + char(target) + char(sender) + message;
    quint8 sum = 0;
    for (const char b : std::as_const(frame))
        sum = quint8(sum + quint8(b));
    return hexText(frame + char(sum));
}

// A service-09 item on the K-line: messages 49 InfoType n with four data bytes each.
QList<QByteArray> kLineItems(int infoType, const QByteArray& data) {
    QList<QByteArray> messages;
    for (qsizetype at = 0; at < data.size(); at += 4)
        messages << QByteArray::fromHex(QByteArray::number(0x4900 | infoType, 16) +
                                        QByteArray::number(0x100 | int(at / 4 + 1), 16).right(2)) +
                        data.mid(at, 4);
    return messages;
}

// Lines of two senders, one frame of each in turn: ECUs answering at once.
QStringList interleaved(const QStringList& a, const QStringList& b) {
    QStringList lines;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i < a.size())
            lines << a[i];
        if (i < b.size())
            lines << b[i];
    }
    return lines;
}

QByteArray calibrationId(const char* text) {
    return QByteArray(text).leftJustified(16, '\0');
}

// The acronym and the name, a NUL between them as J1979 lays them out.
QByteArray ecuName(const char* acronym, const char* name) {
    return (QByteArray(acronym) + '\0' + name).leftJustified(20, '\0');
}

const QByteArray EngineCalibrations = calibrationId("34715100") + calibrationId("A0410000");
const QByteArray EngineCvns = QByteArray::fromHex("6F3C219B0E81D457");
const QByteArray EngineName = ecuName("ECM", "-EngineControl");
const QByteArray GearboxCalibration = calibrationId("A6K1C000");
const QByteArray GearboxName = ecuName("TCM", "-TransmissionCtl");

// A link on a scripted chip with short periods; the car answers on `bus`.
struct ReaderFixture {
    FakeElm327 elm;
    EcuLink link;

    explicit ReaderFixture(const QString& bus, bool receiveFilter = true) {
        link.setTiming(FakeElm327::shortTiming());
        elm.open();
        link.setAdapterChoice(AdapterChoice::Elm327);
        link.setSerialControl(&elm);
        if (!receiveFilter)
            elm.refuse(QStringLiteral("ATCRA"));
        if (bus == QLatin1String("can")) {
            // The engine at 7E8 offers engine speed; the gearbox at 7E9 does not.
            elm.script(QStringLiteral("5:0100"), {QStringLiteral("BUS INIT: ...ERROR")});
            elm.script(QStringLiteral("0:0100"),
                       {QStringLiteral("SEARCHING..."), QStringLiteral("7E9 06 41 00 98 18 80 01"),
                        QStringLiteral("7E8 06 41 00 BE 3F A8 13")});
        } else {
            elm.script(QStringLiteral("5:0100"),
                       {QStringLiteral("BUS INIT: ...OK"),
                        kLineFrame(0x13, 0xF0, QByteArray::fromHex("4100BE3EB811"))});
        }
    }
};

} // namespace

class TestObdReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The engine's VIN, asked of the engine alone, in several frames.
    void engineAnswerInFrames_data() {
        QTest::addColumn<QString>("bus");
        QTest::addColumn<bool>("receiveFilter"); // the chip takes AT CRA: headers off on CAN
        QTest::addColumn<QStringList>("answer");
        const QByteArray vin = QByteArray::fromHex("490201") + Vin.toLatin1();
        QTest::newRow("CAN, headers off") << "can" << true << canFrames("7E8", vin, false);
        // Without the filter every ECU's frames come through: the engine's are taken among the
        // gearbox's, frame by frame.
        QTest::newRow("CAN, headers on, another ECU's frames between")
            << "can" << false
            << interleaved(
                   canFrames("7E9", QByteArray::fromHex("490201") + QByteArray("WVWZZZ1JZXW000001"),
                             true),
                   canFrames("7E8", vin, true));
        QStringList kLine;
        for (const QByteArray& message : kLineItems(0x02, QByteArray(3, '\0') + Vin.toLatin1()))
            kLine << kLineFrame(0x13, 0xF0, message);
        QTest::newRow("K-line, five messages") << "kline" << true << kLine;
    }
    void engineAnswerInFrames() {
        QFETCH(QString, bus);
        QFETCH(bool, receiveFilter);
        QFETCH(QStringList, answer);
        ReaderFixture f(bus, receiveFilter);
        f.elm.script(QStringLiteral("0902"), answer);
        f.link.StartEcuSession();
        ObdReader reader(f.link);
        QCOMPARE(reader.readEngineVin(), Vin);
        QVERIFY(reader.gaps().isEmpty());
    }

    // Vehicle information and codes asked of every ECU: each ECU's frames, mixed with the
    // other's, make its own results, the engine listed first though the gearbox answered
    // first.
    void everyEcuInFrames_data() {
        QTest::addColumn<QString>("bus");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("gearbox");
        QTest::addColumn<Answers>("answers"); // by request

        // Each ECU's messages to each request, as both buses carry them.
        struct Both {
            const char* request;
            QList<QByteArray> engine; // CAN: one message; K-line: as many as it takes
            QList<QByteArray> gearbox;
        };
        const auto hex = [](const char* text) { return QByteArray::fromHex(text); };
        const auto can = [&](const char* infoType, const QByteArray& items, int count) {
            return QList<QByteArray>{hex(infoType) + char(count) + items};
        };
        const QList<Both> canAnswers = {
            {"0900", {hex("490054400000")}, {hex("490014400000")}},
            {"0902", can("4902", Vin.toLatin1(), 1), {}},
            {"0904", can("4904", EngineCalibrations, 2), can("4904", GearboxCalibration, 1)},
            {"0906", can("4906", EngineCvns, 2), can("4906", hex("3C5A9D21"), 1)},
            {"090A", can("490A", EngineName, 1), can("490A", GearboxName, 1)},
            {"03", {hex("430403251335A7850101")}, {hex("43010700")}},
            {"07", {hex("47010171")}, {hex("47010715")}},
            {"0A", {hex("4A010325")}, {hex("4A00")}},
        };
        const auto kLine = [](int infoType, const QByteArray& data) {
            return kLineItems(infoType, data);
        };
        const QList<Both> kLineAnswers = {
            {"0900", {hex("49000154400000")}, {hex("49000114400000")}},
            {"0902", kLine(0x02, QByteArray(3, '\0') + Vin.toLatin1()), {}},
            {"0904", kLine(0x04, EngineCalibrations), kLine(0x04, GearboxCalibration)},
            {"0906", kLine(0x06, EngineCvns), kLine(0x06, hex("3C5A9D21"))},
            {"090A", kLine(0x0A, EngineName), kLine(0x0A, GearboxName)},
            {"03", {hex("4303251335A785"), hex("43010100000000")}, {hex("43070000000000")}},
            {"07", {hex("47017100000000")}, {hex("47071500000000")}},
            {"0A", {hex("4A032500000000")}, {hex("4A000000000000")}},
        };

        Answers onCan;
        for (const Both& both : canAnswers) {
            QStringList engine, gearbox;
            for (const QByteArray& m : both.engine)
                engine << canFrames(QStringLiteral("7E8"), m, true);
            for (const QByteArray& m : both.gearbox)
                gearbox << canFrames(QStringLiteral("7E9"), m, true);
            onCan.insert(QLatin1String(both.request), interleaved(gearbox, engine));
        }
        QTest::newRow("CAN") << "can"
                             << "7E8"
                             << "7E9" << onCan;
        Answers onKLine;
        for (const Both& both : kLineAnswers) {
            QStringList engine, gearbox;
            for (const QByteArray& m : both.engine)
                engine << kLineFrame(0x13, 0xF1, m);
            for (const QByteArray& m : both.gearbox)
                gearbox << kLineFrame(0x18, 0xF1, m);
            onKLine.insert(QLatin1String(both.request), interleaved(gearbox, engine));
        }
        QTest::newRow("K-line") << "kline"
                                << "13h"
                                << "18h" << onKLine;
    }
    void everyEcuInFrames() {
        QFETCH(QString, bus);
        QFETCH(QString, engine);
        QFETCH(QString, gearbox);
        QFETCH(Answers, answers);
        ReaderFixture f(bus);
        for (auto it = answers.cbegin(); it != answers.cend(); ++it)
            f.elm.script(it.key(), it.value());
        f.link.StartEcuSession();
        ObdReader reader(f.link);
        QList<EcuReport> ecus;
        reader.readInformation(ecus);
        reader.readCodes(ecus, {});
        QVERIFY2(reader.gaps().isEmpty(), qPrintable(reader.gaps().value(0).text()));

        QCOMPARE(ecus.size(), 2);
        QCOMPARE(ecus[0].id, engine);
        QCOMPARE(ecus[1].id, gearbox);
        QCOMPARE(ecus[0].vin, Vin);
        QCOMPARE(ecus[0].calibrationIds, QStringList({"34715100", "A0410000"}));
        QCOMPARE(ecus[0].cvns, QStringList({"6F3C219B", "0E81D457"}));
        QCOMPARE(ecus[0].name, QStringLiteral("ECM-EngineControl"));
        QCOMPARE(ecus[1].vin, QString());
        QCOMPARE(ecus[1].calibrationIds, QStringList({"A6K1C000"}));
        QCOMPARE(ecus[1].cvns, QStringList({"3C5A9D21"}));
        QCOMPARE(ecus[1].name, QStringLiteral("TCM-TransmissionCtl"));

        const auto names = [](const std::optional<QList<ReportCode>>& codes) {
            QStringList out;
            for (const ReportCode& code : codes.value_or(QList<ReportCode>()))
                out << TroubleCode::name(code.code);
            return codes ? out : QStringList{QStringLiteral("(not read)")};
        };
        QCOMPARE(names(ecus[0].stored), QStringList({"P0325", "P1335", "B2785", "P0101"}));
        QCOMPARE(names(ecus[0].pending), QStringList({"P0171"}));
        QCOMPARE(names(ecus[0].permanent), QStringList({"P0325"}));
        QCOMPARE(names(ecus[1].stored), QStringList({"P0700"}));
        QCOMPARE(names(ecus[1].pending), QStringList({"P0715"}));
        QCOMPARE(names(ecus[1].permanent), QStringList());
    }
};

QTEST_MAIN(TestObdReader)
#include "test_obd_reader.moc"
