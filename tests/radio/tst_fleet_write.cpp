// Writing one table to three simulated radios at once, each behind a pseudo-terminal and on a
// thread of its own: a fault stays on its own line, each line leaves its own row, trace and
// backup, and Cancel stops only the line it is pressed on.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "files/data_file.h"
#include "radio/fleet_write.h"
#include "radio/serial_trace.h"
#include "radio/sim/pty_radio_thread.h"
#include "radio/sim/radio_seed.h"
#include "radio/transfer_runner.h"

using namespace zr;

namespace {

// Owns one simulated radio on its own thread and the pseudo-terminal path the fleet writes to;
// device stays empty when opening failed.
struct Radio {
    std::unique_ptr<PtyRadioThread> thread;
    QString device;
    // Copies the radio's memory out from inside a call run on the radio's thread, so the test
    // compares against what the radio itself holds.
    sim::RadioMemory memory() {
        sim::RadioMemory m;
        thread->run([&](PtyRadio& r) { m = r.radio().memory(); });
        return m;
    }
};

// Builds a radio from the factory memory of a market with 200 channels, sets instant timing, and
// applies any fault before opening the port.
Radio startRadio(const QByteArray& market, const std::function<void(Misbehaviour&)>& fault = {}) {
    Radio radio{std::make_unique<PtyRadioThread>(*sim::factoryMemory(market, 200)), {}};
    radio.thread->run([&](PtyRadio& r) {
        r.setTiming(PtyRadio::Timing::Instant);
        if (fault) fault(r.radio().misbehaviour());
        if (r.open().ok()) radio.device = r.slavePath();
    });
    return radio;
}

// Returns the whole file, or an empty array when it can't be opened, so a missing trace compares
// as empty.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TstFleetWrite : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // The table read from the seeded radio in initTestCase; every test writes this same table.
    ChannelTable table_;
    MainValues values_;
    sim::RadioMemory source_;

