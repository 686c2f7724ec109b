// File > Recent Files: the data files opened or saved last, newest first, kept in the settings
// store so that they are there at the next start.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "store/recent_files.h"
#include "ui/main/main_window.h"

namespace zr {

void frmMain::rememberRecentFile(const QString& path) {
    const std::unique_ptr<QSettings> settings = store_.openSettings();
    storeRecentFiles(*settings, withRecentFile(recentFiles(*settings), path));
}

void frmMain::fillRecentFilesMenu() {
    recentFilesMenu_->clear();
    const QStringList files = recentFiles(*store_.openSettings());
    if (files.isEmpty()) {
        recentFilesMenu_->addAction(tr("(none)"))->setEnabled(false);
        return;
    }
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QAction* item = recentFilesMenu_->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
        connect(item, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
}

void frmMain::openRecentFile(const QString& path) {
    if (openFile(path) || QFileInfo::exists(path)) return;
    // Gone since (moved, deleted, on a drive no longer there): told by the open, and dropped.
    const std::unique_ptr<QSettings> settings = store_.openSettings();
    QStringList files = recentFiles(*settings);
    files.removeAll(path);
    storeRecentFiles(*settings, files);
}

}  // namespace zr
