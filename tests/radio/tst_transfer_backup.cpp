// The backup after a transfer: which transfers keep a file, of what kind, and what the user is
// told, with the folder working, turned off or impossible to make.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "files/data_file.h"
#include "radio/transfer_backup.h"
#include "store/backups.h"
#include "tests/radio/transfer_tables.h"

using namespace zr;

namespace {

// A fixed moment passed as the transfer time, so the backup's file name is predictable;
// afterTransfer expects its date and time as the name's prefix.
const QDateTime noon(QDate(2026, 12, 15), QTime(14, 23, 10));

// Builds a TransferResult with only the fields these rows vary: the outcome, whether any data
// crossed the link, and how many channels arrived; everything else keeps its default.
TransferResult resultOf(TransferOutcome outcome, bool dataMoved, int channels) {
    TransferResult result;
    result.outcome = outcome;
    result.tally.dataMoved = dataMoved;
    result.tally.channels = channels;
    return result;
}

}  // namespace

class TestTransferBackup : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a mode, a result, the folder's state and what must follow. A complete read
    // keeps "_read"; a failed or cancelled read that received data keeps "_read-partial" and says
    // how much; a write keeps "_write" even when it failed part-way, but not when declined. With
    // backups off, only a read that lost data says so; a folder that cannot be made is always
    // reported and flagged as a problem.
    void afterTransfer_data() {
        QTest::addColumn<TransferMode>("mode");
        QTest::addColumn<TransferResult>("result");
        QTest::addColumn<QString>("folder");  // "ok", "off" or "unwritable"
        QTest::addColumn<QString>("file");    // the backup's kind and extension; empty for none
        // %2 stands for the backups folder itself and is filled in before %1.
        QTest::addColumn<QString>("text");    // %1 stands for the backup's path
        QTest::addColumn<bool>("problem");
        using O = TransferOutcome;
        const auto read = TransferMode::ReadAll;
        const auto write = TransferMode::WriteAll;
        QTest::newRow("complete read") << read << resultOf(O::Completed, true, 107) << "ok"
                                       << "_read.ZR"
                                       << "" << false;
        QTest::newRow("failed read") << read << resultOf(O::Failed, true, 42) << "ok"
                                     << "_read-partial.ZR"
                                     << "The 42 channels received are kept in %1." << false;
        // With one channel the text turns singular ("channel ... is"), so the count drives the
        // wording.
        QTest::newRow("cancelled read, one channel")
            << TransferMode::ReadMemory << resultOf(O::Cancelled, true, 1) << "ok"
            << "_read-partial.ZR"
            << "The 1 channel received is kept in %1." << false;
        // A menu read reports 0 channels yet moved data, so the text speaks of menu settings
        // instead of a count.
        QTest::newRow("failed menu read")
            << TransferMode::ReadMenu << resultOf(O::Failed, true, 0) << "ok"
            << "_read-partial.ZR"
            << "The menu settings received are kept in %1." << false;
        // Failed, but nothing crossed the link, so no file is kept and nothing is said.
        QTest::newRow("read, radio never answered") << read << resultOf(O::Failed, false, 0) << "ok"
                                                    << ""
                                                    << "" << false;
        // Ended by the close box: no backup and no text even though 42 channels arrived.
        QTest::newRow("read ended by the close box")
            << read << resultOf(O::Closed, true, 42) << "ok"
            << ""
            << "" << false;
        QTest::newRow("complete write") << write << resultOf(O::Completed, true, 107) << "ok"
                                        << "_write.ZR"
                                        << "" << false;
        QTest::newRow("write failed part-way") << write << resultOf(O::Failed, true, 12) << "ok"
                                               << "_write.ZR"
                                               << "" << false;
        QTest::newRow("write declined") << write << resultOf(O::Declined, false, 0) << "ok"
                                        << ""
                                        << "" << false;
        QTest::newRow("off, complete read") << read << resultOf(O::Completed, true, 107) << "off"
                                            << ""
                                            << "" << false;
        // The text names the setting that turned backups off; afterTransfer gives BackupFolder a
        // keep count of 0 for "off" rows.
        QTest::newRow("off, failed read")
            << read << resultOf(O::Failed, true, 42) << "off"
            << ""
            << "The 42 channels received were not kept: backups are turned off (BackupsKept is 0)."
            << false;
        QTest::newRow("unwritable, complete write")
            << write << resultOf(O::Completed, true, 107) << "unwritable"
            << ""
            << "The backups folder %2 could not be created." << true;
        QTest::newRow("unwritable, failed read")
            << read << resultOf(O::Failed, true, 42) << "unwritable"
            << ""
            << "The 42 channels received could not be kept. The backups folder %2 could not be "
               "created."
            << true;
    }
    // A temporary directory holds a regular file "plain"; the backup folder, the keep count and
    // the model argument 9 are set per row, backUpTransfer runs once, and the files listed, the
    // note's path, the file's contents and the text are checked.
    void afterTransfer() {
        QFETCH(TransferMode, mode);
        QFETCH(TransferResult, result);
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(bool, problem);
        QTemporaryDir dir;
        QFile plain(dir.filePath("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        // "plain/backups" would need a directory inside a regular file, so the folder can never be
        // created.
        const QString path = dir.filePath(folder == "unwritable" ? "plain/backups" : "backups");
        // A keep count of 0 turns backups off; every other row allows 100.
        const BackupFolder backups(path, folder == "off" ? 0 : 100);
        const ChannelTable table = zr::test::variedTable(100, 30);

        const BackupNote note = backUpTransfer(backups, mode, result, table, 9, noon);
        const QStringList made = backups.list();
        QCOMPARE(made.size(), file.isEmpty() ? 0 : 1);
        // value(0) is an empty string when nothing was made, so this also requires an empty
        // note.path whenever no file is kept.
        QCOMPARE(note.path, made.value(0));
        if (!file.isEmpty()) {
            // The name is the timestamp, then "_QM-640A-2", then the row's suffix, e.g.
            // "..._read-partial.ZR".
            QCOMPARE(note.path, QDir(path).filePath("2026-12-15_142310_QM-640A-2" + file));
            ChannelTable back;
            // The file is read back with readTableFile and must equal the table given, so even a
            // partial read's backup holds the whole table passed in.
            QVERIFY(readTableFile(note.path.toStdString(), back).ok());
            QCOMPARE(back, table);
        }
        // arg is called only when a marker is present; %2 takes the folder's native path first,
        // then %1 the note's.
        if (text.contains("%2")) text = text.arg(QDir::toNativeSeparators(path));
        QCOMPARE(note.text,
                 text.contains("%1") ? text.arg(QDir::toNativeSeparators(note.path)) : text);
        QCOMPARE(note.problem, problem);
    }
};

QTEST_GUILESS_MAIN(TestTransferBackup)
#include "tst_transfer_backup.moc"
