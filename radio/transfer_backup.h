// The backup after a read or a write, and what the user hears about it. A complete read keeps
// what it read, a read that failed or was cancelled keeps what had arrived (the open table stays
// as it was, so this file is the only place it is kept), a write keeps the table it sent. The
// file is written once the transfer has ended, never while it runs, and a backup that cannot be
// written never changes how the transfer went: it is only told.
#pragma once

#include <QDateTime>
#include <QString>

#include "core/transfer_mode.h"
#include "radio/transfer_runner.h"

namespace zr {

class BackupFolder;
class ChannelTable;

struct BackupNote {
    QString path;          // the backup written; empty when none was
    QString text;          // line(s) for the message after the transfer; empty for none
    bool problem = false;  // the text tells of a backup that could not be written
};

// table: what the transfer left (a read's received table, a write's table); modelCode names the
// model in the file name. Reads that received nothing and writes that sent nothing keep nothing;
// a read ended with the close box was dropped on purpose and keeps nothing either. port, when
// given, goes into the file name (see BackupFolder::save).
BackupNote backUpTransfer(const BackupFolder& folder, TransferMode transferMode,
                          const TransferResult& result, const ChannelTable& table, int modelCode,
                          const QDateTime& when = QDateTime::currentDateTime(),
                          const QString& port = {});

}  // namespace zr
