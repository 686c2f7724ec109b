// Verbs that talk to the radio: read, write, verify, display-protect.
#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QTextStream>

#include <unistd.h>
#include <cstdio>
#include <optional>

#include "app/cli/cli_common.h"
#include "app/cli/link_watch.h"
#include "core/channel_defaults.h"
#include "core/frequency_text.h"
#include "core/table_differences.h"
#include "files/atomic_save.h"
#include "radio/display_protect_engine.h"
#include "radio/link_runner.h"
#include "radio/port_names.h"
#include "radio/transfer_backup.h"
#include "radio/transfer_runner.h"
#include "store/backups.h"
#include "store/remembered_values.h"
#include "text/table_text.h"

namespace zr::cli {
namespace {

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

bool standardInputIsTerminal() {
    return isatty(fileno(stdin)) != 0;
}
bool standardErrorIsTerminal() {
    return isatty(fileno(stderr)) != 0;
}

// The device behind --port, or behind the port the desktop program last used.
bool resolveDevice(const QCommandLineParser& parser, QString& device) {
    QString port = parser.value(portOption);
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
    if (device.isEmpty()) {
        printError(describeComPort(comNumber));
        return false;
    }
    return true;
}

bool parsePart(const QCommandLineParser& parser, TransferPart& part) {
    const QString value = parser.value(partOption);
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

// --max-retries: a whole number from 1 up, or nothing when it is not one.
std::optional<int> maxRetries(const QCommandLineParser& parser) {
    bool ok = false;
    const int limit = parser.value(maxRetriesOption).toInt(&ok);
    if (!ok || limit < 1) return std::nullopt;
    return limit;
}
bool checkMaxRetries(const QCommandLineParser& parser) {
    if (maxRetries(parser)) return true;
    printError(QStringLiteral("--max-retries must be a whole number from 1 up, not \"%1\"")
                   .arg(parser.value(maxRetriesOption)));
    return false;
}

// A Yes/No question at the terminal; without a terminal the answer is No.
bool askAtPrompt(const QString& text) {
    printError(text);
    if (!standardInputIsTerminal()) return false;
    std::fputs("[y/N] ", stderr);
    std::fflush(stderr);
    QTextStream in(stdin);
    const QString answer = in.readLine().trimmed().toLower();
    return answer == QLatin1String("y") || answer == QLatin1String("yes");
}

// Runs a transfer to its end, with a progress line on a terminal.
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
            if (!showProgress || maximum <= 0) return;
            std::fprintf(stderr, "\r%3d%% (%d/%d)", value * 100 / maximum, value, maximum);
            std::fflush(stderr);
            shown = true;
        },
        retryLimit);
    if (shown) std::fputs("\n", stderr);
    return result;
}

// The message a failed transfer leaves for the user.
// A port that cannot be opened is named in the message itself, with its COM number.
void reportOutcome(const TransferResult& result) {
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

// What a verb on a data file and the radio works with: the part, the file and the device.
struct FileForRadio {
    TransferPart part = TransferPart::All;
    LoadedFile file;
    QString device;
};

// Reads --part, the positional FILE.ZR and the port; returns the exit status to end with, or -1
// to go on.
int openFileForRadio(const QCommandLineParser& parser, int unreadableFileStatus,
                     FileForRadio& into) {
    if (!parsePart(parser, into.part) || !checkMaxRetries(parser)) return exitUsage;
    if (!loadDataFile(parser.positionalArguments()[0], into.file)) return unreadableFileStatus;
    if (!resolveDevice(parser, into.device) || !startLinkWatch(parser)) return exitFailed;
    return -1;
}

// A read into the table and values of `into`, with its message when it fails and its backup
// (whose path goes to backupPath when asked for).
TransferResult readRadio(const QCommandLineParser& parser, TransferPart part, LoadedFile& into,
                         const QString& device, QString* backupPath = nullptr) {
    const TransferResult result = runWithProgress(
        readMode(part), into.table, into.values, device, [](const QString&) { return false; },
        maxRetries(parser));
    if (result.outcome != TransferOutcome::Completed) reportOutcome(result);
    const QString backup =
        backUp(parser, readMode(part), result, into.table, into.values.modelCode);
    if (backupPath) *backupPath = backup;
    return result;
}

// The radio read into a copy of the file, never into the file, and what differs; nothing when
// the read did not complete (its message is printed).
std::optional<std::vector<std::string>> differencesWithRadio(const QCommandLineParser& parser,
                                                             TransferPart part,
                                                             const LoadedFile& file,
                                                             const QString& device) {
    LoadedFile radio = file;
    if (readRadio(parser, part, radio, device).outcome != TransferOutcome::Completed)
        return std::nullopt;
    return radioDifferences(file.table, file.values.channelCount, radio.table,
                            radio.values.channelCount, part);
}

}  // namespace

