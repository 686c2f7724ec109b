// The backups folder: names, order, the limit and what pruning may touch (never the backup just
// written, nothing written after it, no name the program does not make), the setting that
// holds the limit, and a folder that cannot be made.
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "files/data_file.h"
#include "store/backups.h"
#include "tests/files/sample_tables.h"

using namespace zr;

namespace {

// Every name below is built from this one time; its 14:23:10 shows up in the names as 142310, and
// an hour back gives 132310.
const QDateTime noon(QDate(2026, 12, 15), QTime(14, 23, 10));

// Keeps only the file names, so that comparisons do not depend on where the temporary folder lies.
QStringList fileNames(const QStringList& paths) {
    QStringList names;
    for (const QString& p : paths) names << QFileInfo(p).fileName();
    return names;
}

// Makes a one-byte file. A failing QVERIFY returns only from this helper, and the failure is still
// recorded against the running test.
void touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// The file must be open for setFileTime to work. Setting the modification time lets a test order
// files by when they were written, apart from the time in their names.
void setModified(const QString& path, const QDateTime& when) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

}  // namespace

// Each test works in a fresh temporary folder, with the backups in a subfolder of it.
class TestBackups : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // This folder is not made here. saveAndOrder shows that save makes it when it is missing.
    QString folder() const { return dir->filePath(QStringLiteral("backups")); }

