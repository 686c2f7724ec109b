// The command-line companion run as a user runs it, as a separate process; the simulated radio
// answers over a pseudo-terminal in this process's event loop, at once (a radio may answer
// within a millisecond, and these tests are not about the line's pace).
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "core/channel_card.h"
#include "core/channel_card_text.h"
#include "core/channel_defaults.h"
#include "core/frequency_text.h"
#include "core/main_values.h"
#include "core/messages.h"
#include "core/report_lines.h"
#include "files/data_file.h"
#include "radio/port_advice.h"
#include "radio/sim/pty_radio.h"
#include "radio/sim/radio_seed.h"
#include "tests/cli/process_wait.h"
#include "tests/verify_ok.h"

using namespace zr;

namespace {

using test::Run;

// Each test runs the built program as a separate process against files in its own temporary
// folder. The simulated radios live in this process and answer while cli waits.
class TstCli : public QObject {
    Q_OBJECT
private slots:
    void init();
    void fileVerbs();
    void reportTable_data();
    void reportTable();
    void diffVerb_data();
    void diffVerb();
    void damagedFileAndBadCommandLines_data();
    void damagedFileAndBadCommandLines();
    void importOfANonChannelList_data();
    void importOfANonChannelList();
    void readAndWriteAgainstTheRadio();
    void verifyAgainstTheRadio();
    void radioFailures_data();
    void radioFailures();
    void radioThatNeverAnswersRight_data();
    void radioThatNeverAnswersRight();
    void backupOfAReadThatFails_data();
    void backupOfAReadThatFails();
    void writeThatStopsPartWay();
    void readWhoseFileCannotBeWritten();

private:
    // Runs zr640-cli with a settings store and a data folder (where the backups go) of its own;
    // keeps the event loop turning so that a simulated radio in this process can answer.
    Run cli(const QStringList& arguments);
    QString path(const QString& name) const { return dir_->filePath(name); }
    ChannelTable sampleTable(int channels);
    // The backups folder as zr640-cli finds it, and the paths `zr640-cli backups` lists.
    QString backupsFolder() const { return dataHome_ + QStringLiteral("/ZR-640/backups"); }
    QStringList listedBackups();

