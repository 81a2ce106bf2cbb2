#include "wire_schedule.h"

#include <algorithm>

QVector<qint64> WireSchedule::bytesWritten(qint64 now, int count) {
    QVector<qint64> arrivals;
    arrivals.reserve(count);
    qint64 lineFree = std::max(now, m_toAdapterFreeAt);
    for (int i = 0; i < count; ++i) {
        lineFree += ByteNs;
        arrivals.append(lineFree);
    }
    m_toAdapterFreeAt = lineFree;
    return arrivals;
}

qint64 WireSchedule::ecuAnswerStart(qint64 arrivedAt) const {
    const qint64 reachesEcu =
        m_ecuAnswered ? std::max(arrivedAt, m_lastEcuAnswerEnd + RequestHoldNs) : arrivedAt;
    return reachesEcu + EcuAnswerDelayNs;
}

QVector<qint64> WireSchedule::scheduleAnswer(qint64 start, int count, bool fromEcu) {
    QVector<qint64> due;
    due.reserve(count);
    qint64 t = std::max(start, m_toProgramFreeAt);
    for (int i = 0; i < count; ++i) {
        t += ByteNs;
        due.append(t);
    }
    m_toProgramFreeAt = t;
    if (fromEcu) {
        m_lastEcuAnswerEnd = t;
        m_ecuAnswered = true;
    }
    return due;
}

void WireSchedule::reset() {
    *this = WireSchedule();
}
