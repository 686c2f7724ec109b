// The serial link over a real pseudo-terminal, with the simulated radio on the other end.
#include "radio/serial_link.h"
#include "radio/sim/pty_radio.h"
#include "tests/verify_ok.h"

#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <cstring>

using zr::PtyRadio;
using zr::SerialLink;

class TestSerialLink : public QObject {
    Q_OBJECT

    // Waits until the link has delivered a whole reply (ending in CR) and returns it.
    static QByteArray replyOf(SerialLink& link) {
        QByteArray reply;
        QSignalSpy arrived(&link, &SerialLink::bytesArrived);
        while (!reply.endsWith('\r')) {
            if (!arrived.wait(2000)) break;
            reply += link.readAll();
        }
        return reply;
    }

private slots:
    void opensClosesAndReopens() {
        PtyRadio radio;
        ZR_VERIFY_OK(radio.open());
        SerialLink link;
        for (int round = 0; round < 2; ++round) {
            ZR_VERIFY_OK(link.open(radio.slavePath()));
            QVERIFY(link.isOpen());
            QCOMPARE(link.device(), radio.slavePath());
            link.write("ID\r");
            QCOMPARE(replyOf(link), QByteArray("ID QM640A\r"));
            link.close();
            QVERIFY(!link.isOpen());
        }
        QCOMPARE(radio.commandLog(), QList<QByteArray>({"ID", "ID"}));
    }

    void missingPortGivesTheSystemsText() {
        SerialLink link;
        const zr::IoResult opened = link.open(QStringLiteral("/dev/zr640-no-such-port"));
        QVERIFY(!opened.ok());
        QVERIFY(!link.isOpen());
        const QString& error = opened.text();
        QVERIFY2(error.contains(QString::fromLocal8Bit(strerror(ENOENT))), qPrintable(error));
        QVERIFY(!error.contains(QLatin1String("dialout")));
    }

    void permissionFailureSaysHowToGetTheRight() {
        const QString text = zr::openFailureText(true, QStringLiteral("Permission denied"));
        QVERIFY(text.startsWith(QLatin1String("Permission denied")));
#ifdef Q_OS_LINUX
        QVERIFY(text.contains(QLatin1String("sudo usermod -aG dialout $USER")));
        QVERIFY(text.contains(QLatin1String("log in again")));
#endif
        QCOMPARE(zr::openFailureText(false, QStringLiteral("Device busy")),
                 QStringLiteral("Device busy"));
    }

    // Every byte value passes unchanged both ways: no echo, no CR/LF translation, no parity
    // marking.
    void bytesPassRawBothWays() {
        PtyRadio radio;
        ZR_VERIFY_OK(radio.open());
        SerialLink link;
        ZR_VERIFY_OK(link.open(radio.slavePath()));

        QByteArray everyByte;
        for (int b = 0; b < 256; ++b) {
            if (b != '\r') everyByte += char(b);
        }
        everyByte += '\r';
        link.write(everyByte);
        QCOMPARE(replyOf(link), QByteArray("E\r"));
        QCOMPARE(radio.receivedBytes(), everyByte);

        radio.radio().misbehaviour().garbageTimes = 1;
        link.write("TY\r");
        QCOMPARE(replyOf(link), zr::SimulatedRadio::garbage());
    }

    void discardsWhatArrivedBefore() {
        PtyRadio radio;
        radio.setTiming(PtyRadio::Timing::Instant);
        ZR_VERIFY_OK(radio.open());
        SerialLink link;
        ZR_VERIFY_OK(link.open(radio.slavePath()));

        // A reply left waiting while the program had the port closed is gone after open.
        link.write("ID\r");
        QTRY_COMPARE(radio.commandLog().size(), 1);
        link.close();
        QTest::qWait(50);
        ZR_VERIFY_OK(link.open(radio.slavePath()));
        QTest::qWait(50);
        QCOMPARE(link.readAll(), QByteArray());

        // And so is a reply waiting when the receive buffer is discarded.
        link.write("ID\r");
        QTRY_COMPARE(radio.commandLog().size(), 2);
        QTest::qWait(50);
        link.discardReceived();
        QCOMPARE(link.readAll(), QByteArray());
        link.write("CQ\r");
        QCOMPARE(replyOf(link), QByteArray("CQ 0\r"));
    }

    void droppedLineRaisesALineEvent() {
        PtyRadio radio;
        ZR_VERIFY_OK(radio.open());
        SerialLink link;
        ZR_VERIFY_OK(link.open(radio.slavePath()));
        QSignalSpy events(&link, &SerialLink::lineEvent);
        radio.dropLine();
        // The failed write is reported, but not from inside the write.
        QVERIFY(!link.write("ID\r"));
        QCOMPARE(events.size(), 0);
        QVERIFY(events.wait(2000));
        QVERIFY(!events.first().first().toString().isEmpty());
        // The dead port is closed, so resending cannot spin; writing neither crashes nor blocks.
        QTRY_VERIFY(!link.isOpen());
        QVERIFY(!link.write("ID\r"));
    }
};

QTEST_GUILESS_MAIN(TestSerialLink)
#include "tst_serial_link.moc"
