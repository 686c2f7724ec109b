// import-csv with --mode and --at, from a CSV and from another data file: where the channels
// land, what is reported, and that an import refused or given bad options leaves the file alone.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "core/channel.h"
#include "core/channel_defaults.h"
#include "core/frequency_text.h"
#include "files/data_file.h"
#include "tests/cli/process_wait.h"
#include "tests/model_table.h"

using namespace zr;

namespace {

using test::Ch;
using test::Run;
using test::tableOf;

// The used memory channels as "03 146.030 RPT", joined by ", ".
QString usedChannels(const ChannelTable& table) {
    // Builds the text that each data row's "after" column is compared against, so a row states the
    // whole result of an import as one string.
    QStringList used;
    // A slot counts as used only when frequencyText gives it a non-empty string; the name alone
    // never makes a slot used.
    for (int slot = 0; slot < memoryCapacity; ++slot) {
        const std::string mhz = frequencyText(table, slot);
        if (mhz.empty()) continue;
        // The slot is padded to two digits with '0', so slot 3 holding 146.030 MHz becomes "03
        // 146.030".
        QString text =
            QString("%1 %2").arg(slot, 2, 10, QChar('0')).arg(QString::fromStdString(mhz));
        const std::string name = readText(table, slot, field::name);
        // A nameless channel keeps no trailing space, which is why the wide.ZR rows expect "03
        // 146.030" with nothing after it.
        if (!name.empty()) text += " " + QString::fromStdString(name);
        used << text;
    }
    return used.join(", ");
}

}  // namespace

