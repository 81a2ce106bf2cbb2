// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/elm327_session.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

constexpr quint8 Tester = 0xF0;
constexpr quint8 EngineEcu = 0x13;
// The sender of a CAN answer that is not the engine ECU's: never taken as an answer.
constexpr quint8 OtherEcu = 0x01;
constexpr int CodesPerFrame = 3;

QString normalised(QString text) {
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text.toUpper();
}

// The stored codes on CAN: service 03h, answered 43h, the codes in J1979 form.
const Request& canStoredCodes() {
    static const Request row = [] {
        Request r = RequestTable::storedCodes();
        r.bytes = RequestTable::withChecksum(QByteArray::fromHex("8113F003"));
        r.service = 0x03;
        return r;
    }();
    return row;
}

} // namespace

QStringList Elm327Session::setupCommands() {
    return {QStringLiteral("ATD"),  QStringLiteral("ATE0"), QStringLiteral("ATL0"),
            QStringLiteral("ATS0"), QStringLiteral("ATH1"), QStringLiteral("ATAT1")};
}

bool Elm327Session::optional(const QString& command) {
    // Spaces off (v1.3), adaptive timing (v1.2) and the receive filter (v1.4) are missing
    // from some chips and clones; the program works without them, a little slower.
    return command == QLatin1String("ATS0") || command == QLatin1String("ATAT1") ||
           command.startsWith(QLatin1String("ATCRA"));
}

QList<int> Elm327Session::fasterSpeeds() const {
    QList<int> speeds;
    if (m_speedTried)
        return speeds;
    for (const int baud : {500000, 115200})
        if (baud > m_baud)
            speeds << baud;
    return speeds;
}

bool Elm327Session::setProtocol(const QString& dpn) {
    QString number = dpn.trimmed().toUpper();
    if (number.startsWith(QLatin1Char('A')) && number.size() == 2)
        number.remove(0, 1); // found by the chip's own search
    m_protocol = number;
    switch (number.size() == 1 ? number.at(0).toLatin1() : 0) {
    case '4': // ISO 14230-4, 5-baud init
    case '5': // ISO 14230-4, fast init
        m_bus = Bus::KLine;
        return true;
    case '6': // ISO 15765-4, 11-bit, 500 kbit/s
    case '8': // ISO 15765-4, 11-bit, 250 kbit/s
        m_bus = Bus::Can11;
        m_engineId = 0x7E8;
        return true;
    case '7': // 29-bit identifiers
    case '9':
        m_bus = Bus::Can29;
        m_engineId = 0x18DAF110;
        return true;
    default:
        m_bus = Bus::Unknown;
        return false;
    }
}

bool Elm327Session::chooseEngine(const QStringList& lines) {
    // Each sender of a 41 00 answer, with whether its bitmap offers engine speed.
    QList<std::pair<quint32, bool>> senders;
    const auto offer = [&senders](quint32 sender, const QByteArray& data) {
        if (data.size() < 6 || quint8(data[0]) != 0x41 || quint8(data[1]) != 0x00)
            return;
        // PID 0Ch is bit 4 of the bitmap's second byte (PIDs 01..20, most significant first).
        senders.append({sender, (quint8(data[3]) & 0x10) != 0});
    };
    quint32 usual = 0;
    if (onCan()) {
        usual = m_bus == Bus::Can29 ? 0x18DAF110 : 0x7E8;
        QList<ElmText::CanLine> canLines;
        for (const QString& line : lines)
            if (const auto parsed = ElmText::canLine(line, m_bus == Bus::Can29 ? 8 : 3))
                canLines << *parsed;
        for (const ElmText::CanMessage& message : ElmText::canMessages(canLines))
            offer(message.id, message.data);
    } else if (m_bus == Bus::KLine) {
        usual = EngineEcu;
        for (const QString& line : lines) {
            // Headers on: format, target, source, data, checksum.
            const std::optional<QByteArray> frame = ElmText::hexBytes(line);
            if (!frame || frame->size() < 5 || !RequestTable::checksumOk(*frame))
                continue;
            const int headerBytes = (quint8(frame->at(0)) & 0x3F) == 0 ? 4 : 3;
            offer(quint8(frame->at(2)), frame->mid(headerBytes, frame->size() - headerBytes - 1));
        }
    }
    if (senders.isEmpty())
        return false;
    std::optional<quint32> chosen;
    for (const bool needSpeed : {true, false}) {
        for (const auto& [sender, speed] : std::as_const(senders))
            if (sender == usual && (speed || !needSpeed))
                chosen = sender;
        for (const auto& [sender, speed] : std::as_const(senders))
            if (!chosen && (speed || !needSpeed))
                chosen = sender;
        if (chosen)
            break;
    }
    if (onCan())
        m_engineId = *chosen;
    else
        m_klineEcu = quint8(*chosen);
    return true;
}