    // Replaced in init before each test, which deletes the previous folder and everything left in
    // it.
    std::unique_ptr<QTemporaryDir> dir_;
    // Usually the data folder inside dir_. backupOfAReadThatFails points it below a plain file, so
    // that the backups folder cannot be made.
    QString dataHome_;
};

Run TstCli::cli(const QStringList& arguments) {
    // The QProcess is destroyed on return, which kills a program still running after the timeout.
    QProcess process;
    // Starts from the whole system environment and overrides only the two XDG folders. The
    // settings store and the backups therefore land in the test folder, never in the user's own.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome_);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ZR640_CLI_PATH), arguments);
    // QVERIFY2 returns from the function it sits in, and cli must return a Run, so the check is
    // wrapped in a lambda. A timeout is recorded as a failure and cli still returns.
    [&] { QVERIFY2(zr::test::waitForExit(process, 60000), "zr640-cli did not finish"); }();
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Builds a model-7 table with `channels` slots filled in a fixed pattern. Slot n receives 144 MHz
// + n × 25 kHz and its shift is n % 3; every fourth slot from 0 is locked out, and each is named
// CHn. For example, slot 1 gets 144.025 MHz with shift 1, which the card shows as +0.600.
ChannelTable TstCli::sampleTable(int channels) {
    BandValues band;
    applyModelBand(7, band);
    ChannelTable table;
    resetToModelDefaults(table, 7, band);
    for (int slot = 0; slot < channels; ++slot) {
        writeDigits(table, slot, field::rxFrequency, 144'000'000 + std::uint64_t(slot) * 25'000);
        // Clears every field from stepCode through dcsOn first; the lines below then set the ones
        // that need other values.
        for (int f = field::stepCode; f <= field::dcsOn; ++f) table.at(slot, f) = 0;
        writeDigits(table, slot, field::toneIndex, 8);
        writeDigits(table, slot, field::ctcssIndex, 8);
        writeDigits(table, slot, field::dcsIndex, 0);
        writeDigits(table, slot, field::offset, 600'000);
        table.at(slot, field::shift) = std::uint8_t(slot % 3);
        table.at(slot, field::narrowFm) = 0;
        table.at(slot, field::beatShift) = 0;
        writeDigits(table, slot, field::txFrequency, 0);
        table.at(slot, field::txStepCode) = 0;
        table.at(slot, field::lockout) = slot % 4 == 0;
        writeText(table, slot, field::name, "CH" + std::to_string(slot));
    }
    // The comment slot gets a fixed text, which info prints back in fileVerbs.
    writeText(table, commentSlot, field::comment, "club repeaters");
    return table;
}

// Returns the lines printed by the backups verb. On a non-zero status it returns a single "status
// N" entry instead, so any comparison with an expected list fails and shows the status.
QStringList TstCli::listedBackups() {
    const Run r = cli({"backups"});
    if (r.status != 0) return {QStringLiteral("status %1").arg(r.status)};
    return QString::fromUtf8(r.out).split('\n', Qt::SkipEmptyParts);
}

// Runs before each test function and before each data row, so every row starts with an empty
// folder and no backups.
void TstCli::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    dataHome_ = path(QStringLiteral("data"));
}

void TstCli::fileVerbs() {
    const ChannelTable table = sampleTable(12);
    QVERIFY(writeTableFile(path("a.ZR").toStdString(), table).ok());

    // A 12-channel table of model 7: info must name the model and count 12 of its 100 channels.
    Run r = cli({"info", path("a.ZR")});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.out.contains("Model: QM-640A -1 (code 7)\n"), r.out.constData());
    QVERIFY(r.out.contains("Used channels: 12 of 100\n"));
    QVERIFY(r.out.contains("DTMF memories: 0 of 10\n"));
    QVERIFY(r.out.contains("Comment: club repeaters\n"));

    r = cli({"report", path("a.ZR")});
    QCOMPARE(r.status, 0);
    // Builds what report must print: exactly the lines reportLines gives for the same table, with
    // the model's band and the file's path as the current file name.
    MainValues values;
    applyModelBand(7, values.band);
    values.currentFileName = path("a.ZR").toStdString();
    QByteArray expected;
    for (const std::string& line : reportLines(table, values))
        expected += QByteArray::fromStdString(line) + '\n';
    QCOMPARE(r.out, expected);

    // CSV out, then into a fresh file: the channels come back.
    r = cli({"export-csv", path("a.ZR"), "-o", path("a.csv")});
    QCOMPARE(r.status, 0);
    // The import target holds model defaults only, so every field the comparison below finds must
    // have come through the CSV.
    ChannelTable fresh;
    BandValues band;
    applyModelBand(7, band);
    resetToModelDefaults(fresh, 7, band);
    QVERIFY(writeTableFile(path("b.ZR").toStdString(), fresh).ok());
    // With -o the result goes to c.ZR; without it, as in the import further down, the data file
    // itself is written.
    r = cli({"import-csv", path("a.csv"), path("b.ZR"), "-o", path("c.ZR")});
    QCOMPARE(r.status, 0);
    QVERIFY(r.err.contains("12 channel(s) imported"));
    ChannelTable back;
    QVERIFY(readTableFile(path("c.ZR").toStdString(), back).ok());
    // Every field of all twelve slots must survive the round trip through the CSV unchanged.
    for (int slot = 0; slot < 12; ++slot)
        for (int f = 0; f < FIELD_COUNT; ++f) QCOMPARE(back.at(slot, f), table.at(slot, f));

    // A row the model cannot hold: reported with its line, the rest imported, status 3.
    QFile csv(path("bad.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write(
        "Location,Name,Frequency,Duplex,Offset,Tone,TStep\n"
        "3,UHF,440.000000,,0,,5.00\n"
        "4,OK,145.000000,,0,,5.00\n");
    csv.close();
    r = cli({"import-csv", path("bad.csv"), path("b.ZR")});
    QCOMPARE(r.status, 3);
    QVERIFY2(
        r.err.contains("line 2: frequency 440.000000 MHz is outside the band 136-174 MHz; skipped"),
        r.err.constData());
    QVERIFY(readTableFile(path("b.ZR").toStdString(), back).ok());
    // Location 4 lands in slot 4 even though the row before it was skipped.
    QCOMPARE(readText(back, 4, field::name), std::string("OK"));

    // A 200-channel file keeps no names: said once, and every channel imported without its name.
    fresh.at(systemSlot, field::channelCount) = 200;
    QVERIFY(writeTableFile(path("d.ZR").toStdString(), fresh).ok());
    r = cli({"import-csv", path("a.csv"), path("d.ZR")});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.err.startsWith("Channel names are not imported: a 200-channel radio keeps no "
                              "names.\n12 channel(s) imported"),
             r.err.constData());
    QVERIFY(readTableFile(path("d.ZR").toStdString(), back).ok());
    // Slot 11, the last imported channel, has an empty name.
    QCOMPARE(readText(back, 11, field::name), std::string());
}

// report --table: the channel card's rows, a heading line first; names only with 100 channels.
void TstCli::reportTable_data() {
    QTest::addColumn<int>("channelCount");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("channel01");
    // The two rows differ only in whether the Name column is there.
    QTest::newRow("100 channels") << 100
                                  << "Ch    Name  Receive  Transmit  Tone  Step  Mode  Lock Out"
                                  << "01    CH1   144.025  +0.600          5KHz  FM";
    QTest::newRow("200 channels") << 200 << "Ch    Receive  Transmit  Tone  Step  Mode  Lock Out"
                                  << "01    144.025  +0.600          5KHz  FM";
}

void TstCli::reportTable() {
    QFETCH(int, channelCount);
    QFETCH(QString, heading);
    QFETCH(QString, channel01);
    ChannelTable table = sampleTable(12);
    // Only the channel count changes between rows; channelCard gets the same count, so the
    // expected text follows it.
    table.at(systemSlot, field::channelCount) = std::uint8_t(channelCount);
    QVERIFY(writeTableFile(path("t.ZR").toStdString(), table).ok());

    const Run r = cli({"report", "--table", path("t.ZR")});
    QCOMPARE(r.status, 0);
    QVERIFY(r.err.isEmpty());
    QByteArray expected;
    for (const std::string& line : channelCardTextLines(channelCard(table, channelCount)))
        expected += QByteArray::fromStdString(line) + '\n';
    QCOMPARE(r.out, expected);
    // Twelve channels and CALL, under one heading line.
    const QStringList lines = QString::fromUtf8(r.out).split('\n', Qt::SkipEmptyParts);
    // A heading, twelve channels and CALL make 14 non-empty lines. Channel 00 sits at lines[1], so
    // channel 01 is lines[2].
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines[0], heading);
    QCOMPARE(lines[2], channel01);
    QVERIFY2(lines.last().startsWith("CALL"), qPrintable(lines.last()));
}

void TstCli::diffVerb_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("same") << QStringList{"diff", "@a.ZR", "@copy.ZR"} << 0 << ""
                          << "";
    // b differs from a in three ways, each giving one line: step code 3 in slot 3, DTMF memory 2,
    // and the key beep. b's comment text differs too but gives no line.
    QTest::newRow("different") << QStringList{"diff", "@a.ZR", "@b.ZR"} << 1
                               << "Channel 03: step 5KHz in @a.ZR, 12.5KHz in @b.ZR\n"
                                  "DTMF 2: empty in @a.ZR, code 123# in @b.ZR\n"
                                  "Menu: Key Beep on in @a.ZR, off in @b.ZR\n"
                               << "";
    // far differs from a only in slot 150, beyond a's 100 channels, so diff finds the two the
    // same.
    QTest::newRow("with the first file's channel count")
        << QStringList{"diff", "@a.ZR", "@far.ZR"} << 0 << ""
        << "";
    // In these error rows nothing is printed on stdout and the status is 2; only the given text
    // has to appear in stderr.
    QTest::newRow("unreadable file") << QStringList{"diff", "@a.ZR", "@garbage.ZR"} << 2 << ""
                                     << "Incorrect File Type.";
    QTest::newRow("missing file") << QStringList{"diff", "@none.ZR", "@a.ZR"} << 2 << ""
                                  << "No such file";
    QTest::newRow("one file") << QStringList{"diff", "@a.ZR"} << 2 << ""
                              << "wrong number of arguments";
    QTest::newRow("unknown option") << QStringList{"diff", "--all", "@a.ZR", "@b.ZR"} << 2 << ""
                                    << "Unknown option 'all'";
}

