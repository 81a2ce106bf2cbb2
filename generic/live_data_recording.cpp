// SPDX-License-Identifier: GPL-3.0-or-later
#include "generic/live_data_recording.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QSaveFile>

bool LiveDataRecording::start(const QString& folder, const QDateTime& now) {
    stop();
    m_columns.clear();
    m_names.clear();
    m_rows = 0;
    m_error.clear();
    m_path = QDir(folder).absoluteFilePath(
        QStringLiteral("obd_live_%1.csv").arg(now.toString(QStringLiteral("yyyyMMdd_HHmmss"))));
    m_file.setFileName(m_path);
    // A file of that second already there is never overwritten.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

bool LiveDataRecording::append(double seconds, const QList<PidReading>& readings) {
    if (!m_file.isOpen())
        return false;
    QHash<QString, QString> values;
    for (const PidReading& reading : readings)
        for (int i = 0; i < reading.values.size(); ++i)
            values.insert(key(reading, i), reading.values[i].text);
    QStringList added, addedNames;
    for (const PidReading& reading : readings) {
        for (int i = 0; i < reading.values.size(); ++i) {
            const QString column = key(reading, i);
            if (m_columns.contains(column) || added.contains(column))
                continue;
            const PidValue& value = reading.values[i];
            const QString name = QStringLiteral("%1 %2")
                                     .arg(reading.pid, 2, 16, QLatin1Char('0'))
                                     .toUpper()
                                     .arg(value.name);
            added << column;
            addedNames << field(
                value.unit.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, value.unit));
        }
    }
    QString text;
    if (m_rows == 0) {
        m_columns += added;
        m_names += addedNames;
        const QStringList header =
            QStringList{QCoreApplication::translate("LiveDataRecording", "時間 (s)")} + m_names;
        text += header.join(QLatin1Char(',')) + QLatin1Char('\n');
    } else if (!added.isEmpty()) {
        if (!widen(addedNames)) {
            m_file.close();
            return false;
        }
        m_columns += added;
        m_names += addedNames;
    }
    QStringList row{QString::number(seconds, 'f', 3)};
    for (const QString& column : std::as_const(m_columns))
        row << field(values.value(column));
    text += row.join(QLatin1Char(',')) + QLatin1Char('\n');
    const QByteArray bytes = text.toUtf8();
    if (m_file.write(bytes) != bytes.size() || !m_file.flush()) {
        m_error = m_file.errorString();
        m_file.close();
        return false;
    }
    ++m_rows;
    return true;
}

bool LiveDataRecording::widen(const QStringList& addedNames) {
    m_file.close();
    QFile old(m_path);
    if (!old.open(QIODevice::ReadOnly)) {
        m_error = old.errorString();
        return false;
    }
    QList<QByteArray> lines = old.readAll().split('\n');
    old.close();
    const QByteArray empties(addedNames.size(), ',');
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (!lines[i].isEmpty())
            lines[i] += i == 0 ? (',' + addedNames.join(QLatin1Char(',')).toUtf8()) : empties;
    QSaveFile wider(m_path);
    const QByteArray bytes = lines.join('\n');
    if (!wider.open(QIODevice::WriteOnly) || wider.write(bytes) != bytes.size() ||
        !wider.commit()) {
        m_error = wider.errorString();
        return false;
    }
    m_file.setFileName(m_path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

void LiveDataRecording::stop() {
    if (m_file.isOpen())
        m_file.close();
}

QString LiveDataRecording::field(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString LiveDataRecording::key(const PidReading& reading, int value) {
    // By name, not by place: a PID whose values come and go (an O2 sensor's trim) keeps each in
    // its own column.
    return QStringLiteral("%1/%2").arg(reading.pid).arg(reading.values[value].name);
}
