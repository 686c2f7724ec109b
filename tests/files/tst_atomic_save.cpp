// The check a command makes before work whose result it must then save (a radio read): it
// answers as the save would, and leaves nothing behind.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include "files/atomic_save.h"

#ifndef _WIN32
#include <unistd.h>
#endif

using namespace zr;

namespace {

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
        QTest::newRow("folder not writable") << "locked/x.ZR" << EACCES;
#endif
    }
    void checkAnswersAsTheSaveWould() {
        QFETCH(QString, target);
        QFETCH(int, error);
#ifndef _WIN32
        if (error == EACCES && geteuid() == 0) QSKIP("root writes into any folder");
#endif
        QTemporaryDir dir;
        QFile file(dir.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old") == 3);
        file.close();
        QVERIFY(QDir(dir.path()).mkdir("dir") && QDir(dir.path()).mkdir("locked"));
        QVERIFY(QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner));

        const std::string path = dir.filePath(target).toStdString();
        const SaveResult checked = checkSavePath(path);
        QCOMPARE(checked.ok(), error == 0);
        if (error != 0) QCOMPARE(checked.message(), path + ": " + std::strerror(error));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"file"});
        QCOMPARE(QDir(dir.filePath("locked")).entryList(QDir::Files), QStringList{});
        const SaveResult saved = saveFileAtomically(path, "new");
        QFile::setPermissions(dir.filePath("locked"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(saved.reason, checked.reason);
    }
};

}  // namespace

QTEST_GUILESS_MAIN(TstAtomicSave)
#include "tst_atomic_save.moc"
