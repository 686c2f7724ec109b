// Nothing lost: through the menus against the simulated radio behind a pseudo-terminal. A read
// that fails or is cancelled leaves the open file's table, values and caption as they were and
// keeps what arrived in a backup; a complete read is adopted; every read and write leaves a
// backup, and a backup that cannot be written is only told.
#include <QtTest>

#include <QPushButton>
#include <QTemporaryDir>

#include "core/messages.h"
#include "files/data_file.h"
#include "radio/port_advice.h"
#include "radio/sim/pty_radio.h"
#include "radio/sim/radio_seed.h"
#include "store/backups.h"
#include "tests/radio/transfer_tables.h"
#include "tests/verify_ok.h"
#include "ui/common/scripted_prompts.h"
#include "ui/main/main_window.h"
#include "ui/transfer/clone_dialog.h"

using namespace zr;

namespace {

// Answered: CR ID CQ TY FL, ME and MN of the six channels in use, the ME of channels 6..18.
constexpr int commandsBeforeSilence = 30;

// Prompt texts show folders with the platform's separators, so every expected path is converted
// before it is compared with what the window showed.
QString nativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The values a failed read must not touch.
struct Shown {
    // A full copy of the table, compared by value, so one changed byte in any slot fails the
    // comparison.
    ChannelTable table;
    QString caption;
    int modelCode, channelCount, pvfoLimitLow, pvfoLimitHigh, bandLow;
    std::string fileName;

    // Taken before a transfer and compared with a second snapshot afterwards; the caption and file
    // name are included so a read that re-titles the window or forgets the open file is caught as
    // well.
    explicit Shown(frmMain& w)
        : table(w.table()),
          caption(w.windowTitle()),
          modelCode(w.values().modelCode),
          channelCount(w.values().channelCount),
          pvfoLimitLow(w.values().band.pvfoLimitLowMHz),
          pvfoLimitHigh(w.values().band.pvfoLimitHighMHz),
          bandLow(w.values().band.bandLowMHz),
          fileName(w.values().currentFileName) {}
    // The defaulted comparison checks every member, and QCOMPARE needs it to compare two
    // snapshots.
    bool operator==(const Shown&) const = default;
};

}  // namespace

