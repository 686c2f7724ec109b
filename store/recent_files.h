// The data files opened or saved last, newest first, for File > Recent Files. Kept in the
// settings store beside the remembered values, as a list of full paths.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

namespace zr {

constexpr int recentFileCount = 8;

QStringList recentFiles(const QSettings& settings);
// The list with `path` first, no other entry for the same file, at most recentFileCount long.
QStringList withRecentFile(QStringList files, const QString& path);
void storeRecentFiles(QSettings& settings, const QStringList& files);

}  // namespace zr
