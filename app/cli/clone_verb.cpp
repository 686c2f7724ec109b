// The clone verb: one radio read, and what it holds written to several others at once.
#include <QDir>

#include "app/cli/cli_common.h"
#include "app/cli/fleet_ports.h"
#include "app/cli/fleet_run.h"
#include "app/cli/link_watch.h"
#include "app/cli/radio_common.h"
#include "core/channel_defaults.h"
#include "radio/present_ports.h"

namespace zr::cli {

// Reads the --from radio into a table that starts as the remembered model's defaults, then hands
// that table to runFleet to write every --to radio. These cases end with exitUsage: a source count
// other than one, no target, or a target that is the same device as the source. A declined
// confirmation ends with exitFailed before any radio is read.
int cloneVerb(const QStringList& arguments) {
    const QString verb = QStringLiteral("clone");
    QCommandLineParser parser;
    const QCommandLineOption from(QStringLiteral("from"),
                                  QStringLiteral("The radio to copy: COM1..COM10 or a device "
                                                 "path."),
                                  QStringLiteral("PORT"));
    const QCommandLineOption to(QStringLiteral("to"),
                                QStringLiteral("A radio to write (or a comma list of them); give "
                                               "it again for each radio more."),
                                QStringLiteral("PORT"));
    parser.addOptions({from, to, partOption, yesOption, marketOkOption, verifyOption,
                       noBackupOption, maxRetriesOption, summaryCsvOption});
    addLinkWatchOptions(parser);
    if (int s = parseVerbArguments(
            parser, arguments, verb,
            QStringLiteral("Reads one radio and writes what it holds to the others, all at the "
                           "same time, each on its own; a summary of them follows on standard "
                           "output. The backup of the read (kept unless --no-backup) is the "
                           "record of what was copied. Without --yes the confirmation is asked "
                           "at the terminal.\nExit status 0 only when every radio was written."),
            0);
        s >= 0)
        return s;
    TransferPart part = TransferPart::All;
    if (!parsePart(parser, part) || !checkMaxRetries(parser)) return exitUsage;
    // splitPortNames merges repeated options and comma lists into one list. "--from COM1,COM2"
    // therefore counts as two sources and is refused below.
    const QStringList sources = splitPortNames(parser.values(from));
    const QStringList names = splitPortNames(parser.values(to));
    if (sources.size() != 1 || names.isEmpty()) {
        printError(
            QStringLiteral("zr640-cli clone: one --from PORT and at least one --to PORT "
                           "are required"));
        return exitUsage;
    }
    std::vector<FleetTarget> source;
    // On -1 every name has resolved, so source holds exactly one entry from here on.
    if (int s = resolveTargets(sources, verb, source); s >= 0) return s;
    std::vector<FleetTarget> targets;
    if (int s = resolveTargets(names, verb, targets); s >= 0) return s;
    for (const FleetTarget& target : targets) {
        // sameDevice compares the resolved devices, so a COM name and the device path it stands
        // for are caught as the same radio. Duplicates among the targets themselves were already
        // refused by resolveTargets.
        if (!sameDevice(target.device, source[0].device)) continue;
        printError(QStringLiteral("zr640-cli clone: --to %1 is the radio copied from (--from %2)")
                       .arg(target.port, source[0].port));
        return exitUsage;
    }
    if (int s = prepareFleet(parser, verb, targets, source[0].port); s >= 0) return s;
    // The question is asked before the source is read, so answering no leaves every radio
    // untouched.
    if (!parser.isSet(yesOption) &&
        !askAtPrompt(fleetQuestion(QStringLiteral("copy %1 to").arg(source[0].port), targets))) {
        printError(QStringLiteral("Nothing written."));
        return exitFailed;
    }

    // Read as the read verb reads: the table starts as the remembered model's defaults, and the
    // radio's market code sets the model the targets are checked against.
    LoadedFile radio;
    // The band follows from the model code, and the defaults need both, so these three steps must
    // keep this order.
    radio.values.modelCode = rememberedValues().modelCode;
    applyModelBand(radio.values.modelCode, radio.values.band);
    resetToModelDefaults(radio.table, radio.values.modelCode, radio.values.band);
    QString backupPath;
    // Any outcome other than Completed ends with exitFailed before a single target is written.
    if (readRadio(parser, part, radio, source[0].device, &backupPath).outcome !=
        TransferOutcome::Completed)
        return exitFailed;
    // backupPath stays empty when no backup of the read was made, and then nothing is said.
    if (!backupPath.isEmpty()) {
        printError(QStringLiteral("What %1 holds is kept in the backup %2.")
                       .arg(source[0].port, QDir::toNativeSeparators(backupPath)));
    }
    showPriorityScanWarnings(radio.table, part);
    // runFleet's status becomes the verb's exit status. The help text promises 0 only when every
    // radio was written.
    return runFleet(parser, radio.table, radio.values, part, targets);
}

}  // namespace zr::cli
