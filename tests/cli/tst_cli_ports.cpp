// zr640-cli ports run as a user runs it: the devices present with their COM numbers, --probe
// finding the simulated radio among a silent and an absent port, and --port taking COMn or a
// device path. The radios answer over pseudo-terminals in this process's event loop.
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "files/data_file.h"
#include "radio/sim/pty_radio.h"
#include "radio/sim/radio_seed.h"
#include "tests/cli/process_wait.h"
#include "tests/verify_ok.h"

using namespace zr;

namespace {

// Outcome of one zr640-cli run: the exit code, and standard output and standard error decoded as
// UTF-8.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

}  // namespace

class TstCliPorts : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The answering radio, seeded with market code MC1 and 100 channels; the probe test expects
    // exactly these in its one output line.
    PtyRadio radio_{*sim::factoryMemory("MC1", 100)};
    // Opened like the radio but set silent in initTestCase, so the program meets a port that opens
    // yet never answers.
    PtyRadio silent_;
    // A path inside the temporary directory that is never created, so opening it fails with "No
    // such file or directory".
    QString absent_;

    // Keeps the event loop turning so that the radios in this process can answer.
    Run cli(const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Config and data homes point into the temporary directory, so the settings of whoever
        // runs the tests do not steer these runs.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir_.filePath(QStringLiteral("data")));
        // COM3 maps to the answering radio, COM4 to the silent one and COM5 to the absent path;
        // every test relies on this mapping.
        env.insert(QStringLiteral("ZR640_COM3"), radio_.slavePath());
        env.insert(QStringLiteral("ZR640_COM4"), silent_.slavePath());
        env.insert(QStringLiteral("ZR640_COM5"), absent_);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(ZR640_CLI_PATH), arguments);
        // QVERIFY2 returns from its function on failure, and the lambda gives it a void function
        // to return from, so cli still returns a Run after a timeout.
        [&] { QVERIFY2(zr::test::waitForExit(process, 60000), "zr640-cli did not finish"); }();
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

private slots:
    void initTestCase() {
        // initTestCase runs once, so the same pseudo-terminals serve every test; a test that
        // checks the radio's command log must clear it first.
        ZR_VERIFY_OK(radio_.open());
        ZR_VERIFY_OK(silent_.open());
        silent_.radio().misbehaviour().silent = true;
        absent_ = dir_.filePath(QStringLiteral("ttyUSB9"));
    }

    // The pseudo-terminals the COM numbers are set to are present; the absent device is not.
    void listsPresentDevicesWithTheirComNumbers() {
        const Run r = cli({"ports"});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains("COM3  " + radio_.slavePath() + "  set for COM3\n"),
                 qPrintable(r.out));
        QVERIFY(r.out.contains("COM4  " + silent_.slavePath() + "  set for COM4\n"));
        QVERIFY(!r.out.contains(absent_));
        QCOMPARE(r.err, QString());
    }

    void probeFindsTheRadio_data() {
        QTest::addColumn<QStringList>("ports");
        // The silent port is listed first and the absent one second, so their error lines come in
        // that order before the radio is found; "com5" shows that lower case is accepted.
        QTest::newRow("by COM number") << QStringList{"COM4", "com5", "COM3"};
        QTest::newRow("by device") << QStringList{"@silent", "@absent", "@radio"};
    }
    void probeFindsTheRadio() {
        QFETCH(QStringList, ports);
        ports.replaceInStrings("@silent", silent_.slavePath());
        ports.replaceInStrings("@absent", absent_);
        ports.replaceInStrings("@radio", radio_.slavePath());
        // Both data rows share the one radio, so the log is cleared to hold only this run's
        // commands.
        radio_.clearLog();
        const Run r = cli(QStringList{"ports", "--probe"} + ports);
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.startsWith("COM3  " + radio_.slavePath() + "  QM-"), qPrintable(r.out));
        QVERIFY(r.out.endsWith(", market code MC1, 100 channels\n"));
        // Only the port that answered is listed on standard output.
        QCOMPARE(r.out.count('\n'), 1);
        const QStringList lines = r.err.split('\n');
        // Two error lines plus the empty part after the final newline make three parts.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], silent_.slavePath() + ": no radio answered");
        QVERIFY2(lines[1].contains(absent_) && lines[1].endsWith(": No such file or directory"),
                 qPrintable(lines[1]));
        // Asked who it is, and nothing of its memory.
        QCOMPARE(radio_.commandLog(), (QList<QByteArray>{"ATI1", "", "ID", "CQ", "TY"}));
    }

    void probeWithoutARadio() {
        const Run r = cli({"ports", "--probe", "COM4"});
        // Status 1 when no listed port has a radio, with a summary line after the per-port one.
        QCOMPARE(r.status, 1);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, silent_.slavePath() + ": no radio answered\nNo radio answered.\n");
    }

    void badCommandLines_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        // The expected status is 2 for the ports verb's argument errors and 1 for the read verb's
        // malformed --port.
        QTest::newRow("ports without --probe")
            << QStringList{"ports", "COM3"} << 2
            << "zr640-cli ports: PORT arguments go with --probe\n";
        QTest::newRow("no such COM number")
            << QStringList{"ports", "--probe", "COM11"} << 2
            << "zr640-cli ports: COM11 is not COM1 to COM10 or a device path\n";
        QTest::newRow("--port COM and junk")
            << QStringList{"read", "--port", "COM3x", "-o", "@r.ZR"} << 1
            << "--port takes COM1 to COM10 or a device path, not \"COM3x\"\n";
    }
    void badCommandLines() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, err);
        // "@" becomes the temporary directory plus a slash, so "@r.ZR" names an output file there.
        arguments.replaceInStrings("@", dir_.path() + "/");
        const Run r = cli(arguments);
        QCOMPARE(r.status, status);
        QCOMPARE(r.err, err);
    }

    // --port takes the COM number (here set by ZR640_COM3) or the device itself.
    void portByNumberOrDevice_data() {
        QTest::addColumn<QString>("port");
        QTest::newRow("COM number") << "COM3";
        QTest::newRow("lower case") << "com3";
        QTest::newRow("device") << "@radio";
    }
    void portByNumberOrDevice() {
        QFETCH(QString, port);
        port.replace("@radio", radio_.slavePath());
        // The file is named from the last part of the port, for example "menu-COM3.ZR", or the
        // pseudo-terminal's own name for a device, so each row writes its own file.
        const QString file = dir_.filePath("menu-" + port.section('/', -1) + ".ZR");
        const Run r = cli({"read", "--port", port, "--part", "menu", "--no-backup", "-o", file});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        ChannelTable table;
        // The run passes only if its output parses back as a channel table, not merely on exit
        // status 0.
        QVERIFY(readTableFile(file.toStdString(), table).ok());
    }
};

QTEST_GUILESS_MAIN(TstCliPorts)
#include "tst_cli_ports.moc"