private slots:
    // Runs before every test function and every data row. Replacing the pointer destroys the
    // previous QTemporaryDir, which removes its files, so no test sees another test's backups.
    void init() { dir = std::make_unique<QTemporaryDir>(); }

    // Sequence 1 adds nothing after the time, and any higher sequence adds "-N". An empty port
    // adds no port part. A port that is a device path gives only its last part, with dashes and
    // underscores dropped: usb-FTDI_x-if00 becomes usbFTDIxif00. Codes 7, 8 and 14 give their
    // model names, while 16 gives model16.
    void names_data() {
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<BackupKind>("kind");
        QTest::addColumn<int>("sequence");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("name");
        QTest::newRow("read") << 7 << BackupKind::Read << 1 << ""
                              << "2026-12-15_142310_QM-640A-1_read.ZR";
        QTest::newRow("write to one of several radios")
            << 7 << BackupKind::Write << 2 << "COM2"
            << "2026-12-15_142310-2_QM-640A-1_COM2_write.ZR";
        QTest::newRow("port given as a device path")
            << 7 << BackupKind::Write << 1 << "/dev/serial/by-id/usb-FTDI_x-if00"
            << "2026-12-15_142310_QM-640A-1_usbFTDIxif00_write.ZR";
        QTest::newRow("partial read") << 8 << BackupKind::ReadPartial << 1 << ""
                                      << "2026-12-15_142310_QM-640E_read-partial.ZR";
        QTest::newRow("write, same second") << 14 << BackupKind::Write << 3 << ""
                                            << "2026-12-15_142310-3_QM-740_write.ZR";
        QTest::newRow("code without a model row") << 16 << BackupKind::Read << 1 << ""
                                                  << "2026-12-15_142310_model16_read.ZR";
    }
    // Each name that backupFileName makes must also be accepted by isBackupFileName, so the two
    // functions stay in step.
    void names() {
        QFETCH(int, modelCode);
        QFETCH(BackupKind, kind);
        QFETCH(int, sequence);
        QFETCH(QString, port);
        QFETCH(QString, name);
        QCOMPARE(backupFileName(noon, modelCode, kind, sequence, port), name);
        QVERIFY(isBackupFileName(name));
    }

    // Only names backupFileName gives count as backups: a user's file shaped like one is not.
    void recognisedNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("backup");
        QTest::newRow("read") << "2026-12-15_142310_QM-640A-1_read.ZR" << true;
        QTest::newRow("same second") << "2026-12-15_142310-12_QM-740_write.ZR" << true;
        QTest::newRow("hidden model row") << "2026-12-15_142310_QH-Z2A_read-partial.ZR" << true;
        QTest::newRow("code without a row") << "2026-12-15_142310_model16_read.ZR" << true;
        QTest::newRow("with its port") << "2026-12-15_142310_QM-740_ttyUSB0_write.ZR" << true;
        QTest::newRow("port with a dash") << "2026-12-15_142310_QM-740_tty-USB0_write.ZR" << false;
        QTest::newRow("not a model") << "2019-01-01_000000_MyRadio_read.ZR" << false;
        QTest::newRow("code with a row") << "2026-12-15_142310_model7_read.ZR" << false;
        QTest::newRow("model with its space") << "2026-12-15_142310_QM-640A -1_read.ZR" << false;
        QTest::newRow("model in small letters") << "2026-12-15_142310_qm-740_read.ZR" << false;
        QTest::newRow("no such day") << "2026-02-30_142310_QM-740_read.ZR" << false;
        QTest::newRow("no such hour") << "2026-12-15_251000_QM-740_read.ZR" << false;
        QTest::newRow("no such kind") << "2026-12-15_142310_QM-740_copy.ZR" << false;
        QTest::newRow("first of its second numbered")
            << "2026-12-15_142310-1_QM-740_read.ZR" << false;
        QTest::newRow("sequence with a zero") << "2026-12-15_142310-02_QM-740_read.ZR" << false;
        QTest::newRow("other extension") << "2026-12-15_142310_QM-740_read.zr" << false;
    }
    void recognisedNames() {
        QFETCH(QString, name);
        QFETCH(bool, backup);
        QCOMPARE(isBackupFileName(name), backup);
    }

    // The backup is the table, byte for byte; backups of one second get names of their own and
    // the folder lists them newest first.
    void saveAndOrder() {
        // With a limit of 10, the four saves here prune nothing.
        const BackupFolder backups(folder(), 10);
        const ChannelTable table = fullSampleTable();
        const BackupResult first = backups.save(table, 7, BackupKind::Write, noon);
        QVERIFY2(first.error.isEmpty(), qPrintable(first.error));
        ChannelTable back;
        // A round trip through readTableFile checks that the backup holds the table unchanged.
        QVERIFY(readTableFile(first.path.toStdString(), back).ok());
        QCOMPARE(back, table);

        // These two saves fall in the same second as the first, so they get sequences 2 and 3. In
        // the listing the higher sequence comes first.
        backups.save(table, 7, BackupKind::Read, noon);
        backups.save(table, 8, BackupKind::ReadPartial, noon);
        backups.save(table, 7, BackupKind::Read, noon.addSecs(-3600));
        QCOMPARE(fileNames(backups.list()), (QStringList{
                                                "2026-12-15_142310-3_QM-640E_read-partial.ZR",
                                                "2026-12-15_142310-2_QM-640A-1_read.ZR",
                                                "2026-12-15_142310_QM-640A-1_write.ZR",
                                                "2026-12-15_132310_QM-640A-1_read.ZR",
                                            }));
    }

    // The newest `kept` stay; files the program did not name so are never listed or deleted;
    // 0 makes no backup and deletes nothing.
    void retention_data() {
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("earlier");
        QTest::addColumn<int>("left");
        // For example, with "far over the limit", 6 earlier backups plus the new one, kept at 2,
        // leave the new one and the newest earlier one.
        QTest::newRow("under the limit") << 5 << 2 << 3;
        QTest::newRow("at the limit") << 3 << 3 << 3;
        QTest::newRow("far over the limit") << 2 << 6 << 2;
        QTest::newRow("one") << 1 << 4 << 1;
        QTest::newRow("off") << 0 << 4 << 4;
    }
    void retention() {
        QFETCH(int, kept);
        QFETCH(int, earlier);
        QFETCH(int, left);
        // A limit of 100 here means that seeding the folder prunes nothing.
        const BackupFolder filling(folder(), 100);
        // Counting i down writes the oldest day first, so the file times and the name times rise
        // together.
        for (int i = earlier; i > 0; --i)
            QVERIFY(filling.save(defaultSampleTable(), 7, BackupKind::Read, noon.addDays(-i))
                        .error.isEmpty());
        // Every one of these fails isBackupFileName: a .bak ending, no date, a space in the model,
        // an unknown model, and 29 February in a year without one.
        const QStringList foreign{"notes.txt",
                                  "2026-12-15_142310_QM-640A-1_read.ZR.bak",
                                  "my_radio.ZR",
                                  "2020-01-01_000000_QM 640_read.ZR",
                                  "2019-01-01_000000_MyRadio_read.ZR",
                                  "2019-02-29_000000_QM-740_read.ZR"};
        for (const QString& name : foreign) touch(QDir(folder()).filePath(name));
        const QStringList before = filling.list();

        const BackupFolder backups(folder(), kept);
        const BackupResult made = backups.save(defaultSampleTable(), 7, BackupKind::Write, noon);
        QVERIFY2(made.error.isEmpty(), qPrintable(made.error));
        // A limit of 0 writes no backup, so the path stays empty with no error.
        QCOMPARE(made.path.isEmpty(), kept == 0);
        const QStringList after = backups.list();
        QCOMPARE(after.size(), left);
        if (kept > 0) {
            QCOMPARE(after.first(), made.path);
            // After the new backup come the newest left-1 of the earlier ones, so pruning removed
            // the oldest.
            QCOMPARE(after.mid(1), before.mid(0, left - 1));
        } else {
            QCOMPARE(after, before);
        }
        // Foreign files survive in every row, including those where pruning deleted backups.
        for (const QString& name : foreign) QVERIFY(QFile::exists(QDir(folder()).filePath(name)));
    }

    // Pruning goes by when the files were written, not by the times in their names, and never
    // takes the backup just written or a file written after it: after the clock went back, the
    // new backup's name is older than the ones already there.
    void clockWentBack_data() {
        // a is named 162310 and written first, and b is named 152310 and written last. The new
        // backup is named 142310, the oldest name of the three.
        QTest::addColumn<int>("kept");
        QTest::addColumn<bool>("existingWrittenLater");  // their files' times ahead of the new one
        QTest::addColumn<QStringList>("left");           // besides the new backup
        const QString later = "2026-12-15_162310_QM-640A-1_read.ZR";   // written first
        const QString sooner = "2026-12-15_152310_QM-640A-1_read.ZR";  // written last
        QTest::newRow("keep 1") << 1 << false << QStringList{};
        QTest::newRow("keep 2: the last written stays") << 2 << false << QStringList{sooner};
        QTest::newRow("keep 1, written after it") << 1 << true << QStringList{later, sooner};
        QTest::newRow("keep 2, written after it") << 2 << true << QStringList{later, sooner};
    }
    void clockWentBack() {
        QFETCH(int, kept);
        QFETCH(bool, existingWrittenLater);
        QFETCH(QStringList, left);
        const BackupFolder filling(folder(), 100);
        const QDateTime now = QDateTime::currentDateTime();
        // These times are relative to the real clock because the new backup's file time is the
        // real current time, not noon. The existing files lie either a day or two behind it or an
        // hour or two ahead of it.
        const QDateTime writtenFirst = existingWrittenLater ? now.addSecs(3600) : now.addDays(-2);
        const QDateTime writtenLast = existingWrittenLater ? now.addSecs(7200) : now.addDays(-1);
        const BackupResult a =
            filling.save(defaultSampleTable(), 7, BackupKind::Read, noon.addSecs(7200));
        const BackupResult b =
            filling.save(defaultSampleTable(), 7, BackupKind::Read, noon.addSecs(3600));
        setModified(a.path, writtenFirst);
        setModified(b.path, writtenLast);

        // The limit applies only to this save. Listing through filling, whose limit is 100, prunes
        // nothing itself.
        const BackupResult made =
            BackupFolder(folder(), kept).save(defaultSampleTable(), 7, BackupKind::Write, noon);
        QVERIFY2(made.error.isEmpty(), qPrintable(made.error));
        QVERIFY(QFile::exists(made.path));
        ChannelTable back;
        QVERIFY(readTableFile(made.path.toStdString(), back).ok());
        // The listing follows the names, so the new backup comes last even though it was written
        // last. Pruning follows file times, so with keep 2 it removed a, whose name is newer than
        // b's.
        QCOMPARE(fileNames(filling.list()), QStringList(left)
                                                << "2026-12-15_142310_QM-640A-1_write.ZR");
    }

    void limitSetting_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("kept");
        // A missing, negative or non-numeric value falls back to 100. A stored 0 is taken as off.
        QTest::newRow("missing") << QVariant() << 100;
        QTest::newRow("set") << QVariant(5) << 5;
        QTest::newRow("off") << QVariant(0) << 0;
        QTest::newRow("negative") << QVariant(-3) << 100;
        QTest::newRow("not a number") << QVariant("many") << 100;
    }
    void limitSetting() {
        QFETCH(QVariant, stored);
        QFETCH(int, kept);
        // An ini file in the temporary folder keeps the test away from the user's own settings.
        QSettings settings(dir->filePath("s.ini"), QSettings::IniFormat);
        if (stored.isValid()) settings.setValue("BackupsKept", stored);
        QCOMPARE(backupsKept(settings), kept);
        // standard() must read the same limit as backupsKept.
        QCOMPARE(BackupFolder::standard(settings).kept(), kept);
    }

    void folderThatCannotBeMade() {
        // A plain file takes the place where a folder is needed, so the backups folder under it
        // cannot be made.
        touch(dir->filePath("plain"));
        const BackupFolder backups(dir->filePath("plain/backups"), 100);
        QVERIFY(!backups.create().ok());
        const BackupResult made = backups.save(defaultSampleTable(), 7, BackupKind::Read, noon);
        QVERIFY(made.path.isEmpty());
        // The error names the path, so the user can see which folder failed. Listing a folder that
        // is missing gives an empty list.
        QVERIFY2(made.error.contains("plain"), qPrintable(made.error));
        QVERIFY(backups.list().isEmpty());
    }
};

// This main uses QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestBackups)
#include "tst_backups.moc"
