/*
 * Decides after a transfer whether a backup is saved and what the user is told about it. Writes
 * and complete reads are saved and say nothing unless saving reports an error, while failed or
 * cancelled reads that received data get a sentence telling where it was kept, or that it was not
 * kept. The sentences are chosen whole per case, with separate singular and plural forms, so that
 * each can be translated as one piece.
 */
#include "radio/transfer_backup.h"

#include <QCoreApplication>
#include <QDir>

#include "store/backups.h"

namespace zr {
namespace {

// What became of what a read that did not complete received. Each case is a whole sentence, so
// that every language can build it its own way.
enum class Fate { NotKept, Failed, Kept };

// Picks one of nine translated sentences: a transfer that carries no memory speaks of menu
// settings, otherwise the channel count chooses singular or plural; path fills only the Kept
// sentences.
QString receivedSentence(TransferMode transferMode, const TransferTally& tally, Fate fate,
                         const QString& path = {}) {
    if (!carriesMemory(transferMode)) {
        switch (fate) {
            case Fate::NotKept:
                return QCoreApplication::translate(
                    "Radio",
                    "The menu settings received were not kept: backups are turned off "
                    "(BackupsKept is 0).");
            case Fate::Failed:
                return QCoreApplication::translate("Radio",
                                                   "The menu settings received could not be kept.");
            case Fate::Kept:
                return QCoreApplication::translate("Radio",
                                                   "The menu settings received are kept in %1.")
                    .arg(path);
        }
    }
    // Only exactly 1 takes the singular; a count of 0 reads "The 0 channels received ...".
    if (tally.channels == 1) {
        switch (fate) {
            case Fate::NotKept:
                return QCoreApplication::translate(
                    "Radio",
                    "The 1 channel received was not kept: backups are turned off (BackupsKept is "
                    "0).");
            case Fate::Failed:
                return QCoreApplication::translate("Radio",
                                                   "The 1 channel received could not be kept.");
            case Fate::Kept:
                return QCoreApplication::translate("Radio", "The 1 channel received is kept in %1.")
                    .arg(path);
        }
    }
    switch (fate) {
        case Fate::NotKept:
            return QCoreApplication::translate(
                       "Radio",
                       "The %1 channels received were not kept: backups are turned off "
                       "(BackupsKept is 0).")
                .arg(tally.channels);
        case Fate::Failed:
            return QCoreApplication::translate("Radio",
                                               "The %1 channels received could not be kept.")
                .arg(tally.channels);
        case Fate::Kept:
            // Kept leaves the switch so that the two-argument sentence is built below.
            break;
    }
    return QCoreApplication::translate("Radio", "The %1 channels received are kept in %2.")
        .arg(tally.channels)
        .arg(path);
}

// Failed and cancelled reads are the only ones that end early with something worth keeping; any
// other outcome besides Completed keeps nothing.
bool partialRead(const TransferResult& result) {
    return result.outcome == TransferOutcome::Failed ||
           result.outcome == TransferOutcome::Cancelled;
}

}  // namespace

BackupNote backUpTransfer(const BackupFolder& folder, TransferMode transferMode,
                          const TransferResult& result, const ChannelTable& table, int modelCode,
                          const QDateTime& when, const QString& port) {
    BackupNote note;
    const bool read = isRead(transferMode);
    const bool complete = result.outcome == TransferOutcome::Completed;
    // Nothing moved means nothing is saved, and a read is saved only when it completed, failed or
    // was cancelled; the note returned here is empty, with no path, no text and problem false.
    if (!result.tally.dataMoved || (read && !complete && !partialRead(result))) return note;

    // Every write whose data moved gets a Write backup, whatever its outcome.
    const BackupKind kind =
        !read ? BackupKind::Write : (complete ? BackupKind::Read : BackupKind::ReadPartial);
    if (kind == BackupKind::ReadPartial) {
        // With backups turned off the partial read is lost, so the user is told even though
        // nothing failed; problem stays false.
        if (!folder.enabled()) {
            note.text = receivedSentence(transferMode, result.tally, Fate::NotKept);
            return note;
        }
        const BackupResult saved = folder.save(table, modelCode, kind, when, port);
        note.path = saved.path;
        // An empty path means no file was written; the failure sentence is followed by the save's
        // own error text.
        if (saved.path.isEmpty()) {
            note.text = receivedSentence(transferMode, result.tally, Fate::Failed) +
                        QLatin1Char(' ') + saved.error;
            note.problem = true;
            return note;
        }
        note.text = receivedSentence(transferMode, result.tally, Fate::Kept,
                                     QDir::toNativeSeparators(saved.path));
        // A path together with an error means the file exists but the save still reported
        // something; that error goes on a line of its own after the sentence.
        if (!saved.error.isEmpty()) {
            note.text += QStringLiteral("\r\n") + saved.error;
            note.problem = true;
        }
        return note;
    }

    // For complete reads and for writes, a save without error leaves text empty and sets only
    // path.
    const BackupResult saved = folder.save(table, modelCode, kind, when, port);
    note.path = saved.path;
    if (!saved.error.isEmpty()) {
        note.text = saved.error;
        note.problem = true;
    }
    return note;
}

}  // namespace zr
