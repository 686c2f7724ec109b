/*
 * Reads, updates and stores the list of recent files under "RecentFiles". withRecentFile changes
 * only the copy it is given, so callers pass its result to storeRecentFiles.
 */
#include "store/recent_files.h"

#include <QFileInfo>

namespace zr {
namespace {

const QString recentFilesKey = QStringLiteral("RecentFiles");

// Two names of one file count once (a relative and an absolute path, say).
QString canonicalName(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

}  // namespace

QStringList recentFiles(const QSettings& settings) {
    QStringList files = settings.value(recentFilesKey).toStringList();
    // Empty entries are dropped before the list is cut, so ten stored entries with two empty ones
    // still give eight.
    files.removeAll(QString());
    if (files.size() > recentFileCount) files.resize(recentFileCount);
    return files;
}

QStringList withRecentFile(QStringList files, const QString& path) {
    const QString name = canonicalName(path);
    // Entries are compared as absolute paths, so "a.ZR" and its absolute form count as one file.
    files.removeIf([&name](const QString& f) { return canonicalName(f) == name; });
    files.prepend(name);
    // With eight entries already there, adding a new file drops the oldest.
    if (files.size() > recentFileCount) files.resize(recentFileCount);
    return files;
}

void storeRecentFiles(QSettings& settings, const QStringList& files) {
    settings.setValue(recentFilesKey, files);
}

}  // namespace zr
