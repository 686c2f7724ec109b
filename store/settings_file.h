// The settings file in its INI form (Linux; the registry on Windows is not a file): whether it
// reads cleanly, keeping a damaged one aside, and writing it afresh so that it holds the given
// values and nothing else, where QSettings would merge them into whatever the file holds.
#pragma once

#include <QString>
#include <QVariantMap>

#include "store/io_result.h"

namespace zr {

enum class SettingsFileState {
    Missing,
    Clean,
    Damaged,     // see isCleanSettingsText
    Unreadable,  // there, but it cannot be opened
};

SettingsFileState settingsFileState(const QString& path);

// Moves a damaged file aside, beside it, as "BackUp.conf.damaged"; when one of that name is there
// already, as "BackUp.conf.damaged.2" and so on, so that no damaged copy replaces another one.
// keptAs: the name it got.
IoResult keepDamagedSettingsFile(const QString& path, QString& keptAs);

// Replaces the file, atomically, by one holding these values as QSettings writes them, and
// nothing else. Makes its folder when it is missing.
IoResult writeSettingsFile(const QString& path, const QVariantMap& values);

}  // namespace zr