void TstCli::diffVerb() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const ChannelTable a = sampleTable(12);
    ChannelTable b = a;
    // One change of each kind diff reports, plus a changed comment, which must not be reported.
    b.at(3, field::stepCode) = 3;
    writeText(b, firstDtmfSlot + 2, field::dtmfCode, "123#");
    b.at(menuSlot, field::keyBeep) = 0;
    writeText(b, commentSlot, field::comment, "not for the radio");
    ChannelTable far = a;  // a channel a 100-channel radio does not have
    writeDigits(far, 150, field::rxFrequency, 145'500'000);
    // Writes the four tables; a failed write ends the test at once.
    for (const auto& [name, table] :
         {std::pair{"a.ZR", a}, {"copy.ZR", a}, {"b.ZR", b}, {"far.ZR", far}})
        QVERIFY(writeTableFile(path(name).toStdString(), table).ok());
    QFile garbage(path("garbage.ZR"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("ZR-640 but not really a data file");
    garbage.close();
    // "@name" stands for the file in the test's folder, in the arguments and in the lines.
    const QRegularExpression file(QStringLiteral("@([\\w.]+)"));
    // Turns each "@name" into dir/name through the capture \1.
    auto placed = [&](QString text) {
        return text.replace(file, dir_->path() + QStringLiteral("/\\1"));
    };
    for (QString& argument : arguments) argument = placed(argument);

    const Run r = cli(arguments);
    QCOMPARE(r.status, status);
    QCOMPARE(QString::fromUtf8(r.out), placed(out));
    QVERIFY2(r.err.contains(err.toUtf8()), r.err.constData());
    // A run that succeeds must also say nothing on stderr.
    if (status == 0) QVERIFY(r.err.isEmpty());
}

void TstCli::damagedFileAndBadCommandLines_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // The status differs by verb: info on a damaged file gives 1, while verify gives 2.
    QTest::newRow("damaged file") << QStringList{"info", "@garbage.ZR"} << 1
                                  << "Incorrect File Type.";
    QTest::newRow("missing file") << QStringList{"report", "@none.ZR"} << 1 << "No such file";
    QTest::newRow("unknown verb") << QStringList{"frobnicate"} << 2 << "unknown verb";
    // A port is given, so the missing -o is the only thing wrong.
    QTest::newRow("read without output")
        << QStringList{"read", "--port", "/dev/null"} << 2 << "-o FILE.ZR";
    QTest::newRow("bad part") << QStringList{"read", "--part", "half", "-o", "@x.ZR"} << 2
                              << "--part";
    QTest::newRow("verify, damaged file")
        << QStringList{"verify", "@garbage.ZR", "--port", "/dev/null"} << 2
        << "Incorrect File Type.";
    QTest::newRow("verify without a file") << QStringList{"verify"} << 2 << "wrong number";
    QTest::newRow("port out of range")
        << QStringList{"display-protect", "--port", "COM11"} << 1 << "COM11";
    // One row for each transfer verb, each with a different bad count: 0 for write, "many" for
    // verify, 1.5 for the others. Every row is otherwise complete (read has -o, write and verify
    // have a file), so the count alone is what gets rejected.
    for (const QString& verb : QStringList{"read", "write", "verify", "display-protect"}) {
        QStringList arguments{verb, "--port", "/dev/null", "--max-retries"};
        arguments << (verb == "write" ? "0" : verb == "verify" ? "many" : "1.5");
        if (verb == "read") arguments << QStringList{"-o", "@x.ZR"};
        if (verb == "write" || verb == "verify") arguments << "@garbage.ZR";
        QTest::newRow(qPrintable(verb + ", bad --max-retries"))
            << arguments << 2 << "--max-retries must be a whole number from 1 up";
    }
}

