#pragma once

#include <QString>

// The folder that holds the settings file and the log boxes: `override` when given
// (created if needed), else the program's own folder when it is writable, else the
// per-user data folder. Empty when none can be used.
QString chooseDataFolder(const QString& override, const QString& programFolder);
