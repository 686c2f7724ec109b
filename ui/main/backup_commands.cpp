// File > Open Backups Folder: the automatic backups of every read and write, in the file manager.
#include <QDir>
#include <QUrl>

#include "store/backups.h"
#include "ui/common/prompts.h"
#include "ui/main/main_window.h"

namespace zr {

void frmMain::fileOpenBackupsFolder() {
    const BackupFolder folder = BackupFolder::standard(*store_.openSettings());
    // Before the first transfer there is no folder yet; the user should still find where
    // backups will go.
    if (const IoResult created = folder.create(); !created.ok()) {
        prompts_.tell(this, created.text(), Prompts::Icon::Exclamation);
        return;
    }
    if (!prompts_.openUrl(QUrl::fromLocalFile(folder.path()))) {
        prompts_.tell(this,
                      tr("The backups folder %1 could not be opened.")
                          .arg(QDir::toNativeSeparators(folder.path())),
                      Prompts::Icon::Exclamation);
    }
}

}  // namespace zr