int readVerb(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption(portOption);
    parser.addOption(partOption);
    const QCommandLineOption base(QStringLiteral("base"),
                                  QStringLiteral("Start from this data file instead of the model's "
                                                 "default table."),
                                  QStringLiteral("FILE.ZR"));
    const QCommandLineOption output(QStringList{"o", "output"},
                                    QStringLiteral("The data file to write (required)."),
                                    QStringLiteral("FILE.ZR"));
    const QCommandLineOption keepPartial(QStringLiteral("keep-partial"),
                                         QStringLiteral("Write what a failed read received."));
    parser.addOptions({base, output, keepPartial, noBackupOption, maxRetriesOption});
    addLinkWatchOptions(parser);
    if (int s = parseVerbArguments(parser, arguments, QStringLiteral("read"),
                                   QStringLiteral("Reads the radio into a data file."), 0);
        s >= 0)
        return s;
    TransferPart part = TransferPart::All;
    QString device;
    if (!parsePart(parser, part) || !checkMaxRetries(parser)) return exitUsage;
    if (!parser.isSet(output)) {
        printError(QStringLiteral("zr640-cli read: -o FILE.ZR is required"));
        return exitUsage;
    }
    // A read takes many seconds: a file it could not be saved to is found before it starts.
    if (const SaveResult checked = checkSavePath(parser.value(output).toStdString());
        !checked.ok()) {
        printError(QString::fromStdString(checked.message()));
        return exitFailed;
    }
    if (!resolveDevice(parser, device) || !startLinkWatch(parser)) return exitFailed;

    LoadedFile file;
    if (parser.isSet(base)) {
        if (!loadDataFile(parser.value(base), file)) return exitFailed;
    } else {
        file.values.modelCode = rememberedValues().modelCode;
        applyModelBand(file.values.modelCode, file.values.band);
        resetToModelDefaults(file.table, file.values.modelCode, file.values.band);
    }
    QString backupPath;
    const TransferResult result = readRadio(parser, part, file, device, &backupPath);
    const bool ok = result.outcome == TransferOutcome::Completed;
    const bool tableChanged =
        result.outcome != TransferOutcome::PortError && result.outcome != TransferOutcome::Closed;
    if ((ok || (parser.isSet(keepPartial) && tableChanged)) &&
        !saveDataFile(parser.value(output), file.table)) {
        // The disk filled up or the folder went away during the read: say where the data is.
        if (ok && !backupPath.isEmpty()) {
            printError(QStringLiteral("What was read from the radio is kept in the backup %1.")
                           .arg(QDir::toNativeSeparators(backupPath)));
        } else if (ok) {
            printError(QStringLiteral("What was read from the radio is lost: no backup was kept."));
        }
        return exitFailed;
    }
    return ok ? exitOk : exitFailed;
}

int writeVerb(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption(portOption);
    parser.addOption(partOption);
    const QCommandLineOption yes(QStringList{"y", "yes"},
                                 QStringLiteral("Answer Yes to \"Do you want to write to the "
                                                "transceiver?\" and go on after the priority scan "
                                                "warnings."));
    const QCommandLineOption marketOk(QStringLiteral("market-mismatch-ok"),
                                      QStringLiteral("Go on when the radio's market code differs "
                                                     "from the file's model."));
    const QCommandLineOption verify(QStringLiteral("verify"),
                                    QStringLiteral("Read the part back after the write and fail "
                                                   "when the radio differs from the file."));
    parser.addOptions({yes, marketOk, verify, noBackupOption, maxRetriesOption});
    addLinkWatchOptions(parser);
    parser.addPositionalArgument(QStringLiteral("FILE.ZR"),
                                 QStringLiteral("The data file to write."));
    if (int s =
            parseVerbArguments(parser, arguments, QStringLiteral("write"),
                               QStringLiteral("Writes a data file to the radio. Without --yes the "
                                              "confirmation is asked at the terminal."),
                               1);
        s >= 0)
        return s;
    FileForRadio opened;
    if (int s = openFileForRadio(parser, exitFailed, opened); s >= 0) return s;
    auto& [part, file, device] = opened;

    // The priority scan warnings: either answer goes on, so they are only shown.
    if (file.table.at(menuSlot, field::priorityScan) == 1) {
        if (part == TransferPart::Menu) printError(messageQLines({133, 134}));
        if (part == TransferPart::All && frequencyText(file.table, priorityChannelSlot).empty())
            printError(messageQText(135));
    }
    const QString confirmation = messageQText(125);
    if (!parser.isSet(yes) && !askAtPrompt(confirmation)) {
        printError(QStringLiteral("Nothing written."));
        return exitFailed;
    }
    const bool acceptMismatch = parser.isSet(marketOk);
    const TransferResult result = runWithProgress(
        writeMode(part), file.table, file.values, device,
        [acceptMismatch](const QString& text) { return acceptMismatch || askAtPrompt(text); },
        maxRetries(parser));
    if (result.outcome != TransferOutcome::Completed) reportOutcome(result);
    backUp(parser, writeMode(part), result, file.table, file.values.modelCode);
    if (result.outcome != TransferOutcome::Completed) return exitFailed;
    if (!parser.isSet(verify)) return exitOk;
    const auto differences = differencesWithRadio(parser, part, file, device);
    if (!differences) return exitFailed;
    if (differences->empty()) return exitOk;
    printError(QString::fromStdString(writeNotKeptHeading(differences->size())));
    for (const std::string& line : *differences) printError(QString::fromStdString(line));
    return exitFailed;
}

