#include "radio/transfer_backup.h"

#include <QDir>

#include "store/backups.h"

namespace zr {
namespace {

// What a read that did not complete received, as the subject of a sentence.
struct Received {
    QString subject;
    bool plural;
};

Received receivedPart(TransferMode transferMode, const TransferTally& tally) {
    if (!carriesMemory(transferMode)) return {QStringLiteral("The menu settings received"), true};
    if (tally.channels == 1) return {QStringLiteral("The 1 channel received"), false};
    return {QStringLiteral("The %1 channels received").arg(tally.channels), true};
}

bool partialRead(const TransferResult& result) {
    return result.outcome == TransferOutcome::Failed ||
           result.outcome == TransferOutcome::Cancelled;
}

}  // namespace

BackupNote backUpTransfer(const BackupFolder& folder, TransferMode transferMode,
                          const TransferResult& result, const ChannelTable& table, int modelCode,
                          const QDateTime& when) {
    BackupNote note;
    const bool read = isRead(transferMode);
    const bool complete = result.outcome == TransferOutcome::Completed;
    if (!result.tally.dataMoved || (read && !complete && !partialRead(result))) return note;

    const BackupKind kind =
        !read ? BackupKind::Write : (complete ? BackupKind::Read : BackupKind::ReadPartial);
    if (kind == BackupKind::ReadPartial) {
        const Received part = receivedPart(transferMode, result.tally);
        if (!folder.enabled()) {
            note.text = part.subject +
                        (part.plural ? QStringLiteral(" were") : QStringLiteral(" was")) +
                        QStringLiteral(" not kept: backups are turned off (BackupsKept is 0).");
            return note;
        }
        const BackupResult saved = folder.save(table, modelCode, kind, when);
        note.path = saved.path;
        if (saved.path.isEmpty()) {
            note.text = part.subject + QStringLiteral(" could not be kept. ") + saved.error;
            note.problem = true;
            return note;
        }
        note.text = part.subject + (part.plural ? QStringLiteral(" are") : QStringLiteral(" is")) +
                    QStringLiteral(" kept in ") + QDir::toNativeSeparators(saved.path) +
                    QLatin1Char('.');
        if (!saved.error.isEmpty()) {
            note.text += QStringLiteral("\r\n") + saved.error;
            note.problem = true;
        }
        return note;
    }

    const BackupResult saved = folder.save(table, modelCode, kind, when);
    note.path = saved.path;
    if (!saved.error.isEmpty()) {
        note.text = saved.error;
        note.problem = true;
    }
    return note;
}

}  // namespace zr
