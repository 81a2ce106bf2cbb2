// SPDX-License-Identifier: GPL-3.0-or-later
#include "logging/log_csv_export.h"

#include "logging/log_channels.h"
#include "logging/log_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace LogCsvExport {
namespace {

// A channel without a reading (NaN) is an empty field: no spreadsheet takes it for a value.
QByteArray number(float value) {
    if (std::isnan(value))
        return QByteArray();
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return QByteArray(text, result.ptr - text);
}

QByteArray header() {
    QByteArray line = "time (s)";
    for (const LogChannels::Channel& c : LogChannels::table())
        line += ',' + QByteArray(c.name) + " (" + QByteArray(c.unit) + ')';
    return line + "\n";
}

const char Usage[] = "usage: korvel --export-csv BOX [OUT] [--data-dir DIR] [--lang ja|en]\n"
                     "  BOX  a log box number 1-25 (in the data folder) or a log file path\n"
                     "  OUT  the CSV file to write (default: standard output)\n";

void complain(const QString& text) {
    std::fprintf(stderr, "korvel: %s\n", qPrintable(text));
}

} // namespace

QString exportFile(const QString& path, QIODevice& out) {
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("%1: no such log file").arg(path);
    if (!info.isFile())
        return QStringLiteral("%1: not a log file").arg(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: cannot read: %2").arg(path, file.errorString());
    file.close();
    LogFile log;
    if (!log.openForReading(path))
        return QStringLiteral("%1: cannot read: %2").arg(path, log.errorText());
    if (out.write(header()) < 0)
        return QStringLiteral("cannot write the export: %1").arg(out.errorString());
    for (qint64 r = 1;; ++r) {
        const LogRecord record = log.readRecord(r);
        if (record.Time == 0.0f)
            break;
        QByteArray line = number(record.Time);
        for (float value : record.Channel)
            line += ',' + number(value);
        line += "\n";
        if (out.write(line) != line.size())
            return QStringLiteral("cannot write the export: %1").arg(out.errorString());
    }
    return QString();
}

int run(const QStringList& arguments, const std::function<QString(const QString&)>& dataFolderFor) {
    QStringList positional;
    QString dataDir;
    bool exportSeen = false;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QLatin1String("--export-csv")) {
            exportSeen = true;
        } else if (arg == QLatin1String("--data-dir") && i + 1 < arguments.size()) {
            dataDir = arguments[++i];
        } else if (arg.startsWith(QLatin1String("--data-dir="))) {
            dataDir = arg.mid(11);
        } else if (arg == QLatin1String("--lang") && i + 1 < arguments.size()) {
            ++i; // the language of the messages: main has put it into use
        } else if (arg.startsWith(QLatin1String("--lang="))) {
            continue;
        } else if (arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-")) {
            complain(QStringLiteral("unknown option %1 with --export-csv").arg(arg));
            std::fputs(Usage, stderr);
            return 2;
        } else {
            positional << arg;
        }
    }
    if (!exportSeen || positional.isEmpty() || positional.size() > 2) {
        std::fputs(Usage, stderr);
        return 2;
    }

    QString path = positional[0];
    bool isNumber = false;
    const int box = path.toInt(&isNumber);
    if (isNumber) {
        if (box < 1 || box > LogFile::BoxCount) {
            complain(QStringLiteral("box %1 does not exist (boxes are 1-%2)")
                         .arg(path)
                         .arg(LogFile::BoxCount));
            return 2;
        }
        const QString folder = dataFolderFor(dataDir);
        if (folder.isEmpty()) {
            complain(QStringLiteral("no data folder for the log boxes"));
            return 1;
        }
        path = QDir(folder).filePath(LogFile::fileName(box));
    }

    const QString outPath = positional.size() == 2 ? positional[1] : QString();
    if (outPath.isEmpty() || outPath == QLatin1String("-")) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly)) {
            complain(QStringLiteral("cannot write to standard output"));
            return 1;
        }
        const QString error = exportFile(path, out);
        out.flush();
        if (!error.isEmpty()) {
            complain(error);
            return 1;
        }
        return 0;
    }
    // The output appears whole or not at all.
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly)) {
        complain(QStringLiteral("%1: cannot write: %2").arg(outPath, out.errorString()));
        return 1;
    }
    const QString error = exportFile(path, out);
    if (!error.isEmpty()) {
        out.cancelWriting();
        complain(error);
        return 1;
    }
    if (!out.commit()) {
        complain(QStringLiteral("%1: cannot write: %2").arg(outPath, out.errorString()));
        return 1;
    }
    return 0;
}

} // namespace LogCsvExport
