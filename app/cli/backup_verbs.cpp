// The backups verb: the automatic backups that reads and writes leave, newest first.
#include <QDir>
#include <QFileInfo>

#include "app/cli/cli_common.h"
#include "store/backups.h"
#include "store/remembered_values.h"

namespace zr::cli {

// Prints each backup path on its own line, after the path has been put in the system's native
// separator form. With --long, each line starts with the file's modification time and then its
// size, right-aligned in seven characters. A 4096-byte file, for example, shows as "   4096".
int backupsVerb(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption longListing(
        QStringList{"l", "long"}, QStringLiteral("Show each backup's time and size before it."));
    parser.addOption(longListing);
    // A positional count of 0 makes any positional argument a usage error. parseVerbArguments
    // returns -1 to go on, or the status to end with, which is exitOk after --help.
    if (int s = parseVerbArguments(
            parser, arguments, QStringLiteral("backups"),
            QStringLiteral("Lists the automatic backups of reads and writes, newest first, one "
                           "path per line."),
            0);
        s >= 0)
        return s;
    const BackupFolder folder =
        BackupFolder::standard(*RememberedValuesStore::native().openSettings());
    // Turned-off backups are only reported here, and the listing still goes on, so backups that
    // are already in the folder are shown.
    if (!folder.enabled()) printError(QStringLiteral("Backups are turned off (BackupsKept is 0)."));
    const QStringList backups = folder.list();
    // An empty folder is no failure. The message goes to standard error, standard output stays
    // empty, and the status is 0.
    if (backups.isEmpty()) {
        printError(
            QStringLiteral("No backups in %1.").arg(QDir::toNativeSeparators(folder.path())));
        return exitOk;
    }
    for (const QString& path : backups) {
        QString line = QDir::toNativeSeparators(path);
        if (parser.isSet(longListing)) {
            const QFileInfo info(path);
            // The path is filled in last, so a '%' in it is never taken for a marker by the
            // earlier arg calls.
            line = QStringLiteral("%1 %2  %3")
                       .arg(info.lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))
                       .arg(info.size(), 7)
                       .arg(line);
        }
        printOut((line + QLatin1Char('\n')).toUtf8().toStdString());
    }
    return exitOk;
}

}  // namespace zr::cli