QString Elm327Session::busName() const {
    switch (m_bus) {
    case Bus::KLine:
        return QCoreApplication::translate("Elm327Session", "K ライン ISO 14230");
    case Bus::Can11:
    case Bus::Can29:
        return QStringLiteral("CAN ISO 15765");
    case Bus::Unknown:
        break;
    }
    return QString();
}

QStringList Elm327Session::addressingCommands() const {
    const auto hex = [](quint32 value, int digits) {
        return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
    };
    switch (m_bus) {
    case Bus::KLine:
        // The chip puts the length into the format byte itself. The program's own header for
        // the ECU it was made for; another ECU is asked as the standard's tester (F1h).
        if (m_klineEcu == EngineEcu)
            return {QStringLiteral("ATSH8113F0")};
        return {QStringLiteral("ATSH81") + hex(m_klineEcu, 2) + QStringLiteral("F1")};
    case Bus::Can11:
        // Three header bytes, of which the chip takes the last eleven bits: every version
        // has this form.
        return {QStringLiteral("ATSH") + hex(m_engineId - 8, 6),
                QStringLiteral("ATCRA") + hex(m_engineId, 3)};
    case Bus::Can29: {
        const quint32 ecu = m_engineId & 0xFF;
        return {QStringLiteral("ATCP18"),
                QStringLiteral("ATSHDA") + hex(ecu, 2) + QStringLiteral("F1"),
                QStringLiteral("ATCRA") + hex(m_engineId, 8)};
    }
    case Bus::Unknown:
        break;
    }
    return {};
}

QStringList Elm327Session::allEcusCommands() const {
    switch (m_bus) {
    case Bus::KLine:
        // ISO 14230-4's functional request: every ECU that speaks OBD answers it.
        return {QStringLiteral("ATSHC133F1")};
    case Bus::Can11:
        return {QStringLiteral("ATSH0007DF"), QStringLiteral("ATCRA"), QStringLiteral("ATH1")};
    case Bus::Can29:
        return {QStringLiteral("ATCP18"), QStringLiteral("ATSHDB33F1"), QStringLiteral("ATCRA"),
                QStringLiteral("ATH1")};
    case Bus::Unknown:
        break;
    }
    return {};
}

QList<Elm327Session::EcuMessage> Elm327Session::ecuMessages(const QStringList& lines) const {
    QList<EcuMessage> messages;
    if (onCan()) {
        const int digits = m_bus == Bus::Can29 ? 8 : 3;
        QList<ElmText::CanLine> canLines;
        for (const QString& line : lines)
            if (const auto parsed = ElmText::canLine(line, digits))
                canLines << *parsed;
        for (const ElmText::CanMessage& message : ElmText::canMessages(canLines))
            messages.append(
                {message.id,
                 QStringLiteral("%1").arg(message.id, digits, 16, QLatin1Char('0')).toUpper(),
                 message.data});
        return messages;
    }
    for (const QString& line : lines) {
        const std::optional<QByteArray> frame = ElmText::hexBytes(line);
        if (!frame || frame->size() < 5 || !RequestTable::checksumOk(*frame))
            continue;
        const int headerBytes = (quint8(frame->at(0)) & 0x3F) == 0 ? 4 : 3;
        const quint8 sender = quint8(frame->at(2));
        messages.append({sender,
                         QStringLiteral("%1h").arg(
                             QStringLiteral("%1").arg(sender, 2, 16, QLatin1Char('0')).toUpper()),
                         frame->mid(headerBytes, frame->size() - headerBytes - 1)});
    }
    return messages;
}

