// What the command-line companion writes, run as a separate process: files that cannot be written
// in full leave the old file as it was, standard output that cannot be written fails the command,
// the settings file is only ever read, and text from a file reaches the terminal escaped.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "core/channel_defaults.h"
#include "core/main_values.h"
#include "files/data_file.h"
#include "tests/cli/process_wait.h"

using namespace zr;

namespace {

using test::Run;

using SetUp = std::function<void(QProcess&)>;

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Control bytes other than the line ends.
bool holdsControlBytes(const QByteArray& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b < 0x20 && b != '\n' && b != '\r') || b == 0x7F;
    });
}

class TstCliWrites : public QObject {
    Q_OBJECT
private slots:
    void init();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void lostStandardOutputFails_data();
    void lostStandardOutputFails();
    void settingsAreOnlyRead_data();
    void settingsAreOnlyRead();
    void outputPathCheckedBeforeTheRadio_data();
    void outputPathCheckedBeforeTheRadio();
    void controlBytesShownEscaped();

private:
    Run cli(const QStringList& arguments, const SetUp& setUp = {});
    QString path(const QString& name) const { return dir_->filePath(name); }
    QString settingsFile() const { return path("config/ZR-640/BackUp.conf"); }
    // Twelve named channels, a comment and a DTMF memory, in "a.ZR".
    ChannelTable sampleTable();

    std::unique_ptr<QTemporaryDir> dir_;
};

Run TstCliWrites::cli(const QStringList& arguments, const SetUp& setUp) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
    env.insert(QStringLiteral("ZR640_COM1"), QStringLiteral("/dev/zr640-no-such-port-writes"));
    process.setProcessEnvironment(env);
    if (setUp) setUp(process);
    process.start(QStringLiteral(ZR640_CLI_PATH), arguments);
    [&] { QVERIFY2(zr::test::waitForExit(process, 60000), "zr640-cli did not finish"); }();
    const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {status, process.readAllStandardOutput(), process.readAllStandardError()};
}

ChannelTable TstCliWrites::sampleTable() {
    BandValues band;
    applyModelBand(7, band);
    ChannelTable table;
    resetToModelDefaults(table, 7, band);
    for (int slot = 0; slot < 12; ++slot) {
        table.fillSlot(slot, 0);
        writeDigits(table, slot, field::rxFrequency, 144'000'000 + std::uint64_t(slot) * 25'000);
        writeDigits(table, slot, field::toneIndex, 8);
        writeDigits(table, slot, field::ctcssIndex, 8);
        writeText(table, slot, field::name, "CH" + std::to_string(slot));
    }
    writeText(table, commentSlot, field::comment, "club repeaters");
    return table;
}

void TstCliWrites::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(writeTableFile(path("a.ZR").toStdString(), sampleTable()).ok());
}

// A full disk, met through the file size limit, which stops root as well. The limit's signal is
// left at its default, as a shell leaves it: the program must not die of it.
void TstCliWrites::failedSaveKeepsTheOldFile_data() {
    QTest::addColumn<QStringList>("arguments");  // "@name": the file in the test's folder
    QTest::addColumn<QString>("target");         // empty: standard output, into a file
    QTest::newRow("export-csv -o")
        << QStringList{"export-csv", "@a.ZR", "-o", "@old.csv"} << "old.csv";
    QTest::newRow("import-csv, the data file")
        << QStringList{"import-csv", "@in.csv", "@a.ZR", "-o", "@old.ZR"} << "old.ZR";
    QTest::newRow("report to standard output") << QStringList{"report", "@a.ZR"} << "";
}

