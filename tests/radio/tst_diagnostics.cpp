// The diagnostics text: its sections from a fixture, the home folder written as "~", serial
// numbers and the user's data left out, and the latency timer read from sysfs.
#include "radio/diagnostics.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "radio/port_latency.h"
#include "radio/serial_trace.h"

using namespace zr;

namespace {

// One set of facts shared by every test below; the expected lines in sections_data are worked from
// these values.
DiagnosticsFacts fixture() {
    DiagnosticsFacts f;
    f.program = "zr640";
    f.version = "1.0.1";
    f.qtRuntime = "6.4.2";
    f.qtBuild = "6.4.1";
    f.system = "Debian GNU/Linux 12 (bookworm)";
    f.kernel = "linux 6.1.0-18-amd64";
    f.architecture = "x86_64";
    f.locale = "de_DE";
    f.uiLanguages = {"de-DE", "en-US"};
    // The second port has empty strings and latency -1, so its line is expected to show only the
    // device name, while the first gets its id and "latency timer 16 ms".
    f.ports = {{"/dev/ttyUSB0", "FT232R USB UART", "FTDI", "0403:6001", 16},
               {"/dev/ttyS0", "", "", "", -1}};
    // The recent-files value mixes a path under the home folder with one outside it, so only the
    // first part is expected to turn into "~".
    f.settings = {{"ComPort", "1"}, {"RecentFiles", "/home/ann/radio/club.ZR; /media/x.ZR"}};
    f.backupsFolder = "/home/ann/.local/share/ZR-640/backups";
    f.backupsCount = 12;
    f.backupsKept = 100;
    // The trace lines are expected verbatim under the last section, each on its own line.
    f.lastTransfer =
        "14:23:10.123  --  opened /dev/ttyUSB0 at 9600,N,8,1\n"
        "14:23:10.200  ->  49 44 0D  ID.\n";
    // The home folder used for the "~" rewriting in settings and backups.
    f.home = "/home/ann";
    // Serial numbers listed here are masked wherever they appear; serialNumbersLeftOut depends on
    // this one.
    f.hiddenSerials = {"A50285BI"};
    return f;
}

}  // namespace

// Covers the layout of diagnosticsText, its placeholders for missing facts, the home-folder
// rewrite, serial masking, the latency lookup and gathering from the live process.
class TstDiagnostics : public QObject {
    Q_OBJECT
private slots:
    // Each section in its place with the facts under it.
    void sections_data() {
        // Each row names a section heading and the lines that must follow it directly, in order.
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("program") << "Program" << QStringList{"Name: zr640", "Version: 1.0.1"};
        QTest::newRow("qt") << "Qt" << QStringList{"Runtime: 6.4.2", "Built with: 6.4.1"};
        QTest::newRow("system") << "System"
                                << QStringList{"Product: Debian GNU/Linux 12 (bookworm)",
                                               "Kernel: linux 6.1.0-18-amd64",
                                               "Architecture: x86_64"};
        QTest::newRow("locale") << "Locale"
                                << QStringList{"System locale: de_DE",
                                               "UI languages: de-DE, en-US"};
        // Port fields are joined with ", " after two spaces; a port with nothing known is the bare
        // device name.
        QTest::newRow("ports") << "Serial ports"
                               << QStringList{
                                      "/dev/ttyUSB0  FT232R USB UART, FTDI, USB "
                                      "0403:6001, latency timer 16 ms",
                                      "/dev/ttyS0"};
        QTest::newRow("settings") << "Settings"
                                  << QStringList{"ComPort = 1",
                                                 "RecentFiles = ~/radio/club.ZR; /media/x.ZR"};
        // Both the folder and counts come from the fixture; the folder is shown with the home part
        // as "~".
        QTest::newRow("backups") << "Backups"
                                 << QStringList{"Folder: ~/.local/share/ZR-640/backups",
                                                "Backups: 12", "Kept at most: 100"};
        QTest::newRow("last transfer")
            << "Last transfer"
            << QStringList{"14:23:10.123  --  opened /dev/ttyUSB0 at 9600,N,8,1",
                           "14:23:10.200  ->  49 44 0D  ID."};
    }
    // Finds the heading line, compares the next lines.size() lines, then requires the line after
    // them to be empty.
    void sections() {
        QFETCH(QString, heading);
        QFETCH(QStringList, lines);
        const QStringList text = diagnosticsText(fixture()).split('\n');
        // The heading must match the whole line "== name ==", since indexOf on a QStringList
        // compares entire entries.
        const qsizetype at = text.indexOf("== " + heading + " ==");
        QVERIFY2(at >= 0, qPrintable(heading));
        QCOMPARE(text.mid(at + 1, lines.size()), lines);
        // A blank line ends the section (the last one ends the text).
        QVERIFY(text.value(at + 1 + lines.size()).isEmpty());
    }