// Each data row of modes runs the built zr640-cli once on files in one temporary directory; modes
// rewrites those files first, so no row sees another row's writes.
class TstCliMerge : public QObject {
    Q_OBJECT
private slots:
    void modes_data();
    void modes();

private:
    Run cli(const QStringList& arguments);
    QString path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

// Config and data folders are pointed inside the temporary directory, so the CLI reads and writes
// no settings outside it.
Run TstCliMerge::cli(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ZR640_CLI_PATH), arguments);
    // QVERIFY2 returns from the function it sits in; inside the lambda, a timeout records a
    // failure and cli still goes on to return what the process left.
    [&] { QVERIFY2(zr::test::waitForExit(process, 60000), "zr640-cli did not finish"); }();
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Each row names a source and target file, the options, the expected exit status, lines that must
// appear on standard error, and the target's used channels afterwards.
void TstCliMerge::modes_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("said");  // lines standard error holds
    QTest::addColumn<QString>("after");     // the target's used channels; empty: unchanged

    const QString targetBefore = "00 145.000 ZERO, 01 145.100 ONE, 03 145.300 THREE";
    // rows.csv and rows.ZR hold channel 03 146.030 RPT and 05 146.050 CLUB.
    for (const QString source : {"rows.csv", "rows.ZR"}) {
        // Both sources hold the same channels, so only the row numbers in the messages differ
        // between the CSV and the data-file cases.
        const bool csv = source.endsWith(".csv");
        // A CSV's rows are its lines (the header is line 1); a data file's its channels in order.
        const QString first = csv ? "row 2 (Location 3)" : "row 1 (Location 3)";
        const QString second = csv ? "row 3 (Location 5)" : "row 2 (Location 5)";
        // With no mode each row keeps its Location: 03 is overwritten with RPT and 05 is added.
        QTest::newRow(qPrintable(source + ", no mode: each at its Location"))
            << source << "target.ZR" << QStringList{} << 0 << QStringList{"2 channel(s) imported"}
            << "00 145.000 ZERO, 01 145.100 ONE, 03 146.030 RPT, 05 146.050 CLUB";
        QTest::newRow(qPrintable(source + ", replace"))
            << source << "target.ZR" << QStringList{"--mode", "replace"} << 0 << QStringList{}
            << "00 145.000 ZERO, 01 145.100 ONE, 03 146.030 RPT, 05 146.050 CLUB";
        // Fill takes free slots from 0 upward: 00 and 01 are used, so RPT goes to 02; 03 is used,
        // so CLUB goes to 04.
        QTest::newRow(qPrintable(source + ", fill"))
            << source << "target.ZR" << QStringList{"--mode", "fill"} << 0
            << QStringList{first + " -> channel 02", second + " -> channel 04"}
            << "00 145.000 ZERO, 01 145.100 ONE, 02 146.030 RPT, 03 145.300 THREE, "
               "04 146.050 CLUB";
        // From 04, slot 04 and then 05 are free; only the first move is listed because each said
        // line is only checked to be present.
        QTest::newRow(qPrintable(source + ", fill from 04"))
            << source << "target.ZR" << QStringList{"--mode", "fill", "--at", "4"} << 0
            << QStringList{first + " -> channel 04"}
            << "00 145.000 ZERO, 01 145.100 ONE, 03 145.300 THREE, 04 146.030 RPT, "
               "05 146.050 CLUB";
        // Inserting two channels at 01 shifts every used channel from 01 upward by two: ONE moves
        // 01 to 03 and THREE moves 03 to 05.
        QTest::newRow(qPrintable(source + ", insert at 01"))
            << source << "target.ZR" << QStringList{"--mode", "insert", "--at", "1"} << 0
            << QStringList{first + " -> channel 01", second + " -> channel 02"}
            << "00 145.000 ZERO, 01 146.030 RPT, 02 146.050 CLUB, 03 145.100 ONE, "
               "05 145.300 THREE";
        // full.ZR also uses slot 99, so a shift of two from 50 would push it past the end; status
        // 1 and an empty "after" mean the file must stay unchanged.
        QTest::newRow(qPrintable(source + ", insert pushing channel 99 off: refused"))
            << source << "full.ZR" << QStringList{"--mode", "insert", "--at", "50"} << 1
            << QStringList{"Nothing imported: inserting 2 channel(s) at channel 50 would push 1 "
                           "used channel(s) off the end of the 100 memory channels, the first "
                           "of them channel 99.",
                           "nothing imported, "}
            << QString();
    }
    // Channel 150 fits no slot of the 100-channel target and only one channel lands, giving status
    // 3; channel 03 arrives without its name.
    QTest::newRow("200-channel file: no names, channel 150 beyond a 100-channel memory")
        << "wide.ZR"
        << "target.ZR" << QStringList{} << 3
        << QStringList{"row 2 (Location 150): not one of the 100 memory channels",
                       "1 channel(s) imported"}
        << "00 145.000 ZERO, 01 145.100 ONE, 03 146.030";
    // Fill ignores the Location, so channel 150 finds a slot: 02 is taken by the first row, 03 is
    // used, so it goes to 04.
    QTest::newRow("200-channel file filling a 100-channel memory")
        << "wide.ZR"
        << "target.ZR" << QStringList{"--mode", "fill"} << 0
        << QStringList{"row 2 (Location 150) -> channel 04"}
        << "00 145.000 ZERO, 01 145.100 ONE, 02 146.030, 03 145.300 THREE, 04 146.150";
    // uhf.ZR carries model code 12; its 420 MHz channel is outside the target's band and skipped,
    // so again only one channel lands and the status is 3.
    QTest::newRow("file of another model: what the band refuses is reported")
        << "uhf.ZR" << "target.ZR" << QStringList{"--mode", "fill"} << 3
        << QStringList{"row 2 (Location 5): frequency 420.000 MHz is outside the band 136-174 MHz; "
                       "skipped",
                       "row 1 (Location 3) -> channel 02", "1 channel(s) imported"}
        << "00 145.000 ZERO, 01 145.100 ONE, 02 146.030 RPT, 03 145.300 THREE";

    // Option errors: said, status 2, nothing written.
    QTest::newRow("unknown mode") << "rows.csv" << "target.ZR" << QStringList{"--mode", "merge"}
                                  << 2
                                  << QStringList{"--mode must be replace, fill or insert, not "
                                                 "\"merge\""}
                                  << QString();
    // The memory has 100 channels, so 100 is one past the last.
    QTest::newRow("channel beyond the memory")
        << "rows.ZR"
        << "target.ZR" << QStringList{"--mode", "fill", "--at", "100"} << 2
        << QStringList{"--at must be a channel from 0 to 99, not \"100\""} << QString();
    QTest::newRow("channel not a number")
        << "rows.csv"
        << "target.ZR" << QStringList{"--mode", "insert", "--at", "x"} << 2
        << QStringList{"--at must be a channel from 0 to 99, not \"x\""} << QString();
    // --at is refused when no mode is given, before anything is imported.
    QTest::newRow("channel without fill or insert")
        << "rows.csv"
        << "target.ZR" << QStringList{"--at", "4"} << 2
        << QStringList{"--at goes with --mode fill or --mode insert"} << QString();
    // A file that is not a valid data file gives status 1 and leaves the target as it was.
    QTest::newRow("damaged data file") << "garbage.ZR"
                                       << "target.ZR" << QStringList{"--mode", "fill"} << 1
                                       << QStringList{"Incorrect File Type."} << QString();
}

