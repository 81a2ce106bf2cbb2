// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

bool isLanguage(const QString& code) {
    return code == QLatin1String("ja") || code == QLatin1String("en");
}

} // namespace

Preferences::Preferences(const QString& folder)
    : m_path(QDir(folder).filePath(QString::fromLatin1(FileName))) {}

QString Preferences::language() const {
    const QString code = text("language").trimmed().toLower();
    return isLanguage(code) ? code : QString();
}

bool Preferences::setLanguage(const QString& code) {
    return isLanguage(code) && setText("language", code);
}

QString Preferences::port() const {
    return text("port").trimmed();
}

QString Preferences::adapter() const {
    return text("adapter").trimmed().toLower();
}

bool Preferences::setPort(const QString& port, const QString& adapter) {
    if (port.trimmed().isEmpty())
        return false;
    QSettings file(m_path, QSettings::IniFormat);
    file.setValue(QStringLiteral("port"), port.trimmed());
    // A kind given before and not now is not kept: it belonged to the other adapter.
    if (adapter.isEmpty())
        file.remove(QStringLiteral("adapter"));
    else
        file.setValue(QStringLiteral("adapter"), adapter);
    file.sync();
    return file.status() == QSettings::NoError;
}

bool Preferences::forgetPort() {
    if (!QFileInfo::exists(m_path))
        return true;
    QSettings file(m_path, QSettings::IniFormat);
    if (!file.contains(QStringLiteral("port")) && !file.contains(QStringLiteral("adapter")))
        return true;
    file.remove(QStringLiteral("port"));
    file.remove(QStringLiteral("adapter"));
    file.sync();
    return file.status() == QSettings::NoError;
}

QString Preferences::text(const char* key) const {
    const QSettings file(m_path, QSettings::IniFormat);
    return file.value(QLatin1String(key)).toString();
}

bool Preferences::setText(const char* key, const QString& value) {
    QSettings file(m_path, QSettings::IniFormat);
    if (file.value(QLatin1String(key)).toString() == value && QFileInfo::exists(m_path))
        return true;
    file.setValue(QLatin1String(key), value);
    // QSettings writes a temporary file and renames it over the old one.
    file.sync();
    return file.status() == QSettings::NoError;
}
