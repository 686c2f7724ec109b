// Automatic backups: every read keeps the image it received and every write the image it sent,
// as .ZR data files in one folder, named by date and time, model and what happened, for example
// "2026-12-15_142310_QM-640A-1_read.ZR". Only the newest are kept (the settings value
// "BackupsKept", 100 unless set; 0 turns backups off). Pruning goes by the time each file was
// written, then by its name, as a clock set wrong names backups out of order; it never deletes
// the backup just written nor one written after it, and touches only names the program makes
// (a date and time that exist, a model of the model table, one of the kinds). Both programs run
// under the application name "ZR-640", so they share the folder: "backups" under
// QStandardPaths::AppDataLocation (on Linux ~/.local/share/ZR-640/backups).
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/channel_table.h"
#include "store/io_result.h"

class QSettings;

namespace zr {

enum class BackupKind {
    Read,         // a complete read
    ReadPartial,  // a read that failed or was cancelled part-way: what arrived
    Write,        // the table a write sent
};

struct BackupResult {
    QString path;   // the backup written; empty when none was
    QString error;  // why the backup, or the pruning after it, failed; empty when all went well
};

class BackupFolder {
public:
    static constexpr int defaultKept = 100;

    BackupFolder(QString path, int kept);
    // The shared folder with the limit the settings hold.
    static BackupFolder standard(const QSettings& settings);
    static QString standardPath();

    const QString& path() const { return path_; }
    int kept() const { return kept_; }
    bool enabled() const { return kept_ > 0; }

    // Writes the table as a new backup (through the data file code, so atomically) and then
    // deletes the oldest beyond the limit. Does nothing when backups are off. A port names the
    // radio's port in the name, for a transfer that ran beside others.
    BackupResult save(const ChannelTable& table, int modelCode, BackupKind kind,
                      const QDateTime& when = QDateTime::currentDateTime(),
                      const QString& port = {}) const;
    // The backups in the folder, newest first, as full paths; other files are not listed.
    QStringList list() const;
    // Makes the folder when it is missing.
    IoResult create() const;

private:
    // A name for a backup made at `when` that no backup of that second has yet.
    QString freshName(const QDateTime& when, int modelCode, BackupKind kind,
                      const QString& port) const;
    // Deletes the oldest backups beyond the limit, never `written` or one newer than it.
    IoResult prune(const QString& written) const;

    QString path_;
    int kept_;
};

// "yyyy-MM-dd_hhmmss_MODEL_kind.ZR"; a sequence above 1 follows the time ("_142310-2_") and
// tells apart backups made in the same second. MODEL is the model table's name without spaces.
// With a port, its tag stands before the kind: "..._QM-640A-1_COM2_write.ZR".
QString backupFileName(const QDateTime& when, int modelCode, BackupKind kind, int sequence = 1,
                       const QString& port = {});
// A port as a name may hold it: the last part of a device path, its ASCII letters and digits
// only, at most 40 ("COM2", "/dev/ttyUSB0" gives "ttyUSB0").
QString backupPortTag(const QString& port);
// Whether a file name is one backupFileName gives: its date and time exist, its model is a
// name of the model table ("model16" for a code without a row), its kind is one of the three.
bool isBackupFileName(const QString& fileName);
// "BackupsKept": missing, not a whole number or negative counts as the default.
int backupsKept(const QSettings& settings);

}  // namespace zr
