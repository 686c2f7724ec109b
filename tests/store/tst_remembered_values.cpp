// The settings file as the desktop program keeps it: a damaged one is moved aside at start-up
// and told once; at exit the file is written afresh with the program's own keys only, from its
// own values, whatever happened to the file meanwhile; values set by hand are kept.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <random>

#include "store/remembered_values.h"
#include "store/settings_file.h"

using namespace zr;

namespace {

QByteArray randomBytes(unsigned seed) {
    std::mt19937 random(seed);
    QByteArray bytes;
    for (int i = 0; i < 300; ++i) bytes.append(char(random()));
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QStringList keysIn(const QString& path) {
    QStringList keys = QSettings(path, QSettings::IniFormat).allKeys();
    keys.sort();
    return keys;
}

// Set by hand: a device for COM2 and a backups limit; and keys the program does not know, as
// an earlier damaged file merged into it left them.
const QByteArray handSet =
    "[General]\nBackupsKept=5\nLastModel=14\nComPort=2\n%25%UFFFDH%UFFFD=\\x16\\x39\n"
    "Unknown=1\n\n[Ports]\nCOM2=/dev/serial/by-id/usb-mine\n";

}  // namespace

class TestRememberedValues : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QString ini() const { return dir->filePath("BackUp.conf"); }

private slots:
    void init() { dir = std::make_unique<QTemporaryDir>(); }

    void damagedAtStartUp_data() {
        QTest::addColumn<QByteArray>("damaged");
        QTest::addColumn<int>("earlierCopies");  // damaged copies kept by earlier starts
        QTest::newRow("random bytes") << randomBytes(1) << 0;
        QTest::newRow("group without its bracket") << QByteArray("[General\nLastModel=14\n") << 0;
        QTest::newRow("zero bytes in it") << QByteArray("LastModel=14\n\0\0\0ComPort=3\n", 26) << 0;
        QTest::newRow("two damaged copies kept before") << randomBytes(2) << 2;
    }
    void damagedAtStartUp() {
        QFETCH(QByteArray, damaged);
        QFETCH(int, earlierCopies);
        writeFile(ini(), damaged);
        const QStringList copies{ini() + ".damaged", ini() + ".damaged.2", ini() + ".damaged.3"};
        for (int i = 0; i < earlierCopies; ++i)
            writeFile(copies[i], "earlier " + copies[i].toUtf8());

        RememberedValuesStore store = RememberedValuesStore::iniFile(ini());
        const RememberedRead read = store.loadAtStartUp();
        QVERIFY(read.damaged);
        QCOMPARE(read.values.modelCode, 7);
        QCOMPARE(read.values.comPort, 1);
        const QString kept = copies[earlierCopies];
        QCOMPARE(read.problems,
                 (QStringList{"The settings in " + ini() +
                                  " are damaged; the defaults are used (LastModel 7, ComPort 1).",
                              "The damaged file is kept as " + kept + "."}));
        QCOMPARE(contents(kept), damaged);
        for (int i = 0; i < earlierCopies; ++i)
            QCOMPARE(contents(copies[i]), "earlier " + copies[i].toUtf8());
        QCOMPARE(settingsFileState(ini()), SettingsFileState::Clean);
        QCOMPARE(keysIn(ini()), (QStringList{"ComPort", "LastModel"}));

        // Told once: the next start finds the defaults written.
        QVERIFY(RememberedValuesStore::iniFile(ini()).loadAtStartUp().problems.isEmpty());
        QVERIFY(store.takeNotes().isEmpty());
    }

