// Find Radio over pseudo-terminals: the simulated radio among a device that is absent and one
// with nothing behind it, what it tells of itself, what it is asked, and Cancel.
#include <QSignalSpy>
#include <QTest>

#include "radio/port_finder.h"
#include "radio/sim/pty_radio.h"
#include "radio/sim/radio_seed.h"
#include "tests/silent_pty.h"
#include "tests/verify_ok.h"

using namespace zr;

namespace {

using test::SilentPty;

PresentPort port(const QString& device) {
    return {device, "", "", "", "", ""};
}

}  // namespace

class TestPortFinder : public QObject {
    Q_OBJECT

private slots:
    // A device where no radio answered carries what is known to go wrong with its chip; a chip
    // that works well adds nothing there.
    void aMissNamesTheCablesTrouble() {
        SilentPty silent;
        PresentPort counterfeit = port(silent.path);
        counterfeit.description = "THIS IS NOT PROLIFIC PL2303. PLEASE CONTACT YOUR SUPPLIER.";
        counterfeit.usbId = "067b:2303";
        PresentPort ch340 = port("/dev/no-such-tty-ch340");
        ch340.usbId = "1a86:7523";
        PresentPort cp2102 = port("/dev/no-such-tty-cp2102");
        cp2102.usbId = "10c4:ea60";

        PortFinder finder;
        QSignalSpy finished(&finder, &PortFinder::finished);
        finder.start({ch340, counterfeit, cp2102});
        QVERIFY(finished.wait(10000));
        QCOMPARE(finder.missed().size(), 3);
        const QStringList notes{finder.missed()[0].cableNote, finder.missed()[1].cableNote,
                                finder.missed()[2].cableNote};
        QVERIFY2(notes[0].contains("CH340"), qPrintable(notes[0]));
        QVERIFY2(notes[1].contains("counterfeit PL2303"), qPrintable(notes[1]));
        QCOMPARE(notes[2], QString());
    }

    void findsTheRadioAmongAbsentAndSilentPorts() {
        PtyRadio radio(*sim::factoryMemory("MC1", 100));
        ZR_VERIFY_OK(radio.open());
        SilentPty silent;
        const QString absent = QStringLiteral("/dev/no-such-tty");

        PortFinder finder;
        QSignalSpy trying(&finder, &PortFinder::trying);
        QSignalSpy finished(&finder, &PortFinder::finished);
        finder.start({port(absent), port(silent.path), port(radio.slavePath())});
        QVERIFY(finished.wait(10000));

        QCOMPARE(trying.size(), 3);
        QCOMPARE(trying[1], (QVariantList{1, 3, silent.path}));
        QCOMPARE(finder.found().size(), 1);
        const FoundRadio& found = finder.found()[0];
        QCOMPARE(found.port.device, radio.slavePath());
        QCOMPARE(found.marketCode, QString("MC1"));
        QCOMPARE(found.modelCode, 12);
        QCOMPARE(found.channelCount, 100);
        QVERIFY2(PortFinder::describe(found).startsWith(radio.slavePath() + "  QM-"),
                 qPrintable(PortFinder::describe(found)));
        QVERIFY(PortFinder::describe(found).endsWith(", market code MC1, 100 channels"));

        QCOMPARE(finder.missed().size(), 2);
        QCOMPARE(finder.missed()[0].device, absent);
        QVERIFY2(finder.missed()[0].reason.contains("No such file"),
                 qPrintable(finder.missed()[0].reason));
        QCOMPARE(finder.missed()[1].device, silent.path);
        QCOMPARE(finder.missed()[1].reason, QString("no radio answered"));
        QVERIFY(!finder.wasCancelled());
        QVERIFY(!finder.isRunning());

        // The probe's text, then the start of a transfer up to TY: nothing of the memory.
        QCOMPARE(radio.commandLog(), (QList<QByteArray>{"ATI1", "", "ID", "CQ", "TY"}));
    }

    void findsEveryRadioAndReportsNoneOnAnEmptyList() {
        PtyRadio first(*sim::factoryMemory("MKF", 200));
        PtyRadio second(*sim::factoryMemory("MM9", 100));
        ZR_VERIFY_OK(first.open());
        ZR_VERIFY_OK(second.open());
        PortFinder finder;
        QSignalSpy finished(&finder, &PortFinder::finished);
        finder.start({port(first.slavePath()), port(second.slavePath())});
        QVERIFY(finished.wait(10000));
        QVERIFY2(finder.missed().isEmpty(), qPrintable(finder.missed().value(0).reason));
        QCOMPARE(finder.found().size(), 2);
        QCOMPARE(finder.found()[0].marketCode, QString("MKF"));
        QCOMPARE(finder.found()[0].channelCount, 200);
        QCOMPARE(finder.found()[1].marketCode, QString("MM9"));
        QCOMPARE(finder.found()[1].modelCode, 10);

        finder.start({});
        QVERIFY(finished.wait(10000));
        QVERIFY(finder.found().isEmpty());
        QVERIFY(finder.missed().isEmpty());
    }

    // A radio that keeps answering ID wrongly is given up after a few tries, not asked for ever.
    void aDeviceThatNeverAnswersRightIsNoRadio() {
        PtyRadio radio;
        ZR_VERIFY_OK(radio.open());
        radio.radio().misbehaviour().wrongIdLength = 9;
        radio.radio().misbehaviour().wrongIdTimes = Misbehaviour::always;
        PortFinder finder;
        QSignalSpy finished(&finder, &PortFinder::finished);
        finder.start({port(radio.slavePath())});
        QVERIFY(finished.wait(10000));
        QVERIFY(finder.found().isEmpty());
        QCOMPARE(finder.missed().size(), 1);
        QCOMPARE(radio.commandLog().count("ID"), PortFinder::retryLimit);
    }

    // Cancel while a silent device is being asked: the search ends there, the radio after it is
    // never tried.
    void cancelStopsTheSearch() {
        PtyRadio silent;
        ZR_VERIFY_OK(silent.open());
        silent.radio().misbehaviour().silent = true;
        PtyRadio radio;
        ZR_VERIFY_OK(radio.open());
        PortFinder finder;
        QSignalSpy finished(&finder, &PortFinder::finished);
        connect(&silent, &PtyRadio::commandReceived, &finder, [&](const QByteArray& command) {
            if (command.isEmpty()) finder.cancel();  // the wake-up CR
        });
        finder.start({port(silent.slavePath()), port(radio.slavePath())});
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.size(), 1);
        QVERIFY(finder.wasCancelled());
        QVERIFY(finder.found().isEmpty());
        QVERIFY(finder.missed().isEmpty());
        QVERIFY(radio.commandLog().isEmpty());
    }
};

QTEST_MAIN(TestPortFinder)
#include "tst_port_finder.moc"
