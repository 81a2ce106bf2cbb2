// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "obd/pid_decoder.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

class QDateTime;

// The live data screen's recording: a CSV file in the data folder, one row per pass of the
// list (the seconds since the recording began, then every value of every PID). A value first
// seen after the first row (a PID that did not answer at first) gets its column then, the rows
// before it an empty field there. UTF-8, a point as decimal separator, each row handed to the
// system as it is written.
class LiveDataRecording {
public:
    // Starts the file obd_live_<date>_<time>.csv in `folder`; false, with error() saying why,
    // when it cannot be written.
    bool start(const QString& folder, const QDateTime& now);
    bool isRecording() const { return m_file.isOpen(); }
    QString path() const { return m_path; }
    QString error() const { return m_error; }
    int rows() const { return m_rows; }

    // One row. A value missing from this pass (no answer) is an empty field. False, and the
    // recording ended, when the row cannot be written.
    bool append(double seconds, const QList<PidReading>& readings);
    void stop();

    // A field as CSV writes it: quoted when it holds a comma, a quote or a line break.
    static QString field(const QString& text);

private:
    static QString key(const PidReading& reading, int value);
    // Rewrites the file with `added` more columns: the header's names, an empty field in each
    // row so far. The file is replaced whole or not at all.
    bool widen(const QStringList& addedNames);

    QFile m_file;
    QString m_path;
    QString m_error;
    QStringList m_columns; // PID and value of each column after the time
    QStringList m_names;   // their header fields
    int m_rows = 0;
};
