// Shared plumbing of the command-line companion: output, exit statuses, loading and saving
// data files with the desktop program's messages.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <string>

#include "core/channel_table.h"
#include "core/main_values.h"
#include "store/remembered_values.h"

namespace zr::cli {

enum ExitStatus {
    exitOk = 0,
    exitFailed = 1,      // the operation failed; the message is on standard error
    exitUsage = 2,       // the command line was wrong
    exitRowsSkipped = 3  // import-csv wrote the file but skipped rows it reported
};

// Writes to standard output, checked: after the first failed write nothing more is written, and
// finishStandardOutput tells the reason.
void printOut(const std::string& bytes);
void printError(const QString& text);
// First thing at start-up: a standard stream the caller closed is held by the null device, so
// that no file opened later takes its number; output to a closed standard output then fails.
void guardStandardStreams();
// Flushes standard output. False, with the reason on standard error, when anything written to
// it was lost (a full disk, a closed output).
bool finishStandardOutput();
// Table texts are single-byte characters; terminals expect UTF-8.
std::string latin1ToUtf8(const std::string& text);

// The model and port the desktop program remembers, read once and never written: a damaged
// settings file is said once on standard error, and the defaults are used.
RememberedValues rememberedValues();

// A data file opened as the desktop program opens it: the table, and the model, channel count
// and band values it carries.
struct LoadedFile {
    ChannelTable table;
    MainValues values;
};
// On failure prints the desktop program's message after the path and returns false.
bool loadDataFile(const QString& path, LoadedFile& file);
bool saveDataFile(const QString& path, const ChannelTable& table);
// The values a table carries in its system slot (model code, channel count, protect flag).
void adoptTableValues(const ChannelTable& table, MainValues& values);

// Parses a verb's command line (its arguments without the verb): prints the help or the
// problem and returns the exit status to end with, or -1 to go on. positionalCount -1 takes
// any number of positional arguments.
int parseVerbArguments(QCommandLineParser& parser, const QStringList& arguments,
                       const QString& verb, const QString& description, int positionalCount);

// A verb: takes its own arguments (without the verb) and returns the exit status.
using Verb = int (*)(const QStringList& arguments);
int infoVerb(const QStringList& arguments);
int reportVerb(const QStringList& arguments);
int diffVerb(const QStringList& arguments);
int exportCsvVerb(const QStringList& arguments);
int importCsvVerb(const QStringList& arguments);
int readVerb(const QStringList& arguments);
int writeVerb(const QStringList& arguments);
int cloneVerb(const QStringList& arguments);
int verifyVerb(const QStringList& arguments);
int displayProtectVerb(const QStringList& arguments);
int backupsVerb(const QStringList& arguments);
int portsVerb(const QStringList& arguments);
int diagnosticsVerb(const QStringList& arguments);

// The diagnostics text of this process; transferKept false: no transfer was kept in memory.
QString cliDiagnosticsText(bool transferKept);
// Writes the text to path atomically; false, with the reason on standard error, on failure.
bool writeDiagnostics(const QString& path, const QString& text);

}  // namespace zr::cli
