// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// Every frame the program puts on the line, one row each: its name, its bytes (checksum
// computed) and how its answer is collected and recognised.
struct Request {
    enum class Collect {
        Frame, // one frame by the length rule (format byte 80h + n, n + 4 bytes)
        Count, // a fixed number of bytes, counted from the first that arrives
    };
    // What makes a collected frame the answer to this request rather than noise or the
    // answer to some other request.
    enum class Answer {
        PidReply,     // source 13h, service 41h, the same PID, checksum
        ServiceReply, // source 13h, the request's service + 40h, checksum
        AdapterFrame, // any frame with a correct checksum (the adapter's analog read)
        AdapterCount, // the adapter's own seven bytes, not examined
    };

    QString name;
    QByteArray bytes;
    Collect collect;
    Answer answer;
    int count = 0;            // Collect::Count: bytes wanted (0: the caller says)
    std::uint8_t service = 0; // the service byte of an ECU request (0: adapter command)
    std::uint8_t pid = 0;     // the PID of a service 01h request
    // The length of the answer message (service byte on) when it is known in advance, so an
    // adapter can end its wait as soon as it has come (0: not known).
    int answerBytes = 0;
    // Whether a refusal or a NO DATA to it is said on the bottom line while it lasts (the
    // catalogue's rows); a request made on the fly leaves that to whoever made it.
    bool saysConditions = true;
};

namespace RequestTable {

// The service 01h data requests of the catalogue, in catalogue order.
const std::vector<std::uint8_t>& cataloguePids();

// The row of a service 01h request for any PID (the catalogue's, the support bitmaps', or
// another one, named the same way).
const Request& pid(std::uint8_t pid);
const Request& start();       // FF FF 49 23 0F 00 79
const Request& end();         // FF FF 45 4E 44 43 18
const Request& analog();      // FF FF 41 44 52 44 19
const Request& status();      // ReadPid01: 82 13 F0 01 01 87
const Request& storedCodes(); // 81 13 F0 13 97
const Request& clearCodes();  // 81 13 F0 04 88
// Every fixed row (adapter commands, trouble-code frames, catalogue, support bitmaps).
std::vector<const Request*> all();

// Whether a request's answer is a frame of the engine ECU (to the tester, from 13h).
bool answeredByEcu(const Request& request);

// Bytes with the checksum (sum modulo 256) appended.
QByteArray withChecksum(QByteArray bytes);
bool checksumOk(const QByteArray& frame);

} // namespace RequestTable