    // Three radios of the file's market; the fault (if any) goes to the second.
    std::vector<Radio> radios(const QByteArray& secondMarket = "MKF",
                              const std::function<void(Misbehaviour&)>& fault = {}) {
        // Only the second radio can differ in market or fault; the first and third always use the
        // same market as the file.
        std::vector<Radio> r;
        r.push_back(startRadio("MKF"));
        r.push_back(startRadio(secondMarket, fault));
        r.push_back(startRadio("MKF"));
        return r;
    }
    // Port names are COM2, COM3 and COM4 by index, so the second radio is always on COM3.
    static std::vector<FleetTarget> targets(const std::vector<Radio>& radios) {
        std::vector<FleetTarget> t;
        for (std::size_t i = 0; i < radios.size(); ++i)
            t.push_back({QStringLiteral("COM%1").arg(i + 2), radios[i].device});
        return t;
    }
    // Turns on read-back verification and keeps backups in this test's temporary folder, at most
    // 100 of them.
    FleetOptions verifying() const {
        FleetOptions options;
        options.verify = true;
        options.backups = BackupFolder(dir_->filePath("backups"), 100);
        return options;
    }

private slots:
    // The file: what a seeded radio holds, read from it.
    void initTestCase() {
        // Seeds 40 channels into the factory memory, so the table read back holds more than
        // factory values.
        source_ = *sim::factoryMemory("MKF", 200);
        sim::seedChannels(source_, 40);
        PtyRadioThread radio(source_);
        QString device;
        radio.run([&](PtyRadio& r) {
            r.setTiming(PtyRadio::Timing::Instant);
            QVERIFY(r.open().ok());
            device = r.slavePath();
        });
        // Model code 7 goes with the QM-640A -1 the rows report.
        values_.modelCode = 7;
        QCOMPARE(runTransfer(TransferMode::ReadAll, table_, values_, device).outcome,
                 TransferOutcome::Completed);
    }
    // A fresh temporary folder per test keeps the count of backups and traces to this test's own
    // lines.
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }

    void eachRadioOnItsOwn() {
        std::vector<Radio> r = radios();
        FleetOptions options = verifying();
        // Each port gets its own trace file named after it, which the loop below reads back by
        // port.
        options.tracePath = [this](const QString& port) {
            return dir_->filePath(QStringLiteral("trace-%1.txt").arg(port));
        };
        options.traceProgram = QStringLiteral("tst_fleet_write");
        // The process's recorder keeps the last transfer of a window's own port: no line's
        // bytes may end up in it.
        SerialTrace::instance().keepLastTransfer(true);
        const std::vector<FleetRow> rows = runFleetWrite(table_, values_, options, targets(r));
        // An empty recorder shows that none of the three lines wrote into the process-wide trace.
        QCOMPARE(SerialTrace::instance().lastTransfer(), QByteArray());
        SerialTrace::instance().keepLastTransfer(false);

        QCOMPARE(rows.size(), std::size_t(3));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const FleetRow& row = rows[i];
            const QString port = QStringLiteral("COM%1").arg(i + 2);
            QCOMPARE(QString::fromStdString(row.port), port);
            QCOMPARE(QString::fromStdString(row.device), r[i].device);
            QCOMPARE(fleetResultText(row), std::string("written and verified"));
            QCOMPARE(row.market, std::string("MKF"));
            QCOMPARE(row.model, std::string("QM-640A -1"));
            QVERIFY(row.seconds > 0);
            // Since table_ was read from source_, a radio written and verified must end with
            // exactly source_'s channels.
            QCOMPARE(r[i].memory().channels, source_.channels);
            // Its own backup, named by its port, holding the table written.
            QVERIFY2(QFileInfo(QString::fromStdString(row.backup))
                         .fileName()
                         .contains("_" + port + "_write.ZR"),
                     row.backup.c_str());
            ChannelTable backup;
            QVERIFY(readTableFile(row.backup, backup).ok());
            // The backup must hold the table as written, not the radio's former content.
            QVERIFY(backup == table_);
            // Its own trace, with its own port and no other.
            const QByteArray trace = contents(dir_->filePath("trace-" + port + ".txt"));
            // Each trace must name its own device and none of the other two.
            for (std::size_t j = 0; j < r.size(); ++j) {
                // The whole name: /dev/pts/12 is not /dev/pts/1.
                const QRegularExpression device(QRegularExpression::escape(r[j].device) +
                                                QStringLiteral("(?!\\d)"));
                // The pattern is matched against the whole trace text; hasMatch must be true only
                // when the trace and the device belong to the same line.
                QCOMPARE(device.match(QString::fromUtf8(trace)).hasMatch(), i == j);
            }
            QVERIFY(trace.contains("MKF"));
        }
        // Exactly one backup per line, three in all, in the folder set by verifying.
        QCOMPARE(QDir(dir_->filePath("backups")).entryList(QDir::Files).size(), 3);
    }

    // A fault on the second radio: its row tells it, the other two are written and verified.
    void faultStaysOnItsLine_data() {
        // Each row gives the second radio's market, its fault and the expected result text for its
        // row.
        QTest::addColumn<QByteArray>("market");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("result");
        // The values 0, 1 and 2 are the ones the fault lambda in faultStaysOnItsLine tests for.
        enum { none, silent, keepsNoWrites };
        // An expected text ending in a space is a prefix: the actual result must start with it and
        // say more after it.
        QTest::newRow("silent radio") << QByteArray("MKF") << int(silent) << "failed: ";
        QTest::newRow("keeps no writes to channel 4")
            << QByteArray("MKF") << int(keepsNoWrites)
            << "failed: read back, the radio differs from the file in 1 place(s)";
        // A radio of another model is refused outright, so its memory is compared unchanged below.
        QTest::newRow("another model") << QByteArray("MC1") << int(none)
                                       << "refused: market code MC1 is a QM-840A -1, the file "
                                          "is for a QM-640A -1";
    }
    void faultStaysOnItsLine() {
        QFETCH(QByteArray, market);
        QFETCH(int, fault);
        QFETCH(QString, result);
        std::vector<Radio> r = radios(market, [fault](Misbehaviour& m) {
            m.silent = fault == 1;
            if (fault == 2) m.ignoreWritesToTag = "004";
        });
        // Memory before the write, used only when the second line was refused.
        const sim::RadioMemory before = r[1].memory();
        const std::vector<FleetRow> rows = runFleetWrite(table_, values_, verifying(), targets(r));
        QCOMPARE(rows.size(), std::size_t(3));
        QCOMPARE(fleetResultText(rows[0]), std::string("written and verified"));
        QCOMPARE(fleetResultText(rows[2]), std::string("written and verified"));
        const QString second = QString::fromStdString(fleetResultText(rows[1]));
        // A prefix row needs a longer actual text; any other row must match exactly.
        QVERIFY2(result.endsWith(' ') ? second.startsWith(result) && second.size() > result.size()
                                      : second == result,
                 qPrintable(second));
        if (rows[1].outcome == FleetOutcome::Refused)
            QCOMPARE(r[1].memory().channels, before.channels);
    }

    void cancelOneLine() {
        std::vector<Radio> r = radios();
        FleetWrite fleet(table_, values_, verifying());
        bool cancelled = false;
        // Cancels the second line once, when its progress reaches 20; the flag stops repeated
        // cancel calls from later progress signals.
        connect(&fleet, &FleetWrite::lineProgress, &fleet, [&](int line, int value, int) {
            if (line == 1 && value >= 20 && !cancelled) {
                cancelled = true;
                fleet.cancel(1);
            }
        });
        // The event loop runs until the fleet reports finished, so all three lines have ended
        // before the rows are read.
        QEventLoop loop;
        connect(&fleet, &FleetWrite::finished, &loop, &QEventLoop::quit);
        fleet.start(targets(r));
        loop.exec();
        QVERIFY(cancelled);
        QCOMPARE(fleetResultText(fleet.row(0)), std::string("written and verified"));
        QCOMPARE(fleetResultText(fleet.row(1)), std::string("cancelled"));
        QCOMPARE(fleetResultText(fleet.row(2)), std::string("written and verified"));
        // What a cancelled write sent is kept as well, under its port.
        QVERIFY(QString::fromStdString(fleet.row(1).backup).endsWith("_COM3_write.ZR"));
        // Cancelling one line is expected to raise no warnings.
        QVERIFY(fleet.warnings().isEmpty());
    }
};

}  // namespace

QTEST_GUILESS_MAIN(TstFleetWrite)
#include "tst_fleet_write.moc"
