// Verbs that work on data files alone: info, report, diff, export-csv, import-csv (which also
// takes the memory channels of another data file).
#include <QCommandLineParser>
#include <QFile>

#include "app/cli/cli_common.h"
#include "core/channel_card.h"
#include "core/channel_card_text.h"
#include "core/channel_merge.h"
#include "core/control_bytes.h"
#include "core/frequency_text.h"
#include "core/number_text.h"
#include "core/reference_tables.h"
#include "core/report_lines.h"
#include "core/source_channels.h"
#include "core/table_differences.h"
#include "files/atomic_save.h"
#include "files/channel_csv.h"
#include "text/table_text.h"

namespace zr::cli {
namespace {

// Saves through saveFileAtomically. On failure, the saver's message goes to standard error and
// false is returned.
bool writeTextFile(const QString& path, const std::string& text) {
    const SaveResult saved = saveFileAtomically(path.toStdString(), text);
    if (!saved.ok()) printError(QString::fromStdString(saved.message()));
    return saved.ok();
}

}  // namespace

int infoVerb(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FILE.ZR"), QStringLiteral("The data file."));
    if (int s = parseVerbArguments(parser, arguments, QStringLiteral("info"),
                                   QStringLiteral("Shows what a data file holds."), 1);
        s >= 0)
        return s;
    LoadedFile file;
    if (!loadDataFile(parser.positionalArguments()[0], file)) return exitFailed;

    const ChannelTable& t = file.table;
    const MainValues& v = file.values;
    int used = 0;
    // A memory channel counts as used when its frequency text is not empty. Only slots below the
    // file's channel count are looked at, and each true adds 1.
    for (int slot = 0; slot < v.channelCount; ++slot) used += !frequencyText(t, slot).empty();
    std::string specials;
    // The labels of the special rows that hold a frequency are joined with single spaces. The
    // output line says "none" when no special row is set.
    for (int i = 0; i < specialSlotCount; ++i)
        if (!frequencyText(t, firstSpecialSlot + i).empty())
            specials += std::string(specials.empty() ? "" : " ") + specialRowLabels[size_t(i)];
    int dtmf = 0;
    for (int k = 0; k < dtmfMemoryCount; ++k)
        dtmf += !readText(t, firstDtmfSlot + k, field::dtmfCode).empty();
    const std::string name = modelListName(v.modelCode);

    std::string out;
    // When modelListName has no name for the code, "unknown" is shown. The numeric code is printed
    // either way.
    out += "Model: " + (name.empty() ? "unknown" : name) + " (code " + integerText(v.modelCode) +
           ")\n";
    out += "Channel count: " + integerText(v.channelCount) + "\n";
    out += "Used channels: " + integerText(used) + " of " + integerText(v.channelCount) + "\n";
    out += "Special rows set: " + (specials.empty() ? "none" : specials) + "\n";
    out += "DTMF memories: " + integerText(dtmf) + " of " + integerText(dtmfMemoryCount) + "\n";
    out +=
        "Comment: " + latin1ToUtf8(escapeControlBytes(readText(t, commentSlot, field::comment))) +
        "\n";
    printOut(out);
    return exitOk;
}

int reportVerb(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FILE.ZR"), QStringLiteral("The data file."));
    const QCommandLineOption table(
        QStringLiteral("table"),
        QStringLiteral("Write the channel table instead: a heading line, then one line a used "
                       "channel with its name, receive and transmit frequency, tone, step, mode "
                       "and lock-out, in aligned columns."));
    parser.addOption(table);
    if (int s = parseVerbArguments(
            parser, arguments, QStringLiteral("report"),
            QStringLiteral("Writes the print report's lines to standard output."), 1);
        s >= 0)
        return s;
    LoadedFile file;
    if (!loadDataFile(parser.positionalArguments()[0], file)) return exitFailed;
    // --table chooses the channel-card lines instead of the report lines. Both come back as UTF-8,
    // so no conversion is needed.
    const std::vector<std::string> lines =
        parser.isSet(table)
            ? channelCardTextLines(channelCard(file.table, file.values.channelCount))
            : reportLines(file.table, file.values);
    std::string out;
    for (const std::string& line : lines) out += line + "\n";  // the lines are UTF-8 already
    printOut(out);
    return exitOk;
}

// Answers as diff does: 0 the same, 1 different, 2 trouble (a file unreadable, a wrong command
// line).
int diffVerb(const QStringList& arguments) {
    constexpr int same = 0;
    constexpr int different = 1;
    constexpr int trouble = 2;
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("A.ZR"), QStringLiteral("The first data file."));
    parser.addPositionalArgument(QStringLiteral("B.ZR"), QStringLiteral("The second data file."));
    if (int s = parseVerbArguments(
            parser, arguments, QStringLiteral("diff"),
            QStringLiteral("Prints what differs between two data files in what a radio holds, "
                           "one line each, with the channel count of the first file.\n"
                           "Exit status: 0 the same, 1 different, 2 trouble."),
            2);
        s >= 0)
        return s == exitOk ? same : trouble;
    const QStringList paths = parser.positionalArguments();
    LoadedFile first;
    LoadedFile second;
    // The second file is loaded only when the first has loaded. Either failure answers 2.
    if (!loadDataFile(paths[0], first) || !loadDataFile(paths[1], second)) return trouble;
    // The scope takes the first file's channel count, as the help text says. Each difference line
    // names its side as "in " followed by the path.
    const DifferenceScope scope{.part = TransferPart::All,
                                .channelCount = first.values.channelCount};
    const DifferenceSides sides{.first = "in " + paths[0].toStdString(),
                                .second = "in " + paths[1].toStdString()};
    const std::vector<std::string> lines =
        tableDifferences(first.table, second.table, scope, sides);
    std::string out;
    for (const std::string& line : lines) out += line + "\n";  // UTF-8 already
    printOut(out);
    // No difference lines means the files are the same (0). Any line at all means 1.
    return lines.empty() ? same : different;
}