const Request& Elm327Session::onBus(const Request& request) const {
    if (onCan() && request.service == RequestTable::storedCodes().service &&
        request.answer == RequestTable::storedCodes().answer)
        return canStoredCodes();
    return request;
}

QByteArray Elm327Session::requestText(const Request& request, bool count) const {
    const QByteArray data = request.bytes.mid(3, request.bytes.size() - 4);
    QByteArray text = data.toHex().toUpper();
    // One answer is expected of the one ECU addressed: the chip need not wait for others.
    const bool oneAnswer = request.answer == Request::Answer::PidReply ||
                           request.service == RequestTable::clearCodes().service;
    int frames = oneAnswer ? 1 : 0;
    // ISO 15765: a single frame carries seven bytes; a first frame six, each further one seven.
    // The chip counts frames, so an answer of several takes their number.
    if (request.answerBytes > 0 && onCan())
        frames = request.answerBytes <= 7 ? 1 : 1 + (request.answerBytes - 6 + 6) / 7;
    if (frames > 1 && !m_longCount)
        frames = 0;
    if (m_countDigit && count && frames > 0 && frames <= 0xF)
        text += QByteArray::number(frames, 16).toUpper();
    return text + '\r';
}

bool Elm327Session::echoes(const QStringList& lines, const QByteArray& sent) {
    const QString echo = normalised(QString::fromLatin1(sent));
    return !lines.isEmpty() && !echo.isEmpty() && normalised(lines.first()) == echo;
}

QStringList Elm327Session::withoutEcho(const QStringList& lines, const QByteArray& sent) {
    const QString echo = normalised(QString::fromLatin1(sent));
    QStringList rest = lines;
    if (!rest.isEmpty() && !echo.isEmpty() && normalised(rest.first()) == echo)
        rest.removeFirst();
    return rest;
}

Elm327Session::Outcome Elm327Session::interpret(const QStringList& lines,
                                                const Request& request) const {
    using ElmText::Word;
    Outcome outcome;
    QStringList data;
    for (const QString& line : lines) {
        Word word = ElmText::classify(line);
        if (word == Word::Text && ElmText::looksLikeBanner(line))
            outcome.restarted = true;
        // A CAN line with an 11-bit identifier has an odd number of digits; without headers a
        // longer answer comes as its length and numbered segments ("00A", "0:4304...").
        if (word == Word::Text && onCan() &&
            (m_canHeaders
                 ? ElmText::canLine(line, m_bus == Bus::Can29 ? 8 : 3).has_value()
                 : QRegularExpression(QStringLiteral("^([0-9A-F]{3}|[0-9A-F]:[0-9A-F ]+)$"),
                                      QRegularExpression::CaseInsensitiveOption)
                       .match(line)
                       .hasMatch()))
            word = Word::Data;
        switch (word) {
        case Word::Data:
            data << line;
            break;
        case Word::Searching:
        case Word::BusInitOk:
            outcome.busInit = true;
            break;
        case Word::Ok:
        case Word::Text:
            break;
        default:
            // The first fault word is the one that counts; a line ending in one is lost.
            if (outcome.word == Word::Data) {
                outcome.word = word;
                outcome.wordText = line;
            }
            break;
        }
    }
    if (onCan() && !m_canHeaders) {
        outcome.frames = framesOf(headerlessMessages(data, &outcome.truncated), request);
    } else if (onCan()) {
        outcome.frames = canFrames(data, request, &outcome.truncated);
    } else {
        for (const QString& line : std::as_const(data))
            outcome.frames += klineFrame(ElmText::hexBytes(line).value_or(QByteArray()));
    }
    return outcome;
}

