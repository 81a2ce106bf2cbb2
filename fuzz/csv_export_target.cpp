// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV export of a log box, from a file of any length: a header, then one row per record
// up to the first whose time is 0, each field the text that reads back as the recorded single, or
// empty for no reading.
#include "fuzz/fuzz_log_file.h"
#include "logging/log_csv_export.h"
#include "logging/log_record.h"

#include <QBuffer>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    if (!LogCsvExport::exportFile(FuzzLogFile::writeInput(bytes), out).isEmpty())
        std::abort();

    const QList<QByteArray> lines = out.data().split('\n');
    // The header, the rows, and the empty text after the last line break.
    if (lines.size() < 2 || !lines.back().isEmpty())
        std::abort();
    const qsizetype columns = lines.front().count(',') + 1;
    const qsizetype rows = lines.size() - 2;
    if (rows > bytes.size() / 150 + 1)
        std::abort();
    for (qsizetype r = 1; r <= rows; ++r) {
        const QList<QByteArray> fields = lines[r].split(',');
        if (fields.size() != columns || columns != 1 + LogRecord::ChannelCount)
            std::abort();
        for (qsizetype f = 0; f < fields.size(); ++f) {
            const QByteArray& text = fields[f];
            const float recorded = FuzzLogFile::rawValue(bytes, r, f == 0 ? 19 : int(f - 1));
            // No reading (NaN) is an empty field, and only that.
            if (text.isEmpty() != std::isnan(recorded))
                std::abort();
            if (text.isEmpty())
                continue;
            float value = 0.0f;
            const auto read = std::from_chars(text.constData(), text.constEnd(), value);
            if (read.ec != std::errc() || read.ptr != text.constEnd())
                std::abort();
            if (!FuzzLogFile::same(value, recorded) || (f == 0 && recorded == 0.0f))
                std::abort();
        }
    }
    // The export ends at the first record whose time is 0, and only there.
    if (FuzzLogFile::rawValue(bytes, rows + 1, 19) != 0.0f)
        std::abort();
    return 0;
}
