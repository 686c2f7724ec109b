#include "app/cli/link_watch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>

#include "app/cli/cli_common.h"
#include "radio/port_latency.h"
#include "radio/serial_trace.h"
#include "store/backups.h"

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
bool verbose = false;
QString diagnosticsPath;
}  // namespace

void addLinkWatchOptions(QCommandLineParser& parser) {
    parser.addOption(traceOption);
    parser.addOption(verboseOption);
    parser.addOption(diagnosticsOption);
}

bool startLinkWatch(const QCommandLineParser& parser) {
    SerialTrace& trace = SerialTrace::instance();
    if (parser.isSet(traceOption)) {
        const IoResult started =
            trace.startFile(parser.value(traceOption), true,
                            QStringLiteral("zr640-cli ") + QCoreApplication::applicationVersion());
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
    if (verbose) trace.setSummarySink([](const QString& line) { printError(line); });
    return true;
}

bool startFleetLinkWatch(const QCommandLineParser& parser, const QString& ownPort) {
    SerialTrace& trace = SerialTrace::instance();
    if (parser.isSet(traceOption) && !ownPort.isEmpty()) {
        const IoResult started =
            trace.startFile(portTracePath(parser.value(traceOption), ownPort), true,
                            QStringLiteral("zr640-cli ") + QCoreApplication::applicationVersion());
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
    if (verbose && !ownPort.isEmpty()) {
        trace.setSummarySink(
            [ownPort](const QString& line) { printError(ownPort + QStringLiteral(": ") + line); });
    }
    return true;
}

QString portTracePath(const QString& trace, const QString& port) {
    const QFileInfo info(trace);
    QString name = info.completeBaseName() + QLatin1Char('-') + backupPortTag(port);
    if (!info.suffix().isEmpty()) name += QLatin1Char('.') + info.suffix();
    return info.dir().filePath(name);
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
    const QString path = std::exchange(diagnosticsPath, QString());
    const bool written = writeDiagnostics(path, cliDiagnosticsText(true));
    trace.keepLastTransfer(false);
    return written;
}

}  // namespace zr::cli
