// The check a command makes before work whose result it must then save (a radio read): it
// answers as the save would, and leaves nothing behind. The temporary files of saves killed
// before their rename: the next save of that file removes its own stale ones and nothing else.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

#include "files/atomic_save.h"

#ifndef _WIN32
#include <unistd.h>
#endif

using namespace zr;

namespace {

// A data-driven Qt test: each _data slot adds one row per case, and the slot of the same name runs
// once for each row, reading that row's values with QFETCH.
class TstAtomicSave : public QObject {
    Q_OBJECT
private slots:
    void checkAnswersAsTheSaveWould_data() {
        QTest::addColumn<QString>("target");  // in a folder holding "file", "dir/" and "locked/"
        QTest::addColumn<int>("error");       // 0: the save would go through
        QTest::newRow("new file") << "new.ZR" << 0;
        QTest::newRow("existing file") << "file" << 0;
        QTest::newRow("folder missing") << "missing/dir/x.ZR" << ENOENT;
        QTest::newRow("folder is a file") << "file/x.ZR" << ENOTDIR;
        QTest::newRow("target is a folder") << "dir" << EISDIR;
#ifndef _WIN32
        // This row is built only where _WIN32 is undefined, which is also the only case where the
        // geteuid check below is compiled.
        QTest::newRow("folder not writable") << "locked/x.ZR" << EACCES;
#endif
    }
    void checkAnswersAsTheSaveWould() {
        QFETCH(QString, target);
        QFETCH(int, error);
#ifndef _WIN32
        // The effective user root passes folder permission checks, so the EACCES row could not end
        // as the table expects and is skipped.
        if (error == EACCES && geteuid() == 0) QSKIP("root writes into any folder");
#endif
        QTemporaryDir dir;
        QFile file(dir.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old") == 3);
        file.close();
        QVERIFY(QDir(dir.path()).mkdir("dir") && QDir(dir.path()).mkdir("locked"));
        // The owner gets read and execute but no write, so the folder can be listed while creating
        // a file inside it fails.
        QVERIFY(QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner));

        const std::string path = dir.filePath(target).toStdString();
        const SaveResult checked = checkSavePath(path);
        // The check must agree with the table on whether the save goes through, and on failure its
        // message must be the path, a colon and the strerror text for that errno.
        QCOMPARE(checked.ok(), error == 0);
        if (error != 0) QCOMPARE(checked.message(), path + ": " + std::strerror(error));
        // The check itself leaves the folder as it found it: no new file beside "file", and
        // nothing in the locked folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"file"});
        QCOMPARE(QDir(dir.filePath("locked")).entryList(QDir::Files), QStringList{});
        // The real save then runs on the same target, and its reason must match the one the check
        // gave.
        const SaveResult saved = saveFileAtomically(path, "new");
        // Write permission is restored before the comparison, because a failing QCOMPARE returns
        // from the slot and would otherwise leave the folder read-only.
        QFile::setPermissions(dir.filePath("locked"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(saved.reason, checked.reason);
    }

    void leftoversOfKilledSaves_data() {
        QTest::addColumn<QString>("name");  // beside "radio.ZR", which is saved
        QTest::addColumn<int>("minutesOld");
        QTest::addColumn<bool>("removed");
        // The rows treat staleSaveAge's count as minutes: a leftover stale + 1 minutes old must be
        // removed, and one stale - 1 minutes old must stay.
        const int stale = int(staleSaveAge.count());
        // This is the name the target's leftovers take: the full target name, the mark, six digits
        // and .tmp. Every kept row below changes one part of it.
        const QString own = "radio.ZR.zr640-save.042917.tmp";
        QTest::newRow("stale") << own << 60 * 24 << true;
        QTest::newRow("just stale") << own << stale + 1 << true;
        QTest::newRow("another save's, still young") << own << stale - 1 << false;
        // The file is dated an hour ahead of now, and a negative age is not taken as stale.
        QTest::newRow("dated ahead by a wrong clock") << own << -60 << false;
        QTest::newRow("another file's") << "other.ZR.zr640-save.042917.tmp" << 60 << false;
        QTest::newRow("a file named like the target and more")
            << "radio.ZR.bak.zr640-save.042917.tmp" << 60 << false;
        QTest::newRow("a file the target's name ends")
            << "my radio.ZR.zr640-save.042917.tmp" << 60 << false;
        QTest::newRow("five digits") << "radio.ZR.zr640-save.42917.tmp" << 60 << false;
        QTest::newRow("seven digits") << "radio.ZR.zr640-save.0429170.tmp" << 60 << false;
        QTest::newRow("not digits") << "radio.ZR.zr640-save.04291x.tmp" << 60 << false;
        QTest::newRow("more after it") << own + ".bak" << 60 << false;
        QTest::newRow("without the mark") << "radio.ZR.042917.tmp" << 60 << false;
    }
    void leftoversOfKilledSaves() {
        QFETCH(QString, name);
        QFETCH(int, minutesOld);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        // Both the target and the candidate leftover hold three bytes before the save runs.
        for (const QString& file : {QStringLiteral("radio.ZR"), name}) {
            QFile f(dir.filePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("old") == 3);
        }
        namespace fs = std::filesystem;
        const fs::path leftover = dir.filePath(name).toStdString();
        // The leftover's modification time is moved back by minutesOld minutes, measured from the
        // file clock's current time.
        fs::last_write_time(leftover,
                            fs::file_time_type::clock::now() - std::chrono::minutes(minutesOld));

        const SaveResult saved = saveFileAtomically(dir.filePath("radio.ZR").toStdString(), "new");
        QVERIFY2(saved.ok(), saved.message().c_str());
        QCOMPARE(QFile::exists(dir.filePath(name)), !removed);
        QStringList left{"radio.ZR"};
        if (!removed) left << name;
        left.sort();
        // Hidden files are listed too. The folder must hold radio.ZR plus the candidate when it is
        // kept, which also shows that the save's own temporary file is gone.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), left);
    }

    // Only files go: a folder of that name is someone's, however old.
    void folderNamedLikeALeftover() {
        QTemporaryDir dir;
        const QString name = "radio.ZR.zr640-save.042917.tmp";
        // The folder gets the exact leftover name and is dated a day back below, so only its being
        // a folder protects it.
        QVERIFY(QDir(dir.path()).mkdir(name));
        namespace fs = std::filesystem;
        fs::last_write_time(dir.filePath(name).toStdString(),
                            fs::file_time_type::clock::now() - std::chrono::hours(24));
        QVERIFY(saveFileAtomically(dir.filePath("radio.ZR").toStdString(), "new").ok());
        QVERIFY(QFileInfo(dir.filePath(name)).isDir());
    }
};

}  // namespace

// Runs the test class with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TstAtomicSave)
#include "tst_atomic_save.moc"
