// Verbs that talk to the radio: read, write (to one radio or several), verify,
// display-protect.
#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>

#include <optional>

#include "app/cli/cli_common.h"
#include "app/cli/fleet_ports.h"
#include "app/cli/fleet_run.h"
#include "app/cli/link_watch.h"
#include "app/cli/radio_common.h"
#include "core/channel_defaults.h"
#include "core/table_differences.h"
#include "files/atomic_save.h"
#include "radio/display_protect_engine.h"
#include "radio/link_runner.h"
#include "text/table_text.h"

namespace zr::cli {
namespace {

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
    // Command-line checks come first and return exitUsage, so a wrong command line never loads a
    // file or touches the port. The caller picks the status for an unreadable file: write passes
    // exitFailed, verify passes exitUsage so that it answers "trouble". The first positional
    // argument is taken without a check, so it must be present.
    if (!parsePart(parser, into.part) || !checkMaxRetries(parser)) return exitUsage;
    if (!loadDataFile(parser.positionalArguments()[0], into.file)) return unreadableFileStatus;
    // The link watch starts only once a device is known. Every exit status returned is 0 or more,
    // which is why -1 can mean "go on".
    if (!resolveDevice(parser, into.device) || !startLinkWatch(parser)) return exitFailed;
    return -1;
}

// The radio read into a copy of the file, never into the file, and what differs; nothing when
// the read did not complete (its message is printed).
std::optional<std::vector<std::string>> differencesWithRadio(const QCommandLineParser& parser,
                                                             TransferPart part,
                                                             const LoadedFile& file,
                                                             const QString& device) {
    // The read lands in a copy that starts as the file, so anything outside the part read keeps
    // the file's values. The file itself stays as it was, ready to be compared.
    LoadedFile radio = file;
    if (readRadio(parser, part, radio, device).outcome != TransferOutcome::Completed)
        return std::nullopt;
    // Each side is compared with its own channel count, since the read may have changed the copy's
    // count.
    return radioDifferences(file.table, file.values.channelCount, radio.table,
                            radio.values.channelCount, part);
}

// The confirmed write of one file to one radio, as it always was.
int writeOneRadio(const QCommandLineParser& parser) {
    FileForRadio opened;
    if (int s = openFileForRadio(parser, exitFailed, opened); s >= 0) return s;
    // These are references into opened, not copies, so the write below works on opened's table and
    // values.
    auto& [part, file, device] = opened;

    showPriorityScanWarnings(file.table, part);
    const QString confirmation = messageQText(125);
    // --yes skips the question. Without a terminal askAtPrompt answers No, so a script that leaves
    // out --yes writes nothing and ends with exitFailed.
    if (!parser.isSet(yesOption) && !askAtPrompt(confirmation)) {
        printError(QStringLiteral("Nothing written."));
        return exitFailed;
    }
    // With --market-ok, every question the transfer asks is answered yes without prompting.
    // Otherwise each one goes to the terminal, where having no terminal means No.
    const bool acceptMismatch = parser.isSet(marketOkOption);
    const TransferResult result = runWithProgress(
        writeMode(part), file.table, file.values, device,
        [acceptMismatch](const QString& text) { return acceptMismatch || askAtPrompt(text); },
        maxRetries(parser));
    // The failure message comes before the backup, and backUp is called whatever the outcome,
    // being handed the result. The exit status is decided only after that, at the next check.
    if (result.outcome != TransferOutcome::Completed) reportOutcome(result);
    backUp(parser, writeMode(part), result, file.table, file.values.modelCode);
    if (result.outcome != TransferOutcome::Completed) return exitFailed;
    // Verifying reads the radio back after a completed write and compares the whole part with the
    // file.
    if (!parser.isSet(verifyOption)) return exitOk;
    const auto differences = differencesWithRadio(parser, part, file, device);
    // A failed read has already printed its message through readRadio.
    if (!differences) return exitFailed;
    if (differences->empty()) return exitOk;
    // Here the write completed but the radio differs from the file: a heading with the count, then
    // one line per difference, all on standard error, and the exit is exitFailed.
    printError(QString::fromStdString(writeNotKeptHeading(differences->size())));
    for (const std::string& line : *differences) printError(QString::fromStdString(line));
    return exitFailed;
}

// The file to several radios at once, each on its own line.
int writeSeveralRadios(const QCommandLineParser& parser) {
    const QString verb = QStringLiteral("write");
    TransferPart part = TransferPart::All;
    // The order is usage checks, then the targets, then the file, then preparing the ports. A file
    // that cannot be read therefore stops the verb before any radio is prepared. Each step returns
    // a status of 0 or more to end with.
    if (!parsePart(parser, part) || !checkMaxRetries(parser)) return exitUsage;
    std::vector<FleetTarget> targets;
    if (int s = fleetTargets(parser, verb, targets); s >= 0) return s;
    LoadedFile file;
    if (!loadDataFile(parser.positionalArguments()[0], file)) return exitFailed;
    if (int s = prepareFleet(parser, verb, targets); s >= 0) return s;
    showPriorityScanWarnings(file.table, part);
    // A single question covers every target. Either --yes or a Yes lets runFleet write them all,
    // and its status becomes the verb's exit status.
    if (!parser.isSet(yesOption) &&
        !askAtPrompt(fleetQuestion(QStringLiteral("write to"), targets))) {
        printError(QStringLiteral("Nothing written."));
        return exitFailed;
    }
    return runFleet(parser, file.table, file.values, part, targets);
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
    // parseVerbArguments returns 0 or more when the verb should end there, with a usage error or
    // after printing help.
    if (int s = parseVerbArguments(parser, arguments, QStringLiteral("read"),
                                   QStringLiteral("Reads the radio into a data file."), 0);
        s >= 0)
        return s;
    TransferPart part = TransferPart::All;
    QString device;
    if (!parsePart(parser, part) || !checkMaxRetries(parser)) return exitUsage;
    // QCommandLineParser has no notion of a required option, so -o is checked here by hand.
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
    // The table that the read fills starts either from the --base file or from the defaults of the
    // remembered model and its band. With --part, the parts not read keep those values in the
    // saved file.
    if (parser.isSet(base)) {
        if (!loadDataFile(parser.value(base), file)) return exitFailed;
    } else {
        file.values.modelCode = rememberedValues().modelCode;
        applyModelBand(file.values.modelCode, file.values.band);
        resetToModelDefaults(file.table, file.values.modelCode, file.values.band);
    }
    QString backupPath;
    // readRadio fills backupPath only when it kept a backup; the path stays empty otherwise.
    const TransferResult result = readRadio(parser, part, file, device, &backupPath);
    const bool ok = result.outcome == TransferOutcome::Completed;
    // PortError and Closed are taken to mean nothing reached the table, so --keep-partial saves
    // nothing after them.
    const bool tableChanged =
        result.outcome != TransferOutcome::PortError && result.outcome != TransferOutcome::Closed;
    // Example: an outcome of Failed with --keep-partial saves what arrived, yet still exits with
    // exitFailed at the end. Failed without --keep-partial saves nothing. Completed saves and
    // exits with exitOk. In every case a failed save exits with exitFailed.
    if ((ok || (parser.isSet(keepPartial) && tableChanged)) &&
        !saveDataFile(parser.value(output), file.table)) {
        // The disk filled up or the folder went away during the read: say where the data is.
        if (ok && !backupPath.isEmpty()) {
            printError(QStringLiteral("What was read from the radio is kept in the backup %1.")
                           .arg(QDir::toNativeSeparators(backupPath)));
        } else if (ok) {
            // This message is printed only for a completed read. A partial save that fails gets no
            // message here.
            printError(QStringLiteral("What was read from the radio is lost: no backup was kept."));
        }
        return exitFailed;
    }
    return ok ? exitOk : exitFailed;
}

int writeVerb(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption(fleetPortOption);
    parser.addOption(portsOption);
    parser.addOption(partOption);
    parser.addOptions({yesOption, marketOkOption, verifyOption, noBackupOption, maxRetriesOption,
                       summaryCsvOption});
    addLinkWatchOptions(parser);
    parser.addPositionalArgument(QStringLiteral("FILE.ZR"),
                                 QStringLiteral("The data file to write."));
    if (int s = parseVerbArguments(
            parser, arguments, QStringLiteral("write"),
            QStringLiteral("Writes a data file to the radio. Without --yes the confirmation is "
                           "asked at the terminal.\nWith several ports (--port again, or --ports) "
                           "every radio is written at the same time, each on its own; a summary "
                           "of them all follows on standard output. Exit status 0 only when "
                           "every radio was written."),
            1);
        s >= 0)
        return s;
    // More than one port, via --port again or --ports, takes the fleet path. Otherwise the single
    // write runs, reading its --port from the same parser.
    return wantsFleet(parser) ? writeSeveralRadios(parser) : writeOneRadio(parser);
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
    // Passing exitUsage gives an unreadable file the "trouble" status. A failed read below returns
    // exitFailed, the "different" status.
    if (int s = openFileForRadio(parser, exitUsage, opened); s >= 0) return s;
    const auto& [part, file, device] = opened;
    const auto differences = differencesWithRadio(parser, part, file, device);
    if (!differences) return exitFailed;
    if (differences->empty()) {
        // Unlike write --verify, verify reports on standard output, including the line saying the
        // two are the same.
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
    // parser.value is empty when --set is absent, so the 0/1 check applies only when --set was
    // given.
    if (parser.isSet(set) && setValue != QLatin1String("0") && setValue != QLatin1String("1")) {
        printError(QStringLiteral("--set must be 0 or 1"));
        return exitUsage;
    }
    if (!checkMaxRetries(parser)) return exitUsage;
    QString device;
    if (!resolveDevice(parser, device) || !startLinkWatch(parser)) return exitFailed;

    MainValues values;
    // The engine reads into values, and the flag printed after the read comes from there.
    DisplayProtectEngine engine(values, maxRetries(parser));
    LinkRunner runner(engine);
    // Stays Failed until the ended signal sets it. The lambda below is the only place it changes.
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
        // A port that cannot be opened is handed to the engine, so its failure comes back through
        // the same ended signal and message as any other.
        if (const IoResult opened = runner.openPort(device); !opened.ok()) {
            runner.apply(engine.portOpenFailed(opened.text()));
        } else {
            runner.apply(start());
        }
        // The loop waits only while the engine is still busy. A quit called before exec does not
        // end a later exec, so waiting on an engine that already ended would never return.
        if (engine.busy()) loop.exec();
        if (outcome != TransferOutcome::Completed) {
            printError(message);
            return false;
        }
        return true;
    };
    // The read always comes first, and its value is printed before any --set. The write is a
    // second exchange that opens the port again through the same runner and loop.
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