// All files are written again for every row, so each row starts from the same target.
void TstCliMerge::modes() {
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QStringList, options);
    QFETCH(int, status);
    QFETCH(QStringList, said);
    QFETCH(QString, after);

    // Frequencies are in Hz: 145'000'000 is 145.000 MHz.
    const std::vector<Ch> targetChannels{
        {0, 145'000'000, "ZERO"}, {1, 145'100'000, "ONE"}, {3, 145'300'000, "THREE"}};
    std::vector<Ch> fullChannels = targetChannels;
    fullChannels.push_back({99, 145'990'000, "LAST"});
    const std::vector<Ch> rows{{3, 146'030'000, "RPT"}, {5, 146'050'000, "CLUB"}};
    // Everything is model 7 with 100 channels, except wide.ZR with 200 and uhf.ZR with model code
    // 12.
    const struct {
        const char* name;
        ChannelTable table;
    } files[] = {
        {"target.ZR", tableOf(7, 100, targetChannels)},
        {"full.ZR", tableOf(7, 100, fullChannels)},
        {"rows.ZR", tableOf(7, 100, rows)},
        // The name of channel 03 is there, hidden as a 200-channel radio hides it.
        {"wide.ZR", tableOf(7, 200, {{3, 146'030'000, "RPT"}, {150, 146'150'000, ""}})},
        {"uhf.ZR", tableOf(12, 100, {{3, 146'030'000, "RPT"}, {5, 420'000'000, "CLUB"}})},
    };
    for (const auto& file : files)
        QVERIFY(writeTableFile(path(file.name).toStdString(), file.table).ok());
    QFile csv(path("rows.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("Location,Name,Frequency\n3,RPT,146.030000\n5,CLUB,146.050000\n");
    csv.close();
    QFile garbage(path("garbage.ZR"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("ZR-640 but not really a data file");
    garbage.close();
    ChannelTable before;
    // This snapshot is what the target must still equal when a row expects it unchanged.
    QVERIFY(readTableFile(path(target).toStdString(), before).ok());

    const Run r = cli(QStringList{"import-csv", path(source), path(target)} + options);
    QCOMPARE(r.status, status);
    // Only presence is checked, so standard error may hold further lines beyond those listed.
    for (const QString& line : said) QVERIFY2(r.err.contains(line.toUtf8()), r.err.constData());
    ChannelTable written;
    QVERIFY(readTableFile(path(target).toStdString(), written).ok());
    // An empty "after" means the whole table, not just the used channels, must equal the snapshot.
    if (after.isEmpty())
        QVERIFY(written == before);
    else
        QCOMPARE(usedChannels(written), after);
}

QTEST_MAIN(TstCliMerge)
#include "tst_cli_merge.moc"
