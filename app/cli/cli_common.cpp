/*
 * Checks the process's standard output and shares the plumbing that every verb uses. printOut
 * flushes each write and keeps the errno of the first failure in file-scope state.
 * finishStandardOutput flushes once more at the end and puts that reason on standard error.
 * guardStandardStreams puts the null device on a standard stream that is closed at start, and it
 * marks a closed standard output, so that later printOut calls fail with EBADF. The rest loads and
 * saves data files through the table-file functions, copies the system slot's values into
 * MainValues, and turns each verb's command line into an exit status or -1.
 */
#include "app/cli/cli_common.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/data_file.h"
#include "text/table_text.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zr::cli {
namespace {

// Set by guardStandardStreams. printOut then records EBADF instead of writing, because the null
// device would swallow the output without a word.
bool outputClosed = false;
int outputError = 0;  // why the first write to standard output failed; 0 while none has

}  // namespace

void printOut(const std::string& bytes) {
    // Once a write has failed, every later write is dropped, so the reason kept is always the
    // first one. Empty writes never touch the stream.
    if (outputError != 0 || bytes.empty()) return;
    if (outputClosed) {
        outputError = EBADF;
        return;
    }
    // Flushed at once, so that a failure is seen with its reason.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
        std::fflush(stdout) != 0)
        outputError = errno != 0 ? errno : EIO;
}

void guardStandardStreams() {
#ifndef _WIN32
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // Only a descriptor that fcntl reports as not open (EBADF) is filled. An open one, or any
        // other fcntl error, is left as it is. errno is read only after fcntl has returned -1.
        if (fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is the stream's own, as the lower ones are held already.
        const int held = open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        // Usually open returns the stream's own number, and the descriptor is kept as it is.
        // Otherwise it is duplicated onto the stream and the extra descriptor is closed. If open
        // fails, the number stays free.
        if (held >= 0 && held != stream) {
            dup2(held, stream);
            close(held);
        }
        if (stream == STDOUT_FILENO) outputClosed = true;
    }
#endif
}

bool finishStandardOutput() {
    // A final flush is tried only when no failure has been recorded yet, so an earlier reason is
    // never replaced.
    if (outputError == 0 && std::fflush(stdout) != 0) outputError = errno != 0 ? errno : EIO;
    if (outputError == 0) return true;
    printError(QStringLiteral("zr640-cli: standard output: %1")
                   .arg(QString::fromLocal8Bit(std::strerror(outputError))));
    return false;
}

void printError(const QString& text) {
    QString shown = text;
    // CRLF becomes LF, so a message spread over several lines ends each line the same way as the
    // newline added below. Writes to standard error are not checked.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QByteArray bytes = shown.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

std::string latin1ToUtf8(const std::string& text) {
    return fromTableBytes(text).toUtf8().toStdString();
}

RememberedValues rememberedValues() {
    // A static local, so the settings are read on the first call only. Their problems are printed
    // once, and every later call returns the same values.
    static const RememberedValues values = [] {
        const RememberedRead read = RememberedValuesStore::native().read();
        for (const QString& problem : read.problems) printError(problem);
        return read.values;
    }();
    return values;
}

void adoptTableValues(const ChannelTable& table, MainValues& values) {
    values.modelCode = table.at(systemSlot, field::modelCode);
    values.channelCount = storedChannelCount(table);
    values.displayProtectFlag = table.at(systemSlot, field::displayProtect);
    // The band is derived from the model code, so modelCode has to be set before this call.
    applyModelBand(values.modelCode, values.band);
}

bool loadDataFile(const QString& path, LoadedFile& file) {
    const FileResult result = readTableFile(path.toStdString(), file.table);
    if (!result.ok()) {
        printError(path + QStringLiteral(": ") + QString::fromStdString(result.message));
        return false;
    }
    adoptTableValues(file.table, file.values);
    // Kept as an absolute path, so a relative path given on the command line still names the same
    // file later.
    file.values.currentFileName = QFileInfo(path).absoluteFilePath().toStdString();
    return true;
}

bool saveDataFile(const QString& path, const ChannelTable& table) {
    const FileResult result = writeTableFile(path.toStdString(), table);
    if (!result.ok()) printError(QString::fromStdString(result.message));
    return result.ok();
}

int parseVerbArguments(QCommandLineParser& parser, const QStringList& arguments,
                       const QString& verb, const QString& description, int positionalCount) {
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    // QCommandLineParser takes the first element as the program name, so "zr640-cli <verb>" is put
    // in front. Errors and help then name the verb.
    if (!parser.parse(QStringList{QStringLiteral("zr640-cli ") + verb} + arguments)) {
        printError(parser.errorText());
        return exitUsage;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        printOut(parser.helpText().toStdString());
        return exitOk;
    }
    if (positionalCount >= 0 && parser.positionalArguments().size() != positionalCount) {
        printError(QStringLiteral("zr640-cli %1: wrong number of arguments; see --help").arg(verb));
        return exitUsage;
    }
    // -1 is never an exit status, so callers go on only when the result is below 0.
    return -1;
}

}  // namespace zr::cli