// Each test function gets a new temporary folder, a new simulated radio and cleared prompts from
// init, so backups and prompt counts from one test never reach the next.
class TestMainWindowBackups : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Its pseudo-terminal's slave path is published as ZR640_COM1 in init, which is how the
    // window's COM1 reaches the simulated radio.
    std::unique_ptr<PtyRadio> radio;
    // Records every message the window shows and answers them as scripted; counts such as
    // shown.size() rely on it being replaced in init.
    ScriptedPrompts prompts;

    // Valid only after init has made the folder; each test's files live there and vanish with it.
    QString path(const QString& name) const { return dir->filePath(name); }

    // The settings file is inside the test folder, so a BackupsKept value written to it before
    // this call is what the new window reads.
    std::unique_ptr<frmMain> makeWindow() {
        return std::make_unique<frmMain>(prompts, RememberedValuesStore::iniFile(path("s.ini")),
                                         realRadioLink(), false);
    }

    // A file worth keeping: model 7, 200 channels, 50 channels in use, opened in the window.
    std::unique_ptr<frmMain> windowWithPreciousFile() {
        // The file has to differ from the radio (100 channels, another model), or an adopted read
        // could not be told apart from an untouched one.
        ChannelTable table = zr::test::variedTable(200, 50);
        table.at(systemSlot, field::channelCount) = 200;
        const QString file = path("precious.ZR");
        // A null window makes the caller's QVERIFY fail instead of testing against an empty
        // window.
        if (!writeTableFile(file.toStdString(), table).ok()) return nullptr;
        auto window = makeWindow();
        // File Open takes the queued name instead of showing a dialog.
        prompts.openResults = {file};
        window->actions().fileOpen->trigger();
        return window;
    }

    // The standard folder follows XDG_DATA_HOME as set for this test; the checks below rely on the
    // newest backup being listed first.
    QStringList backups() const { return BackupFolder(BackupFolder::standardPath(), 100).list(); }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        // Set before any window or BackupFolder looks up the standard path, so backups land in the
        // test folder.
        qputenv("XDG_DATA_HOME", path("data").toLocal8Bit());
        prompts = ScriptedPrompts();
        // A radio of another model with 100 channels: a read that were adopted would show.
        sim::RadioMemory memory = *sim::factoryMemory("MC1", 100);
        // Six channels in use, matching the six ME/MN pairs counted in commandsBeforeSilence.
        sim::seedChannels(memory, 6);
        radio = std::make_unique<PtyRadio>(memory);
        // Not a test of the line's pace: the radio answers at once.
        radio->setTiming(PtyRadio::Timing::Instant);
        // Without an open pseudo-terminal nothing could answer, so the test stops here.
        ZR_VERIFY_OK(radio->open());
        qputenv("ZR640_COM1", radio->slavePath().toLocal8Bit());
    }

    // The channels column lists every count the message may carry: 30 commands reach channel 18,
    // so 19 channels (0..18) arrive; a Cancel clicked at the 30th command may land before or after
    // that last answer, hence 18 or 19.
    void readThatDoesNotCompleteChangesNothing_data() {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("backupsOn");
        QTest::addColumn<QString>("message");      // %1: the backup; %2: the channels received
        QTest::addColumn<QList<int>>("channels");  // what may have arrived before Cancel
        const QString timeout = communicationTimeoutText();
        QTest::newRow("no radio answering") << "silent" << true << timeout << QList<int>{0};
        QTest::newRow("radio falls silent")
            << "silent later" << true << timeout + "\r\nThe %2 channels received are kept in %1."
            << QList<int>{19};
        QTest::newRow("radio falls silent, backups off")
            << "silent later" << false
            << timeout +
                   "\r\nThe %2 channels received were not kept: backups are turned off "
                   "(BackupsKept is 0)."
            << QList<int>{19};
        QTest::newRow("Cancel") << "cancel" << true << "The %2 channels received are kept in %1."
                                << QList<int>{18, 19};
    }
    void readThatDoesNotCompleteChangesNothing() {
        QFETCH(QString, ending);
        QFETCH(bool, backupsOn);
        QFETCH(QString, message);
        QFETCH(QList<int>, channels);
        // Written before the window exists, so it is read when the window starts.
        if (!backupsOn) QSettings(path("s.ini"), QSettings::IniFormat).setValue("BackupsKept", 0);
        auto window = windowWithPreciousFile();
        QVERIFY(window);
        // The starting point: the opened file is unchanged and keeps its own 200 channels.
        QVERIFY(!window->isDataChanged());
        const Shown before(*window);
        QCOMPARE(before.channelCount, 200);

        // With no answer at all nothing is received, so no backup is expected for this row.
        if (ending == "silent") radio->radio().misbehaviour().silent = true;
        if (ending == "silent later")
            radio->radio().misbehaviour().silentAfterCommands = commandsBeforeSilence;
        if (ending == "cancel") {
            // At the 30th command the click is posted through a zero timer, so it runs from the
            // event loop while the transfer dialog is up rather than inside the radio's signal.
            connect(radio.get(), &PtyRadio::commandReceived, this, [this] {
                if (radio->commandLog().size() != commandsBeforeSilence) return;
                QTimer::singleShot(0, this, [] {
                    for (QWidget* w : QApplication::topLevelWidgets())
                        if (auto* d = qobject_cast<frmClone*>(w); d && d->isVisible())
                            d->Command1()->click();
                });
            });
        }
        // Returns only when the read has ended, by timeout or by Cancel.
        window->actions().readAll->trigger();

        QCOMPARE(Shown(*window), before);
        QVERIFY(!window->isDataChanged());
        // Exactly one message: the ending's own, with no second warning about the backup.
        QCOMPARE(prompts.shown.size(), 1);
        const QStringList kept = backups();
        // A backup exists only when channels arrived and BackupsKept is not 0.
        QCOMPARE(kept.size(), ending != "silent" && backupsOn ? 1 : 0);
        if (!kept.isEmpty()) {
            QVERIFY2(kept[0].endsWith("_QM-840A-1_read-partial.ZR"), qPrintable(kept[0]));
            message.replace("%1", nativePath(kept[0]));
            ChannelTable received;
            // Channel 2 of the partial backup holds the radio's own frequency, which shows the
            // received channels really were kept.
            QVERIFY(readTableFile(kept[0].toStdString(), received).ok());
            QCOMPARE(readNumber(received, 2, field::rxFrequency),
                     std::optional<double>(radio->radio().memory().channels[2]->rxHz));
        }
        QStringList expected;
        for (int n : channels) expected << QString(message).replace("%2", QString::number(n));
        QVERIFY2(expected.contains(prompts.shown[0].text), qPrintable(prompts.shown[0].text));
        // Cancel is the user's choice and is only told; a timeout is reported as an error.
        QCOMPARE(prompts.shown[0].icon,
                 ending == "cancel" ? Prompts::Icon::Information : Prompts::Icon::Critical);

        // The Save a user makes next writes the file as it was.
        window->actions().fileSave->trigger();
        ChannelTable saved;
        QVERIFY(readTableFile(path("precious.ZR").toStdString(), saved).ok());
        // The saved file equals the table from before the read, not anything that arrived.
        QCOMPARE(saved, before.table);
    }

    // A complete read replaces the open file's values with the radio's: model 12, 100 channels,
    // the radio's caption.
    void completeReadAndWriteLeaveBackups() {
        auto window = windowWithPreciousFile();
        QVERIFY(window);
        window->actions().readAll->trigger();
        QVERIFY2(prompts.shown.isEmpty(), qPrintable(prompts.shown.value(0).text));
        QCOMPARE(window->values().modelCode, 12);
        QCOMPARE(window->values().channelCount, 100);
        QVERIFY(window->windowTitle().startsWith("ZR-640 [QM-840A -1]"));
        // Adopted but not yet saved anywhere but the backup, so the window counts as changed.
        QVERIFY(window->isDataChanged());
        QStringList kept = backups();
        QCOMPARE(kept.size(), 1);
        QVERIFY2(kept[0].endsWith("_QM-840A-1_read.ZR"), qPrintable(kept[0]));
        ChannelTable backup;
        QVERIFY(readTableFile(kept[0].toStdString(), backup).ok());
        QCOMPARE(backup, window->table());

        // Channel 10 becomes a copy of channel 0 on 425 MHz, so the radio's memory proves the
        // write arrived.
        for (int f = 0; f < FIELD_COUNT; ++f) window->table().at(10, f) = window->table().at(0, f);
        writeDigits(window->table(), 10, field::rxFrequency, 425000000);
        window->actions().writeAll->trigger();
        QCOMPARE(radio->radio().memory().channels[10]->rxHz, 425000000);
        kept = backups();
        QCOMPARE(kept.size(), 2);
        // The write's backup is now the newest of the two and holds the table as sent.
        QVERIFY2(kept[0].endsWith("_QM-840A-1_write.ZR"), qPrintable(kept[0]));
        QVERIFY(readTableFile(kept[0].toStdString(), backup).ok());
        QCOMPARE(backup, window->table());
    }

    // A folder below a plain file cannot be made: the transfers still complete, and say so.
    void backupThatCannotBeWritten() {
        // An empty plain file named "plain"; a data folder beneath it cannot be created.
        QFile plain(path("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        qputenv("XDG_DATA_HOME", path("plain/data").toLocal8Bit());
        auto window = makeWindow();
        window->actions().readAll->trigger();
        // The read is still adopted although its backup failed.
        QCOMPARE(window->values().modelCode, 12);
        QVERIFY(readNumber(window->table(), 2, field::rxFrequency));
        for (int f = 0; f < FIELD_COUNT; ++f) window->table().at(10, f) = window->table().at(0, f);
        writeDigits(window->table(), 10, field::rxFrequency, 425000000);
        window->actions().writeAll->trigger();
        QCOMPARE(radio->radio().memory().channels[10]->rxHz, 425000000);

        const QString warning = "The backups folder " + nativePath(BackupFolder::standardPath()) +
                                " could not be created.";
        QCOMPARE(prompts.shown.size(), 3);  // the read's warning, the write's question, warning
        QCOMPARE(prompts.shown[0].text, warning);
        QCOMPARE(prompts.shown[0].icon, Prompts::Icon::Exclamation);
        // The write repeats the same warning rather than stopping.
        QCOMPARE(prompts.shown[2].text, warning);
    }

    void openBackupsFolder_data() {
        QTest::addColumn<bool>("folderPossible");
        QTest::addColumn<bool>("desktopOpens");
        QTest::addColumn<QString>("message");  // %1: the folder
        QTest::newRow("opened") << true << true << QString();
        QTest::newRow("desktop cannot open it")
            << true << false << "The backups folder %1 could not be opened.";
        QTest::newRow("folder cannot be made")
            << false << true << "The backups folder %1 could not be created.";
    }
    void openBackupsFolder() {
        QFETCH(bool, folderPossible);
        QFETCH(bool, desktopOpens);
        QFETCH(QString, message);
        if (!folderPossible) {
            QFile plain(path("plain"));
            QVERIFY(plain.open(QIODevice::WriteOnly));
            qputenv("XDG_DATA_HOME", path("plain/data").toLocal8Bit());
        }
        // How the scripted desktop answers a request to open the folder.
        prompts.openUrlResult = desktopOpens;
        auto window = makeWindow();
        window->actions().fileOpenBackups->trigger();
        const QString folder = BackupFolder::standardPath();
        // The folder is made whenever it can be, even when the desktop then fails to open it.
        QCOMPARE(QFileInfo(folder).isDir(), folderPossible);
        // When the folder cannot be made the desktop is never asked.
        QCOMPARE(prompts.openedUrls,
                 folderPossible ? QList<QUrl>{QUrl::fromLocalFile(folder)} : QList<QUrl>{});
        QCOMPARE(prompts.shown.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) QCOMPARE(prompts.shown[0].text, message.arg(nativePath(folder)));
    }
};

QTEST_MAIN(TestMainWindowBackups)
#include "tst_main_window_backups.moc"