void TstCli::damagedFileAndBadCommandLines() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    // garbage.ZR is made again for every row.
    QFile garbage(path("garbage.ZR"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("ZR-640 but not really a data file");
    garbage.close();
    // Only arguments that start with '@' are changed, into paths in the test folder.
    for (QString& a : arguments)
        if (a.startsWith('@')) a = path(a.mid(1));
    const Run r = cli(arguments);
    QCOMPARE(r.status, status);
    QVERIFY2(r.err.contains(message.toUtf8()), r.err.constData());
}

void TstCli::importOfANonChannelList_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("input");  // empty: in.csv, holding csv
    QTest::addColumn<QString>("message");
    QTest::newRow("empty file") << QByteArray() << QString()
                                << "line 1: the file holds no header line";
    // The length is given as 17 because the bytes hold NULs, which would otherwise end the array
    // at the first one.
    QTest::newRow("random bytes") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\x01\xFF", 17)
                                  << QString() << "the file holds NUL bytes: it is not a text file";
    // Endless: the import must stop at its first piece.
    QTest::newRow("/dev/zero") << QByteArray() << "/dev/zero"
                               << "the file holds NUL bytes: it is not a text file";
    QTest::newRow("no Location column") << QByteArray("Name,Frequency\nA,146.5\n") << QString()
                                        << "line 1: no \"Location\" column in the header";
    QTest::newRow("quote never closed in the header")
        << QByteArray("Location,\"Frequency\n1,146.5\n") << QString()
        << "line 1: the quote that opens here is never closed";
}

// A file that is no channel list changes nothing: exit 1, the data file neither changed nor
// written again, no output file made.
void TstCli::importOfANonChannelList() {
    QFETCH(QByteArray, csv);
    QFETCH(QString, input);
    QFETCH(QString, message);
    // a.ZR is written once; its bytes and its modification time are what both runs below must
    // leave untouched.
    QVERIFY(writeTableFile(path("a.ZR").toStdString(), sampleTable(12)).ok());
    QFile zr(path("a.ZR"));
    QVERIFY(zr.open(QIODevice::ReadWrite));
    const QByteArray bytes = zr.readAll();
    // Sets the modification time three days back, so that any rewrite of a.ZR shows as a newer
    // time even when the bytes are the same.
    QVERIFY(zr.setFileTime(QDateTime::currentDateTime().addDays(-3),
                           QFileDevice::FileModificationTime));
    zr.close();
    // Read back after closing, so the comparison uses the time the file system kept.
    const QDateTime written = QFileInfo(path("a.ZR")).lastModified();
    QFile in(path("in.csv"));
    QVERIFY(in.open(QIODevice::WriteOnly));
    in.write(csv);
    in.close();
    // Rows with an empty input use in.csv; the /dev/zero row reads that device as it is.
    if (input.isEmpty()) input = path("in.csv");

    // Each row runs twice, once writing into a.ZR and once with -o out.ZR. Neither run may change
    // a.ZR or make out.ZR.
    for (const QStringList& output : {QStringList{}, QStringList{"-o", path("out.ZR")}}) {
        const Run r = cli(QStringList{"import-csv", input, path("a.ZR")} + output);
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(message.toUtf8()), r.err.constData());
        // The summary names the input path exactly as it was given.
        QVERIFY2(r.err.contains(input.toUtf8() + " is not a channel list: nothing imported, "),
                 r.err.constData());
        QVERIFY(zr.open(QIODevice::ReadOnly));
        QCOMPARE(zr.readAll(), bytes);
        zr.close();
        QCOMPARE(QFileInfo(path("a.ZR")).lastModified(), written);
        QVERIFY(!QFile::exists(path("out.ZR")));
    }
}

