/*
 * Checks saving and opening channel tables as data files. buildFileImage puts a 51-byte header in
 * front of the table bytes, writeTableFile stores the encoded image, and readTableFile restores it
 * into a ChannelTable. Each save test compares the bytes on disk with encodeTableFile's output.
 * Each refusal test starts from untouchedTable and checks afterwards that the table did not
 * change. Failed saves must report the path with the system error text, keep the old file and
 * folders, and leave no extra file in the folder; saves through symbolic links must write the
 * final target and keep its permission bits.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "core/band_values.h"
#include "core/channel_defaults.h"
#include "core/messages.h"
#include "files/data_file.h"
#include "files/eliminator_codec.h"
#include "tests/files/sample_tables.h"

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

using namespace zr;
using Bytes = std::vector<std::uint8_t>;

// Registers the byte vector so data-driven rows can carry whole files as one column.
Q_DECLARE_METATYPE(Bytes)

namespace {

// Starts from the model 12 defaults, then sets the system slot's channel count to 200, sets
// displayProtect to 1 and stores a comment, so the saved file carries non-default values in three
// places.
ChannelTable model12WithComment() {
    BandValues band;
    applyModelBand(12, band);
    ChannelTable table;
    resetToModelDefaults(table, 12, band);
    table.at(systemSlot, field::channelCount) = 200;
    table.at(systemSlot, field::displayProtect) = 1;
    writeText(table, commentSlot, field::comment, "Repeater list, spring");
    return table;
}

// A table no file in these tests holds, to see that refusals leave it alone.
ChannelTable untouchedTable() {
    // Byte i holds i * 7 cut to eight bits, so byte 40 holds 280 - 256 = 24; a read that changes
    // even one byte breaks the equality checks against a fresh copy.
    ChannelTable table;
    for (int i = 0; i < TABLE_BYTES; ++i) table.bytes()[i] = static_cast<std::uint8_t>(i * 7);
    return table;
}

// A path that cannot be opened gives an empty vector, so a missing file shows up as a failed
// comparison rather than as an error here.
Bytes fileContents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return Bytes(bytes.begin(), bytes.end());
}

// Succeeds only if the file opens for writing, which truncates it, and every byte is written;
// callers wrap it in QVERIFY so a short write stops the test.
bool writeBytes(const QString& path, const Bytes& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

// Encodes a by-value copy in place and returns it; encodeBuffer's result is discarded.
Bytes encoded(Bytes image) {
    encodeBuffer(image);
    return image;
}

}  // namespace

// Each slot is one test; a slot ending in _data fills the rows that its partner then runs once per
// row.
class TstDataFile : public QObject {
    Q_OBJECT
private slots:
    void imageLayout();
    void savedTableOpensByteForByte_data();
    void savedTableOpensByteForByte();
    void saveReplacesLongerFile();
    void refusesForeignOrDamagedFiles_data();
    void refusesForeignOrDamagedFiles();
    void unreadableFileIsIoError();
    void failedSaveKeepsWhatWasThere_data();
    void failedSaveKeepsWhatWasThere();
    void failedWriteKeepsOldFile();
    void saveThroughLinkWritesItsTarget_data();
    void saveThroughLinkWritesItsTarget();
    void saveKeepsPermissions_data();
    void saveKeepsPermissions();

private:
    // Shared by every slot of the object, so tests that reuse one file name overwrite the previous
    // row's file; tests that inspect a folder listing make their own QTemporaryDir instead.
    QTemporaryDir dir_;
};

// The image must be exactly six name bytes, bytes 6 to 49 all 255, byte 50 zero, and then the
// table from offset 51 to the end.
void TstDataFile::imageLayout() {
    ChannelTable table = fullSampleTable();
    // A marker whose position in the image is checked below.
    table.at(commentSlot, 50) = 'Z';
    const Bytes image = buildFileImage(table);
    QCOMPARE(image.size(), std::size_t(DATA_FILE_IMAGE_BYTES));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(image.data()), 6), QByteArray("ZR-640"));
    QVERIFY(std::all_of(image.begin() + 6, image.begin() + 50, [](auto b) { return b == 255; }));
    QCOMPARE(image[50], std::uint8_t{0});
    // The comment slot's byte 50 lands at 51 + 51 * 219 + 50 = 11270 in the image.
    QCOMPARE(image[51 + 51 * 219 + 50], std::uint8_t{'Z'});
    QVERIFY(std::equal(image.begin() + 51, image.end(), table.bytes().begin()));

    // An image no pass applied to is a valid file as well.
    Bytes file = image;
    // A trailing zero is a pass count of zero, the same byte the codec appends when no pass is
    // applied, so the raw image decodes as it stands.
    file.push_back(0);
    // Starting from different bytes makes the equality below depend on decodeTableFile filling the
    // table.
    ChannelTable opened = untouchedTable();
    QVERIFY(decodeTableFile(file, opened).ok());
    QVERIFY(opened == table);
}

void TstDataFile::savedTableOpensByteForByte_data() {
    QTest::addColumn<int>("sample");
    QTest::newRow("after New") << 0;
    QTest::newRow("200 channels") << 1;
    QTest::newRow("model 12, protect flag and comment") << 2;
}

void TstDataFile::savedTableOpensByteForByte() {
    QFETCH(int, sample);
    const ChannelTable table = sample == 0   ? defaultSampleTable()
                               : sample == 1 ? fullSampleTable()
                                             : model12WithComment();
    // Every row reuses this name in dir_, so each save replaces the previous row's file.
    const QString path = dir_.filePath("saved.ZR");
    const FileResult saved = writeTableFile(path.toStdString(), table);
    QVERIFY2(saved.ok(), saved.message.c_str());
    // The file on disk must be exactly the encoded table, byte for byte.
    QVERIFY(fileContents(path) == encodeTableFile(table));

    // Reading into a table of other bytes proves the read sets every byte.
    ChannelTable opened = untouchedTable();
    const FileResult read = readTableFile(path.toStdString(), opened);
    QVERIFY2(read.ok(), read.message.c_str());
    QVERIFY(opened == table);
}

void TstDataFile::saveReplacesLongerFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("replace.ZR");
    // The 200-channel table is saved first and the default one over it; the exact match below
    // means no tail of the first file remains.
    QVERIFY(writeTableFile(path.toStdString(), fullSampleTable()).ok());
    QVERIFY(writeTableFile(path.toStdString(), defaultSampleTable()).ok());
    QVERIFY(fileContents(path) == encodeTableFile(defaultSampleTable()));
    // No temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"replace.ZR"});
}

void TstDataFile::refusesForeignOrDamagedFiles_data() {
    QTest::addColumn<Bytes>("file");
    const Bytes image = buildFileImage(fullSampleTable());
    const Bytes good = encoded(image);

    Bytes otherProduct = image;
    // Byte 3 is the '6' of "ZR-640", so this file is encoded correctly but names another product.
    otherProduct[3] = '7';
    QTest::newRow("another product name") << encoded(otherProduct);
    // The length rows are valid codec output whose decoded image is one byte off
    // DATA_FILE_IMAGE_BYTES.
    QTest::newRow("image one byte short") << encoded(Bytes(image.begin(), image.end() - 1));
    Bytes longer = image;
    longer.push_back(255);
    QTest::newRow("image one byte long") << encoded(longer);
    // Dropping the last 40 encoded bytes removes the pass count and part of the final block.
    QTest::newRow("truncated") << Bytes(good.begin(), good.end() - 40);
    // Dropping the first byte shifts every block header by one.
    QTest::newRow("first byte missing") << Bytes(good.begin() + 1, good.end());
    Bytes flipped = good;
    flipped[10] ^= 0x5A;
    QTest::newRow("damaged flag") << flipped;
    // A fixed seed keeps the garbage row the same on every run.
    std::mt19937 random(3);
    Bytes garbage(3000);
    for (auto& b : garbage) b = static_cast<std::uint8_t>(random());
    QTest::newRow("garbage") << garbage;
    QTest::newRow("empty") << Bytes{};
    // 200,000 zero bytes, far more than an image holds.
    QTest::newRow("far too long") << Bytes(200000, 0);
}

void TstDataFile::refusesForeignOrDamagedFiles() {
    QFETCH(Bytes, file);
    const QString path = dir_.filePath("refused.ZR");
    // The bytes go to disk raw, without any encoding, so the reader sees exactly the row's
    // content.
    QVERIFY(writeBytes(path, file));
    ChannelTable table = untouchedTable();
    const FileResult result = readTableFile(path.toStdString(), table);
    QCOMPARE(result.kind, FileResult::Kind::IncorrectFileType);
    QCOMPARE(result.message, messageText(109));
    // Comparing with a fresh untouchedTable catches any bytes written before the refusal.
    QVERIFY(table == untouchedTable());
}

void TstDataFile::unreadableFileIsIoError() {
    ChannelTable table = untouchedTable();
    FileResult result = readTableFile(dir_.filePath("missing.ZR").toStdString(), table);
    QCOMPARE(result.kind, FileResult::Kind::IoError);
    // Read errors carry only the system error text, while save errors put the path and ": " in
    // front of it.
    QCOMPARE(result.message, std::string(std::strerror(ENOENT)));

    // The shared folder itself as the path gives EISDIR; the table is checked once, after both
    // failed reads.
    result = readTableFile(dir_.path().toStdString(), table);
    QCOMPARE(result.kind, FileResult::Kind::IoError);
    QCOMPARE(result.message, std::string(std::strerror(EISDIR)));
    QVERIFY(table == untouchedTable());
}

void TstDataFile::failedSaveKeepsWhatWasThere_data() {
    QTest::addColumn<QString>("target");  // relative to a fresh folder holding "file" and "dir/"
    QTest::addColumn<int>("error");
    // Each row pairs a target with the errno whose text must end the message: a missing parent, a
    // parent that is a regular file, and an existing folder as the target.
    QTest::newRow("folder missing") << "nowhere/x.ZR" << ENOENT;
    QTest::newRow("folder is a file") << "file/x.ZR" << ENOTDIR;
    QTest::newRow("target is a folder") << "dir" << EISDIR;
}

void TstDataFile::failedSaveKeepsWhatWasThere() {
    QFETCH(QString, target);
    QFETCH(int, error);
    QTemporaryDir dir;
    const Bytes old = {1, 2, 3};
    QVERIFY(writeBytes(dir.filePath("file"), old));
    // mkpath makes dir/inside, so a save that replaced the folder "dir" would also lose the
    // subfolder checked below.
    QVERIFY(QDir(dir.path()).mkpath("dir/inside"));

    const FileResult result =
        writeTableFile(dir.filePath(target).toStdString(), defaultSampleTable());
    QCOMPARE(result.kind, FileResult::Kind::IoError);
    QCOMPARE(result.message, dir.filePath(target).toStdString() + ": " + std::strerror(error));
    QVERIFY(fileContents(dir.filePath("file")) == old);
    QVERIFY(QDir(dir.filePath("dir/inside")).exists());
    // entryList with QDir::Files skips "dir", so only "file" may be listed; anything else was left
    // behind by the failed save.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"file"});
}

// A disk that fills up mid-write: the file size limit stops root as well.
void TstDataFile::failedWriteKeepsOldFile() {
#ifdef _WIN32
    QSKIP("needs a file size limit");
#else
    QTemporaryDir dir;
    const QString path = dir.filePath("old.ZR");
    QVERIFY(writeTableFile(path.toStdString(), defaultSampleTable()).ok());
    const Bytes old = fileContents(path);
    // The new content must exceed the 1024-byte limit set below, or the save would succeed.
    const std::size_t newSize = encodeTableFile(fullSampleTable()).size();
    QVERIFY(newSize > 1024);

    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; ignoring it makes
    // the write fail with EFBIG instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so setrlimit can raise it back afterwards.
    small.rlim_cur = 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileResult result = writeTableFile(path.toStdString(), fullSampleTable());
    // Limit and handler are restored before any QCOMPARE, because a failing QCOMPARE returns from
    // the slot and would leave later tests under the 1024-byte limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(result.kind, FileResult::Kind::IoError);
    QCOMPARE(result.message, path.toStdString() + ": " + std::strerror(EFBIG));
    // The old file keeps its bytes, and no partial file remains beside it.
    QVERIFY(fileContents(path) == old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.ZR"});
#endif
}

// A link to the user's file stays a link, and the file it points to gets the new content.
void TstDataFile::saveThroughLinkWritesItsTarget_data() {
    QTest::addColumn<QStringList>("links");  // each link points to the next name, the last to data
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<bool>("absolute");
    QTest::newRow("relative link") << QStringList{"link.ZR"} << true << false;
    QTest::newRow("absolute link") << QStringList{"link.ZR"} << true << true;
    QTest::newRow("link to a link") << QStringList{"link.ZR", "middle.ZR"} << true << false;
    // The link dangles before the save, so the save has to create data/radio.ZR.
    QTest::newRow("link to a file not made yet") << QStringList{"link.ZR"} << false << false;
}

void TstDataFile::saveThroughLinkWritesItsTarget() {
#ifdef _WIN32
    QSKIP("symbolic links need privileges on Windows");
#else
    QFETCH(QStringList, links);
    QFETCH(bool, targetExists);
    QFETCH(bool, absolute);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("data"));
    const QString target = dir.filePath("data/radio.ZR");
    if (targetExists) QVERIFY(writeTableFile(target.toStdString(), defaultSampleTable()).ok());
    for (int i = 0; i < links.size(); ++i) {
        // Relative link targets resolve from the link's folder, so these names are relative to
        // dir.
        const QString pointsTo = i + 1 < links.size() ? links[i + 1] : "data/radio.ZR";
        QVERIFY(QFile::link(absolute ? dir.filePath(pointsTo) : pointsTo, dir.filePath(links[i])));
    }

    const FileResult saved =
        writeTableFile(dir.filePath(links[0]).toStdString(), fullSampleTable());
    QVERIFY2(saved.ok(), saved.message.c_str());
    // Every link in the chain must still be a link and not have been replaced by a regular file.
    for (const QString& link : links) QVERIFY(QFileInfo(dir.filePath(link)).isSymLink());
    QVERIFY(fileContents(target) == encodeTableFile(fullSampleTable()));
    // Only radio.ZR in data means nothing was left beside the real target.
    QCOMPARE(QDir(dir.filePath("data")).entryList(QDir::Files), QStringList{"radio.ZR"});
#endif
}

void TstDataFile::saveKeepsPermissions_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("0640") << 0640 << false;
    QTest::newRow("0600 through a link") << 0600 << true;
}

void TstDataFile::saveKeepsPermissions() {
#ifdef _WIN32
    QSKIP("POSIX permissions");
#else
    QFETCH(int, mode);
    QFETCH(bool, throughLink);
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.ZR");
    QVERIFY(writeTableFile(path.toStdString(), defaultSampleTable()).ok());
    namespace fs = std::filesystem;
    // The row's octal mode converts directly, so 0640 becomes owner read-write and group read.
    fs::permissions(path.toStdString(), fs::perms(mode));
    // A relative link in the same folder, so saving through it reaches kept.ZR.
    if (throughLink) QVERIFY(QFile::link("kept.ZR", dir.filePath("link.ZR")));

    const QString saveTo = throughLink ? dir.filePath("link.ZR") : path;
    QVERIFY(writeTableFile(saveTo.toStdString(), fullSampleTable()).ok());
    // perms::mask keeps only the permission bits, so the result compares directly with the row's
    // mode.
    QCOMPARE(int(fs::status(path.toStdString()).permissions() & fs::perms::mask), mode);
    QVERIFY(fileContents(path) == encodeTableFile(fullSampleTable()));
#endif
}

// Runs the slots with a core application object and no GUI.
QTEST_GUILESS_MAIN(TstDataFile)
#include "tst_data_file.moc"