int exportCsvVerb(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FILE.ZR"), QStringLiteral("The data file."));
    const QCommandLineOption output(
        QStringList{"o", "output"},
        QStringLiteral("Write the CSV to OUT.csv instead of standard output."),
        QStringLiteral("OUT.csv"));
    parser.addOption(output);
    if (int s = parseVerbArguments(
            parser, arguments, QStringLiteral("export-csv"),
            QStringLiteral("Exports the memory channels and the special rows as CSV.\n"
                           "Scan edges and the priority channel are locations 200..206 "
                           "(L0, U0, L1, U1, L2, U2, PR)."),
            1);
        s >= 0)
        return s;
    LoadedFile file;
    if (!loadDataFile(parser.positionalArguments()[0], file)) return exitFailed;
    // The CSV comes back as single-byte table text and is turned into UTF-8 before it is written
    // or printed.
    const CsvExport csv = exportChannelsCsv(file.table, file.values.channelCount);
    const std::string text = latin1ToUtf8(csv.text);
    if (parser.isSet(output)) {
        // On a failed save the verb ends with exitFailed, and the notes about rows not exported
        // are not printed.
        if (!writeTextFile(parser.value(output), text)) return exitFailed;
    } else {
        printOut(text);
    }
    // Rows that could not be exported are listed on standard error, but the status stays 0.
    for (const std::string& line : csv.notExported) printError(QString::fromStdString(line));
    return exitOk;
}

// Size of the single buffer that import-csv reads the CSV into, one piece at a time.
constexpr qint64 csvPieceBytes = 64 * 1024;