void TstCli::readAndWriteAgainstTheRadio() {
    // A factory memory for market MKF with 100 channels, all of them seeded.
    auto memory = sim::factoryMemory("MKF", 100);
    QVERIFY(memory);
    sim::seedChannels(*memory, 100);
    PtyRadio radio(*memory);
    // With Instant timing the simulated radio answers without delay, so each command is served as
    // soon as waitForExit's event loop turns.
    radio.setTiming(PtyRadio::Timing::Instant);
    ZR_VERIFY_OK(radio.open());

    // The pseudo-terminal's slave path stands as the port. A clean read prints nothing on stderr.
    Run r = cli({"read", "--port", radio.slavePath(), "-o", path("radio.ZR")});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.err.isEmpty(), r.err.constData());
    r = cli({"info", path("radio.ZR")});
    QVERIFY2(r.out.contains("Channel count: 100\n"), r.out.constData());

    // Writing what was read leaves the radio as it was.
    const sim::RadioMemory before = radio.radio().memory();
    r = cli({"write", path("radio.ZR"), "--port", radio.slavePath(), "--yes"});
    QCOMPARE(r.status, 0);
    QVERIFY(radio.radio().memory().channels == before.channels);
    QVERIFY(radio.radio().memory().menu == before.menu);
    QVERIFY(radio.commandLog().contains("CQ 1"));

    // Both left a backup of what they carried, newest first in the list; --no-backup leaves none.
    QStringList backups = listedBackups();
    // One backup from the read and one from the write. They are listed newest first, so the
    // write's backup is backups[0].
    QCOMPARE(backups.size(), 2);
    QVERIFY2(backups[0].startsWith(backupsFolder() + '/') &&
                 backups[0].endsWith("_QM-640A-1_write.ZR") &&
                 backups[1].endsWith("_QM-640A-1_read.ZR"),
             qPrintable(backups.join(' ')));
    ChannelTable read, backup;
    QVERIFY(readTableFile(path("radio.ZR").toStdString(), read).ok());
    // The read's backup must hold exactly the table that the read wrote to radio.ZR.
    QVERIFY(readTableFile(backups[1].toStdString(), backup).ok());
    QCOMPARE(backup, read);
    r = cli({"write", path("radio.ZR"), "--port", radio.slavePath(), "--yes", "--no-backup"});
    QCOMPARE(r.status, 0);
    QCOMPARE(listedBackups(), backups);
    r = cli({"backups", "--long"});
    const QStringList longLines = QString::fromUtf8(r.out).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(longLines.size(), 2);
    // Each long line holds a date and time, the size in bytes, two spaces and the path. Capture 1,
    // the size, is checked against the file's real size; capture 2 against the plain list.
    const QRegularExpression longLine(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d +(\d+)  (.+)$)");
    for (int i = 0; i < 2; ++i) {
        const QRegularExpressionMatch m = longLine.match(longLines[i]);
        QVERIFY2(m.hasMatch(), qPrintable(longLines[i]));
        QCOMPARE(m.captured(2), backups[i]);
        QCOMPARE(m.captured(1).toLongLong(), QFileInfo(backups[i]).size());
    }

    // Without --yes and without a terminal the confirmation is answered No.
    radio.clearLog();
    r = cli({"write", path("radio.ZR"), "--port", radio.slavePath()});
    QCOMPARE(r.status, 1);
    QVERIFY(r.err.contains(QByteArray::fromStdString(messageText(125))));
    QVERIFY(radio.commandLog().isEmpty());

    // display-protect with --set 1 must turn displayProtect on in the simulated memory.
    r = cli({"display-protect", "--port", radio.slavePath(), "--set", "1"});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.out.contains("Channel Display Protect set to 1"), r.out.constData());
    QVERIFY(radio.radio().memory().displayProtect);
}

