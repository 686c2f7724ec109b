// What the port list says of an adapter from its description and USB id.
#include "radio/cable_notes.h"

#include <QTest>

using namespace zr;

// Checks the note that cableNoteOf gives a port and the trouble text cableTroubleOf derives from
// it, using only description, manufacturer and USB id as input.
class TstCableNotes : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the three port strings, a piece of text the note must contain, and whether
    // the adapter is marked as trouble.
    void notes_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("manufacturer");
        QTest::addColumn<QString>("usbId");
        // An empty expected text means the note text itself must be empty, not just missing the
        // piece.
        QTest::addColumn<QString>("says");  // a part of the note; empty: no note
        QTest::addColumn<bool>("trouble");

        // The driver's texts say more than the id the chip gives.
        QTest::newRow("withdrawn PL2303") << "PHASED OUT SINCE 2012. PLEASE CONTACT YOUR SUPPLIER."
                                          << "Prolific"
                                          << "067b:2303"
                                          << "no longer supports" << true;
        // The driver text in different letter case and with a doubled space must still be
        // recognised.
        QTest::newRow("counterfeit PL2303, other case and spacing")
            << "This is NOT Prolific  PL2303. Please contact your supplier." << QString()
            << "067b:2303"
            << "counterfeit PL2303" << true;
        // With no USB id at all, the driver text found in the manufacturer field alone is enough
        // for the note.
        QTest::newRow("driver text in the manufacturer")
            << "USB-Serial Controller"
            << "THIS IS NOT PROLIFIC PL2303. PLEASE CONTACT YOUR SUPPLIER." << QString()
            << "counterfeit PL2303" << true;
        // With plain description and manufacturer, the USB id alone must still produce a trouble
        // note.
        QTest::newRow("PL2303 by id") << "USB-Serial Controller"
                                      << "Prolific Technology Inc."
                                      << "067b:2303"
                                      << "revision" << true;
        QTest::newRow("CH340") << "USB2.0-Serial"
                               << "1a86"
                               << "1a86:7523"
                               << "CH340" << true;
        // An id written in capitals must be matched the same as one in small letters.
        QTest::newRow("CH341, id in capitals") << "USB2.0-Ser!" << QString() << "1A86:5523"
                                               << "CH341" << true;
        // These adapters get a note about their latency timer but are not counted as trouble.
        QTest::newRow("FTDI FT232R") << "FT232R USB UART"
                                     << "FTDI"
                                     << "0403:6001"
                                     << "latency timer" << false;
        QTest::newRow("FTDI FT230X") << "FT230X Basic UART"
                                     << "FTDI"
                                     << "0403:6015"
                                     << "latency timer" << false;
        QTest::newRow("CP210x") << "CP2102 USB to UART Bridge Controller"
                                << "Silicon Labs"
                                << "10c4:ea60"
                                << "CP210x" << false;
        // A USB id the notes don't know gives no note and no trouble.
        QTest::newRow("unknown USB device") << "Arduino Uno"
                                            << "Arduino"
                                            << "2341:0043" << QString() << false;
        QTest::newRow("no USB id (a built-in port, a pseudo-terminal)")
            << "ttyS0" << QString() << QString() << QString() << false;
        // An id differing from a known one in a single character must not count as that chip.
        QTest::newRow("a near id is not the chip")
            << QString() << QString() << "067b:23a3" << QString() << false;
    }
    void notes() {
        QFETCH(QString, description);
        QFETCH(QString, manufacturer);
        QFETCH(QString, usbId);
        QFETCH(QString, says);
        QFETCH(bool, trouble);
        PresentPort port;
        port.device = "/dev/ttyUSB0";
        port.description = description;
        port.manufacturer = manufacturer;
        port.usbId = usbId;
        const CableNote note = cableNoteOf(port);
        // Only a contains check is made, so the note can carry more text than the expected piece.
        if (says.isEmpty())
            QCOMPARE(note.text, QString());
        else
            QVERIFY2(note.text.contains(says), qPrintable(note.text));
        QCOMPARE(note.trouble, trouble);
        // The trouble text equals the whole note when the adapter is trouble and is empty
        // otherwise, so both functions must agree row by row.
        QCOMPARE(cableTroubleOf(port), trouble ? note.text : QString());
    }
};

QTEST_GUILESS_MAIN(TstCableNotes)
#include "tst_cable_notes.moc"