// Answers as diff does: 0 the same, 1 different (or the read failed), 2 trouble (a file
// unreadable, a wrong command line).
int verifyVerb(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption(portOption);
    parser.addOption(partOption);
    parser.addOption(noBackupOption);
    parser.addOption(maxRetriesOption);
    addLinkWatchOptions(parser);
    parser.addPositionalArgument(QStringLiteral("FILE.ZR"),
                                 QStringLiteral("The data file to compare with."));
    if (int s = parseVerbArguments(
            parser, arguments, QStringLiteral("verify"),
            QStringLiteral("Reads the radio and prints what differs from a data file, one line "
                           "each.\nExit status: 0 the same, 1 different or the read failed, "
                           "2 trouble."),
            1);
        s >= 0)
        return s;
    FileForRadio opened;
    if (int s = openFileForRadio(parser, exitUsage, opened); s >= 0) return s;
    const auto& [part, file, device] = opened;
    const auto differences = differencesWithRadio(parser, part, file, device);
    if (!differences) return exitFailed;
    if (differences->empty()) {
        printOut(std::string(radioSameText) + "\n");
        return exitOk;
    }
    for (const std::string& line : *differences) printOut(line + "\n");  // UTF-8 already
    return exitFailed;
}

int displayProtectVerb(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption(portOption);
    const QCommandLineOption set(
        QStringLiteral("set"),
        QStringLiteral("Set the radio's channel display protect to 0 (off) "
                       "or 1 (on) after reading it."),
        QStringLiteral("0|1"));
    parser.addOption(set);
    parser.addOption(maxRetriesOption);
    addLinkWatchOptions(parser);
    if (int s = parseVerbArguments(
            parser, arguments, QStringLiteral("display-protect"),
            QStringLiteral("Reads, and optionally sets, the radio's channel display "
                           "protect."),
            0);
        s >= 0)
        return s;
    const QString setValue = parser.value(set);
    if (parser.isSet(set) && setValue != QLatin1String("0") && setValue != QLatin1String("1")) {
        printError(QStringLiteral("--set must be 0 or 1"));
        return exitUsage;
    }
    if (!checkMaxRetries(parser)) return exitUsage;
    QString device;
    if (!resolveDevice(parser, device) || !startLinkWatch(parser)) return exitFailed;

    MainValues values;
    DisplayProtectEngine engine(values, maxRetries(parser));
    LinkRunner runner(engine);
    TransferOutcome outcome = TransferOutcome::Failed;
    QString message;
    QEventLoop loop;
    QObject::connect(&runner, &LinkRunner::ended, &loop,
                     [&](TransferOutcome o, const QString& text) {
                         outcome = o;
                         message = text;
                         loop.quit();
                     });
    // One exchange: open the port, let the engine run to its end.
    const auto exchange = [&](const std::function<TransferActions()>& start) {
        if (const IoResult opened = runner.openPort(device); !opened.ok()) {
            runner.apply(engine.portOpenFailed(opened.text()));
        } else {
            runner.apply(start());
        }
        if (engine.busy()) loop.exec();
        if (outcome != TransferOutcome::Completed) {
            printError(message);
            return false;
        }
        return true;
    };
    if (!exchange([&] { return engine.startRead(); })) return exitFailed;
    printOut(std::string("Channel Display Protect: ") +
             (values.displayProtectFlag ? "1 (on)" : "0 (off)") + "\n");
    if (!parser.isSet(set)) return exitOk;
    if (!exchange([&] { return engine.startWrite(setValue == QLatin1String("1")); }))
        return exitFailed;
    printOut("Channel Display Protect set to " + setValue.toStdString() + "\n");
    return exitOk;
}

}  // namespace zr::cli
