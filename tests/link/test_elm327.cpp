// SPDX-License-Identifier: GPL-3.0-or-later
// The ELM327 family: the chip's text to frames and outcomes, finding the adapter on its
// speed without disturbing the other kind, and the link's answers to every word the chip
// can say.
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "link/elm327_session.h"
#include "link/elm_text.h"
#include "link/link_messages.h"
#include "sim/sim_adapter_core.h"
#include "tests/link/link_fixture.h"
#include "tests/support/fake_elm327.h"

using ElmText::Word;
Q_DECLARE_METATYPE(Word)
Q_DECLARE_METATYPE(Elm327Session::Bus)

namespace {

QByteArray frame(const char* hexWithoutChecksum) {
    return EcuLink::withChecksum(QByteArray::fromHex(hexWithoutChecksum));
}

// The engine ECU's answers as an ELM327 shows them with headers on and spaces off.
const QString KLineSupport = QString::fromLatin1(frame("86F0134100BE3EB811").toHex().toUpper());
const QString KLineSpeed = QString::fromLatin1(frame("84F013410C1AF8").toHex().toUpper());

// A link on a scripted chip, with short periods.
struct ElmFixture {
    FakeElm327 elm;
    EcuLink link;
    QStringList messages;

    explicit ElmFixture(AdapterChoice choice = AdapterChoice::Elm327) {
        link.setTiming(FakeElm327::shortTiming());
        elm.open();
        link.setAdapterChoice(choice);
        link.setSerialControl(&elm);
        QObject::connect(&link, &EcuLink::operatorMessage,
                         [this](const QString& text) { messages << text; });
    }
    // The K-line car: the engine ECU at 13h answers with fast init.
    void kLineCar() {
        elm.script(QStringLiteral("5:0100"), {QStringLiteral("BUS INIT: ...OK"), KLineSupport});
    }
    // A CAN car: no K-line, the engine at 7E8 and the gearbox at 7E9.
    void canCar() {
        elm.script(QStringLiteral("5:0100"), {QStringLiteral("BUS INIT: ...ERROR")});
        elm.script(QStringLiteral("0:0100"),
                   {QStringLiteral("SEARCHING..."), QStringLiteral("7E906410098188001"),
                    QStringLiteral("7E8064100BE3FA813")});
    }
    QByteArray cells(int first, int count) const {
        QByteArray bytes;
        for (int i = first; i < first + count; ++i)
            bytes.append(char(link.RxData[i]));
        return bytes;
    }
};

} // namespace

