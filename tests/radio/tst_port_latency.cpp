// Low latency on opening a port: the driver's flag, the adapter's timer in a sysfs laid out in a
// temporary folder, and what the trace and the user are told. The last case opens a real
// pseudo-terminal and reads a radio through it.
#include "radio/port_latency.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/channel_table.h"
#include "core/main_values.h"
#include "radio/serial_trace.h"
#include "radio/sim/pty_radio.h"
#include "radio/transfer_runner.h"
#include "tests/verify_ok.h"

using namespace zr;

namespace {

// The seam's flag functions answer only for this descriptor, so any other number would find no
// serial flags and have no flag write taken.
constexpr int someFd = 7;
// Flags taken to be already set on the port; the one flag write must still carry them next to
// asyncLowLatency.
constexpr int otherFlags = 0x40;

// Makes the parent folders first, so a file can be laid deep inside the temporary sysfs; a failed
// open fails the test and returns from this helper only.
void writeText(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A file that cannot be opened reads as empty, so a missing timer would compare as 0 after toInt.
QByteArray readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TstPortLatency : public QObject {
    Q_OBJECT
private slots:
    // Runs after every case: openedPort changes the process-wide seam, and the notice is handed
    // out once a process, so both are put back before the next case.
    void cleanup() {
        portLatencySeam() = systemLatencySeam();
        resetSlowCableNotice();
    }

    void lowering_data() {
        QTest::addColumn<QString>("layout");      // where the adapter's entry is in sysfs
        QTest::addColumn<QByteArray>("timer");    // latency_timer's content; empty: no such file
        QTest::addColumn<QString>("timerWrite");  // "writes", "refused", "ignored" (says done)
        QTest::addColumn<bool>("portHasFlags");   // TIOCGSERIAL answers
        QTest::addColumn<bool>("flagsTaken");     // TIOCSSERIAL takes low latency
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("slow");
        QTest::addColumn<QString>("note");

        // A timer of 16 ms that can be written is lowered to 1 ms, and the cable counts as not
        // slow.
        QTest::newRow("FTDI timer 16 lowered to 1")
            << "usb-serial" << QByteArray("16\n") << "writes" << true << true << 16 << 1 << false
            << "low latency on; adapter latency timer 16 ms, lowered to 1 ms";
        // Same result as the row before, with the entry reached through class/tty/ttyUSB3/device
        // instead of bus/usb-serial/devices.
        QTest::newRow("timer found through the tty class")
            << "tty-class" << QByteArray("16\n") << "writes" << true << true << 16 << 1 << false
            << "low latency on; adapter latency timer 16 ms, lowered to 1 ms";
        // With the flags and the timer write both refused, the timer stays at 16 ms and the case
        // counts as slow; %1 becomes the timer path in lowering.
        QTest::newRow("timer 16, write refused")
            << "usb-serial" << QByteArray("16\n") << "refused" << true << false << 16 << 16 << true
            << "low latency not supported by the port; adapter latency timer 16 ms, could not be "
               "lowered (%1)";
        // The write answers success but leaves the file at 16, and 16 is still expected, so the
        // write's own answer is not taken as proof that the timer changed.
        QTest::newRow("timer 16, write taken but not kept")
            << "usb-serial" << QByteArray("16\n") << "ignored" << true << true << 16 << 16 << true
            << "low latency on; adapter latency timer 16 ms, could not be lowered (%1)";
        // The write would be refused here, yet nothing is reported as failing: a timer already at
        // 1 or 2 ms needs no lowering and is not slow.
        QTest::newRow("timer 1 already (udev rule)")
            << "usb-serial" << QByteArray("1\n") << "refused" << true << true << 1 << 1 << false
            << "low latency on; adapter latency timer 1 ms";
        QTest::newRow("timer 2 is no trouble")
            << "usb-serial" << QByteArray("2\n") << "refused" << true << true << 2 << 2 << false
            << "low latency on; adapter latency timer 2 ms";
        // With no latency_timer file, both timer values are -1 and the timer path is empty.
        QTest::newRow("no timer: not an FTDI-type adapter")
            << "usb-serial" << QByteArray() << "writes" << true << true << -1 << -1 << false
            << "low latency on; no adapter latency timer";
        // "none" lays out no sysfs entry and the port answers no flags, so no flags are written at
        // all.
        QTest::newRow("not a USB adapter: no sysfs entry")
            << "none" << QByteArray() << "writes" << false << false << -1 << -1 << false
            << "low latency not supported by the port; no adapter latency timer";
    }
    void lowering() {
        QFETCH(QString, layout);
        QFETCH(QByteArray, timer);
        QFETCH(QString, timerWrite);
        QFETCH(bool, portHasFlags);
        QFETCH(bool, flagsTaken);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(bool, slow);
        QFETCH(QString, note);

        QTemporaryDir sys;
        QTemporaryDir dev;
        // The program is given a stable name that leads to the device.
        const QString device = dev.filePath("ttyUSB3");
        writeText(device, {});
        const QString byId = dev.filePath("usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
        // lowerLatency is handed the link, while the sysfs entry is named ttyUSB3, so the timer is
        // only found if the link is followed to the device's own name.
        QVERIFY(QFile::link(device, byId));
        QString entry;
        if (layout == "usb-serial") entry = sys.filePath("bus/usb-serial/devices/ttyUSB3");
        if (layout == "tty-class") entry = sys.filePath("class/tty/ttyUSB3/device");
        if (!entry.isEmpty()) QVERIFY(QDir().mkpath(entry));
        // Built even when there is no entry; the file is written and compared only for rows that
        // have a timer.
        const QString timerPath = entry + "/latency_timer";
        if (!timer.isEmpty()) writeText(timerPath, timer);

        LatencySeam seam;
        seam.sysfsRoot = sys.path();
        QList<int> flagsWritten;
        seam.readSerialFlags = [&](int fd) -> std::optional<int> {
            if (fd != someFd || !portHasFlags) return std::nullopt;
            return otherFlags;
        };
        // Each write is recorded, so the case can check that it happens exactly once and with
        // which flags.
        seam.writeSerialFlags = [&](int fd, int flags) {
            flagsWritten << flags;
            return fd == someFd && flagsTaken;
        };
        // Copied before writeFile is replaced, so that "writes" still really writes the temporary
        // file and the read-back below sees the lowered value.
        const LatencySeam system = systemLatencySeam();
        seam.writeFile = [&](const QString& path, const QByteArray& text) {
            // "ignored" answers true without touching the file, and "refused" answers false.
            if (timerWrite == "ignored") return true;
            return timerWrite == "writes" && system.writeFile(path, text);
        };

        const PortLatency latency = lowerLatency(someFd, byId, seam);
        QCOMPARE(latency.lowLatencyMode, flagsTaken);
        // The other flags are kept as they were.
        QCOMPARE(flagsWritten,
                 portHasFlags ? QList<int>{otherFlags | asyncLowLatency} : QList<int>{});
        QCOMPARE(latency.timerBeforeMs, before);
        QCOMPARE(latency.timerMs, after);
        QCOMPARE(latency.timerPath, timer.isEmpty() ? QString() : timerPath);
        // The file on disk must hold the final timer, not just the returned value.
        if (!timer.isEmpty()) QCOMPARE(readText(timerPath).trimmed().toInt(), after);
        // Across these rows, only a 16 ms timer that stayed in place holds replies back.
        QCOMPARE(holdsRepliesBack(latency), slow);
        QCOMPARE(latencyNote(latency), note.replace("%1", timerPath));
        // The advice is checked only for slow rows, where it must name the 16 ms timer and the
        // command that lowers it at that path.
        const QString advice = slowCableAdvice(byId, latency);
        if (slow) {
            QVERIFY2(advice.contains(" 16 ms"), qPrintable(advice));
            QVERIFY2(advice.contains("echo 1 | sudo tee " + timerPath), qPrintable(advice));
        }
    }

    // The advice is handed out once a process, to whoever takes it first.
    void noticeGivenOnce() {
        // Relies on cleanup's reset to start empty; only the first offer is kept, and once it is
        // taken later offers give nothing, so the notice comes out at most once.
        QCOMPARE(takeSlowCableNotice(), QString());
        offerSlowCableNotice("first");
        offerSlowCableNotice("second");
        QCOMPARE(takeSlowCableNotice(), QString("first"));
        offerSlowCableNotice("third");
        QCOMPARE(takeSlowCableNotice(), QString());
    }

    // Through a real open: a pseudo-terminal has no serial flags and no sysfs entry, which is
    // no trouble; given a slow timer in a sysfs of the test's own, the trace tells it and the
    // user is warned. Either way the read goes through.
    void openedPort_data() {
        QTest::addColumn<bool>("slowTimer");
        QTest::addColumn<QString>("note");
        QTest::newRow("pseudo-terminal")
            << false << "--  low latency not supported by the port; no adapter latency timer";
        QTest::newRow("slow timer that stays")
            << true
            << "--  low latency not supported by the port; adapter latency timer 16 ms, "
               "could not be lowered";
    }
    void openedPort() {
        QFETCH(bool, slowTimer);
        QFETCH(QString, note);
        PtyRadio radio;
        ZR_VERIFY_OK(radio.open());
        QTemporaryDir sys;
        if (slowTimer) {
            // The timer is laid under class/tty, named after the pseudo-terminal's file name,
            // which is the layout the tty-class row shows is searched.
            const QString name = QFileInfo(radio.slavePath()).fileName();
            writeText(sys.filePath("class/tty/" + name + "/device/latency_timer"), "16\n");
            // Changes the process-wide seam that the real open uses; cleanup restores it. Refusing
            // every write keeps the timer at 16 ms.
            portLatencySeam().sysfsRoot = sys.path();
            portLatencySeam().writeFile = [](const QString&, const QByteArray&) { return false; };
        }
        QTemporaryDir dir;
        const QString trace = dir.filePath("trace.txt");
        // The summary sink collects what --verbose would show, so the case can count the latency
        // lines.
        ZR_VERIFY_OK(SerialTrace::instance().startFile(trace, false, "tst_port_latency"));
        QStringList summary;
        SerialTrace::instance().setSummarySink([&](const QString& line) { summary << line; });

        ChannelTable table;
        MainValues values;
        // A full menu read through the real port; it must complete whether or not the timer is
        // slow.
        const TransferResult result =
            runTransfer(TransferMode::ReadMenu, table, values, radio.slavePath());
        SerialTrace::instance().setSummarySink({});
        ZR_VERIFY_OK(SerialTrace::instance().stopFile());
        QCOMPARE(result.outcome, TransferOutcome::Completed);

        const QString content = QString::fromUtf8(readText(trace));
        // The latency note must come after the line that opens this port in the trace.
        const qsizetype opened = content.indexOf("--  opened " + radio.slavePath());
        QVERIFY(opened >= 0);
        QVERIFY2(content.indexOf(note) > opened, qPrintable(content.left(600)));
        // --verbose hears of it only when there is an adapter timer to speak of.
        QCOMPARE(summary.filter("latency").size(), slowTimer ? 1 : 0);
        // Taking the notice also uses it up for the rest of the process, which cleanup then
        // resets.
        const QString notice = takeSlowCableNotice();
        QCOMPARE(notice.isEmpty(), !slowTimer);
        if (slowTimer) QVERIFY2(notice.contains(radio.slavePath()), qPrintable(notice));
    }
};

QTEST_GUILESS_MAIN(TstPortLatency)
#include "tst_port_latency.moc"
