// zr640-cli writing several radios at once (write with several ports, and clone), run as a user
// runs it against three simulated radios, each behind a pseudo-terminal on a thread of its own
// and answering at once: a fault stays on its own radio, each port leaves its own row, trace and
// backup, and a wrong command line touches no radio.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "core/main_values.h"
#include "files/data_file.h"
#include "radio/sim/pty_radio_thread.h"
#include "radio/sim/radio_seed.h"
#include "radio/transfer_runner.h"
#include "tests/cli/process_wait.h"

using namespace zr;

namespace {

using test::Run;

struct Radio {
    std::unique_ptr<PtyRadioThread> thread;
    QString device;
    sim::RadioMemory memory() const {
        sim::RadioMemory m;
        thread->run([&](PtyRadio& r) { m = r.radio().memory(); });
        return m;
    }
    int commandCount() const {
        int n = 0;
        thread->run([&](PtyRadio& r) { n = int(r.commandLog().size()); });
        return n;
    }
};

Radio startRadio(const sim::RadioMemory& memory, bool silent = false) {
    Radio radio{std::make_unique<PtyRadioThread>(memory), {}};
    radio.thread->run([&](PtyRadio& r) {
        r.setTiming(PtyRadio::Timing::Instant);
        r.radio().misbehaviour().silent = silent;
        if (r.open().ok()) radio.device = r.slavePath();
    });
    return radio;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The summary's row of a port: the line that starts with it.
QString rowOf(const QByteArray& summary, const QString& port) {
    for (const QString& line : QString::fromUtf8(summary).split('\n')) {
        if (line.startsWith(port + "  ")) return line;
    }
    return {};
}

const QStringList ports = {"COM2", "COM3", "COM4"};

class TstCliFleet : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    sim::RadioMemory source_;
    std::vector<Radio> radios_;  // at COM2, COM3 and COM4

    QString path(const QString& name) const { return dir_->filePath(name); }
    QString backupsFolder() const { return path("data/ZR-640/backups"); }

    // Three factory radios of the file's market; the second silent when asked.
    void startRadios(bool secondSilent = false) {
        radios_.clear();
        for (int i = 0; i < 3; ++i)
            radios_.push_back(startRadio(*sim::factoryMemory("MKF", 200), secondSilent && i == 1));
        for (const Radio& r : radios_) QVERIFY(!r.device.isEmpty());
    }

    Run cli(const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", path("config"));
        env.insert("XDG_DATA_HOME", path("data"));
        for (std::size_t i = 0; i < radios_.size(); ++i)
            env.insert("ZR640_" + ports[int(i)], radios_[i].device);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(ZR640_CLI_PATH), arguments);
        [&] { QVERIFY2(zr::test::waitForExit(process, 120000), "zr640-cli did not finish"); }();
        return {process.exitCode(), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

private slots:
    // The file: what a seeded radio holds, read from it.
    void initTestCase() {
        source_ = *sim::factoryMemory("MKF", 200);
        sim::seedChannels(source_, 40);
    }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        const Radio seeded = startRadio(source_);
        ChannelTable table;
        MainValues values;
        values.modelCode = 7;
        QCOMPARE(runTransfer(TransferMode::ReadAll, table, values, seeded.device).outcome,
                 TransferOutcome::Completed);
        QVERIFY(writeTableFile(path("club.ZR").toStdString(), table).ok());
    }

    // Every radio written and read back, named by --port again or by a --ports list.
    void allWrittenAndVerified_data() {
        QTest::addColumn<QStringList>("portArguments");
        QTest::newRow("--port again")
            << QStringList{"--port", "COM2", "-p", "COM3", "--port", "COM4"};
        QTest::newRow("--ports list") << QStringList{"--ports", "COM2,COM3,COM4"};
    }
    void allWrittenAndVerified() {
        QFETCH(QStringList, portArguments);
        startRadios();
        const Run r = cli(QStringList{"write", path("club.ZR"), "--yes", "--verify", "--trace",
                                      path("trace.txt"), "--summary-csv", path("summary.csv")} +
                          portArguments);
        QVERIFY2(r.status == 0, r.err.constData());
        QVERIFY2(r.out.startsWith("Port "), r.out.constData());
        QCOMPARE(r.out.count('\n'), 4);
        const QStringList backups = QDir(backupsFolder()).entryList(QDir::Files);
        QCOMPARE(backups.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QString row = rowOf(r.out, ports[i]);
            QVERIFY2(row.contains(radios_[i].device) && row.contains("  written and verified  "),
                     qPrintable(row));
            QCOMPARE(radios_[std::size_t(i)].memory().channels, source_.channels);
            QCOMPARE(backups.filter("_" + ports[i] + "_write.ZR").size(), 1);
            // Its own trace, naming its own device and no other.
            const QByteArray trace = contents(path("trace-" + ports[i] + ".txt"));
            for (int j = 0; j < 3; ++j) {
                const QRegularExpression device(
                    QRegularExpression::escape(radios_[std::size_t(j)].device) + "(?!\\d)");
                QCOMPARE(device.match(QString::fromUtf8(trace)).hasMatch(), i == j);
            }
        }
        QVERIFY(!QFile::exists(path("trace.txt")));
        // The same rows for a spreadsheet: the heading, then a port a line.
        const QList<QByteArray> csv = contents(path("summary.csv")).split('\n');
        QCOMPARE(csv.size(), 5);  // the last line ends too
        QCOMPARE(csv[0], QByteArray("Port,Device,Model,Market,Result,Seconds\r"));
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(csv[i + 1].startsWith(ports[i].toUtf8() + "," + radios_[i].device.toUtf8() +
                                           ",QM-640A -1,MKF,written and verified,"),
                     csv[i + 1].constData());
        }
    }

