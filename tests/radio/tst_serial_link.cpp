// The serial link over a real pseudo-terminal, with the simulated radio on the other end.
#include "radio/port_advice.h"
#include "radio/serial_link.h"
#include "radio/sim/pty_radio.h"
#include "tests/verify_ok.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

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
        const zr::IoResult opened = link.open(QStringLiteral("/dev/zr640-no-such-port-link"));
        QVERIFY(!opened.ok());
        QVERIFY(!link.isOpen());
        const QString& error = opened.text();
        QVERIFY2(error.contains(QString::fromLocal8Bit(strerror(ENOENT))), qPrintable(error));
        QVERIFY(!error.contains(QLatin1String("dialout")));
    }

    // A failed open names the COM number the user chose and the device behind it, then the
    // system's reason; a device no number stands for is named alone. A file or a device that is
    // no terminal is said to be no serial port.
    void openFailureNamesPortAndDevice_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("comPort");  // 0: the path is given, no number stands for it
        QTest::addColumn<QString>("reason");
        for (const int com : {0, 3}) {
            const QString suffix = com ? QStringLiteral(", as COM3") : QString();
            QTest::newRow(qPrintable("missing" + suffix))
                << "missing" << com << QString::fromLocal8Bit(strerror(ENOENT));
            QTest::newRow(qPrintable("directory" + suffix))
                << "directory" << com << QString::fromLocal8Bit(strerror(EISDIR));
            QTest::newRow(qPrintable("plain file" + suffix))
                << "file" << com << QString::fromLocal8Bit(strerror(ENOTTY));
            QTest::newRow(qPrintable("/dev/null" + suffix))
                << "null" << com << QString::fromLocal8Bit(strerror(ENOTTY));
        }
    }
    void openFailureNamesPortAndDevice() {
        QFETCH(QString, kind);
        QFETCH(int, comPort);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("no-such-port"));
        if (kind == "directory") path = dir.path();
        if (kind == "null") path = QStringLiteral("/dev/null");
        if (kind == "file") {
            path = dir.filePath(QStringLiteral("plain"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (comPort) qputenv("ZR640_COM3", QFile::encodeName(path));
        const auto unset = qScopeGuard([] { qunsetenv("ZR640_COM3"); });
        SerialLink link;
        const zr::IoResult opened = link.open(path);
        QVERIFY(!opened.ok());
        const QString label = comPort ? QStringLiteral("COM3 (%1)").arg(path) : path;
        // A file is said to be no serial port; named alone, the path opens that sentence.
        const bool notSerial = kind == "file" || kind == "null";
        const QString opening =
            notSerial && !comPort ? label + QStringLiteral(" ") : label + QStringLiteral(": ");
        QVERIFY2(opened.text().startsWith(opening), qPrintable(opened.text()));
        QVERIFY2(opened.text().contains(reason), qPrintable(opened.text()));
        QCOMPARE(opened.text().contains(path + QStringLiteral(" is not a serial port")), notSerial);
        // No advice about groups or other programs where neither is the cause.
        QVERIFY2(!opened.text().contains(QLatin1String("usermod")), qPrintable(opened.text()));
        QVERIFY2(!opened.text().contains(QLatin1String("Another program")),
                 qPrintable(opened.text()));
    }

    // A port another program holds is told as such, with the usual suspects.
    void busyPortNamesTheUsualHolders() {
        PtyRadio radio;
        ZR_VERIFY_OK(radio.open());
        SerialLink holder;
        ZR_VERIFY_OK(holder.open(radio.slavePath()));
        SerialLink second;
        const zr::IoResult opened = second.open(radio.slavePath());
        QVERIFY(!opened.ok());
        QVERIFY2(opened.text().startsWith(radio.slavePath() + QStringLiteral(": ")),
                 qPrintable(opened.text()));
        QVERIFY2(opened.text().contains(QLatin1String("\r\nAnother program holds this port")),
                 qPrintable(opened.text()));
#ifdef Q_OS_LINUX
        // The package's cable rule comes first, the manual remedies after it.
        const qsizetype rule = opened.text().indexOf(QLatin1String("60-zr640-cables.rules"));
        QVERIFY2(rule > 0, qPrintable(opened.text()));
        QVERIFY2(rule < opened.text().indexOf(QLatin1String("Another program")),
                 qPrintable(opened.text()));
        QVERIFY(opened.text().contains(QLatin1String("ModemManager")));
        QVERIFY(opened.text().contains(QLatin1String("brltty")));
        // Braille users need brltty: the advice never tells them to remove it.
        QVERIFY2(!opened.text().contains(QLatin1String("apt remove")), qPrintable(opened.text()));
#endif
        QVERIFY(!opened.text().contains(QLatin1String("usermod")));
    }

#ifdef Q_OS_LINUX
    // The advice for a missing permission names the group the device itself belongs to: the
    // group is read from the device, not assumed to be dialout.
    void permissionAdviceNamesTheDevicesGroup_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("advice");
        for (const char* name : {"dialout", "uucp", "plugdev"}) {
            if (!getgrnam(name)) continue;
            QTest::newRow(name) << name << 0660
                                << QStringLiteral(
                                       "To use this port, add your user to the %1 group "
                                       "(sudo usermod -aG %1 $USER), then log in again.")
                                       .arg(QLatin1String(name));
            QTest::newRow(qPrintable(QStringLiteral("%1, no group rights").arg(name)))
                << name << 0600
                << QStringLiteral(
                       "The device lets neither your user nor its group %1 read and "
                       "write it")
                       .arg(QLatin1String(name));
        }
    }
    void permissionAdviceNamesTheDevicesGroup() {
        QFETCH(QString, group);
        QFETCH(int, mode);
        QFETCH(QString, advice);
        const struct group* g = getgrnam(qPrintable(group));
        QVERIFY(g);
        if (geteuid() != 0) QSKIP("giving a file another group takes root");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ttyUSB7"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QByteArray native = QFile::encodeName(path);
        QCOMPARE(chown(native.constData(), uid_t(-1), g->gr_gid), 0);
        QCOMPARE(chmod(native.constData(), mode_t(mode)), 0);
        // The package's cable rule on the first line, then what to do without it.
        const QStringList lines = zr::permissionAdvice(path).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], zr::cableRuleAdvice());
        QVERIFY2(lines[0].contains(QLatin1String("60-zr640-cables.rules")), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith(advice), qPrintable(lines[1]));
        const QString text =
            zr::portOpenFailureText(zr::portLabel(3, path), zr::PortOpenProblem::Permission, path,
                                    QString::fromLocal8Bit(strerror(EACCES)));
        QCOMPARE(text, QStringLiteral("COM3 (%1): %2\r\n")
                               .arg(path, QString::fromLocal8Bit(strerror(EACCES))) +
                           zr::permissionAdvice(path));
    }
#endif

    // Message 116 keeps its words on the first line; the second says what to check.
    void timeoutSaysWhatToCheck() {
        const QStringList lines = zr::communicationTimeoutText().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("Communication timeout error."));
        for (const char* item : {"cable", "both ends", "switched on", "Find Radio"})
            QVERIFY2(lines[1].contains(QLatin1String(item)), item);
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
