/*
 * Collects the pieces that every verb talking to a radio shares: the common options, turning
 * --port into a device, the checks on --part and --max-retries, the yes/no prompt, and running a
 * transfer with a percentage on the terminal. readRadio chains several of them: runWithProgress,
 * then reportOutcome unless the transfer completed, then backUp. Progress on standard error is
 * drawn only when standard error is a terminal and --verbose is off. This keeps the verbose lines
 * whole and keeps escape codes out of redirected output.
 */
#include "app/cli/radio_common.h"

#include <QEventLoop>
#include <QTextStream>

#include <unistd.h>
#include <cstdio>

#include "app/cli/link_watch.h"
#include "core/channel_defaults.h"
#include "core/frequency_text.h"
#include "radio/port_finder.h"
#include "radio/port_names.h"
#include "radio/present_ports.h"
#include "radio/transfer_backup.h"
#include "store/backups.h"
#include "store/remembered_values.h"
#include "text/table_text.h"

namespace zr::cli {

const QCommandLineOption portOption(
    QStringList{"p", "port"},
    QStringLiteral("COM1..COM10 or a device path; default: the port "
                   "the desktop program last used."),
    QStringLiteral("COMn|PATH"));
const QCommandLineOption partOption(QStringLiteral("part"),
                                    QStringLiteral("all (default), memory or menu."),
                                    QStringLiteral("all|memory|menu"), QStringLiteral("all"));
const QCommandLineOption noBackupOption(QStringLiteral("no-backup"),
                                        QStringLiteral("Leave no copy in the backups folder "
                                                       "(see zr640-cli backups)."));
// Without a bound a radio that keeps answering wrongly would hold the command line for ever.
const QCommandLineOption maxRetriesOption(
    QStringLiteral("max-retries"),
    QStringLiteral("Give up after N answers in a row that do not fit a command, or N line "
                   "faults in a row (default 10)."),
    QStringLiteral("N"), QStringLiteral("10"));

const QCommandLineOption yesOption(QStringList{"y", "yes"},
                                   QStringLiteral("Answer Yes to \"Do you want to write to the "
                                                  "transceiver?\" and go on after the priority "
                                                  "scan warnings."));
const QCommandLineOption marketOkOption(QStringLiteral("market-mismatch-ok"),
                                        QStringLiteral("Go on when the radio's market code "
                                                       "differs from the file's model."));
const QCommandLineOption verifyOption(QStringLiteral("verify"),
                                      QStringLiteral("Read the part back after the write and "
                                                     "fail when the radio differs from the "
                                                     "file."));

namespace {
bool standardInputIsTerminal() {
    return isatty(fileno(stdin)) != 0;
}
}  // namespace

bool standardErrorIsTerminal() {
    return isatty(fileno(stderr)) != 0;
}

void findRadios(PortFinder& finder, const QList<PresentPort>& ports) {
    QEventLoop loop;
    QObject::connect(&finder, &PortFinder::finished, &loop, &QEventLoop::quit);
    const bool showProgress = standardErrorIsTerminal() && !linkWatchVerbose();
    QObject::connect(&finder, &PortFinder::trying, &finder,
                     [showProgress](int index, int count, const QString& device) {
                         if (!showProgress) return;
                         std::fprintf(stderr, "\rTrying %d of %d: %s\x1b[K", index + 1, count,
                                      qPrintable(device));
                         std::fflush(stderr);
                     });
    finder.start(ports);
    // start may finish at once; waiting only while the finder runs keeps a quit that was already
    // sent from leaving the loop blocked.
    if (finder.isRunning()) loop.exec();
    // Clears the trying line once the search ends, so the results print on a clean line.
    if (showProgress) std::fputs("\r\x1b[K", stderr);
}

// There are three cases. An empty name uses the remembered COM number. A name starting with COM in
// any case uses the number after it, and "COM" alone or "COMx" fails toInt and is refused. Any
// other text is taken verbatim as a device path, with no check made here.
bool resolvePortName(const QString& port, QString& device) {
    int comNumber = 0;
    if (port.isEmpty()) {
        comNumber = rememberedValues().comPort;
    } else if (port.startsWith(QLatin1String("COM"), Qt::CaseInsensitive)) {
        bool ok = false;
        comNumber = port.mid(3).toInt(&ok);
        if (!ok) {
            printError(QStringLiteral("--port takes COM1 to COM10 or a device path, not \"%1\"")
                           .arg(port));
            return false;
        }
    } else {
        device = port;
        return true;
    }
    // The device may come from the settings file: read through the store first, which tells
    // once when the file is damaged.
    (void)rememberedValues();
    device = deviceForComPort(comNumber);
    // A COM number that stands for no device prints describeComPort's text for that number.
    if (device.isEmpty()) {
        printError(describeComPort(comNumber));
        return false;
    }
    return true;
}

bool resolveDevice(const QCommandLineParser& parser, QString& device) {
    return resolvePortName(parser.value(portOption), device);
}

bool parsePart(const QCommandLineParser& parser, TransferPart& part) {
    const QString value = parser.value(partOption);
    // The option's default is "all", so without --part this first branch is taken. The comparisons
    // are case-sensitive: "Memory" is refused.
    if (value == QLatin1String("all")) {
        part = TransferPart::All;
    } else if (value == QLatin1String("memory")) {
        part = TransferPart::Memory;
    } else if (value == QLatin1String("menu")) {
        part = TransferPart::Menu;
    } else {
        printError(QStringLiteral("--part must be all, memory or menu, not \"%1\"").arg(value));
        return false;
    }
    return true;
}

std::optional<int> maxRetries(const QCommandLineParser& parser) {
    bool ok = false;
    const int limit = parser.value(maxRetriesOption).toInt(&ok);
    // Text that is not a number, and any number below 1, both give nullopt: "0" and "ten" fail,
    // while "3" gives 3. checkMaxRetries turns the same cases into an error message.
    if (!ok || limit < 1) return std::nullopt;
    return limit;
}
bool checkMaxRetries(const QCommandLineParser& parser) {
    if (maxRetries(parser)) return true;
    printError(QStringLiteral("--max-retries must be a whole number from 1 up, not \"%1\"")
                   .arg(parser.value(maxRetriesOption)));
    return false;
}

bool askAtPrompt(const QString& text) {
    printError(text);
    // Without a terminal on standard input the question is still printed but is answered No at
    // once, so a script never waits on input.
    if (!standardInputIsTerminal()) return false;
    std::fputs("[y/N] ", stderr);
    std::fflush(stderr);
    QTextStream in(stdin);
    // Only "y" or "yes", in any case and with surrounding spaces trimmed, counts as Yes. An empty
    // line or the end of input counts as No.
    const QString answer = in.readLine().trimmed().toLower();
    return answer == QLatin1String("y") || answer == QLatin1String("yes");
}

TransferResult runWithProgress(TransferMode mode, ChannelTable& table, MainValues& values,
                               const QString& device,
                               const std::function<bool(const QString&)>& ask,
                               RetryLimit retryLimit) {
    // The --verbose lines would break a progress line up.
    const bool showProgress = standardErrorIsTerminal() && !linkWatchVerbose();
    bool shown = false;
    const TransferResult result = runTransfer(
        mode, table, values, device, ask,
        [showProgress, &shown](int value, int maximum) {
            // A maximum of 0 or less draws nothing, which avoids a division by zero. Example:
            // value 45 of maximum 180 prints " 25% (45/180)", with %3d padding the percentage to
            // three columns.
            if (!showProgress || maximum <= 0) return;
            std::fprintf(stderr, "\r%3d%% (%d/%d)", value * 100 / maximum, value, maximum);
            std::fflush(stderr);
            shown = true;
        },
        retryLimit);
    // The newline is added only if a percentage was drawn, so the last one stays visible and the
    // next text starts on a line of its own.
    if (shown) std::fputs("\n", stderr);
    return result;
}

// The message a failed transfer leaves for the user.
// A port that cannot be opened is named in the message itself, with its COM number.
void reportOutcome(const TransferResult& result) {
    // A cancelled transfer prints this line and then its message as well, if it has one.
    if (result.outcome == TransferOutcome::Cancelled)
        printError(QStringLiteral("Transfer cancelled."));
    if (!result.message.isEmpty()) {
        printError(result.message);
    } else if (result.outcome == TransferOutcome::Declined) {
        printError(
            QStringLiteral("Write not done: the market code does not match and the warning "
                           "was not confirmed (use --market-mismatch-ok)."));
    }
}

// The backup every read and write leaves unless --no-backup. It never changes the exit
// status; a line tells where a failed read's data went, or why no backup could be written.
// Returns the backup written, or an empty path.
QString backUp(const QCommandLineParser& parser, TransferMode mode, const TransferResult& result,
               const ChannelTable& table, int modelCode) {
    if (parser.isSet(noBackupOption)) return {};
    const BackupNote note =
        backUpTransfer(BackupFolder::standard(*RememberedValuesStore::native().openSettings()),
                       mode, result, table, modelCode);
    if (!note.text.isEmpty()) printError(note.text);
    return note.path;
}

TransferResult readRadio(const QCommandLineParser& parser, TransferPart part, LoadedFile& into,
                         const QString& device, QString* backupPath) {
    const TransferResult result = runWithProgress(
        readMode(part), into.table, into.values, device, [](const QString&) { return false; },
        maxRetries(parser));
    if (result.outcome != TransferOutcome::Completed) reportOutcome(result);
    // The backup is taken whatever the outcome; the result is passed so that backUpTransfer can
    // handle a failed read differently.
    const QString backup =
        backUp(parser, readMode(part), result, into.table, into.values.modelCode);
    // backupPath may be null when the caller does not need the path.
    if (backupPath) *backupPath = backup;
    return result;
}

void showPriorityScanWarnings(const ChannelTable& table, TransferPart part) {
    // The warnings apply only when the menu slot's priority scan field is 1. For the Menu part the
    // messages always print. For All they print only when the priority channel slot has no
    // frequency text. For Memory nothing prints.
    if (table.at(menuSlot, field::priorityScan) != 1) return;
    if (part == TransferPart::Menu) printError(messageQLines({133, 134}));
    if (part == TransferPart::All && frequencyText(table, priorityChannelSlot).empty())
        printError(messageQText(135));
}

}  // namespace zr::cli