void TstCliWrites::failedSaveKeepsTheOldFile() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, target);
    for (QString& a : arguments)
        if (a.startsWith('@')) a = path(a.mid(1));
    // Each file written here is far beyond the limit; the old file is a little beyond it too.
    constexpr rlim_t limit = 200;
    const QByteArray old = QByteArray(300, 'o') + "\nthe old file\n";
    if (!target.isEmpty()) QVERIFY(writeFile(path(target), old));
    QVERIFY(writeFile(path("in.csv"),
                      "Location,Name,Frequency\n" + QByteArray("1,NEW,145.500000\n").repeated(20)));
    const QStringList before = QDir(dir_->path()).entryList(QDir::Files);

    const Run r = cli(arguments, [&](QProcess& process) {
        if (target.isEmpty()) process.setStandardOutputFile(path("report.txt"));
        process.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit small{limit, limit};
            setrlimit(RLIMIT_FSIZE, &small);
        });
    });
    QCOMPARE(r.status, 1);
    const QString who = target.isEmpty() ? "zr640-cli: standard output" : path(target);
    QVERIFY2(r.err.endsWith((who + ": File too large\n").toUtf8()), r.err.constData());
    if (!target.isEmpty()) QCOMPARE(contents(path(target)), old);
    QStringList after = QDir(dir_->path()).entryList(QDir::Files);
    after.removeAll("report.txt");
    QCOMPARE(after, before);  // no temporary file left
}

void TstCliWrites::lostStandardOutputFails_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("closed");  // standard output closed, else the full device
    QTest::addColumn<int>("status");
    for (const bool closed : {false, true}) {
        const QString how = closed ? ", closed" : ", full";
        const int diffTrouble = 2;
        QTest::newRow(qPrintable("info" + how)) << QStringList{"info", "@a.ZR"} << closed << 1;
        QTest::newRow(qPrintable("report" + how)) << QStringList{"report", "@a.ZR"} << closed << 1;
        QTest::newRow(qPrintable("export-csv" + how))
            << QStringList{"export-csv", "@a.ZR"} << closed << 1;
        QTest::newRow(qPrintable("diff" + how))
            << QStringList{"diff", "@a.ZR", "@b.ZR"} << closed << diffTrouble;
        QTest::newRow(qPrintable("--help" + how)) << QStringList{"--help"} << closed << 1;
    }
}

void TstCliWrites::lostStandardOutputFails() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, closed);
    QFETCH(int, status);
    ChannelTable other = sampleTable();
    writeText(other, 3, field::name, "OTHER");
    QVERIFY(writeTableFile(path("b.ZR").toStdString(), other).ok());
    for (QString& a : arguments)
        if (a.startsWith('@')) a = path(a.mid(1));

    const Run r = cli(arguments, [&](QProcess& process) {
        if (closed)
            process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
        else
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
    });
    QCOMPARE(r.status, status);
    const QByteArray reason = closed ? "Bad file descriptor" : "No space left on device";
    QVERIFY2(r.err.endsWith("zr640-cli: standard output: " + reason + "\n"), r.err.constData());
}

// A command that only reads the settings leaves the file as it was, damaged or not, and says
// once which values it uses instead of the damaged ones. The radio port it names does not exist.
void TstCliWrites::settingsAreOnlyRead_data() {
    QTest::addColumn<QByteArray>("settings");  // "(missing)": no settings file
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");  // %1: the settings file
    const QStringList displayProtect{"display-protect"};
    const QStringList read{"read", "-o", "@r.ZR"};
    const QString damaged =
        "The settings in %1 are damaged; the defaults are used (LastModel 7, ComPort 1).\n";
    QTest::newRow("group header without its bracket")
        << QByteArray("[General\nLastModel=14\nComPort=1\n") << displayProtect << damaged;
    QTest::newRow("damaged, read") << QByteArray("[General\nLastModel=14\n") << read << damaged;
    QByteArray noise;
    for (int i = 0; i < 256; ++i) noise.append(char((i * 167 + 13) % 256));
    QTest::newRow("random bytes") << noise << displayProtect << damaged;
    QTest::newRow("value not a number")
        << QByteArray("[General]\nLastModel=abc\nComPort=1\n") << read
        << "The settings in %1 hold LastModel=abc, not a model code; 7 is used.\n";
    QTest::newRow("port out of range")
        << QByteArray("[General]\nLastModel=7\nComPort=\\x1B[2J\n") << displayProtect
        << "The settings in %1 hold ComPort=\\x1B[2J, not a port from 1 to 10; 1 is used.\n";
    QTest::newRow("sound") << QByteArray("[General]\nLastModel=14\nComPort=1\n") << read << "";
    QTest::newRow("missing") << QByteArray("(missing)") << displayProtect << "";
}