// One radio, first silently dropping what is written to channel 04, then keeping every write:
// write --verify and verify name that channel and only it, then find the radio as the file.
void TstCli::verifyAgainstTheRadio() {
    auto memory = sim::factoryMemory("MKF", 100);
    QVERIFY(memory);
    sim::seedChannels(*memory, 6);
    PtyRadio radio(*memory);
    radio.setTiming(PtyRadio::Timing::Instant);
    ZR_VERIFY_OK(radio.open());
    // The file starts as exactly what the radio holds, read without a backup.
    QCOMPARE(cli({"read", "--port", radio.slavePath(), "-o", path("w.ZR"), "--no-backup"}).status,
             0);
    ChannelTable edited;
    QVERIFY(readTableFile(path("w.ZR").toStdString(), edited).ok());
    // Built before the edit, so the line carries the radio's own slot-4 frequency as frequencyText
    // gives it.
    const std::string channel04 = "Channel 04: receive frequency 146.520 in the file, " +
                                  frequencyText(edited, 4) + " in the radio\n";
    // Only slot 4 changes, to 146.520 MHz, so it is the one place where the radio and the file can
    // differ.
    writeDigits(edited, 4, field::rxFrequency, 146'520'000);
    QVERIFY(writeTableFile(path("w.ZR").toStdString(), edited).ok());

    // One run of the command line, with its expected status and its exact stdout and stderr.
    struct Step {
        bool dropsChannel04;
        QStringList arguments;  // the file and the port follow
        int status;
        std::string out;
        std::string err;
    };
    const QStringList writeVerify{"write", "--yes", "--verify"};
    // The order matters. In the first two runs writes to channel 04 are dropped, so the radio
    // keeps its old value and both write --verify and verify report that channel. The third run
    // writes it for real, after which verify finds the radio equal to the file.
    const Step steps[] = {
        {true, writeVerify, 1, "",
         "The write failed: read back, the radio differs from the file in 1 place(s):\n" +
             channel04},
        {true, {"verify"}, 1, channel04, ""},
        {false, writeVerify, 0, "", ""},
        {false, {"verify"}, 0, "The radio holds the same as the file.\n", ""},
    };
    for (const Step& step : steps) {
        // The drop is set for each step and cleared for steps that keep every write.
        radio.radio().misbehaviour().ignoreWritesToTag = step.dropsChannel04 ? "004" : "";
        const Run r = cli(step.arguments +
                          QStringList{path("w.ZR"), "--port", radio.slavePath(), "--no-backup"});
        QCOMPARE(r.status, step.status);
        // Output is compared whole, so any extra line fails the step.
        QCOMPARE(r.out.toStdString(), step.out);
        QCOMPARE(r.err.toStdString(), step.err);
    }
}

void TstCli::radioFailures_data() {
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QString>("message");
    QTest::newRow("refused market")
        << "MC1" << false << QString::fromStdString(messageLines({117, 118}));
    QTest::newRow("silent radio") << "MKF" << true << communicationTimeoutText();
}

void TstCli::radioFailures() {
    QFETCH(QString, market);
    QFETCH(bool, silent);
    QFETCH(QString, message);
    auto memory = sim::factoryMemory(market.toLatin1(), 100);
    QVERIFY(memory);
    PtyRadio radio(*memory);
    radio.setTiming(PtyRadio::Timing::Instant);
    // silent makes the simulated radio give no answer at all.
    radio.radio().misbehaviour().silent = silent;
    ZR_VERIFY_OK(radio.open());
    QVERIFY(writeTableFile(path("w.ZR").toStdString(), sampleTable(3)).ok());

    const Run r = cli({"write", path("w.ZR"), "--port", radio.slavePath(), "--yes"});
    QCOMPARE(r.status, 1);
    // The expected messages use CRLF line ends while the program prints LF, so the expected text
    // is converted before the search.
    QVERIFY2(r.err.contains(message.replace("\r\n", "\n").toUtf8()), r.err.constData());
    for (const QByteArray& command : radio.commandLog())
        QVERIFY2(!command.startsWith("ME"), command.constData());  // nothing was written

    // A failed read writes no file unless asked to keep what arrived.
    if (silent) {
        QCOMPARE(cli({"read", "--port", radio.slavePath(), "-o", path("r.ZR")}).status, 1);
        QVERIFY(!QFile::exists(path("r.ZR")));
        // --keep-partial leaves a file behind, yet the status is still 1.
        QCOMPARE(
            cli({"read", "--port", radio.slavePath(), "-o", path("r.ZR"), "--keep-partial"}).status,
            1);
        QVERIFY(QFile::exists(path("r.ZR")));
    }
    // A port path that does not exist: status 1, some reason on stderr, and no file.
    const Run absent = cli({"read", "--port", "/dev/zr640-no-such-port-cli", "-o", path("x.ZR")});
    QCOMPARE(absent.status, 1);
    QVERIFY2(!absent.err.isEmpty(), "the system's reason is shown");
    QVERIFY(!QFile::exists(path("x.ZR")));
    // A refused write sent nothing and a radio that never answered gave nothing: no backups.
    QCOMPARE(listedBackups(), QStringList());
}

