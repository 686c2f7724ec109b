// --trace FILE and --verbose for every verb that opens a port: the serial trace of every byte
// (appended to the file, so that the verbs of one script build one trace) and a line for each
// command and reply on standard error; --diagnostics FILE, the diagnostics text with the bytes of
// the transfer kept in memory, written when the verb ends.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace zr::cli {

extern const QCommandLineOption traceOption;
extern const QCommandLineOption verboseOption;
extern const QCommandLineOption diagnosticsOption;

// Adds the options to a verb that opens a port.
void addLinkWatchOptions(QCommandLineParser& parser);
// Starts what the options ask for, before the port is opened. False, with the reason on
// standard error, when the trace file cannot be opened: the user asked for a record, so the
// radio is not touched without one.
bool startLinkWatch(const QCommandLineParser& parser);
// The same for several radios at once, whose lines keep their own traces (fleetTracePath) and
// put their port before their --verbose lines: the process-wide trace records only the transfer
// this process runs itself on ownPort (clone's read), none when it is empty. --diagnostics
// writes the process-wide text, with that transfer's bytes and none of the lines'.
bool startFleetLinkWatch(const QCommandLineParser& parser, const QString& ownPort = {});
// Whether --verbose lines are being written (a progress line would break them up).
bool linkWatchVerbose();
// At exit: tells of a cable that slows transfers (once a run), and stops the trace. A trace that
// could not be written whole is a warning on standard error: the record is incomplete, but the
// transfer went as its own status says. Then writes the diagnostics when asked; false when they
// could not be written.
bool finishLinkWatch();

}  // namespace zr::cli