void TstCliWrites::settingsAreOnlyRead() {
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    if (settings != "(missing)") {
        QVERIFY(QDir().mkpath(path("config/ZR-640")));
        QVERIFY(writeFile(settingsFile(), settings));
    }
    for (QString& a : arguments)
        if (a.startsWith('@')) a = path(a.mid(1));

    const Run r = cli(arguments);
    QCOMPARE(r.status, 1);  // the port cannot be opened
    QCOMPARE(contents(settingsFile()), settings);
    // Said once, though a read asks for both the port and the model.
    QCOMPARE(QString::fromUtf8(r.err),
             said.arg(settingsFile()) +
                 "COM1 (/dev/zr640-no-such-port-writes): No such file or directory\n");
}

// A read takes seconds; the file it ends in is checked before the port is opened, so a wrong
// path never costs the data. The port here does not exist: its error would come first otherwise.
void TstCliWrites::outputPathCheckedBeforeTheRadio_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "missing/dir/x.ZR"
                                    << "No such file or directory";
    QTest::newRow("a folder") << "folder"
                              << "Is a directory";
    QTest::newRow("below a file") << "a.ZR/x.ZR"
                                  << "Not a directory";
}

void TstCliWrites::outputPathCheckedBeforeTheRadio() {
    QFETCH(QString, output);
    QFETCH(QString, reason);
    QVERIFY(QDir(dir_->path()).mkdir("folder"));
    const Run r = cli({"read", "--port", "/dev/zr640-no-such-port-writes", "-o", path(output)});
    QCOMPARE(r.status, 1);
    QCOMPARE(QString::fromUtf8(r.err), path(output) + ": " + reason + "\n");
}

// Names, DTMF codes and the comment holding control bytes, as a damaged file or a radio can
// bring them: escaped wherever they are shown, read back from the CSV as they were.
void TstCliWrites::controlBytesShownEscaped() {
    ChannelTable table = sampleTable();
    writeText(table, 2, field::name, "\x1B[2J\x7F");
    writeText(table, firstDtmfSlot + 1, field::dtmfCode, "\x1B]0;x\x07");
    writeText(table, commentSlot, field::comment, "club\r\x1B[31m");
    QVERIFY(writeTableFile(path("c.ZR").toStdString(), table).ok());

    for (const QStringList& arguments :
         {QStringList{"report", path("c.ZR")}, QStringList{"report", "--table", path("c.ZR")},
          QStringList{"info", path("c.ZR")}, QStringList{"export-csv", path("c.ZR")},
          QStringList{"diff", path("a.ZR"), path("c.ZR")}}) {
        const Run r = cli(arguments);
        QVERIFY2(r.status == 0 || arguments[0] == "diff", r.err.constData());
        QVERIFY2(!holdsControlBytes(r.out), r.out.constData());
        QVERIFY2(r.out.contains(arguments[0] == "info" ? "club\\x0D\\x1B[31m" : "\\x1B[2J\\x7F"),
                 r.out.constData());
    }

    // The export read back: the name comes in as it went out, and the radio cannot show it.
    QCOMPARE(cli({"export-csv", path("c.ZR"), "-o", path("c.csv")}).status, 0);
    const Run r = cli({"import-csv", path("c.csv"), path("a.ZR"), "-o", path("d.ZR")});
    QCOMPARE(r.status, 3);
    QVERIFY2(r.err.contains("line 4: name \"\\x1B[2J\\x7F\" has characters the radio cannot show"),
             r.err.constData());
    QVERIFY2(!holdsControlBytes(r.err), r.err.constData());
}

}  // namespace

QTEST_GUILESS_MAIN(TstCliWrites)
#include "tst_cli_writes.moc"