    // What is missing is said as such rather than left blank.
    void missingFacts_data() {
        QTest::addColumn<bool>("transferKept");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no transfer in the run") << false << "(no transfer in this run)";
        QTest::newRow("no port opened") << true << "(no port opened since the program started)";
    }
    // Clears four fact lists at once and checks each placeholder, plus that the transfer
    // placeholder is the very end of the text.
    void missingFacts() {
        QFETCH(bool, transferKept);
        QFETCH(QString, expected);
        DiagnosticsFacts f = fixture();
        f.ports.clear();
        f.settings.clear();
        f.system.clear();
        f.lastTransfer.clear();
        // transferKept picks the placeholder: false says no transfer happened in the run, true
        // says no port was opened since start.
        f.transferKept = transferKept;
        const QString text = diagnosticsText(f);
        QVERIFY(text.contains("== Serial ports ==\n(none present)\n"));
        QVERIFY(text.contains("== Settings ==\n(none stored)\n"));
        QVERIFY(text.contains("Product: (unknown)\n"));
        QVERIFY(text.endsWith("== Last transfer ==\n" + expected + "\n"));
    }

    // Each row gives a text, a home folder and the text expected after the home part is replaced
    // by "~".
    void homeAsTilde_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("expected");
        QTest::newRow("path") << "/home/ann/a.ZR"
                              << "/home/ann"
                              << "~/a.ZR";
        QTest::newRow("the folder itself") << "x /home/ann"
                                           << "/home/ann"
                                           << "x ~";
        // A home given with a trailing slash still matches, and every occurrence is replaced, not
        // just the first.
        QTest::newRow("twice") << "/home/ann/a; /home/ann/b"
                               << "/home/ann/"
                               << "~/a; ~/b";
        // The home must end at a path boundary: "/home/anna" is not under "/home/ann" and stays as
        // it is.
        QTest::newRow("longer name") << "/home/anna/a"
                                     << "/home/ann"
                                     << "/home/anna/a";
        // A home of "/" or an empty home replaces nothing, so device paths stay whole.
        QTest::newRow("root as home") << "/dev/ttyUSB0"
                                      << "/"
                                      << "/dev/ttyUSB0";
        QTest::newRow("no home") << "/dev/ttyUSB0"
                                 << ""
                                 << "/dev/ttyUSB0";
    }
    void homeAsTilde() {
        QFETCH(QString, text);
        QFETCH(QString, home);
        QFETCH(QString, expected);
        QCOMPARE(withHomeAsTilde(text, home), expected);
    }

    // Neither the serial number of an adapter nor a stable name holding it gets through.
    void serialNumbersLeftOut() {
        // Adds a setting whose value is a by-id path carrying the fixture's hidden serial number.
        DiagnosticsFacts f = fixture();
        f.settings.append(QPair<QString, QString>{
            "Ports/COM2", "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"});
        const QString text = diagnosticsText(f);
        QVERIFY(!text.contains("A50285BI"));
        // The serial is replaced in place by "<serial number>", keeping the rest of the by-id name
        // readable.
        QVERIFY(text.contains("usb-FTDI_FT232R_USB_UART_<serial number>-if00-port0"));
    }

    // Either place sysfs keeps the timer in; a by-id link names the device it points to.
    void latencyTimer_data() {
        // The file path is relative to the fake sysfs root passed to latencyTimerOf, so no real
        // sysfs is read.
        QTest::addColumn<QString>("file");  // under the fake sysfs; empty: none
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("expected");
        QTest::newRow("tty class")
            << "class/tty/ttyUSB3/device/latency_timer" << QByteArray("1\n") << 1;
        QTest::newRow("usb-serial bus")
            << "bus/usb-serial/devices/ttyUSB3/latency_timer" << QByteArray("16\n") << 16;
        // With no file in either place the result is -1.
        QTest::newRow("none") << "" << QByteArray() << -1;
        // Text that is not a number also gives -1 rather than 0.
        QTest::newRow("not a number")
            << "class/tty/ttyUSB3/device/latency_timer" << QByteArray("fast\n") << -1;
    }
    void latencyTimer() {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(int, expected);
        // The fake sysfs lives in a temporary folder removed at the end of each row.
        QTemporaryDir sys;
        if (!file.isEmpty()) {
            const QString path = sys.filePath(file);
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QTemporaryDir dev;
        const QString device = dev.filePath("ttyUSB3");
        // A plain file stands in for the device so the symbolic link below has a target.
        QFile(device).open(QIODevice::WriteOnly);
        // The lookup goes by the device's file name, ttyUSB3, under the given sysfs root.
        QCOMPARE(latencyTimerOf(device, sys.path()), expected);
        const QString link = dev.filePath("usb-FTDI_x-if00-port0");
        // The link's own name is unlike any sysfs entry, so the same result proves the link is
        // resolved to the device it points to.
        QVERIFY(QFile::link(device, link));
        QCOMPARE(latencyTimerOf(link, sys.path()), expected);
    }

    // Gathered from this process: the settings with the home folder as "~", never the real
    // home path, and the trace of the last transfer.
    void gatheredKeepsHomePrivate() {
        // HOME is pointed at a temporary folder so the check on the home path can't pass by chance
        // through the real home.
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        // Qt's standard-paths test mode keeps this test away from the user's real standard
        // folders.
        QStandardPaths::setTestModeEnabled(true);
        QSettings settings(home.filePath("settings.ini"), QSettings::IniFormat);
        settings.setValue("RecentFiles", QStringList{home.filePath("radios/club.ZR")});
        settings.setValue("ComPort", 2);
        // A key that is expected never to show up in the diagnostics text.
        settings.setValue("SomeoneElsesKey", home.filePath("other"));
        settings.sync();
        // Recording is switched on only around the open and close, so the kept trace holds just
        // those two events.
        SerialTrace::instance().keepLastTransfer(true);
        SerialTrace::instance().portOpened("/dev/ttyUSB5");
        SerialTrace::instance().portClosed("/dev/ttyUSB5");
        SerialTrace::instance().keepLastTransfer(false);

        const DiagnosticsFacts facts = gatherDiagnostics("zr640", "1.0.1", settings);
        const QString text = diagnosticsText(facts);
        // HOME is restored before any check, since a failing QVERIFY returns from the test at
        // once.
        qputenv("HOME", oldHome);
        QVERIFY2(text.contains("RecentFiles = ~/radios/club.ZR\n"), qPrintable(text));
        QVERIFY(text.contains("ComPort = 2\n"));
        QVERIFY(!text.contains("SomeoneElsesKey"));
        // Besides the rewritten recent file, the temporary home path must not appear anywhere,
        // including the key that is expected to be left out.
        QVERIFY(!text.contains(home.path()));
        QVERIFY(text.contains("--  opened /dev/ttyUSB5 at 9600,N,8,1\n"));
        QVERIFY(text.contains("--  closed /dev/ttyUSB5\n"));
    }
};

QTEST_GUILESS_MAIN(TstDiagnostics)
#include "tst_diagnostics.moc"