namespace {

// The mode and start channel an import was given, checked against the target's channel count.
struct MergeOptions {
    MergeMode mode = MergeMode::Replace;
    // Empty until parseStartChannel accepts --at. It then holds a channel from 0 to
    // channelCount-1, and empty means the first channel.
    std::optional<int> at;
};

// Checks the --mode text through mergeModeOfText and refuses --at with replace. It prints the
// problem and returns false, and the caller turns that into exitUsage before any file is opened.
bool parseMergeMode(const QCommandLineParser& parser, const QCommandLineOption& modeOption,
                    const QCommandLineOption& atOption, MergeOptions& options) {
    if (parser.isSet(modeOption)) {
        const QString value = parser.value(modeOption);
        const auto mode = mergeModeOfText(value.toStdString());
        if (!mode) {
            printError(
                QStringLiteral("--mode must be replace, fill or insert, not \"%1\"").arg(value));
            return false;
        }
        options.mode = *mode;
    }
    // Replace is the default, so --at given without any --mode is refused here too.
    if (parser.isSet(atOption) && options.mode == MergeMode::Replace) {
        printError(QStringLiteral("--at goes with --mode fill or --mode insert"));
        return false;
    }
    return true;
}

// --at: a memory channel of the target, checked once its channel count is known.
bool parseStartChannel(const QCommandLineParser& parser, const QCommandLineOption& atOption,
                       int channelCount, MergeOptions& options) {
    if (!parser.isSet(atOption)) return true;
    const QString value = parser.value(atOption);
    bool ok = false;
    const int at = value.toInt(&ok);
    // For a target with 200 channels, "--at 200" and "--at -1" are refused with "0 to 199". "5x"
    // is refused because toInt fails.
    if (!ok || at < 0 || at >= channelCount) {
        printError(QStringLiteral("--at must be a channel from 0 to %1, not \"%2\"")
                       .arg(channelCount - 1)
                       .arg(value));
        return false;
    }
    options.at = at;
    return true;
}

// Decided by the suffix alone, ignoring case, so "b.zr" counts. The content is not looked at.
bool isDataFileName(const QString& path) {
    return path.endsWith(QStringLiteral(".ZR"), Qt::CaseInsensitive);
}

// Places the channels into the target and saves it; the report goes to standard error.
int mergeAndSave(LoadedFile& target, const std::vector<ImportedChannel>& channels,
                 const MergeOptions& options, const QString& sourcePath, const QString& zrPath,
                 const QString& outPath, bool rowsSkipped) {
    // mergeChannels decides the placements, the channels left out and any refusal. The report
    // lines are printed before the refusal check, so they are shown either way.
    const MergePlan plan =
        mergeChannels(target.table, target.values.modelCode, target.values.channelCount, channels,
                      options.mode, options.at);
    for (const std::string& line : mergeReportLines(plan)) printError(QString::fromStdString(line));
    // A refused plan saves nothing, so the target file on disk is left as it was.
    if (plan.refusal) {
        printError(
            QStringLiteral("%1: nothing imported, %2 left as it was.").arg(sourcePath, zrPath));
        return exitFailed;
    }
    if (!saveDataFile(outPath, target.table)) return exitFailed;
    printError(QStringLiteral("%1 channel(s) imported").arg(plan.placements.size()));
    // Status 3 when the reader skipped rows or the plan left some out, even though the file was
    // saved. Otherwise 0.
    return rowsSkipped || !plan.leftOut.empty() ? exitRowsSkipped : exitOk;
}

// Another data file's memory channels as the rows.
int importDataFile(const QString& sourcePath, LoadedFile& target, const MergeOptions& options,
                   const QString& zrPath, const QString& outPath) {
    LoadedFile source;
    if (!loadDataFile(sourcePath, source)) return exitFailed;
    // The source's channels are checked against the target's model, band and channel count. Those
    // skipped are reported here and then turn the status into 3 in mergeAndSave.
    const SourceChannels rows =
        channelsOfSource(source.table, source.values.channelCount, target.values.modelCode,
                         target.values.band, target.values.channelCount);
    for (const std::string& line : skippedSourceLines(rows))
        printError(QString::fromStdString(line));
    return mergeAndSave(target, rows.channels, options, sourcePath, zrPath, outPath,
                        !rows.skipped.empty());
}

}  // namespace

