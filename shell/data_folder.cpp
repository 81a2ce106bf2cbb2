#include "data_folder.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {
bool canWriteIn(const QString& folder) {
    // A real write tells the truth where permission bits do not (read-only mounts, ACLs).
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".korvel-XXXXXX")));
    return probe.open();
}
} // namespace

QString chooseDataFolder(const QString& override, const QString& programFolder) {
    if (!override.isEmpty()) {
        const QString folder = QDir(override).absolutePath();
        return QDir().mkpath(folder) && canWriteIn(folder) ? folder : QString();
    }
    if (!programFolder.isEmpty() && canWriteIn(programFolder))
        return QDir(programFolder).absolutePath();
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!user.isEmpty() && QDir().mkpath(user) && canWriteIn(user))
        return user;
    return QString();
}