// A radio that keeps answering wrongly holds the command line only up to the bound: the
// answers to ID are a byte too long for ever, or every ME write is acknowledged with garbage.
void TstCli::radioThatNeverAnswersRight_data() {
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QStringList>("bound");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("times");
    for (const QString& verb : QStringList{"read", "write"}) {
        // read fails on ID; write fails on its first channel write, ME 000.
        const QString command = verb == "read" ? "ID" : "ME 000";
        // Without --max-retries the bound is 10 tries; with --max-retries 3 it is 3.
        QTest::newRow(qPrintable(verb)) << verb << QStringList() << command << 10;
        QTest::newRow(qPrintable(verb + ", --max-retries 3"))
            << verb << QStringList{"--max-retries", "3"} << command << 3;
    }
}

void TstCli::radioThatNeverAnswersRight() {
    QFETCH(QString, verb);
    QFETCH(QStringList, bound);
    QFETCH(QString, command);
    QFETCH(int, times);
    PtyRadio radio(*sim::factoryMemory("MKF", 100));
    radio.setTiming(PtyRadio::Timing::Instant);
    Misbehaviour& fault = radio.radio().misbehaviour();
    if (verb == "read") {
        // Every ID answer is 11 bytes long, so no retry can succeed.
        fault.wrongIdLength = 11;
        fault.wrongIdTimes = Misbehaviour::always;
    } else {
        // Every ME command gets a garbage acknowledgement, every time.
        fault.garbageFor = "ME";
        fault.garbageTimes = Misbehaviour::always;
    }
    ZR_VERIFY_OK(radio.open());
    QVERIFY(writeTableFile(path("w.ZR").toStdString(), sampleTable(3)).ok());

    QStringList arguments{verb, "--port", radio.slavePath(), "--no-backup"};
    arguments << (verb == "read" ? QStringList{"-o", path("r.ZR")}
                                 : QStringList{path("w.ZR"), "--yes"});
    const Run r = cli(arguments + bound);
    QCOMPARE(r.status, 1);
    // Only a write ends with the line saying no channel was written; a read ends after the count
    // line.
    const QString left =
        verb == "read" ? QString()
                       : "No channel was written: the radio holds its old channels; write again.\n";
    // stderr must be exactly the timeout text, the line with the command and the count, and then,
    // for a write only, the closing line.
    QCOMPARE(QString::fromUtf8(r.err),
             communicationTimeoutText().replace("\r\n", "\n") +
                 QStringLiteral("\nThe radio answered %1 wrongly %2 times in a row.\n")
                     .arg(command)
                     .arg(times) +
                 left);
    // Exactly the bound's number of tries, the last command the one that never fitted.
    const QList<QByteArray>& log = radio.commandLog();
    // A try is either the bare command or the command followed by a comma and its arguments. Write
    // tries such as "ME 000,..." therefore count too.
    const auto tries = std::count_if(log.begin(), log.end(), [&](const QByteArray& c) {
        return c == command.toLatin1() || c.startsWith(command.toLatin1() + ',');
    });
    QCOMPARE(int(tries), times);
    QVERIFY(log.last() == command.toLatin1() || log.last().startsWith(command.toLatin1() + ','));
    // A read that failed leaves no output file.
    QVERIFY(!QFile::exists(path("r.ZR")));
}

// What a read that fails keeps, and a backups folder that cannot be made, which never changes
// how a transfer ends.
void TstCli::backupOfAReadThatFails_data() {
    QTest::addColumn<QString>("verb");
    QTest::addColumn<bool>("fallsSilent");
    QTest::addColumn<bool>("noBackup");
    QTest::addColumn<bool>("folderPossible");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");  // %1: the backup; %2: the test's folder
    const QString timeout = communicationTimeoutText().replace("\r\n", "\n");
    // CR ID CQ TY FL, ME and MN of the six channels in use, the ME of channels 6..18.
    QTest::newRow("radio falls silent") << "read" << true << false << true << 1
                                        << timeout + "\nThe 19 channels received are kept in %1.\n";
    // With --no-backup the line naming where the channels are kept is left out.
    QTest::newRow("radio falls silent, --no-backup")
        << "read" << true << true << true << 1 << timeout + "\n";
    // %2 is the test folder. dataHome_ lies below the plain file "plain", so the backups folder
    // cannot be made.
    const QString noFolder =
        "The backups folder %2/plain/data/ZR-640/backups could not be created.\n";
    // Without a folder a read and a write still succeed with status 0, and the message is all that
    // tells.
    QTest::newRow("no folder, read") << "read" << false << false << false << 0 << noFolder;
    QTest::newRow("no folder, write") << "write" << false << false << false << 0 << noFolder;
}