// A K-line frame of the ECU addressed, in the program's own form: to the tester F0h from 13h.
// The checksum moves with the bytes changed, so a corrupt frame stays corrupt.
QByteArray Elm327Session::klineFrame(const QByteArray& frame) const {
    if (m_klineEcu == EngineEcu || frame.size() < 4)
        return frame;
    // Another ECU that happens to be at 13h must not pass for the one addressed.
    const quint8 sender = quint8(frame[2]) == m_klineEcu  ? EngineEcu
                          : quint8(frame[2]) == EngineEcu ? OtherEcu
                                                          : quint8(frame[2]);
    const quint8 target = sender == EngineEcu ? Tester : quint8(frame[1]);
    QByteArray mine = frame;
    const int delta = (target - quint8(frame[1])) + (sender - quint8(frame[2]));
    mine[1] = char(target);
    mine[2] = char(sender);
    mine[mine.size() - 1] = char(quint8(frame.back()) + delta);
    return mine;
}

QByteArray Elm327Session::canFrames(const QStringList& lines, const Request& request,
                                    bool* truncated) const {
    QList<ElmText::CanLine> canLines;
    int firstFrames = 0;
    for (const QString& line : lines)
        if (const auto parsed = ElmText::canLine(line, m_bus == Bus::Can29 ? 8 : 3)) {
            canLines << *parsed;
            if (!parsed->bytes.isEmpty() && quint8(parsed->bytes[0]) >> 4 == 1)
                ++firstFrames;
        }
    const QList<ElmText::CanMessage> messages = ElmText::canMessages(canLines);
    int longMessages = 0;
    for (const ElmText::CanMessage& message : messages)
        longMessages += message.data.size() > 7 ? 1 : 0;
    *truncated = firstFrames > longMessages;
    return framesOf(messages, request);
}

// Without headers only the engine ECU's answers come through (the receive filter): a line of
// data is a whole message; a longer one is its length in three digits, then its segments.
QList<ElmText::CanMessage> Elm327Session::headerlessMessages(const QStringList& lines,
                                                             bool* truncated) const {
    QList<ElmText::CanMessage> messages;
    int length = -1;
    QByteArray segments;
    for (const QString& line : lines) {
        const int colon = int(line.indexOf(QLatin1Char(':')));
        if (colon == 1) {
            if (length >= 0)
                segments += ElmText::hexBytes(line.mid(2).trimmed()).value_or(QByteArray());
            if (length >= 0 && segments.size() >= length) {
                messages.append({m_engineId, segments.left(length)});
                length = -1;
                segments.clear();
            }
        } else if (line.size() == 3) {
            length = line.toInt(nullptr, 16);
            segments.clear();
        } else if (const std::optional<QByteArray> data = ElmText::hexBytes(line)) {
            messages.append({m_engineId, *data});
        }
    }
    *truncated = length >= 0;
    return messages;
}

QByteArray Elm327Session::framesOf(const QList<ElmText::CanMessage>& messages,
                                   const Request& request) const {
    QByteArray frames;
    for (const ElmText::CanMessage& message : messages) {
        const quint8 sender = message.id == m_engineId ? EngineEcu : OtherEcu;
        const QByteArray& data = message.data;
        const QByteArray header = QByteArray(1, char(Tester)) + char(sender);
        if (request.service == 0x03 && !data.isEmpty() && quint8(data[0]) == 0x43) {
            // 43h, the number of codes, two bytes a code: three codes a frame, as the K-line
            // ECU sends them, padded with 00 00.
            const int count =
                data.size() >= 2 ? std::min<int>(quint8(data[1]), int(data.size() - 2) / 2) : 0;
            // The count byte decides, whatever the status said; none is one empty frame, as
            // the K-line ECU says it.
            for (int first = 0; first < std::max(count, 1); first += CodesPerFrame) {
                QByteArray codes = data.mid(2 + 2 * first, 2 * CodesPerFrame);
                codes.append(QByteArray(2 * CodesPerFrame - codes.size(), '\0'));
                frames += RequestTable::withChecksum(QByteArray(1, char(0x87)) + header +
                                                     char(0x43) + codes);
            }
            continue;
        }
        if (data.isEmpty() || data.size() > 0x7F)
            continue;
        frames +=
            RequestTable::withChecksum(QByteArray(1, char(0x80 + data.size())) + header + data);
    }
    return frames;
}
