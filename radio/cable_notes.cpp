/*
 * Matches a listed serial port against two fixed tables to give a translated note and a trouble
 * flag. The port's description and manufacturer are joined and normalised, then searched for each
 * known driver text as a substring; failing that, the USB id is lowercased and compared whole with
 * each id in the second table. The notes are only marked with QT_TRANSLATE_NOOP in the "Radio"
 * context and are translated when a match is returned, so both places must use the same context.
 */
#include "radio/cable_notes.h"

#include <QCoreApplication>

namespace zr {
namespace {

// match is searched for within the port's texts in the description table, and compared whole in
// the id table.
struct KnownCable {
    const char* match;  // a description text, or a USB id "vvvv:pppp"
    const char* note;
    bool trouble;
};

// Texts that Prolific's own driver puts in place of the description when it finds a chip it
// does not serve.
const KnownCable byDescription[] = {
    {"PHASED OUT SINCE 2012. PLEASE CONTACT YOUR SUPPLIER.",
     QT_TRANSLATE_NOOP("Radio",
                       "A PL2303 chip its maker no longer supports: use a cable with an FTDI or "
                       "CP210x chip, or an older driver."),
     true},
    {"THIS IS NOT PROLIFIC PL2303. PLEASE CONTACT YOUR SUPPLIER.",
     QT_TRANSLATE_NOOP("Radio",
                       "A counterfeit PL2303 chip, which often loses bytes: use a cable with an "
                       "FTDI or CP210x chip."),
     true},
};

const KnownCable byUsbId[] = {
    {"067b:2303",
     QT_TRANSLATE_NOOP("Radio",
                       "Prolific PL2303: counterfeits are common; on Windows it needs a driver "
                       "that supports the chip's revision."),
     true},
    {"1a86:7523",
     QT_TRANSLATE_NOOP("Radio",
                       "WCH CH340: on Windows, install the driver from the chip maker's site."),
     true},
    {"1a86:5523",
     QT_TRANSLATE_NOOP("Radio",
                       "WCH CH341: on Windows, install the driver from the chip maker's site."),
     true},
    {"0403:6001",
     QT_TRANSLATE_NOOP("Radio", "FTDI: works well; a latency timer of 1 ms makes transfers fast."),
     false},
    {"0403:6015",
     QT_TRANSLATE_NOOP("Radio", "FTDI: works well; a latency timer of 1 ms makes transfers fast."),
     false},
    {"10c4:ea60", QT_TRANSLATE_NOOP("Radio", "Silicon Labs CP210x: works well."), false},
};

// Drivers differ in case and spacing; the words are what counts.
QString normalised(const QString& text) {
    // simplified trims the ends and turns each run of whitespace into one space, so a driver's
    // doubled or trailing spaces and lower case still match the table text.
    return text.simplified().toUpper();
}

CableNote noteOf(const KnownCable& known) {
    return {QCoreApplication::translate("Radio", known.note), known.trouble};
}

}  // namespace

CableNote cableNoteOf(const PresentPort& port) {
    const QString said = normalised(port.description + QLatin1Char(' ') + port.manufacturer);
    for (const KnownCable& known : byDescription) {
        // The table text goes through the same normalising, so its own spacing need not match the
        // driver's.
        if (said.contains(normalised(QLatin1String(known.match)))) return noteOf(known);
    }
    // An id matches only whole and in lower case: "067B:2303" matches, an id with anything added
    // does not.
    const QString id = port.usbId.toLower();
    for (const KnownCable& known : byUsbId) {
        if (id == QLatin1String(known.match)) return noteOf(known);
    }
    // No match gives empty text and trouble false, which cableTroubleOf turns into an empty
    // string.
    return {};
}

QString cableTroubleOf(const PresentPort& port) {
    const CableNote note = cableNoteOf(port);
    return note.trouble ? note.text : QString();
}

}  // namespace zr