void TstCli::backupOfAReadThatFails() {
    QFETCH(QString, verb);
    QFETCH(bool, fallsSilent);
    QFETCH(bool, noBackup);
    QFETCH(bool, folderPossible);
    QFETCH(int, status);
    QFETCH(QString, message);
    auto memory = sim::factoryMemory("MKF", 100);
    QVERIFY(memory);
    sim::seedChannels(*memory, 6);
    PtyRadio radio(*memory);
    radio.setTiming(PtyRadio::Timing::Instant);
    if (fallsSilent) radio.radio().misbehaviour().silentAfterCommands = 30;
    ZR_VERIFY_OK(radio.open());
    // A file named plain sits where a folder is needed, so nothing under plain/data can be
    // created.
    if (!folderPossible) {
        QFile plain(path("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        dataHome_ = path("plain/data");
    }
    QVERIFY(writeTableFile(path("w.ZR").toStdString(), sampleTable(3)).ok());

    QStringList arguments{verb, "--port", radio.slavePath()};
    arguments << (verb == "read" ? QStringList{"-o", path("r.ZR")}
                                 : QStringList{path("w.ZR"), "--yes"});
    if (noBackup) arguments << "--no-backup";
    const Run r = cli(arguments);
    QCOMPARE(r.status, status);
    // With no folder possible the list is taken as empty.
    const QStringList backups = folderPossible ? listedBackups() : QStringList();
    QCOMPARE(backups.size(), fallsSilent && !noBackup ? 1 : 0);
    if (!backups.isEmpty()) {
        // The backup of a failed read carries read-partial in its name.
        QVERIFY2(backups[0].endsWith("_QM-640A-1_read-partial.ZR"), qPrintable(backups[0]));
        message.replace("%1", backups[0]);
        ChannelTable received;
        QVERIFY(readTableFile(backups[0].toStdString(), received).ok());
        // Slot 5 in the backup must hold the radio's own receive frequency for channel 5.
        QCOMPARE(readNumber(received, 5, field::rxFrequency),
                 std::optional<double>(memory->channels[5]->rxHz));
    }
    // %1 is filled in above, from the backup found; %2 is filled in here. stderr must then match
    // whole.
    QCOMPARE(QString::fromUtf8(r.err), message.replace("%2", dir_->path()));
    // r.ZR exists only after a read that succeeded.
    QCOMPARE(QFile::exists(path("r.ZR")), verb == "read" && status == 0);
}

// A write that stops part-way leaves a radio with some channels new and the rest old: the
// message says which.
void TstCli::writeThatStopsPartWay() {
    PtyRadio radio(*sim::factoryMemory("MKF", 100));
    radio.setTiming(PtyRadio::Timing::Instant);
    // CR ID TY CQ VM, ME and MN of the three channels in use, ME 003 .. 043; then silence.
    radio.radio().misbehaviour().silentAfterCommands = 52;
    ZR_VERIFY_OK(radio.open());
    QVERIFY(writeTableFile(path("w.ZR").toStdString(), sampleTable(3)).ok());
    const Run r = cli({"write", path("w.ZR"), "--port", radio.slavePath(), "--yes", "--no-backup"});
    QCOMPARE(r.status, 1);
    // 52 commands are 5 opening commands, then ME and MN for channels 00 to 02 (6), then ME 003 to
    // 043 (41). The last channel the radio took is therefore 43, the one the message names.
    QVERIFY2(r.err.endsWith("\nThe radio now holds the channels written before the failure (00 to "
                            "43) and its old channels after them; write again to finish.\n"),
             r.err.constData());
}

// The radio was read, but the file cannot be written (its folder went away, the disk filled up):
// the message names the backup that holds what was read.
void TstCli::readWhoseFileCannotBeWritten() {
    auto memory = sim::factoryMemory("MKF", 100);
    QVERIFY(memory);
    sim::seedChannels(*memory, 6);
    PtyRadio radio(*memory);
    radio.setTiming(PtyRadio::Timing::Instant);
    ZR_VERIFY_OK(radio.open());
    // out exists when the read starts, so the output path is valid at first.
    QVERIFY(QDir().mkpath(path("out")));
    // The output folder is deleted when the radio receives BR, during the read, so writing
    // out/r.ZR afterwards fails.
    connect(&radio, &PtyRadio::commandReceived, this, [this](const QByteArray& command) {
        if (command == "BR") QDir(path("out")).removeRecursively();
    });
    const Run r = cli({"read", "--port", radio.slavePath(), "-o", path("out/r.ZR")});
    QCOMPARE(r.status, 1);
    const QStringList backups = listedBackups();
    QCOMPARE(backups.size(), 1);
    // The message must end by naming the single backup, the read's, as where the data now is.
    QVERIFY2(r.err.endsWith("What was read from the radio is kept in the backup " +
                            backups[0].toUtf8() + ".\n"),
             r.err.constData());
    QVERIFY(QFile::exists(backups[0]));
}

}  // namespace

// Runs the tests with a QCoreApplication and no GUI, which is enough for QProcess, the event loops
// and the pseudo-terminal.
QTEST_GUILESS_MAIN(TstCli)
#include "tst_cli.moc"