    // A radio that never answers fails on its own; the others are written all the same.
    void silentRadioFailsAlone() {
        startRadios(true);
        const Run r = cli({"write", path("club.ZR"), "--yes", "--verify", "--no-backup", "--ports",
                           "COM2,COM3,COM4"});
        QCOMPARE(r.status, 1);
        QVERIFY2(rowOf(r.out, "COM3").contains("  failed: "), r.out.constData());
        for (const char* port : {"COM2", "COM4"})
            QVERIFY2(rowOf(r.out, port).contains("  written and verified  "), r.out.constData());
        QCOMPARE(radios_[0].memory().channels, source_.channels);
        QCOMPARE(radios_[2].memory().channels, source_.channels);
        QVERIFY(!QDir(backupsFolder()).exists());
    }

    // A wrong command line is found before any radio hears a byte.
    void wrongCommandLines_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("err");
        QTest::newRow("same device twice")
            << QStringList{"write", "@club.ZR", "--yes", "--ports", "COM2,COM3,@COM3"}
            << "zr640-cli write: COM3 and @COM3 are the same device (@COM3); name each radio "
               "once\n";
        QTest::newRow("unknown COM number")
            << QStringList{"write", "@club.ZR", "--yes", "--port", "COM2", "--port", "COM11"}
            << "COM11 is not a port number: the ports are COM1 to COM10.\n";
        QTest::newRow("no such device")
            << QStringList{"write", "@club.ZR", "--yes", "--ports", "COM2,@ttyUSB9"}
            << "zr640-cli write: no such port \"@ttyUSB9\"\n";
        QTest::newRow("clone --from among --to")
            << QStringList{"clone", "--yes", "--from", "COM2", "--to", "COM3,@COM2"}
            << "zr640-cli clone: --to @COM2 is the radio copied from (--from COM2)\n";
    }
    void wrongCommandLines() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, err);
        startRadios();
        for (QString* text : {&err}) {
            text->replace("@COM3", radios_[1].device);
            text->replace("@COM2", radios_[0].device);
            text->replace("@", dir_->path() + "/");
        }
        arguments.replaceInStrings("@COM3", radios_[1].device);
        arguments.replaceInStrings("@COM2", radios_[0].device);
        arguments.replaceInStrings("@", dir_->path() + "/");
        const Run r = cli(arguments);
        QCOMPARE(r.status, 2);
        QCOMPARE(QString::fromUtf8(r.err), err);
        QCOMPARE(r.out, QByteArray());
        for (const Radio& radio : radios_) QCOMPARE(radio.commandCount(), 0);
    }

    // What the seeded radio holds ends up in the two factory radios; its read is kept.
    void cloneCopiesTheSource() {
        radios_.clear();
        radios_.push_back(startRadio(source_));
        radios_.push_back(startRadio(*sim::factoryMemory("MKF", 200)));
        radios_.push_back(startRadio(*sim::factoryMemory("MKF", 200)));
        const Run r = cli({"clone", "--yes", "--from", "COM2", "--to", "COM3", "--to", "COM4"});
        QVERIFY2(r.status == 0, r.err.constData());
        QCOMPARE(radios_[1].memory().channels, source_.channels);
        QCOMPARE(radios_[2].memory().channels, source_.channels);
        QCOMPARE(rowOf(r.out, "COM2"), QString());
        for (const char* port : {"COM3", "COM4"})
            QVERIFY2(rowOf(r.out, port).contains("  written  "), r.out.constData());
        const QStringList reads = QDir(backupsFolder()).entryList({"*_read.ZR"}, QDir::Files);
        QCOMPARE(reads.size(), 1);
        QVERIFY2(r.err.contains("What COM2 holds is kept in the backup " +
                                QDir(backupsFolder()).filePath(reads[0]).toUtf8() + ".\n"),
                 r.err.constData());
    }
};

}  // namespace

QTEST_GUILESS_MAIN(TstCliFleet)
#include "tst_cli_fleet.moc"
