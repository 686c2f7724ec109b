/*
 * Holds the state the watch options leave for the whole process: whether --verbose lines are on,
 * and where --diagnostics should be written. The start functions run before a port is opened and
 * set up the SerialTrace singleton. finishLinkWatch runs at exit and undoes that work in order: it
 * drops the summary sink, closes the trace file, then writes the diagnostics and stops keeping the
 * transfer's bytes.
 */
#include "app/cli/link_watch.h"

#include <QCoreApplication>

#include <utility>

#include "app/cli/cli_common.h"
#include "radio/fleet_write.h"
#include "radio/port_latency.h"
#include "radio/serial_trace.h"

namespace zr::cli {

const QCommandLineOption traceOption(
    QStringLiteral("trace"),
    QStringLiteral("Record every byte sent and received, with the time, in FILE (added to its "
                   "end); attach it when you report a problem."),
    QStringLiteral("FILE"));
const QCommandLineOption verboseOption(
    QStringLiteral("verbose"),
    QStringLiteral("Print each command sent and each reply received on standard error."));
const QCommandLineOption diagnosticsOption(
    QStringLiteral("diagnostics"),
    QStringLiteral("When done, also after a failure, write the diagnostics text with the bytes "
                   "of this transfer to FILE; attach it when you report a problem."),
    QStringLiteral("FILE"));

namespace {
// Set by startWatch and read by linkWatchVerbose, so the progress lines stay off while --verbose
// lines are printed.
bool verbose = false;
// Empty means --diagnostics was not asked for. finishLinkWatch empties it after taking it, so a
// second call writes nothing.
QString diagnosticsPath;
}  // namespace

void addLinkWatchOptions(QCommandLineParser& parser) {
    parser.addOption(traceOption);
    parser.addOption(verboseOption);
    parser.addOption(diagnosticsOption);
}

namespace {

// Starts the process-wide trace: its file (none when empty) and its --verbose lines, each after
// the prefix.
bool startWatch(const QCommandLineParser& parser, const QString& tracePath, bool summary,
                const QString& prefix) {
    SerialTrace& trace = SerialTrace::instance();
    if (!tracePath.isEmpty()) {
        const IoResult started = trace.startFile(
            tracePath, true, QStringLiteral("zr640-cli ") + QCoreApplication::applicationVersion());
        if (!started.ok()) {
            printError(QStringLiteral("zr640-cli: trace ") + started.text());
            return false;
        }
    }
    verbose = parser.isSet(verboseOption);
    if (parser.isSet(diagnosticsOption)) {
        diagnosticsPath = parser.value(diagnosticsOption);
        trace.keepLastTransfer(true);
    }
    // With summary false no sink is set, so the process-wide trace prints no --verbose lines of
    // its own.
    if (verbose && summary)
        trace.setSummarySink([prefix](const QString& line) { printError(prefix + line); });
    return true;
}

}  // namespace

bool startLinkWatch(const QCommandLineParser& parser) {
    return startWatch(parser, parser.value(traceOption), true, {});
}

bool startFleetLinkWatch(const QCommandLineParser& parser, const QString& ownPort) {
    // No own port: there is no process-wide trace file and no verbose sink, but --verbose and
    // --diagnostics are still noted for the lines and for the exit.
    if (ownPort.isEmpty()) return startWatch(parser, {}, false, {});
    const QString trace =
        parser.isSet(traceOption) ? fleetTracePath(parser.value(traceOption), ownPort) : QString();
    // Example: with ownPort COM2, each of this process's verbose lines reads "COM2: " followed by
    // the command or reply.
    return startWatch(parser, trace, true, ownPort + QStringLiteral(": "));
}

bool linkWatchVerbose() {
    return verbose;
}

bool finishLinkWatch() {
    // Said after the verb's own lines, where it is not lost among the progress.
    if (const QString slow = takeSlowCableNotice(); !slow.isEmpty())
        printError(QStringLiteral("zr640-cli: note: ") + slow);
    SerialTrace& trace = SerialTrace::instance();
    trace.setSummarySink({});
    if (trace.recordingFile()) {
        const IoResult stopped = trace.stopFile();
        if (!stopped.ok()) {
            printError(
                QStringLiteral("zr640-cli: warning: the trace could not be written whole (%1); "
                               "the transfer itself is not affected.")
                    .arg(stopped.text()));
        }
    }
    if (diagnosticsPath.isEmpty()) return true;
    // std::exchange takes the path and leaves the global empty in one step.
    const QString path = std::exchange(diagnosticsPath, QString());
    const bool written = writeDiagnostics(path, cliDiagnosticsText(true));
    // Stops keeping the transfer's bytes in memory, after the text that includes them has been
    // written.
    trace.keepLastTransfer(false);
    return written;
}

}  // namespace zr::cli