class TestElm327 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ---- the chip's text ------------------------------------------------------------

    void readerCutsAnswersAtThePrompt() {
        ElmText::Reader reader;
        reader.feed("41 0C");
        QVERIFY(!reader.hasAnswer());
        reader.feed(QByteArray("\r\n1A F8\r\0\r>OK\r", 14));
        reader.feed("\r>");
        QCOMPARE(reader.takeAnswer(), (QStringList{"41 0C", "1A F8"}));
        QCOMPARE(reader.takeAnswer(), QStringList{"OK"});
        QVERIFY(!reader.hasAnswer());
    }

    // An answer that never ends (a peer that floods the line) is dropped as it comes: memory
    // stays bounded, the loss is counted, and the next answer is whole.
    void readerDropsOverlongLines() {
        ElmText::Reader reader;
        const QByteArray flood(ElmText::Reader::MaxLineChars * 50, 'A');
        for (int i = 0; i < 20; ++i) {
            reader.feed(flood);
            QVERIFY(reader.partial().size() <= ElmText::Reader::MaxLineChars);
        }
        QVERIFY(reader.takeDropped() >= 20 * flood.size() - ElmText::Reader::MaxLineChars);
        reader.feed("\r410C1AF8\r\r>");
        QCOMPARE(reader.takeAnswer(), QStringList{"410C1AF8"});
        QCOMPARE(reader.takeDropped(), 0);
        // Lines without end but with line ends: the answer itself is bounded.
        const QByteArray lines = QByteArray("41 0C 1A F8\r").repeated(20000);
        reader.feed(lines);
        QVERIFY(reader.partial().size() <= ElmText::Reader::MaxAnswerChars);
        QVERIFY(reader.takeDropped() > 0);
    }

    // The engine is the ECU that offers engine speed (PID 0Ch), at its usual address when
    // several do; the search's answer, on CAN and on the K-line.
    void engineChosenByWhatItOffers_data() {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("addressing");
        // 41 00 BE 3E B8 11 offers 0C; 41 00 80 00 00 00 only 01.
        QTest::newRow("7E8 offers it")
            << QStringLiteral("6")
            << QStringList{"7E9 06 41 00 80 00 00 00", "7E8 06 41 00 BE 3E B8 11"}
            << QStringList{"ATSH0007E0", "ATCRA7E8"};
        QTest::newRow("7E8 lacks it, the engine at 7E9")
            << QStringLiteral("6")
            << QStringList{"7E8 06 41 00 80 00 00 00", "7E9 06 41 00 BE 3E B8 11"}
            << QStringList{"ATSH0007E1", "ATCRA7E9"};
        QTest::newRow("no 7E8, 7EA answers first")
            << QStringLiteral("6")
            << QStringList{"7EA 06 41 00 80 00 00 00", "7E9 06 41 00 BE 3E B8 11"}
            << QStringList{"ATSH0007E1", "ATCRA7E9"};
        QTest::newRow("both offer it: the usual one")
            << QStringLiteral("6")
            << QStringList{"7E9 06 41 00 BE 3E B8 11", "7E8 06 41 00 BE 3E B8 11"}
            << QStringList{"ATSH0007E0", "ATCRA7E8"};
        QTest::newRow("none offers it: the usual one")
            << QStringLiteral("6")
            << QStringList{"7EA 06 41 00 80 00 00 00", "7E8 06 41 00 80 00 00 00"}
            << QStringList{"ATSH0007E0", "ATCRA7E8"};
        QTest::newRow("29-bit identifiers")
            << QStringLiteral("7")
            << QStringList{"18 DA F1 18 06 41 00 80 00 00 00", "18 DA F1 10 06 41 00 BE 3E B8 11"}
            << QStringList{"ATCP18", "ATSHDA10F1", "ATCRA18DAF110"};
        QTest::newRow("K-line, the engine ECU at 10h")
            << QStringLiteral("5")
            << QStringList{QString::fromLatin1(frame("86F1184100800000 00").toHex()),
                           QString::fromLatin1(frame("86F1104100BE3EB811").toHex())}
            << QStringList{"ATSH8110F1"};
        QTest::newRow("K-line, the program's own ECU")
            << QStringLiteral("5")
            << QStringList{QString::fromLatin1(frame("86F1134100BE3EB811").toHex())}
            << QStringList{"ATSH8113F0"};
    }
    void engineChosenByWhatItOffers() {
        QFETCH(QString, protocol);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, addressing);
        Elm327Session session;
        QVERIFY(session.setProtocol(protocol));
        QVERIFY(session.chooseEngine(lines));
        QCOMPARE(session.addressingCommands(), addressing);
    }

    // The K-line engine ECU at 10h answers the tester F1h; its frames become the program's
    // own (from 13h to F0h) with a checksum that still tells a corrupt frame, and an ECU at
    // 13h is then another ECU.
    void klineEcuElsewhereBecomesTheEngine() {
        Elm327Session session;
        session.setProtocol(QStringLiteral("5"));
        QVERIFY(session.chooseEngine({QString::fromLatin1(frame("86F1104100BE3EB811").toHex())}));
        const Request& speed = RequestTable::pid(0x0C);
        QCOMPARE(
            session.interpret({QString::fromLatin1(frame("84F110410C1AF8").toHex())}, speed).frames,
            frame("84F013410C1AF8"));
        QByteArray corrupt = frame("84F110410C1AF8");
        corrupt[corrupt.size() - 1] = char(corrupt.back() + 1);
        QVERIFY(!RequestTable::checksumOk(
            session.interpret({QString::fromLatin1(corrupt.toHex())}, speed).frames));
        const QByteArray other =
            session.interpret({QString::fromLatin1(frame("84F013410C1AF8").toHex())}, speed).frames;
        QVERIFY(RequestTable::checksumOk(other));
        QVERIFY(quint8(other[2]) != 0x13);
    }

    // Hexadecimal digits of the chip's text, and nothing else: a line byte above 7Fh (read as
    // Latin-1) is no digit, and was handed to isxdigit() as a negative char.
    void hexOfTheChipsText_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("bytes"); // null: not hexadecimal
        QTest::newRow("spaced") << "41 0C 1A F8" << QByteArray::fromHex("410C1AF8");
        QTest::newRow("small letters") << "410c1af8" << QByteArray::fromHex("410C1AF8");
        QTest::newRow("odd count") << "41 0" << QByteArray();
        QTest::newRow("empty") << "" << QByteArray();
        QTest::newRow("bytes above 7Fh") << QString::fromLatin1("41 0C \xE9\xFF") << QByteArray();
        QTest::newRow("full-width digits") << QStringLiteral("４１") << QByteArray();
        QTest::newRow("a word") << "NO DATA" << QByteArray();
    }
    void hexOfTheChipsText() {
        QFETCH(QString, line);
        QFETCH(QByteArray, bytes);
        const std::optional<QByteArray> hex = ElmText::hexBytes(line);
        QCOMPARE(hex.has_value(), !bytes.isNull());
        if (hex)
            QCOMPARE(*hex, bytes);
    }

    void answerTexts_data() {
        QTest::addColumn<Elm327Session::Bus>("bus");
        QTest::addColumn<int>("request"); // a PID, or -1 for the stored codes
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("frames");
        QTest::addColumn<Word>("word");
        QTest::addColumn<bool>("headers");
        using Bus = Elm327Session::Bus;
        const QByteArray speed = frame("84F013410C1AF8");
        QTest::newRow("CAN filtered, no headers")
            << Bus::Can11 << 0x0C << QStringList{"410C1AF8"} << speed << Word::Data << false;
        QTest::newRow("CAN filtered, codes in segments")
            << Bus::Can11 << -1 << QStringList{"00A", "0:430403251335", "1:A78501010000 00"}
            << frame("87F01343032513 35A785") + frame("87F01343010100000000") << Word::Data
            << false;
        QTest::newRow("K-line, headers and spaces")
            << Bus::KLine << 0x0C << QStringList{"84 F0 13 41 0C 1A F8 E6"} << speed << Word::Data
            << true;
        QTest::newRow("K-line, no spaces")
            << Bus::KLine << 0x0C << QStringList{"84F013410C1AF8E6"} << speed << Word::Data << true;
        QTest::newRow("K-line, the bus woken first")
            << Bus::KLine << 0x0C << QStringList{"BUS INIT: ...OK", "84F013410C1AF8E6"} << speed
            << Word::Data << true;
        QTest::newRow("K-line, two code frames")
            << Bus::KLine << -1
            << QStringList{frame("87F01353032513352785").toHex(),
                           frame("87F01353010100000000").toHex()}
            << frame("87F01353032513352785") + frame("87F01353010100000000") << Word::Data << true;
        QTest::newRow("CAN, the engine beside another ECU")
            << Bus::Can11 << 0x00
            << QStringList{"7E9 06 41 00 98 18 80 01", "7E8 06 41 00 BE 3F A8 13"}
            << frame("86F0014100981880 01") + frame("86F0134100BE3FA813") << Word::Data << true;
        QTest::newRow("CAN, no spaces")
            << Bus::Can11 << 0x0C << QStringList{"7E804410C1AF8"} << speed << Word::Data << true;
        QTest::newRow("CAN, codes in a first and a consecutive frame")
            << Bus::Can11 << -1
            << QStringList{"7E8 10 0A 43 04 03 25 13 35", "7E8 21 A7 85 01 01 00 00 00"}
            << frame("87F01343032513 35A785") + frame("87F01343010100000000") << Word::Data << true;
        QTest::newRow("CAN, a consecutive frame lost")
            << Bus::Can11 << -1
            << QStringList{"7E8 10 0A 43 04 03 25 13 35", "7E8 22 A7 85 01 01 00 00 00"}
            << QByteArray() << Word::Data << true;
        QTest::newRow("CAN, 29-bit identifiers")
            << Bus::Can29 << 0x0C << QStringList{"18 DA F1 10 04 41 0C 1A F8"} << speed
            << Word::Data << true;
        QTest::newRow("a line cut by a data error")
            << Bus::KLine << 0x0C << QStringList{"84F013410C1AF8E6<DATA ERROR"} << QByteArray()
            << Word::DataError << true;
        QTest::newRow("the frame, then a receive error")
            << Bus::KLine << 0x0C << QStringList{"84F013410C1AF8E6", "<RX ERROR"} << speed
            << Word::RxError << true;
        const QList<std::pair<const char*, Word>> words = {
            {"NO DATA", Word::NoData},
            {"?", Word::Unknown},
            {"BUS INIT: ...ERROR", Word::BusInitError},
            {"UNABLE TO CONNECT", Word::UnableToConnect},
            {"CAN ERROR", Word::CanError},
            {"BUS BUSY", Word::BusBusy},
            {"BUS ERROR", Word::BusError},
            {"DATA ERROR", Word::DataError},
            {"FB ERROR", Word::FbError},
            {"BUFFER FULL", Word::BufferFull},
            {"STOPPED", Word::Stopped},
            {"ERR94", Word::InternalError},
            {"LV RESET", Word::LowVoltageReset},
            {"ACT ALERT", Word::ActivityAlert},
        };
        for (const auto& [text, word] : words)
            QTest::newRow(text) << Bus::KLine << 0x0C << QStringList{"SEARCHING...", text}
                                << QByteArray() << word << true;
    }
    void answerTexts() {
        QFETCH(Elm327Session::Bus, bus);
        QFETCH(int, request);
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, frames);
        QFETCH(Word, word);
        QFETCH(bool, headers);
        Elm327Session session;
        session.setCanHeaders(headers);
        session.setProtocol(bus == Elm327Session::Bus::KLine   ? QStringLiteral("5")
                            : bus == Elm327Session::Bus::Can11 ? QStringLiteral("6")
                                                               : QStringLiteral("7"));
        const Request& asked = session.onBus(request < 0 ? RequestTable::storedCodes()
                                                         : RequestTable::pid(quint8(request)));
        const Elm327Session::Outcome outcome = session.interpret(lines, asked);
        QCOMPARE(outcome.frames.toHex(' '), frames.toHex(' '));
        QCOMPARE(outcome.word, word);
    }

    void requestTexts_data() {
        QTest::addColumn<Elm327Session::Bus>("bus");
        QTest::addColumn<bool>("countDigit");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("text");
        using Bus = Elm327Session::Bus;
        QTest::newRow("a PID, one answer")
            << Bus::KLine << true << RequestTable::pid(0x0C).bytes << QByteArray("010C1\r");
        QTest::newRow("a make-specific PID")
            << Bus::KLine << true << RequestTable::pid(0xE8).bytes << QByteArray("01E81\r");
        QTest::newRow("a clone without the count")
            << Bus::KLine << false << RequestTable::pid(0x0C).bytes << QByteArray("010C\r");
        QTest::newRow("stored codes, K-line")
            << Bus::KLine << true << RequestTable::storedCodes().bytes << QByteArray("13\r");
        QTest::newRow("stored codes, CAN")
            << Bus::Can11 << true << RequestTable::storedCodes().bytes << QByteArray("03\r");
        QTest::newRow("clear") << Bus::Can11 << true << RequestTable::clearCodes().bytes
                               << QByteArray("041\r");
    }
    void requestTexts() {
        QFETCH(Elm327Session::Bus, bus);
        QFETCH(bool, countDigit);
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, text);
        Elm327Session session;
        session.setProtocol(bus == Elm327Session::Bus::KLine ? QStringLiteral("5")
                                                             : QStringLiteral("6"));
        if (!countDigit)
            session.dropCountDigit();
        for (const Request* row : RequestTable::all())
            if (row->bytes == request)
                QCOMPARE(session.requestText(session.onBus(*row)), text);
    }

    // ---- finding the adapter --------------------------------------------------------

    void elmFoundAtEachSpeed_data() {
        QTest::addColumn<int>("baud");
        for (int baud : {38400, 9600, 115200, 230400, 500000})
            QTest::newRow(qPrintable(QString::number(baud))) << baud;
    }
    void elmFoundAtEachSpeed() {
        QFETCH(int, baud);
        ElmFixture f(AdapterChoice::Auto);
        f.elm.setChipBaud(baud);
        f.elm.setEcho(false);
        f.elm.refuse(QStringLiteral("ATBRD")); // the speed it was found at stays
        f.kLineCar();
        f.link.StartEcuSession();
        QCOMPARE(f.link.adapterName(), QStringLiteral("ELM327 v1.5"));
        QCOMPARE(f.elm.baudRate(), baud);
        QVERIFY2(f.link.adapterFoundText().contains(QStringLiteral("%1 bps").arg(baud)),
                 qPrintable(f.link.adapterFoundText()));
        // The chip is set up, the K-line is woken with the program's own header.
        const QStringList commands = f.elm.commands();
        for (const char* command : {"ATE0", "ATH1", "ATSP5", "ATSH8113F0", "0100"})
            QVERIFY2(commands.contains(QLatin1String(command)), command);
        QVERIFY(!f.elm.echo());
        f.elm.script(QStringLiteral("010C"), {KLineSpeed});
        QVERIFY(f.link.ReadPid0C());
        QCOMPARE(f.cells(1, 8), frame("84F013410C1AF8"));
    }

    // The chip is asked for a faster speed where its line has one; a clone without AT BRD,
    // or a speed its serial side cannot hold, leaves it where it was, still answering.
    void speedRaisedWhereTheChipAllows_data() {
        QTest::addColumn<bool>("clone");
        QTest::addColumn<int>("maxBaud");
        QTest::addColumn<bool>("hasSpeed");
        QTest::addColumn<int>("baud");
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("the fastest") << false << 500000 << true << 500000 << QStringList{"ATBRD08"};
        QTest::newRow("the fastest does not hold")
            << false << 115200 << true << 115200 << QStringList{"ATBRD08", "ATBRD23"};
        QTest::newRow("a clone without the command")
            << true << 500000 << true << 38400 << QStringList{"ATBRD08"};
        QTest::newRow("a Wi-Fi adapter") << false << 500000 << false << 38400 << QStringList{};
    }
    void speedRaisedWhereTheChipAllows() {
        QFETCH(bool, clone);
        QFETCH(int, maxBaud);
        QFETCH(bool, hasSpeed);
        QFETCH(int, baud);
        QFETCH(QStringList, asked);
        ElmFixture f;
        f.elm.setClone(clone);
        f.elm.setMaxBaud(maxBaud);
        f.elm.setHasSpeed(hasSpeed);
        f.kLineCar();
        f.link.StartEcuSession();
        QCOMPARE(f.elm.baudRate(), baud);
        QStringList brd;
        for (const QString& command : f.elm.commands())
            if (command.startsWith(QLatin1String("ATBRD")))
                brd << command;
        QCOMPARE(brd, asked);
        // The chip still answers, at whatever speed it is now.
        f.elm.script(QStringLiteral("010C"), {KLineSpeed});
        QVERIFY(f.link.ReadPid0C());
    }

    // At the program's end a chip whose speed was raised is reset to its power-up speed, where
    // the next program looks for it; one found at its speed is left as it is.
    void theEndPutsTheChipBackAtItsSpeed_data() {
        QTest::addColumn<bool>("hasSpeed");
        QTest::addColumn<QByteArray>("last");
        QTest::newRow("raised") << true << QByteArray("ATZ\r");
        QTest::newRow("never raised") << false << QByteArray();
    }
    void theEndPutsTheChipBackAtItsSpeed() {
        QFETCH(bool, hasSpeed);
        QFETCH(QByteArray, last);
        ElmFixture f;
        f.elm.setHasSpeed(hasSpeed);
        f.kLineCar();
        f.link.StartEcuSession();
        const QByteArray before = f.elm.writtenBytes();
        f.link.releaseAdapter();
        QCOMPARE(f.elm.writtenBytes().mid(before.size()), last);
    }

    // The 9600 adapter that answers its start command sees nothing else: no ELM text.
    void kLineAdapterFoundByItsOwnStart() {
        LinkFixture f;
        f.link.setAdapterChoice(AdapterChoice::Auto);
        f.fake.answer(EcuLink::startCommand(), hex("FFFF49230F0079"));
        f.link.StartEcuSession();
        QCOMPARE(f.fake.writtenBytes().toHex(' '), EcuLink::startCommand().toHex(' '));
        QCOMPARE(f.link.adapterName(), QStringLiteral("専用アダプター"));
        QVERIFY(f.link.hasAnalogInputs());
    }

    // While no adapter answers, the probes go on; a 9600 adapter that hears every byte of
    // them finds nothing but its own start command.
    void probesNeverFormACommandOfThe9600Adapter() {
        LinkFixture f;
        f.link.setAdapterChoice(AdapterChoice::Auto);
        QTimer::singleShot(400, [&] { f.link.EndEcuSession(); });
        try {
            f.link.StartEcuSession();
            QFAIL("nothing answered, yet the session started");
        } catch (const LinkStopped&) {
        }
        const QByteArray written = f.fake.writtenBytes();
        QVERIFY(written.contains("ATI\r"));
        SimAdapterCore adapter;
        const QVector<SimAdapterCore::Request> heard = adapter.feed(written);
        QVERIFY(!heard.isEmpty());
        for (const SimAdapterCore::Request& request : heard)
            QCOMPARE(int(request.kind), int(SimAdapterCore::Request::Kind::Start));
    }

    // An ELM327 with its echo on answers the 9600 adapter's start command with its own
    // bytes; the first request's echo gives it away, and the request goes to the chip. The
    // chip never acted on the start command's bytes: they hold no CR.
    void echoingElmIsNotTakenForThe9600Adapter() {
        ElmFixture f(AdapterChoice::Auto);
        f.elm.setChipBaud(9600);
        f.kLineCar();
        QStringList said;
        QObject::connect(&f.link, &EcuLink::operatorMessage,
                         [&](const QString& text) { said << text; });
        f.link.StartEcuSession();
        f.link.ReadSupport00();
        QCOMPARE(f.link.adapterName(), QStringLiteral("ELM327 v1.5"));
        // The echo was never announced as the 9600-baud adapter.
        for (const QString& text : said)
            QVERIFY2(!text.contains(QStringLiteral("専用アダプター")), qPrintable(text));
        QVERIFY2(said.join('|').contains(QStringLiteral("ELM327 v1.5")),
                 qPrintable(said.join('|')));
        QCOMPARE(f.link.supportFlag(0x0C), std::int16_t(1));
        // The start command's bytes reached the chip only as the start of a line that our
        // next CR ended: answered '?', never acted on.
        const QStringList commands = f.elm.commands();
        // (49h 23h, "I#", are the start command's own letters.)
        QVERIFY2(commands.first().contains(QLatin1String("I#")), qPrintable(commands.first()));
        for (qsizetype i = 1; i < commands.size(); ++i)
            QVERIFY2(!commands[i].contains(QLatin1String("I#")), qPrintable(commands[i]));
    }

    // ---- the car's bus ---------------------------------------------------------------

    void canCarFoundByTheChipsSearch() {
        ElmFixture f;
        f.canCar();
        // Only the engine's answers pass the filter, and without headers.
        f.elm.script(QStringLiteral("010C"), {QStringLiteral("410C1AF8")});
        f.link.StartEcuSession();
        QVERIFY2(f.link.adapterFoundText().contains(QLatin1String("CAN")),
                 qPrintable(f.link.adapterFoundText()));
        const QStringList commands = f.elm.commands();
        // The engine ECU alone is addressed from now on.
        QVERIFY(commands.contains(QLatin1String("ATSH0007E0")));
        QVERIFY(commands.contains(QLatin1String("ATCRA7E8")));
        QCOMPARE(commands.last(), QStringLiteral("ATH0"));
        QVERIFY(f.link.ReadPid0C());
        QCOMPARE(f.cells(1, 8), frame("84F013410C1AF8"));
    }

    // A chip without the receive filter keeps its headers, and the engine's answer is taken
    // among the others.
    void carAnswersFromSeveralEcus() {
        ElmFixture f;
        f.elm.refuse(QStringLiteral("ATCRA"));
        f.canCar();
        f.link.StartEcuSession();
        f.elm.script(QStringLiteral("0100"),
                     {QStringLiteral("7E906410098188001"), QStringLiteral("7E8064100BE3FA813")});
        f.link.ReadSupport00();
        QCOMPARE(f.cells(4, 6), hex("4100BE3FA813"));
    }

    void stopDuringTheSearchEndsAtOnce() {
        ElmFixture f;
        f.elm.script(QStringLiteral("5:0100"), {QStringLiteral("HOLD")});
        QElapsedTimer clock;
        QTimer searching;
        searching.setInterval(5);
        QObject::connect(&searching, &QTimer::timeout, [&] {
            if (!f.elm.commands().contains(QLatin1String("0100")))
                return;
            searching.stop();
            clock.start();
            f.link.EndEcuSession();
        });
        searching.start();
        try {
            f.link.StartEcuSession();
            QFAIL("the search was not stopped");
        } catch (const LinkStopped& stopped) {
            QCOMPARE(int(stopped.reason), int(LinkStopped::Reason::StopRequested));
        }
        // Bounded by the stop's own limits, never by the chip's search.
        QVERIFY(clock.elapsed() < 5000);
        // Interrupted by a blank, which a chip that has just finished ignores (a CR would
        // have it repeat the search).
        QVERIFY2(f.elm.writtenBytes().endsWith("0100\r "), f.elm.writtenBytes().right(20));
    }

    // ---- what the chip says to a request ---------------------------------------------

    void cloneWithoutTheAnswerCount() {
        ElmFixture f;
        f.elm.setClone(true);
        f.kLineCar();
        f.link.StartEcuSession();
        f.elm.script(QStringLiteral("010C"), {KLineSpeed});
        QVERIFY(f.link.ReadPid0C());
        QVERIFY(f.link.ReadPid0C());
        const QStringList commands = f.elm.commands();
        QCOMPARE(commands.count(QStringLiteral("010C1")), 2);
        QCOMPARE(commands.count(QStringLiteral("010C")), 2);
    }

    // What the chip says to a request, as its data sheet words it, and what the link makes of
    // it: the outcome, how often the request went out, what the operator reads, and whether
    // the chip was set up again (it restarted with its defaults).
    void wordsToARequest_data() {
        QTest::addColumn<QStringList>("first"); // the chip's first answer to the request
        QTest::addColumn<int>("status");        // what the request ends with
        QTest::addColumn<int>("sends");         // times the request went out
        QTest::addColumn<QString>("message");   // part of the bottom line, or empty
        QTest::addColumn<bool>("setUpAgain");
        const int answered = int(LinkReply::Status::Answered);
        const int noData = int(LinkReply::Status::NoData);
        const int refused = int(LinkReply::Status::Refused);
        QTest::newRow("NO DATA, named as the screen names the item")
            << QStringList{"NO DATA"} << noData << 1
            << QStringLiteral("NO DATA: PID 0Ch（ｴﾝｼﾞﾝ回転数）") << false;
        QTest::newRow("UNABLE TO CONNECT") << QStringList{"UNABLE TO CONNECT"} << noData << 1
                                           << QStringLiteral("UNABLE TO CONNECT") << false;
        QTest::newRow("BUS INIT: ...ERROR") << QStringList{"BUS INIT: ...ERROR"} << noData << 1
                                            << QStringLiteral("BUS INIT: ...ERROR") << false;
        QTest::newRow("refused by the ECU, named as the screen names the item")
            << QStringList{QString::fromLatin1(frame("83F0137F0112").toHex())} << refused << 1
            << QStringLiteral("PID 0Ch（ｴﾝｼﾞﾝ回転数）（否定応答 12h）") << false;
        for (const char* word : {"BUS BUSY", "BUS ERROR", "CAN ERROR", "DATA ERROR", "FB ERROR",
                                 "BUFFER FULL", "STOPPED", "ERR71", "<RX ERROR", "ACT ALERT"})
            QTest::newRow(word) << QStringList{word} << answered << 2 << QString() << false;
        QTest::newRow("one garbled request: '?' once, the count digit kept")
            << QStringList{"?"} << answered << 2 << QString() << false;
        QTest::newRow("another request's answer")
            << QStringList{QString::fromLatin1(frame("84F013410D1AF8").toHex())} << answered << 2
            << QString() << false;
        QTest::newRow("response pending")
            << QStringList{QString::fromLatin1(frame("83F0137F0178").toHex())} << answered << 2
            << QString() << false;
        QTest::newRow("LV RESET: restarted as after AT Z")
            << QStringList{"LV RESET"} << answered << 2 << QStringLiteral("LV RESET") << true;
        QTest::newRow("ERR94: the defaults are back")
            << QStringList{"ERR94"} << answered << 2 << QStringLiteral("ERR94") << true;
        QTest::newRow("the banner instead of an answer")
            << QStringList{"", "ELM327 v1.5"} << answered << 2 << QStringLiteral("ELM327 v1.5")
            << true;
    }
    void wordsToARequest() {
        QFETCH(QStringList, first);
        QFETCH(int, status);
        QFETCH(int, sends);
        QFETCH(QString, message);
        QFETCH(bool, setUpAgain);
        ElmFixture f;
        f.kLineCar();
        f.link.StartEcuSession();
        f.elm.script(QStringLiteral("010C"), first, 1);
        f.elm.script(QStringLiteral("010C"), {KLineSpeed});
        const int setUps = int(f.elm.commands().count(QStringLiteral("ATD")));
        const int addressed = int(f.elm.commands().count(QStringLiteral("ATSH8113F0")));
        const LinkReply reply = f.link.ReadPid0C();
        QCOMPARE(int(reply.status), status);
        const QStringList commands = f.elm.commands();
        QCOMPARE(
            int(commands.count(QStringLiteral("010C1")) + commands.count(QStringLiteral("010C"))),
            sends);
        // A single '?' never costs the answer count; only a pending answer is waited for
        // without it.
        QCOMPARE(commands.count(QStringLiteral("010C")),
                 QByteArray::fromHex(first.first().toLatin1()) == frame("83F0137F0178") ? 1 : 0);
        if (reply)
            QCOMPARE(f.cells(1, 8), frame("84F013410C1AF8"));
        const QString said = f.messages.join(QLatin1Char('|'));
        if (!message.isEmpty())
            QVERIFY2(said.contains(message), qPrintable(said));
        // The program's own names never reach the operator.
        QVERIFY2(!said.contains(QLatin1String("ReadPid")), qPrintable(said));
        // The adapter is never blamed for what the bus or the ECU says.
        QVERIFY2(!said.contains(LinkMessages::silenceMessage(LinkParty::Adapter)),
                 qPrintable(said));
        // A chip that restarted gets the program's settings again, the ECU's address with them.
        QCOMPARE(commands.count(QStringLiteral("ATD")), setUps + (setUpAgain ? 1 : 0));
        QCOMPARE(commands.count(QStringLiteral("ATSH8113F0")), addressed + (setUpAgain ? 1 : 0));
        // F2 still works afterwards: the chip is at its prompt.
        f.link.EndEcuSession();
        QVERIFY(f.elm.commands().last() == QLatin1String("ATPC"));
    }

    // Two '?' in a row: a chip without the answer count, which is not given it again.
    void theCountDigitGoesAfterTwoQuestionMarks() {
        ElmFixture f;
        f.kLineCar();
        f.link.StartEcuSession();
        f.elm.script(QStringLiteral("010C"), {QStringLiteral("?")}, 2);
        f.elm.script(QStringLiteral("010C"), {KLineSpeed});
        QVERIFY(f.link.ReadPid0C());
        QVERIFY(f.link.ReadPid0C());
        const QStringList commands = f.elm.commands();
        QCOMPARE(commands.count(QStringLiteral("010C1")), 2);
        QCOMPARE(commands.count(QStringLiteral("010C")), 2);
    }

    // A chip that restarts in the middle of a request (a brown-out while cranking) is noticed
    // and set up again at the speed it talks now, then the request is answered: the banner at
    // the speed in use, garbage when the speed had been raised, the echo back on, LV RESET.
    void aRestartedChipIsSetUpAgain_data() {
        QTest::addColumn<QString>("answer"); // the fake's script word, or "ECHO"
        QTest::addColumn<bool>("raised");    // the speed had been raised by AT BRD
        QTest::newRow("banner, same speed") << QStringLiteral("RESTART") << false;
        QTest::newRow("power-up speed after a raised one") << QStringLiteral("RESTART") << true;
        QTest::newRow("LV RESET after a raised speed") << QStringLiteral("LV RESET") << true;
        QTest::newRow("echo back on between two requests") << QStringLiteral("ECHO") << false;
    }
    void aRestartedChipIsSetUpAgain() {
        QFETCH(QString, answer);
        QFETCH(bool, raised);
        ElmFixture f;
        f.elm.setHasSpeed(raised);
        f.canCar();
        f.link.StartEcuSession();
        QCOMPARE(f.elm.baudRate(), raised ? 500000 : 38400);
        if (answer == QLatin1String("ECHO"))
            f.elm.setEcho(true);
        else
            f.elm.script(QStringLiteral("010C"), {answer}, 1);
        f.elm.script(QStringLiteral("010C"), {QStringLiteral("410C1AF8")});
        const int setUps = int(f.elm.commands().count(QStringLiteral("ATD")));
        QVERIFY(f.link.ReadPid0C());
        QCOMPARE(f.cells(1, 8), frame("84F013410C1AF8"));
        const QStringList commands = f.elm.commands();
        QCOMPARE(commands.count(QStringLiteral("ATD")), setUps + 1);
        // The engine ECU alone is addressed again, and the speed raised again.
        QCOMPARE(commands.count(QStringLiteral("ATCRA7E8")), 2);
        QCOMPARE(commands.last(), QStringLiteral("010C1"));
        QCOMPARE(f.elm.baudRate(), raised ? 500000 : 38400);
        QVERIFY(!f.elm.echo());
        QVERIFY2(f.messages.join('|').contains(QStringLiteral("再起動")),
                 qPrintable(f.messages.join('|')));
    }

    // A chip that answers LV RESET to everything is set up again at a falling pace.
    void aChipThatKeepsRestartingIsNotFlooded() {
        ElmFixture f;
        EcuLink::Timing timing = f.link.timing();
        timing.restartPauseMaxMs = 40;
        f.link.setTiming(timing);
        f.kLineCar();
        f.link.StartEcuSession();
        f.elm.script(QStringLiteral("010C"), {QStringLiteral("LV RESET")});
        QTimer::singleShot(600, [&] { f.link.EndEcuSession(); });
        try {
            f.link.ReadPid0C();
            QFAIL("an answer came from a chip that only restarts");
        } catch (const LinkStopped&) {
        }
        // Without the pauses this is hundreds of set-ups; with them one every 40 ms at most.
        const int setUps = int(f.elm.commands().count(QStringLiteral("ATD")));
        QVERIFY2(setUps >= 3 && setUps <= 20, qPrintable(QString::number(setUps)));
    }

    // The chip restarted while nothing was asked: its banner arrives unasked, and the next
    // request finds the chip set up again first (else it would go to every ECU, echoed).
    void aRestartBetweenRequestsIsNoticedBeforeTheNext() {
        ElmFixture f;
        f.canCar();
        f.link.StartEcuSession();
        f.elm.script(QStringLiteral("010C"), {QStringLiteral("410C1AF8")});
        QVERIFY(f.link.ReadPid0C());
        f.elm.restart(38400);
        QTest::qWait(20);
        const int setUps = int(f.elm.commands().count(QStringLiteral("ATD")));
        QVERIFY(f.link.ReadPid0C());
        QCOMPARE(f.elm.commands().count(QStringLiteral("ATD")), setUps + 1);
        QVERIFY(!f.elm.echo());
    }

    // A PID that stops answering is said on the bottom line for as long as it does not
    // answer, whatever other PIDs answer meanwhile; the line clears when it answers again.
    void aNoDataStaysSaidWhileItLasts() {
        ElmFixture f;
        f.kLineCar();
        f.link.StartEcuSession();
        f.elm.script(QStringLiteral("010C"), {QStringLiteral("NO DATA")}, 2);
        f.elm.script(QStringLiteral("010C"), {KLineSpeed});
        f.elm.script(QStringLiteral("010D"), {QString::fromLatin1(frame("83F013410D32").toHex())});
        QCOMPARE(int(f.link.ReadPid0C().status), int(LinkReply::Status::NoData));
        QVERIFY(f.link.ReadPid0D());
        QVERIFY2(f.link.messageInEffect().contains(QLatin1String("PID 0Ch")),
                 qPrintable(f.link.messageInEffect()));
        QCOMPARE(int(f.link.ReadPid0C().status), int(LinkReply::Status::NoData));
        QVERIFY(f.link.ReadPid0C());
        QVERIFY(f.link.ReadPid0D());
        QCOMPARE(f.link.messageInEffect(), QString());
    }

    // Every OBD ECU answers 01 00: a NO DATA to it is asked again, so a monitor is never left
    // without its items for the rest of the run.
    void supportBitmapAskedAgainAfterNoData() {
        ElmFixture f;
        f.elm.script(QStringLiteral("5:0100"), {QStringLiteral("BUS INIT: ...OK"), KLineSupport},
                     1);
        f.elm.script(QStringLiteral("5:0100"), {QStringLiteral("NO DATA")}, 1);
        f.elm.script(QStringLiteral("5:0100"), {KLineSupport});
        f.link.StartEcuSession();
        f.link.ReadSupport00();
        QCOMPARE(f.link.supportFlag(0x0C), std::int16_t(1));
        QCOMPARE(f.elm.commands().count(QStringLiteral("01001")), 2);
    }

    // The ISO 15765-4 code answer says how many codes follow: it decides, not the status.
    void codeAnswerCountDecides() {
        ElmFixture f;
        f.canCar();
        f.link.StartEcuSession();
        f.elm.script(QStringLiteral("03"), {QStringLiteral("4302 0325 0133")});
        f.link.ReadStoredCodes();
        // The status said four codes: two frames were asked for.
        const LinkReply reply = f.link.CollectFrames(2, 11, 11);
        QVERIFY(reply);
        QCOMPARE(reply.frame, frame("87F01343032501330000"));
        QCOMPARE(f.elm.commands().count(QStringLiteral("03")), 1);
    }

    // The bus's errors in quick succession are the bus's: the bottom line says what the chip
    // reports, never that the adapter does not answer.
    void quickFaultWordsAreNotSilence() {
        ElmFixture f;
        EcuLink::Timing timing = f.link.timing();
        timing.silenceMs = 100;
        f.link.setTiming(timing);
        f.kLineCar();
        f.link.StartEcuSession();
        f.elm.script(QStringLiteral("010C"), {QStringLiteral("BUS BUSY")});
        QTimer::singleShot(400, [&] { f.link.EndEcuSession(); });
        try {
            f.link.ReadPid0C();
        } catch (const LinkStopped&) {
        }
        const QString said = f.messages.join('|');
        QVERIFY2(said.contains(QLatin1String("BUS BUSY")), qPrintable(said));
        QVERIFY2(!said.contains(LinkMessages::silenceMessage(LinkParty::Adapter)),
                 qPrintable(said));
        // Each retry waits longer than the one before.
        QVERIFY2(f.elm.commands().count(QStringLiteral("010C1")) < 12,
                 qPrintable(QString::number(f.elm.commands().count(QStringLiteral("010C1")))));
    }

    // ---- several PIDs per request --------------------------------------------------------

    // On CAN the polling list goes out six PIDs at a time once each PID's length is known, and
    // each read leaves RxData exactly as its single request did. How the ECU answers a group
    // decides: fully (groups from then on), or NO DATA, only the first PID, a refusal (one PID a
    // request from then on, the values still read). On the K-line, one PID a request always.
    void groupedReads_data() {
        QTest::addColumn<bool>("can");
        QTest::addColumn<QStringList>("group"); // the engine's answer to the group
        QTest::addColumn<int>("groups");        // group requests sent over three passes
        const QStringList whole{"00F", "0:41054B0C0FDD", "1:0D000E92100161", "2:1115AAAAAAAAAA"};
        QTest::newRow("answered whole") << true << whole << 2;
        QTest::newRow("NO DATA") << true << QStringList{"NO DATA"} << 1;
        QTest::newRow("only the first PID") << true << QStringList{"41054B"} << 1;
        QTest::newRow("refused") << true << QStringList{"7F0112"} << 1;
        QTest::newRow("K-line") << false << whole << 0;
    }
    void groupedReads() {
        QFETCH(bool, can);
        QFETCH(QStringList, group);
        QFETCH(int, groups);
        ElmFixture f;
        const QList<std::uint8_t> pids{0x05, 0x0C, 0x0D, 0x0E, 0x10, 0x11};
        const QStringList singles{"41054B", "410C0FDD", "410D00", "410E92", "41100161", "411115"};
        if (can) {
            f.canCar();
            for (int i = 0; i < pids.size(); ++i)
                f.elm.script(QStringLiteral("01%1").arg(pids[i], 2, 16, QLatin1Char('0')).toUpper(),
                             {singles[i]});
        } else {
            f.kLineCar();
            for (int i = 0; i < pids.size(); ++i)
                f.elm.script(QStringLiteral("01%1").arg(pids[i], 2, 16, QLatin1Char('0')).toUpper(),
                             {QString::fromLatin1(frame(QByteArray("8") +
                                                        QByteArray::number(singles[i].size() / 2) +
                                                        "F013" + singles[i].toLatin1())
                                                      .toHex())});
        }
        f.elm.script(QStringLiteral("01050C0D0E1011"), group);
        f.link.StartEcuSession();
        f.link.setPollingList(pids);
        for (int pass = 0; pass < 3; ++pass) {
            for (int i = 0; i < pids.size(); ++i) {
                QVERIFY(f.link.ReadPid(pids[i]));
                const QByteArray single = QByteArray::fromHex(singles[i].toLatin1());
                QCOMPARE(
                    f.cells(1, single.size() + 4),
                    frame(QByteArray::number(0x80 + single.size(), 16) + "F013" + single.toHex()));
            }
        }
        const QStringList commands = f.elm.commands();
        QCOMPARE(int(commands.count(QStringLiteral("01050C0D0E10113"))), groups);
        // Nothing about the groups is said to the operator.
        for (const QString& message : std::as_const(f.messages))
            QVERIFY2(!message.contains(QLatin1String("01h")), qPrintable(message));
    }

    // An answer longer than one CAN frame: the chip stops at the number of frames asked for, so
    // the first asking (one frame, the length not known yet) gets it cut short. It is asked
    // again without the number, and from then on with the frames its length takes.
    void anAnswerCutShortAtTheCountIsAskedAgain() {
        ElmFixture f;
        f.canCar();
        f.link.StartEcuSession();
        f.elm.script(QStringLiteral("01B2"),
                     {QStringLiteral("008"), QStringLiteral("0:41B22952761F")}, 1);
        f.elm.script(QStringLiteral("01B2"),
                     {QStringLiteral("008"), QStringLiteral("0:41B22952761F"),
                      QStringLiteral("1:3344AAAAAAAAAA")});
        QVERIFY(f.link.ReadPid(0xB2));
        QVERIFY(f.link.ReadPid(0xB2));
        QCOMPARE(f.cells(1, 12), frame("88F01341B22952761F3344"));
        QCOMPARE(f.elm.commands().filter(QStringLiteral("01B2")),
                 (QStringList{"01B21", "01B2", "01B22"}));
    }

    // A bitmap the car does not have: no PID of it is supported, and nothing is said.
    void noDataToASupportBitmap() {
        ElmFixture f;
        f.kLineCar();
        f.link.StartEcuSession();
        f.link.SupportFlagsB0A.fill(1);
        f.link.ReadSupportB0();
        QCOMPARE(f.link.supportFlag(0xB2), std::int16_t(0));
        for (const QString& message : std::as_const(f.messages))
            QVERIFY2(!message.contains(QLatin1String("NO DATA")), qPrintable(message));
    }

    void noAnalogInputs() {
        ElmFixture f;
        f.kLineCar();
        f.link.StartEcuSession();
        QVERIFY(!f.link.hasAnalogInputs());
        const int before = int(f.elm.writtenBytes().size());
        QCOMPARE(int(f.link.ReadAnalogInputs().status), int(LinkReply::Status::Unavailable));
        QCOMPARE(int(f.elm.writtenBytes().size()), before);
    }
};

QTEST_MAIN(TestElm327)
#include "test_elm327.moc"
