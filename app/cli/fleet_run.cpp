/*
 * Covers the checks, the prompt text and the run of a write to several radios. prepareFleet runs
 * before any radio is touched: it checks that the summary file and every port's trace file can be
 * saved, then starts the link watch, and returns -1 to go on. runFleet then builds FleetOptions
 * from the command line and runs FleetWrite inside a local event loop. While it runs, a
 * FleetProgressLine follows the write's signals. At the end it prints the rows and turns them into
 * an exit status.
 */
#include "app/cli/fleet_run.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSet>

#include <algorithm>

#include "app/cli/cli_common.h"
#include "app/cli/fleet_progress.h"
#include "app/cli/link_watch.h"
#include "app/cli/radio_common.h"
#include "files/atomic_save.h"
#include "files/fleet_summary.h"
#include "radio/fleet_write.h"
#include "store/backups.h"
#include "store/remembered_values.h"

namespace zr::cli {

const QCommandLineOption summaryCsvOption(
    QStringLiteral("summary-csv"),
    QStringLiteral("Also write the summary of the radios written to FILE, as CSV."),
    QStringLiteral("FILE"));

namespace {

// Whether a file could be saved at path now; the reason on standard error when not.
bool canSave(const QString& path) {
    const SaveResult checked = checkSavePath(path.toStdString());
    if (!checked.ok()) printError(QString::fromStdString(checked.message()));
    return checked.ok();
}

}  // namespace

int prepareFleet(const QCommandLineParser& parser, const QString& verb,
                 const std::vector<FleetTarget>& targets, const QString& ownPort) {
    // Writing many radios takes minutes: a record that could not be kept is found first.
    if (parser.isSet(summaryCsvOption) && !canSave(parser.value(summaryCsvOption)))
        return exitFailed;
    // ownPort is checked together with the targets, because the port this process reads itself
    // also writes a trace file. Two ports whose fleetTracePath results are equal are a usage
    // error, reported before any trace file is opened.
    if (parser.isSet(traceOption)) {
        QStringList ports;
        if (!ownPort.isEmpty()) ports << ownPort;
        for (const FleetTarget& target : targets) ports << target.port;
        QSet<QString> paths;
        for (const QString& port : ports) {
            const QString path = fleetTracePath(parser.value(traceOption), port);
            if (paths.contains(path)) {
                printError(QStringLiteral("zr640-cli %1: two ports would share the trace file %2; "
                                          "name them so that their last parts differ")
                               .arg(verb, path));
                return exitUsage;
            }
            paths.insert(path);
            if (!canSave(path)) return exitFailed;
        }
    }
    // A trace file that startFleetLinkWatch cannot open ends the command with exitFailed before
    // any radio is touched.
    return startFleetLinkWatch(parser, ownPort) ? -1 : exitFailed;
}

QString fleetQuestion(const QString& action, const std::vector<FleetTarget>& targets) {
    QStringList ports;
    for (const FleetTarget& target : targets) ports << target.port;
    // Example: action "write to" with targets COM2 and COM3 gives "Do you want to write to 2
    // transceivers (COM2, COM3)?". With one target the empty argument drops the plural s.
    return QStringLiteral("Do you want to %1 %2 transceiver%3 (%4)?")
        .arg(action)
        .arg(targets.size())
        .arg(targets.size() == 1 ? QString() : QStringLiteral("s"))
        .arg(ports.join(QStringLiteral(", ")));
}

int runFleet(const QCommandLineParser& parser, const ChannelTable& table, const MainValues& values,
             TransferPart part, const std::vector<FleetTarget>& targets) {
    FleetOptions options;
    options.part = part;
    options.verify = parser.isSet(verifyOption);
    options.acceptMarketMismatch = parser.isSet(marketOkOption);
    options.retryLimit = maxRetries(parser);
    if (parser.isSet(traceOption)) {
        // Each line asks for its own trace path, built from the --trace value and that line's
        // port. The value is captured in the lambda once, here.
        options.tracePath = [trace = parser.value(traceOption)](const QString& port) {
            return fleetTracePath(trace, port);
        };
    }
    options.traceProgram = QStringLiteral("zr640-cli ") + QCoreApplication::applicationVersion();
    if (linkWatchVerbose()) options.summarySink = [](const QString& line) { printError(line); };
    if (!parser.isSet(noBackupOption))
        options.backups = BackupFolder::standard(*RememberedValuesStore::native().openSettings());

    FleetWrite fleet(table, values, options);
    // The --verbose lines would break a progress line up.
    FleetProgressLine progress(targets, standardErrorIsTerminal() && !linkWatchVerbose());
    QObject::connect(
        &fleet, &FleetWrite::lineProgress, &fleet,
        [&progress](int line, int value, int maximum) { progress.progress(line, value, maximum); });
    QObject::connect(&fleet, &FleetWrite::lineEnded, &fleet,
                     [&progress, &fleet](int line) { progress.ended(line, fleet.row(line)); });
    QEventLoop loop;
    QObject::connect(&fleet, &FleetWrite::finished, &loop, &QEventLoop::quit);
    fleet.start(targets);
    // exec is entered only while the write is still running. A finished signal sent inside start
    // would already have gone out, and the loop would then wait for ever.
    if (fleet.isRunning()) loop.exec();
    // Closes the rewritten progress line so that the summary and the warnings that follow do not
    // continue it.
    progress.finish();

    const std::vector<FleetRow> rows = fleet.rows();
    printOut(fleetSummaryText(rows));
    for (const QString& warning : fleet.warnings()) printError(warning);
    // Every row must pass fleetSucceeded. With no rows, all_of gives true.
    bool ok = std::all_of(rows.begin(), rows.end(), fleetSucceeded);
    if (parser.isSet(summaryCsvOption)) {
        // The CSV is saved even when some radios failed, so the record of the failures is still
        // kept. A save that fails turns an otherwise good run into exitFailed.
        const SaveResult saved =
            saveFileAtomically(parser.value(summaryCsvOption).toStdString(), fleetSummaryCsv(rows));
        if (!saved.ok()) {
            printError(QString::fromStdString(saved.message()));
            ok = false;
        }
    }
    return ok ? exitOk : exitFailed;
}

}  // namespace zr::cli
