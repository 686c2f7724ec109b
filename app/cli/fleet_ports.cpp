/*
 * Turns the port options of the writing verbs into FleetTarget entries, each holding the name as
 * given and the device it resolves to. fleetTargets merges the -p values and the --ports list. It
 * expands all-found by probing the present serial ports, and it falls back to the remembered COM
 * port when only a summary file asked for a fleet. resolveTargets refuses a device path that does
 * not exist, and two names for one device, before any radio is opened. Each returns -1 to go on or
 * the exit status to end with.
 */
#include "app/cli/fleet_ports.h"

#include <QFileInfo>

#include "app/cli/cli_common.h"
#include "app/cli/radio_common.h"
#include "radio/port_finder.h"
#include "radio/present_ports.h"
#include "store/remembered_values.h"

namespace zr::cli {

// May be repeated. Two or more values make wantsFleet true.
const QCommandLineOption fleetPortOption(
    QStringList{"p", "port"},
    QStringLiteral("COM1..COM10 or a device path; default: the port the desktop program last "
                   "used. Give it again for each radio more: they are written at once."),
    QStringLiteral("COMn|PATH"));
const QCommandLineOption portsOption(
    QStringLiteral("ports"),
    QStringLiteral("Write these radios at once: a comma list of COM1..COM10 or device paths, or "
                   "all-found for every port where a radio answers (as ports --probe finds "
                   "them)."),
    QStringLiteral("LIST|all-found"));

namespace {

const QString allFound = QStringLiteral("all-found");

// The ports where a radio answers, named by their COM number where one stands for them.
int foundTargets(const QString& verb, std::vector<FleetTarget>& targets) {
    (void)rememberedValues();
    // The call above printed any settings problems once. The settings are opened again here for
    // the port list and the COM numbers.
    const auto settings = RememberedValuesStore::native().openSettings();
    const QList<PresentPort> ports = presentPorts(listedSerialPorts(), *settings);
    PortFinder finder;
    // findRadios probes every present port, and found() holds only those where a radio answered.
    findRadios(finder, ports);
    for (const FoundRadio& radio : finder.found()) {
        const int com = comPortOfDevice(radio.port.device, *settings);
        // A COM number of 0 means none stands for the device, so the device path becomes the name.
        targets.push_back(
            {com == 0 ? radio.port.device : QStringLiteral("COM%1").arg(com), radio.port.device});
    }
    if (targets.empty()) {
        printError(QStringLiteral("zr640-cli %1: --ports all-found: no radio answered on any of "
                                  "the %2 port(s) present.")
                       .arg(verb)
                       .arg(ports.size()));
        // No answering radio is a failure (exitFailed), not a usage error. The message gives how
        // many ports were present.
        return exitFailed;
    }
    return -1;
}

}  // namespace

bool wantsFleet(const QCommandLineParser& parser) {
    // summary-csv is looked up by name, so the parser must have that option added for this call.
    return parser.values(fleetPortOption).size() > 1 || parser.isSet(portsOption) ||
           parser.isSet(QStringLiteral("summary-csv"));
}

QStringList splitPortNames(const QStringList& values) {
    QStringList names;
    for (const QString& value : values) {
        for (const QString& part : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
            names << part.trimmed();
    }
    // "COM1, ,COM2" keeps " " past SkipEmptyParts, and trimmed() turns it into an empty string,
    // which this call removes.
    names.removeAll(QString());
    return names;
}

int resolveTargets(const QStringList& names, const QString& verb,
                   std::vector<FleetTarget>& targets) {
    for (const QString& name : names) {
        QString device;
        if (!resolvePortName(name, device)) return exitUsage;
        // A device path that is not there is a typing mistake found before any radio is
        // touched; a COM number stands for its device even when that is unplugged.
        if (!name.startsWith(QLatin1String("COM"), Qt::CaseInsensitive) &&
            !QFileInfo::exists(device)) {
            printError(QStringLiteral("zr640-cli %1: no such port \"%2\"").arg(verb, name));
            return exitUsage;
        }
        // Each new device is compared with every earlier one, so giving "COM3" together with the
        // path it stands for is a usage error.
        for (const FleetTarget& earlier : targets) {
            if (!sameDevice(earlier.device, device)) continue;
            printError(QStringLiteral("zr640-cli %1: %2 and %3 are the same device (%4); name "
                                      "each radio once")
                           .arg(verb, earlier.port, name, device));
            return exitUsage;
        }
        targets.push_back({name, device});
    }
    return -1;
}

int fleetTargets(const QCommandLineParser& parser, const QString& verb,
                 std::vector<FleetTarget>& targets) {
    const QStringList ports = splitPortNames(parser.values(portsOption));
    QStringList names = parser.values(fleetPortOption);
    // all-found is found in any case and anywhere in the list, and it must be the only port named.
    if (ports.contains(allFound, Qt::CaseInsensitive)) {
        if (ports.size() > 1 || !names.isEmpty()) {
            printError(
                QStringLiteral("zr640-cli %1: --ports all-found takes no other ports").arg(verb));
            return exitUsage;
        }
        return foundTargets(verb, targets);
    }
    names += ports;
    // A summary file alone asks for a fleet of the one port last used.
    if (names.isEmpty() && !parser.isSet(portsOption))
        names << QStringLiteral("COM%1").arg(rememberedValues().comPort);
    if (names.isEmpty()) {
        printError(QStringLiteral("zr640-cli %1: --ports names no port").arg(verb));
        return exitUsage;
    }
    return resolveTargets(names, verb, targets);
}

}  // namespace zr::cli