int importCsvVerb(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("IN.csv"),
                                 QStringLiteral("The channel list, or a .ZR data file whose "
                                                "memory channels are the rows."));
    parser.addPositionalArgument(QStringLiteral("FILE.ZR"),
                                 QStringLiteral("The data file to import into."));
    const QCommandLineOption output(
        QStringList{"o", "output"},
        QStringLiteral("Write the result to OUT.ZR instead of FILE.ZR."), QStringLiteral("OUT.ZR"));
    parser.addOption(output);
    const QCommandLineOption modeOption(
        QStringList{"mode"},
        QStringLiteral("replace: each row at its Location (the default); fill: the rows in their "
                       "order into the empty memory channels; insert: the rows at channel CH, "
                       "the channels from there moving down."),
        QStringLiteral("MODE"));
    parser.addOption(modeOption);
    const QCommandLineOption atOption(
        QStringList{"at"},
        QStringLiteral("The channel fill starts from or insert puts the rows at (the first "
                       "channel when not given)."),
        QStringLiteral("CH"));
    parser.addOption(atOption);
    if (int s = parseVerbArguments(
            parser, arguments, QStringLiteral("import-csv"),
            QStringLiteral("Imports channels from CSV, or from another data file, into a data "
                           "file. Rows the file's model cannot hold, and rows with no channel "
                           "left, are reported and skipped (exit status 3); the rest is "
                           "imported. A file that is no channel list, or an insert that would "
                           "push used channels off the end, changes nothing (exit status 1)."),
            2);
        s >= 0)
        return s;
    MergeOptions options;
    // The mode is checked before any file is touched. --at can be checked only once the target's
    // channel count is known.
    if (!parseMergeMode(parser, modeOption, atOption, options)) return exitUsage;
    const QString csvPath = parser.positionalArguments()[0];
    const QString zrPath = parser.positionalArguments()[1];
    // Without -o, FILE.ZR itself is overwritten.
    const QString outPath = parser.isSet(output) ? parser.value(output) : zrPath;
    // A source ending in .ZR takes the data-file path, and every other source is read as CSV.
    if (isDataFileName(csvPath)) {
        LoadedFile file;
        if (!loadDataFile(zrPath, file)) return exitFailed;
        if (!parseStartChannel(parser, atOption, file.values.channelCount, options))
            return exitUsage;
        return importDataFile(csvPath, file, options, zrPath, outPath);
    }
    QFile in(csvPath);
    // The CSV is opened before the target is loaded, so an unreadable CSV is the first thing
    // reported.
    if (!in.open(QIODevice::ReadOnly)) {
        printError(QStringLiteral("%1: %2").arg(csvPath, in.errorString()));
        return exitFailed;
    }
    LoadedFile file;
    if (!loadDataFile(zrPath, file)) return exitFailed;
    if (!parseStartChannel(parser, atOption, file.values.channelCount, options)) return exitUsage;
    CsvImporter importer(file.values.modelCode, file.values.band, file.values.channelCount);
    // Read in pieces into one buffer, so that a large file is never held whole.
    QByteArray piece(csvPieceBytes, Qt::Uninitialized);
    // The loop stops as soon as the importer refuses, and the rest of the file is never read. A
    // read of 0 bytes ends it at end of file. A 150 KiB file, for example, takes reads of 64, 64
    // and 22 KiB, then one of 0.
    while (!importer.refused()) {
        const qint64 got = in.read(piece.data(), csvPieceBytes);
        if (got < 0) {
            printError(QStringLiteral("%1: %2").arg(csvPath, in.errorString()));
            return exitFailed;
        }
        if (got == 0) break;
        importer.readUtf8(std::string_view(piece.constData(), size_t(got)));
    }
    std::vector<ImportedChannel> rows;
    // In replace mode, finish puts each row straight into the table at its location. The other
    // modes collect the rows for mergeAndSave.
    const CsvImport result = options.mode == MergeMode::Replace ? importer.finish(file.table)
                                                                : importer.finishRows(rows);
    // The importer's problems are single-byte table text and are turned into QString through
    // fromTableBytes.
    for (const std::string& problem : result.problems) printError(fromTableBytes(problem));
    // A refused import ends before any save, so FILE.ZR and OUT.ZR stay as they were.
    if (result.refused) {
        printError(QStringLiteral("%1 is not a channel list: nothing imported, %2 left as it was.")
                       .arg(csvPath, zrPath));
        return exitFailed;
    }
    if (options.mode != MergeMode::Replace)
        return mergeAndSave(file, rows, options, csvPath, zrPath, outPath, result.skipped > 0);
    // Replace mode saves here itself. It ends with status 3 when any row was skipped.
    if (!saveDataFile(outPath, file.table)) return exitFailed;
    printError(QStringLiteral("%1 channel(s) imported").arg(result.imported));
    return result.skipped > 0 ? exitRowsSkipped : exitOk;
}

}  // namespace zr::cli