    // A command that only reads tells the damage and leaves the file where it is.
    void readingLeavesADamagedFile() {
        const QByteArray damaged = randomBytes(3);
        writeFile(ini(), damaged);
        const RememberedRead read = RememberedValuesStore::iniFile(ini()).read();
        QVERIFY(read.damaged);
        QCOMPARE(read.problems.size(), 1);
        QVERIFY2(read.problems[0].endsWith(" are damaged; the defaults are used (LastModel 7, "
                                           "ComPort 1)."),
                 qPrintable(read.problems[0]));
        QCOMPARE(contents(ini()), damaged);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"BackUp.conf"});
    }

    // What the user set by hand in the program's keys is read at start and written back; keys
    // the program does not know go.
    void handSetValuesAreKept() {
        writeFile(ini(), handSet);
        RememberedValuesStore store = RememberedValuesStore::iniFile(ini());
        const RememberedRead read = store.loadAtStartUp();
        QVERIFY(read.problems.isEmpty() && !read.damaged);
        QCOMPARE(read.values.modelCode, 14);
        QCOMPARE(read.values.comPort, 2);
        QVERIFY(store.save({12, 3}).ok());
        QCOMPARE(keysIn(ini()), (QStringList{"BackupsKept", "ComPort", "LastModel", "Ports/COM2"}));
        const QSettings stored(ini(), QSettings::IniFormat);
        QCOMPARE(stored.value("BackupsKept").toInt(), 5);
        QCOMPARE(stored.value("LastModel").toInt(), 12);
        QCOMPARE(stored.value("ComPort").toInt(), 3);
        QCOMPARE(stored.value("Ports/COM2").toString(), "/dev/serial/by-id/usb-mine");
    }

    // Damaged while the program runs: the file is never merged with the damage. It is moved
    // aside and written afresh from the program's own values (the ones set by hand, the ones
    // the program wrote since), before the program's next write to it or at exit, and the user
    // hears of it once.
    void damagedWhileRunning_data() {
        QTest::addColumn<bool>("writeAfterDamage");
        QTest::newRow("before exit") << false;
        QTest::newRow("before a write") << true;
    }
    void damagedWhileRunning() {
        QFETCH(bool, writeAfterDamage);
        writeFile(ini(), handSet);
        RememberedValuesStore store = RememberedValuesStore::iniFile(ini());
        QVERIFY(store.loadAtStartUp().problems.isEmpty());
        const QStringList recent{"/home/me/a.ZR", "/home/me/b,c.ZR"};
        store.openSettings()->setValue("RecentFiles", recent);
        const QByteArray damaged = randomBytes(4);
        writeFile(ini(), damaged);
        if (writeAfterDamage) store.openSettings()->setValue("VerifyAfterWriting", true);

        QVERIFY(store.save({15, 4}).ok());
        QStringList keys{"BackupsKept", "ComPort", "LastModel", "Ports/COM2", "RecentFiles"};
        if (writeAfterDamage) keys << "VerifyAfterWriting";
        QCOMPARE(keysIn(ini()), keys);
        const QSettings stored(ini(), QSettings::IniFormat);
        QCOMPARE(stored.value("LastModel").toInt(), 15);
        QCOMPARE(stored.value("ComPort").toInt(), 4);
        QCOMPARE(stored.value("BackupsKept").toInt(), 5);
        QCOMPARE(stored.value("Ports/COM2").toString(), "/dev/serial/by-id/usb-mine");
        QCOMPARE(stored.value("RecentFiles").toStringList(), recent);
        QCOMPARE(settingsFileState(ini()), SettingsFileState::Clean);
        QCOMPARE(contents(ini() + ".damaged"), damaged);
        QCOMPARE(store.takeNotes(),
                 QStringList{"The settings in " + ini() +
                             " were damaged while the program ran; they were written afresh "
                             "from the program's own values, and the damaged file is kept as " +
                             ini() + ".damaged."});
        QVERIFY(store.takeNotes().isEmpty());
    }

    // A file that still reads cleanly at exit is taken as it is then: a device set by hand (or
    // by another copy of the program) meanwhile stays.
    void cleanChangesWhileRunningAreKept() {
        writeFile(ini(), handSet);
        RememberedValuesStore store = RememberedValuesStore::iniFile(ini());
        QVERIFY(store.loadAtStartUp().problems.isEmpty());
        writeFile(ini(), handSet + "COM3=/dev/ttyUSB7\n");
        QVERIFY(store.save({14, 2}).ok());
        QCOMPARE(QSettings(ini(), QSettings::IniFormat).value("Ports/COM3").toString(),
                 "/dev/ttyUSB7");
        QVERIFY(store.takeNotes().isEmpty());
        QVERIFY(!QFile::exists(ini() + ".damaged"));
    }
};

QTEST_GUILESS_MAIN(TestRememberedValues)
#include "tst_remembered_values.moc"
