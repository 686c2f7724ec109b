// The ports verb: the serial devices present and the COM number each stands for; --probe looks
// for a radio on each as Find Radio does.

#include "app/cli/cli_common.h"
#include "app/cli/link_watch.h"
#include "app/cli/radio_common.h"
#include "radio/cable_notes.h"
#include "radio/port_finder.h"
#include "radio/port_names.h"
#include "radio/present_ports.h"
#include "store/remembered_values.h"

namespace zr::cli {
namespace {

// "COM3" for the first number that stands for the device, "-" for none.
QString comColumn(const QString& device, const QSettings& settings) {
    // comPortOfDevice gives 0 when no COM number stands for the device, and that is shown as "-".
    const int n = comPortOfDevice(device, settings);
    return n == 0 ? QStringLiteral("-") : QStringLiteral("COM%1").arg(n);
}

void printLine(const QString& line) {
    // Each line goes to standard output as UTF-8 with its own newline.
    printOut((line + QLatin1Char('\n')).toUtf8().toStdString());
}

}  // namespace

int portsVerb(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption probe(QStringLiteral("probe"),
                                   QStringLiteral("Look for a radio on each device, as Find Radio "
                                                  "does, and list the ones that answer."));
    parser.addOption(probe);
    addLinkWatchOptions(parser);
    parser.addPositionalArgument(QStringLiteral("PORT"),
                                 QStringLiteral("With --probe: try only these, COM1..COM10 or "
                                                "device paths."),
                                 QStringLiteral("[PORT...]"));
    // A non-negative result is an exit status to end with, such as after a parse error or --help.
    // A negative result means go on.
    if (int s = parseVerbArguments(
            parser, arguments, QStringLiteral("ports"),
            QStringLiteral("Lists the serial devices present, one a line: the COM number that "
                           "stands for it (- for none), the device, what it is, and below it its "
                           "stable name and what is known of the adapter's chip.\nWith --probe: "
                           "the radios that answered; exit status "
                           "1 when none did."),
            -1);
        s >= 0)
        return s;
    // The COM numbers may come from the settings file: read through the store first, which tells
    // once when the file is damaged.
    (void)rememberedValues();
    const auto settings = RememberedValuesStore::native().openSettings();
    // presentPorts joins the devices that are listed with what the settings know about them. The
    // COM numbers shown below come from the same settings.
    QList<PresentPort> ports = presentPorts(listedSerialPorts(), *settings);
    const QStringList asked = parser.positionalArguments();
    // PORT names only limit the probe, so naming them without --probe is a usage error.
    if (!asked.isEmpty() && !parser.isSet(probe)) {
        printError(QStringLiteral("zr640-cli ports: PORT arguments go with --probe"));
        return exitUsage;
    }
    if (!asked.isEmpty()) {
        // Only the ports named: a script may know where the cable is, and a device that is not
        // a radio (a modem, a console) is better left alone.
        QList<PresentPort> chosen;
        for (const QString& name : asked) {
            QString device = name;
            // "COM3" or "com3" becomes number 3 and then the device that number stands for.
            // "COMx", or a number that maps to no device, is a usage error. A name that does not
            // start with COM is taken as a device path as written.
            if (name.startsWith(QLatin1String("COM"), Qt::CaseInsensitive)) {
                bool ok = false;
                device = deviceForComPort(name.mid(3).toInt(&ok), *settings);
                if (!ok || device.isEmpty()) {
                    printError(QStringLiteral("zr640-cli ports: %1 is not COM1 to COM10 or a "
                                              "device path")
                                   .arg(name));
                    return exitUsage;
                }
            }
            const int present = indexOfDevice(ports, device);
            // A named device that is not among those listed is still probed, with every field but
            // the device left empty.
            chosen.append(present >= 0 ? ports[present] : PresentPort{device, {}, {}, {}, {}, {}});
        }
        ports = chosen;
    }
    if (!parser.isSet(probe)) {
        // Without --probe an empty listing only prints a note on standard error and still exits
        // with exitOk.
        if (ports.isEmpty()) printError(QStringLiteral("No serial device is present."));
        for (const PresentPort& port : ports) {
            // leftJustified(6) pads "COM3" or "-" to six columns, the same width as the indent of
            // the detail lines below it.
            printLine(comColumn(port.device, *settings).leftJustified(6) +
                      describePresentPort(port));
            if (!port.stableName.isEmpty()) printLine(QStringLiteral("      ") + port.stableName);
            if (const CableNote note = cableNoteOf(port); !note.text.isEmpty())
                printLine(QStringLiteral("      ") + note.text);
        }
        return exitOk;
    }
    // A probe with no device to try fails instead of printing only that no radio answered.
    if (ports.isEmpty()) {
        printError(QStringLiteral("No serial device is present: no radio to look for."));
        return exitFailed;
    }
    // The trace starts here, after every usage error has been ruled out and just before ports are
    // opened.
    if (!startLinkWatch(parser)) return exitFailed;

    PortFinder finder;
    findRadios(finder, ports);
    for (const FoundRadio& radio : finder.found()) {
        printLine(comColumn(radio.port.device, *settings).leftJustified(6) +
                  PortFinder::describe(radio));
        if (const QString trouble = cableTroubleOf(radio.port); !trouble.isEmpty())
            printLine(QStringLiteral("      ") + trouble);
    }
    // Misses go to standard error, so standard output holds only the radios that answered.
    for (const PortMiss& miss : finder.missed()) {
        printError(PortFinder::describe(miss));
        if (!miss.cableNote.isEmpty()) printError(QStringLiteral("      ") + miss.cableNote);
    }
    // Exit status 1 when no radio answered, as the verb's help text says.
    if (finder.found().isEmpty()) {
        printError(QStringLiteral("No radio answered."));
        return exitFailed;
    }
    return exitOk;
}

}  // namespace zr::cli
