// The main window's start-up and shutdown, file commands, save question, model and channel-count
// dialogs and the menu side of the radio commands, with scripted prompts and a radio link that
// records what it was asked.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>

#include "core/channel_defaults.h"
#include "core/messages.h"
#include "files/data_file.h"
#include "ui/common/scripted_prompts.h"
#include "ui/main/about_dialog.h"
#include "ui/main/file_commands.h"
#include "ui/main/grid_control.h"
#include "ui/main/limited_text_box.h"
#include "ui/main/main_window.h"
#include "ui/main/memory_map_dialog.h"
#include "ui/main/settings_tab.h"
#include "ui/main/splash_window.h"

using namespace zr;
using Answer = Prompts::Answer;

namespace {

// Records each call the window makes through the RadioLink it hands out and answers from its own
// fields. A test sets those fields, before or after the window is built, to choose what the radio
// does.
struct RecordingRadio {
    // Every cloneTransfer mode in call order; tests compare the whole list, so a command that
    // sends nothing leaves it empty.
    QList<TransferMode> transfers;
    // Counts channelDisplayProtect calls, so a test can tell whether the question before the
    // dialog let the dialog run.
    int protects = 0;
    bool protectWritten = false;  // what the channel display dialog answers
    TransferOutcome outcome = TransferOutcome::Completed;  // how every transfer ends
    // Every port number passed to probePort, in order and with repeats, so re-selecting the same
    // port shows up twice.
    QList<int> probes;
    // Ports whose probe fails with "Permission denied"; every other port probes as a success.
    QList<int> unavailablePorts;
    // Optional hook run inside each transfer before the result is built, so a test can change the
    // table and values the way a read from the radio would.
    std::function<void(ChannelTable&, MainValues&)> onTransfer;

    // The lambdas capture this, so the RecordingRadio must outlive the link and any window holding
    // it. Fields are read at call time, so changes made after link() still take effect. init()
    // assigns a fresh value to the same member object, so the address the lambdas hold stays
    // valid.
    RadioLink link() {
        RadioLink radio;
        radio.cloneTransfer = [this](QWidget*, TransferMode mode, ChannelTable& table,
                                     MainValues& values, Prompts&) {
            // Appended before onTransfer runs, so the hook can look at transfers.last() to learn
            // the mode of the current call.
            transfers.append(mode);
            if (onTransfer) onTransfer(table, values);
            TransferResult ended;
            ended.outcome = outcome;
            // Only a transfer that does not complete carries a message; the failure tests expect
            // exactly this text as the last prompt shown.
            if (outcome != TransferOutcome::Completed)
                ended.message = "Communication timeout error.";
            return ended;
        };
        radio.channelDisplayProtect = [this](QWidget*, ChannelTable&, MainValues&, Prompts&) {
            ++protects;
            return protectWritten;
        };
        // Records the port before deciding the result, so failed probes are counted too.
        radio.probePort = [this](int port) {
            probes.append(port);
            if (!unavailablePorts.contains(port)) return IoResult::success();
            return IoResult::failure("Permission denied");
        };
        return radio;
    }
};

// Builds the expected prompt text from message ids via messageLines, read as Latin-1, so tests
// compare against the program's own wording.
QString text(std::initializer_list<int> ids) {
    return QString::fromLatin1(messageLines(ids));
}

// Acts on the modal dialog that the next call opens.
void onModalDialog(std::function<void(QWidget*)> act) {
    // A zero-delay timer fires only when an event loop runs, and the first one to run is the modal
    // dialog's own loop. This function must therefore be called before the action that opens the
    // dialog, and activeModalWidget() is then that dialog.
    QTimer::singleShot(0, [act] {
        QWidget* dialog = QApplication::activeModalWidget();
        // A failed QVERIFY here only returns from the lambda; the failure is still recorded
        // against the running test.
        QVERIFY(dialog);
        act(dialog);
    });
}

// Finds the button by object name anywhere under the dialog; QVERIFY2 prints the missing name on
// failure.
void clickIn(QWidget* dialog, const QString& name) {
    auto* button = dialog->findChild<QAbstractButton*>(name);
    QVERIFY2(button, qPrintable(name));
    button->click();
}

}  // namespace

// Each slot builds its own windows from members that init() resets before every test, so no test
// sees another's settings file, scripted answers or radio record.
class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Scripted answers for the window's message boxes and file dialogs. Tests queue answers, save
    // and open paths, then read shown and fileDialogs to see what the window asked.
    ScriptedPrompts prompts;
    // Declared as a member so that windows made in one test all talk to the same record through
    // radio.link().
    RecordingRadio radio;

    QString path(const QString& name) const { return dir->filePath(name); }
    // Every window in a test reads and writes this one file, so a second makeWindow() behaves like
    // the next start of the program.
    QString iniPath() const { return path("settings.ini"); }

    // Each call makes a new window over the same settings file and a new link into the same
    // RecordingRadio.
    std::unique_ptr<frmMain> makeWindow() {
        return std::make_unique<frmMain>(prompts, RememberedValuesStore::iniFile(iniPath()),
                                         radio.link(), false);
    }

    // A data file of the model's defaults with the given count and a named channel 150.
    QString makeFile(const QString& name, int modelCode, int channelCount) {
        // Builds the table the way a new table for that model is built: band from the model code
        // first, then the model's defaults.
        ChannelTable table;
        MainValues values;
        values.modelCode = modelCode;
        applyModelBand(modelCode, values.band);
        resetToModelDefaults(table, modelCode, values.band);
        // The channel count is one byte in the system slot; 100 and 200 both fit in std::uint8_t.
        table.at(systemSlot, field::channelCount) = static_cast<std::uint8_t>(channelCount);
        // Channel 150 lies above the first 100, so it is in the grid only in 200-channel mode, at
        // row 151 because row 0 is a header.
        writeDigits(table, 150, field::rxFrequency, 145500000);
        writeText(table, 150, field::name, "FAR");
        const QString file = path(name);
        // An empty name on failure makes the later open or compare fail, not the helper.
        if (!writeTableFile(file.toStdString(), table).ok()) return {};
        return file;
    }

    void changeComment(frmMain& window, const char* comment) {
        // setText alone marks the data changed; the QVERIFY makes sure later save questions really
        // have something to ask about.
        window.settingsTab().commentBox()->setText(comment);
        QVERIFY(window.isDataChanged());
    }

    void chooseModel(frmMain& window, int code) {
        // Armed before the trigger, because the model dialog is modal and blocks until a button is
        // clicked.
        onModalDialog([code](QWidget* dialog) {
            // Option buttons are named by model code, e.g. code 14 selects "OptModel14";
            // "CmdModel0" then accepts the choice.
            clickIn(dialog, QStringLiteral("OptModel%1").arg(code));
            clickIn(dialog, "CmdModel0");
        });
        // Any question the change raises goes through the scripted prompts, so a test queues its
        // answer before calling this.
        window.actions().modeSelect->trigger();
    }

    void chooseChannelCount(frmMain& window, int count) {
        onModalDialog([count](QWidget* dialog) {
            // Any count other than 200 picks the 100-channel option.
            clickIn(dialog, count == 200 ? "OptCH1" : "OptCH0");
            clickIn(dialog, "CmdCH0");
        });
        window.actions().memoryChannelSelect->trigger();
    }

    // Overtypes one byte in the memory map, as the hidden gesture on the memory grid opens it.
    static void overtypeInMemoryMap(frmMain& window, int slot, int field, const char* hex) {
        // The map edits the window's table directly, with the window as parent; it is a local that
        // is gone when the helper returns.
        frmMemoryMap map(window.table(), &window);
        map.show();
        // Grid rows and columns are one past slot and field because of the header row and column;
        // slot 0, field 0 is cell (1, 1).
        map.beginCellEdit(slot + 1, field + 1);
        auto* box = map.findChild<QLineEdit*>("txtMemory");
        QVERIFY(box);
        QTest::keyClicks(box, hex);
        // Return ends the cell edit; cmdOK then hands the changed bytes to the window.
        QTest::keyClick(box, Qt::Key_Return);
        clickIn(&map, "cmdOK");
    }

    static QByteArray fileBytes(const QString& file) {
        QFile f(file);
        // An unreadable or missing file gives an empty array, which any real content compares
        // unequal to.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static QCheckBox* memoryNameBox(frmMain& window) {
        // The option box on the second menu page that tests use to see whether channel names can
        // be set; it is disabled in 200-channel mode.
        return window.settingsTab().menu2Page()->findChild<QCheckBox*>("ChkOther1");
    }

private slots:
    void init() {
        // A fresh temporary directory means no settings file, no data files and no recent list
        // carried over from the last test.
        dir = std::make_unique<QTemporaryDir>();
        prompts = ScriptedPrompts();
        // Assigning into the same member keeps its address, which the links of windows made later
        // in the test capture.
        radio = RecordingRadio();
        // The ports stand for their default devices unless a test says otherwise.
        for (int n = 1; n <= 10; ++n) qunsetenv(QByteArray("ZR640_COM" + QByteArray::number(n)));
    }

    // With no settings file the window starts on model 7, port 1 and 100 channels, asks nothing
    // and writes the chosen model and port at once.
    void firstRun() {
        auto window = makeWindow();
        QCOMPARE(window->values().modelCode, 7);
        QCOMPARE(window->values().comPort, 1);
        QCOMPARE(window->values().channelCount, 100);
        QCOMPARE(window->windowTitle(), QString("ZR-640 [QM-640A -1]  [Untitled]"));
        QVERIFY(window->actions().port[0]->isChecked());
        QVERIFY(!window->actions().editPaste->isEnabled());
        QVERIFY(!window->toolbarButton("Paste")->isEnabled());
        QVERIFY(!window->isDataChanged());
        // 108 rows are the 100 channels plus 8 more; channelCount checks the same rule as count +
        // 8.
        QCOMPARE(window->grids().memGrid->rows(), 108);
        QCOMPARE(window->grids().vfoGrid->text(1, 1), QString("144MHz"));
        // In 100-channel mode row 0 carries the "Name" heading in column 3; in 200-channel mode
        // that cell is empty.
        QCOMPARE(window->grids().memGrid->text(0, 3), QString("Name"));
        // Read back from disk to show the values were written at start-up, not only at exit.
        QSettings stored(iniPath(), QSettings::IniFormat);
        QCOMPARE(stored.value("LastModel").toInt(), 7);
        QCOMPARE(stored.value("ComPort").toInt(), 1);
        QVERIFY(prompts.shown.isEmpty());
    }

    // The model and port chosen by hand come back at the next start, but the channel count starts
    // at 100 again, so a restart is modelled by closing one window and making another.
    void restartKeepsModelAndPortButNotTheChannelCount() {
        {
            auto window = makeWindow();
            chooseModel(*window, 14);
            window->actions().port[2]->trigger();
            chooseChannelCount(*window, 200);
            // The 200-channel change left data to save; No lets close() return true without
            // writing a file.
            prompts.answers = {Answer::No};  // the cleared table is not saved
            QVERIFY(window->close());
        }
        // Only selecting COM3 probes a port; neither start-up nor the close adds to the list.
        QCOMPARE(radio.probes, QList<int>{3});
        auto window = makeWindow();
        QCOMPARE(window->values().modelCode, 14);
        QCOMPARE(window->values().comPort, 3);
        QCOMPARE(window->values().channelCount, 100);
        QVERIFY(window->actions().port[2]->isChecked());
        QVERIFY(!window->actions().port[0]->isChecked());
        QCOMPARE(window->grids().vfoGrid->text(1, 1), QString("350MHz"));
        QCOMPARE(window->windowTitle(), QString("ZR-640 [QM-740]  [Untitled]"));
    }

    // Each row writes raw strings into the settings file. Bad values fall back to model 7 or port
    // 1 and are told in the status bar; a missing key falls back silently; 15 and 10 are accepted,
    // as the last row shows.
    void storedValuesOutOfRange_data() {
        QTest::addColumn<QString>("lastModel");
        QTest::addColumn<QString>("comPort");
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<int>("port");
        // The window adds the "The settings in FILE " prefix; an empty row value means the status
        // bar must be empty.
        QTest::addColumn<QString>("told");  // in the status bar, after "The settings in FILE "
        const QString noModel = "hold LastModel=%1, not a model code; 7 is used.";
        const QString noPort = "hold ComPort=%1, not a port from 1 to 10; 1 is used.";
        QTest::newRow("radio-only model 16") << "16"
                                             << "3" << 7 << 3 << noModel.arg(16);
        QTest::newRow("negative model") << "-1"
                                        << "5" << 7 << 5 << noModel.arg(-1);
        QTest::newRow("not a number") << "abc"
                                      << "2" << 7 << 2 << noModel.arg("abc");
        QTest::newRow("port 0") << "14"
                                << "0" << 14 << 1 << noPort.arg(0);
        QTest::newRow("port 11") << "14"
                                 << "11" << 14 << 1 << noPort.arg(11);
        QTest::newRow("port missing") << "12"
                                      << "" << 12 << 1 << "";
        QTest::newRow("model missing") << ""
                                       << "4" << 7 << 4 << "";
        QTest::newRow("highest port") << "15"
                                      << "10" << 15 << 10 << "";
    }
    void storedValuesOutOfRange() {
        QFETCH(QString, lastModel);
        QFETCH(QString, comPort);
        QFETCH(int, modelCode);
        QFETCH(int, port);
        QFETCH(QString, told);
        {
            // Scoped so the QSettings is destroyed, and the file written, before the window reads
            // it.
            QSettings stored(iniPath(), QSettings::IniFormat);
            // An empty column means the key is not written at all, which is the "missing" case.
            if (!lastModel.isEmpty()) stored.setValue("LastModel", lastModel);
            if (!comPort.isEmpty()) stored.setValue("ComPort", comPort);
        }
        auto window = makeWindow();
        QCOMPARE(window->values().modelCode, modelCode);
        QCOMPARE(window->values().comPort, port);
        // The port menu is indexed from 0, so port n is port[n - 1].
        QVERIFY(window->actions().port[port - 1]->isChecked());
        QCOMPARE(window->statusBar()->currentMessage(),
                 told.isEmpty() ? QString() : "The settings in " + iniPath() + " " + told);
    }

    // A damaged settings file is told in a message, once, and moved aside: the program starts
    // from the defaults, which it writes in its place.
    void damagedSettingsAreTold_data() {
        // Two kinds of damage: a group header left open, and bytes that are not text at all.
        QTest::addColumn<QByteArray>("damaged");
        QTest::newRow("group without its bracket")
            << QByteArray("[General\nLastModel=14\nComPort=3\n");
        QByteArray noise;
        // 167 is odd, so i * 167 + 13 modulo 256 gives each of the 256 byte values exactly once,
        // in scrambled order.
        for (int i = 0; i < 256; ++i) noise.append(char((i * 167 + 13) % 256));
        QTest::newRow("random bytes") << noise;
    }
    void damagedSettingsAreTold() {
        QFETCH(QByteArray, damaged);
        QFile file(iniPath());
        // Written through QFile, not QSettings, so the damage reaches the disk exactly as given.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(damaged) == damaged.size());
        file.close();
        {
            auto window = makeWindow();
            QCOMPARE(window->values().modelCode, 7);
            QCOMPARE(window->values().comPort, 1);
            // Exactly one prompt, with the file's path and the name the damaged copy was moved to.
            QCOMPARE(prompts.shown.size(), 1);
            QCOMPARE(prompts.shown[0].text,
                     "The settings in " + iniPath() +
                         " are damaged; the defaults are used (LastModel 7, ComPort 1).\r\nThe "
                         "damaged file is kept as " +
                         iniPath() + ".damaged.");
            QCOMPARE(prompts.shown[0].icon, Prompts::Icon::Exclamation);
            // The damage is told in the prompt only, not repeated in the status bar.
            QCOMPARE(window->statusBar()->currentMessage(), QString());
            QFile kept(iniPath() + ".damaged");
            QVERIFY(kept.open(QIODevice::ReadOnly));
            // The kept copy holds the damaged bytes unchanged.
            QCOMPARE(kept.readAll(), damaged);
            QVERIFY(window->close());
        }
        // Closing asks nothing more, since defaults were written in place of the damaged file at
        // start.
        QCOMPARE(prompts.shown.size(), 1);  // nothing more at exit, nor at the next start
        auto window = makeWindow();
        // The next start finds a readable file, so it shows no prompt and no status message.
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(window->statusBar()->currentMessage(), QString());
    }

    // Damaged while the program ran: at exit the file is written afresh from the program's own
    // values, a port set by hand included, without the damage, and the user is told where the
    // damaged file went.
    void settingsDamagedWhileRunning() {
        {
            QSettings stored(iniPath(), QSettings::IniFormat);
            stored.setValue("LastModel", 14);
            // A stored device for COM2 that the program must still hold after the file on disk is
            // overwritten.
            stored.setValue("Ports/COM2", "/dev/serial/by-id/usb-mine");
        }
        auto window = makeWindow();
        QByteArray noise;
        // 131 is odd, so this too gives every byte value once, in an order different from the
        // start-up test's.
        for (int i = 0; i < 256; ++i) noise.append(char((i * 131 + 7) % 256));
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(noise) == noise.size());
        file.close();
        // Port COM3 is chosen after the damage, so the rewritten file must hold the value set
        // while running.
        window->actions().port[2]->trigger();
        QVERIFY(window->close());

        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].text,
                 "The settings in " + iniPath() +
                     " were damaged while the program ran; they were written afresh from the "
                     "program's own values, and the damaged file is kept as " +
                     iniPath() + ".damaged.");
        QSettings stored(iniPath(), QSettings::IniFormat);
        QStringList keys = stored.allKeys();
        keys.sort();
        // Exactly these four keys come back: the program's own values plus the window geometry,
        // and nothing parsed from the damage.
        QCOMPARE(keys, (QStringList{"ComPort", "LastModel", "MainWindowGeometry", "Ports/COM2"}));
        QCOMPARE(stored.value("LastModel").toInt(), 14);
        QCOMPARE(stored.value("ComPort").toInt(), 3);
        QCOMPARE(stored.value("Ports/COM2").toString(), "/dev/serial/by-id/usb-mine");
        QFile kept(iniPath() + ".damaged");
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), noise);
        // The rewritten file is readable, so the next start shows no status message.
        window = makeWindow();
        QCOMPARE(window->statusBar()->currentMessage(), QString());
    }

    // Every command that would throw away the table, each with all three answers: 4 × 3 = 12 rows.
    // Yes saves then goes on, No goes on without saving, Cancel stops.
    void saveQuestion_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("goesOn");
        for (const char* command : {"new", "open", "read", "close"}) {
            QTest::addRow("%s Yes", command) << command << int(Answer::Yes) << true << true;
            QTest::addRow("%s No", command) << command << int(Answer::No) << false << true;
            QTest::addRow("%s Cancel", command) << command << int(Answer::Cancel) << false << false;
        }
    }
    void saveQuestion() {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(bool, goesOn);
        // A file for the open command to land on, so "went on" can be seen from the current file
        // name.
        const QString other = makeFile("other.ZR", 7, 100);
        const QString target = path("saved.ZR");
        auto window = makeWindow();
        changeComment(*window, "unsaved");
        prompts.answers = {Answer(answer)};
        // The window is untitled, so a Yes first needs a name from the save dialog; this path
        // answers it.
        prompts.saveResults = {target};
        prompts.openResults = {other};

        bool closed = false;
        if (command == "new") window->actions().fileNew->trigger();
        if (command == "open") window->actions().fileOpen->trigger();
        if (command == "read") window->actions().readAll->trigger();
        // close() returns whether the window agreed to close, which is what Cancel must refuse.
        if (command == "close") closed = window->close();

        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].text, text({110, 111}));
        QCOMPARE(prompts.shown[0].icon, Prompts::Icon::Exclamation);
        QCOMPARE(prompts.shown[0].buttons, Prompts::Buttons::YesNoCancel);
        QCOMPARE(QFile::exists(target), saved);
        if (saved) {
            ChannelTable reread;
            QVERIFY(readTableFile(target.toStdString(), reread).ok());
            // The saved file holds the unsaved comment, so the save came before the command
            // cleared anything.
            QCOMPARE(readText(reread, commentSlot, field::comment), std::string("unsaved"));
        }
        bool wentOn = false;
        // Each command is judged by its own effect: New empties the comment, Open sets the file
        // name, Read records one ReadAll, and close returns true.
        if (command == "new") wentOn = window->settingsTab().commentBox()->text().isEmpty();
        if (command == "open") wentOn = window->values().currentFileName == other.toStdString();
        if (command == "read")
            wentOn = radio.transfers == QList<TransferMode>{TransferMode::ReadAll};
        if (command == "close") wentOn = closed;
        QCOMPARE(wentOn, goesOn);
        // After Cancel the edit is still in its box.
        if (!goesOn) QCOMPARE(window->settingsTab().commentBox()->text(), QString("unsaved"));
    }

    // Yes to the question, then an empty saveResults list, so the save dialog comes back without a
    // name. New still goes on, and the table is replaced with nothing saved.
    void saveQuestionGoesOnWhenTheSaveDialogIsCancelled() {
        auto window = makeWindow();
        changeComment(*window, "x");
        prompts.answers = {Answer::Yes};  // then the save dialog is cancelled
        window->actions().fileNew->trigger();
        // The single file dialog is the save dialog the Yes opened.
        QCOMPARE(prompts.fileDialogs, 1);
        QVERIFY(!window->isDataChanged());
        QVERIFY(window->settingsTab().commentBox()->text().isEmpty());
    }

    // Opening switches the channel count from each file, with the grid, the name option and the
    // caption following.
    void openApplies200Then100Channels() {
        const QString file200 = makeFile("two.ZR", 7, 200);
        const QString file100 = makeFile("one.ZR", 7, 100);
        auto window = makeWindow();
        GridControl* mem = window->grids().memGrid;

        prompts.openResults = {file200};
        window->actions().fileOpen->trigger();
        QCOMPARE(window->values().channelCount, 200);
        // 208 rows: 200 channels plus the 8 other rows.
        QCOMPARE(mem->rows(), 208);
        QCOMPARE(mem->text(0, 3), QString());
        // Row 151 is channel 150, where makeFile wrote the name.
        QCOMPARE(mem->text(151, 3), QString("FAR"));
        // The channel-name option is disabled while 200 channels are shown.
        QVERIFY(!memoryNameBox(*window)->isEnabled());
        QVERIFY(!window->isDataChanged());
        // An opened file gives a caption with its full path and no "*", since nothing is changed
        // yet.
        QCOMPARE(window->windowTitle(), "ZR-640 [QM-640A -1]  [" + file200 + "]");

        prompts.openResults = {file100};
        window->actions().fileOpen->trigger();
        QCOMPARE(window->values().channelCount, 100);
        QCOMPARE(mem->rows(), 108);
        QCOMPARE(mem->text(0, 3), QString("Name"));
        QVERIFY(memoryNameBox(*window)->isEnabled());
        QVERIFY(prompts.shown.isEmpty());
    }

    void openAnotherModelsFileSwitchesModelAndBand() {
        // Model 13's own defaults; opening the file must switch the window's model without a
        // question.
        const QString file = makeFile("uhf.ZR", 13, 100);
        auto window = makeWindow();
        prompts.openResults = {file};
        window->actions().fileOpen->trigger();
        QVERIFY(prompts.shown.isEmpty());
        QCOMPARE(window->values().modelCode, 13);
        // The band follows the file's model, and the call grid and caption show the new model.
        QCOMPARE(window->values().band.bandLowMHz, 440);
        QCOMPARE(window->grids().callGrid->text(1, 1), QString("430MHz"));
        QVERIFY(window->windowTitle().startsWith("ZR-640 [QM-840A -2]"));
    }

    void openRefusesWhatIsNotADataFile_data() {
        // A folder cannot be read as a file at all, which gives a different kind of message from
        // readable bytes that are not a data file.
        QTest::addColumn<QByteArray>("content");  // empty: the path is a folder
        QTest::addColumn<int>("icon");
        QTest::newRow("foreign bytes")
            << QByteArray("not a radio file at all") << int(Prompts::Icon::Critical);
        QTest::newRow("unreadable") << QByteArray() << int(Prompts::Icon::Exclamation);
    }
    void openRefusesWhatIsNotADataFile() {
        QFETCH(QByteArray, content);
        QFETCH(int, icon);
        QString bad = path("bad.ZR");
        if (content.isEmpty()) {
            // The folder takes a .ZR name, so only its being a folder can make the open fail.
            QVERIFY(QDir(dir->path()).mkdir("folder.ZR"));
            bad = path("folder.ZR");
        } else {
            QFile file(bad);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        auto window = makeWindow();
        // Copied before the open, so a failed open can be shown to leave every byte alone.
        const ChannelTable before = window->table();
        prompts.openResults = {bad};
        window->actions().fileOpen->trigger();
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(int(prompts.shown[0].icon), icon);
        // Only the wrong-content case has a fixed text; the folder case only needs some message.
        if (icon == int(Prompts::Icon::Critical))
            QCOMPARE(prompts.shown[0].text, QString("Incorrect File Type."));
        else
            QVERIFY(!prompts.shown[0].text.isEmpty());
        QCOMPARE(window->table(), before);
        // The window stays untitled; the failed open does not take the chosen name.
        QCOMPARE(window->values().currentFileName, std::string("Untitled"));
    }

    // Save As followed by Open must bring back every byte of the table, and a later Save uses the
    // same name with no dialog.
    void saveAsNamesTheFileAndReopensEveryByte() {
        const QString file = path("round.ZR");
        auto window = makeWindow();
        changeComment(*window, "round trip");
        // 200 channels, so the round trip covers the system slot's count byte and not only the
        // comment.
        chooseChannelCount(*window, 200);
        prompts.saveResults = {file};
        window->actions().fileSaveAs->trigger();
        QCOMPARE(window->windowTitle(), "ZR-640 [QM-640A -1]  [" + file + "]");
        QVERIFY(!window->isDataChanged());
        const ChannelTable saved = window->table();

        // New clears the table; no question is asked because Save As left nothing unsaved.
        window->actions().fileNew->trigger();
        QVERIFY(window->settingsTab().commentBox()->text().isEmpty());
        prompts.openResults = {file};
        window->actions().fileOpen->trigger();
        QCOMPARE(window->table(), saved);
        QCOMPARE(window->settingsTab().commentBox()->text(), QString("round trip"));

        // Save writes to the same name without a dialog.
        changeComment(*window, "again");
        // fileDialogs counts every file dialog shown; an unchanged count proves Save asked for no
        // name.
        const int dialogs = prompts.fileDialogs;
        window->actions().fileSave->trigger();
        QCOMPARE(prompts.fileDialogs, dialogs);
        QVERIFY(!window->isDataChanged());
    }

    // Saving to a folder that does not exist fails. The data stays changed, and closing with Yes
    // fails too and keeps the window open until the user answers No.
    void failedSaveKeepsTheDataAndTheWindow() {
        auto window = makeWindow();
        changeComment(*window, "keep me");
        // The window stays untitled after the failure: the save question's save asks for a name
        // again, and the user picks the same folder.
        prompts.saveResults = {path("no/such/folder/x.ZR"), path("no/such/folder/x.ZR")};
        // Untitled, so Save opens the save dialog and uses the first path; the failed write shows
        // one warning.
        window->actions().fileSave->trigger();
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].icon, Prompts::Icon::Exclamation);
        QVERIFY(window->isDataChanged());

        // Yes to the save question, and the file cannot be written: the window stays.
        prompts.answers = {Answer::Yes};
        // Three prompts now: the failed Save's warning, the save question, then the warning for
        // the second failed write.
        QVERIFY(!window->close());
        QCOMPARE(prompts.shown.size(), 3);
        QCOMPARE(window->settingsTab().commentBox()->text(), QString("keep me"));
        prompts.answers = {Answer::No};
        // No lets the close go on without saving.
        QVERIFY(window->close());
    }

    // A Save As that cannot write leaves the window on the file it had: the caption names it
    // and Save writes there without a dialog.
    void failedSaveAsKeepsTheFileItHad_data() {
        // Two paths that cannot be written: a folder that does not exist, and a name that is
        // itself a folder.
        QTest::addColumn<QString>("chosen");
        QTest::newRow("folder that does not exist") << "no/such/folder/x.ZR";
        QTest::newRow("name of a folder") << "folder.ZR";
    }
    void failedSaveAsKeepsTheFileItHad() {
        QFETCH(QString, chosen);
        // Created for every row; only the second row chooses it.
        QVERIFY(QDir(dir->path()).mkdir("folder.ZR"));
        const QString file = makeFile("mine.ZR", 7, 100);
        auto window = makeWindow();
        // openFile opens without a dialog, so the only file dialog in this test is the Save As.
        QVERIFY(window->files().openFile(file));
        changeComment(*window, "kept");
        const QString caption = window->windowTitle();
        prompts.saveResults = {path(chosen)};
        window->actions().fileSaveAs->trigger();
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].icon, Prompts::Icon::Exclamation);
        // Caption and current file name still point at mine.ZR after the failure.
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->values().currentFileName, file.toStdString());
        QVERIFY(window->isDataChanged());

        // Save still knows mine.ZR, so it writes there without a dialog and without a second
        // prompt.
        const int dialogs = prompts.fileDialogs;
        window->actions().fileSave->trigger();
        QCOMPARE(prompts.fileDialogs, dialogs);
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY(!window->isDataChanged());
        ChannelTable reread;
        QVERIFY(readTableFile(file.toStdString(), reread).ok());
        // mine.ZR now holds the edit made before the failed Save As.
        QCOMPARE(readText(reread, commentSlot, field::comment), std::string("kept"));
    }

    // New keeps the model and the 200-channel count chosen earlier, both in the values and in the
    // table's system slot, and empties the channels.
    void newKeepsModelAndChannelCount() {
        auto window = makeWindow();
        chooseChannelCount(*window, 200);
        writeDigits(window->table(), 5, field::rxFrequency, 145000000);
        // Queued for a save question, in case the direct table write counts as a change.
        prompts.answers = {Answer::No};
        window->actions().fileNew->trigger();
        QCOMPARE(window->values().channelCount, 200);
        QCOMPARE(int(window->table().at(systemSlot, field::channelCount)), 200);
        QCOMPARE(window->grids().memGrid->rows(), 208);
        QCOMPARE(window->grids().memGrid->text(0, 3), QString());
        // Row 6 is channel 5, whose frequency was written before New.
        QCOMPARE(window->grids().memGrid->text(6, 2), QString());
        QVERIFY(!window->isDataChanged());
    }

    // Choosing another model asks before clearing, and No keeps model and data. Choosing the same
    // model asks nothing and still resets the table to the defaults.
    void modelChange_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("another model, Yes") << 12 << int(Answer::Yes) << true << 12 << true;
        QTest::newRow("another model, No") << 12 << int(Answer::No) << true << 7 << false;
        QTest::newRow("same model") << 7 << int(Answer::Yes) << false << 7 << true;
    }
    void modelChange() {
        QFETCH(int, choice);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(int, modelCode);
        QFETCH(bool, cleared);
        auto window = makeWindow();
        writeDigits(window->table(), 0, field::rxFrequency, 146000000);
        // The direct table write is not shown until the window is refreshed; the grid check below
        // reads row 1, which is channel 0.
        window->refreshMainWindow();
        prompts.answers = {Answer(answer)};
        chooseModel(*window, choice);
        QCOMPARE(prompts.shown.size(), asked ? 1 : 0);
        if (asked) QCOMPARE(prompts.shown[0].text, text({106, 107}));
        QCOMPARE(window->values().modelCode, modelCode);
        // Column 2 of row 1 shows channel 0's frequency; it is empty only if the model change
        // cleared the table.
        QCOMPARE(window->grids().memGrid->text(1, 2).isEmpty(), cleared);
        if (modelCode == 12) {
            QVERIFY(window->isDataChanged());  // no snapshot after the clearing
            // Model 12's defaults carry their own step code and a VFO start of 410.000, so the
            // reset used the new model's band.
            QCOMPARE(int(window->table().at(vfoSlot, field::stepCode)), 6);
            QCOMPARE(window->grids().vfoGrid->text(1, 2), QString("410.000"));
            QVERIFY(window->windowTitle().startsWith("ZR-640 [QM-840A -1]"));
        }
    }

    // After a reset the table is no longer the opened file's: Save asks for a name.
    void modelChangeLeavesTheOpenedFile_data() {
        QTest::addColumn<int>("choice");
        QTest::newRow("another model") << 12;
        QTest::newRow("same model") << 7;
    }
    void modelChangeLeavesTheOpenedFile() {
        QFETCH(int, choice);
        const QString file = makeFile("mine.ZR", 7, 100);
        const QByteArray before = fileBytes(file);
        auto window = makeWindow();
        prompts.openResults = {file};
        window->actions().fileOpen->trigger();
        prompts.answers = {Answer::Yes};
        chooseModel(*window, choice);
        QVERIFY(window->windowTitle().endsWith("  [*Untitled]"));

        const int dialogs = prompts.fileDialogs;
        // No save path is queued, so the dialog returns no name and nothing is written.
        window->actions().fileSave->trigger();  // the save dialog is cancelled
        QCOMPARE(prompts.fileDialogs, dialogs + 1);
        // The opened file's bytes are the ones makeFile wrote.
        QCOMPARE(fileBytes(file), before);
    }

    // Bytes of the two text boxes changed in the memory map are the data from then on: closing
    // asks the save question and saves them.
    void memoryMapEditOfABoxSurvivesClosing_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("field");
        // field::comment.first is the first byte of that box's field in the slot.
        QTest::newRow("comment") << int(commentSlot) << field::comment.first;
        QTest::newRow("power-on message") << int(menuSlot) << field::powerOnMessage.first;
    }
    void memoryMapEditOfABoxSurvivesClosing() {
        QFETCH(int, slot);
        QFETCH(int, field);
        const QString target = path("saved.ZR");
        auto window = makeWindow();
        // Hex "41" overtypes one byte; the saved file must hold 0x41 there.
        overtypeInMemoryMap(*window, slot, field, "41");
        prompts.answers = {Answer::Yes};
        prompts.saveResults = {target};
        QVERIFY(window->close());
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].text, text({110, 111}));
        ChannelTable saved;
        QVERIFY(readTableFile(target.toStdString(), saved).ok());
        QCOMPARE(int(saved.at(slot, field)), 0x41);
    }

    // Boxes that show less than their fields hold (255 between characters) change nothing until
    // the user edits them.
    void untouchedBoxesLeaveTheTable_data() {
        QTest::addColumn<QString>("command");
        for (const char* command : {"close", "new", "open", "read", "write"})
            QTest::newRow(command) << command;
    }
    void untouchedBoxesLeaveTheTable() {
        QFETCH(QString, command);
        ChannelTable table;
        MainValues values;
        applyModelBand(7, values.band);
        resetToModelDefaults(table, 7, values.band);
        // The literal is split so that "\xFF" ends the hex escape; written as one piece, "\xFFCD"
        // would be read as a single escape.
        writeText(table, commentSlot, field::comment,
                  "AB\xFF"
                  "CD");
        writeText(table, menuSlot, field::powerOnMessage, "H\xFFI");
        const QString file = path("gaps.ZR");
        QVERIFY(writeTableFile(file.toStdString(), table).ok());
        auto window = makeWindow();
        // Two open paths, because the "open" row opens the file a second time.
        prompts.openResults = {file, file};
        window->actions().fileOpen->trigger();
        // The box shows the comment with the 255 byte left out.
        QCOMPARE(window->settingsTab().commentBox()->text(), QString("ABCD"));

        if (command == "close") QVERIFY(window->close());
        if (command == "new") window->actions().fileNew->trigger();
        if (command == "open") window->actions().fileOpen->trigger();
        if (command == "read") window->actions().readAll->trigger();
        if (command == "write") {
            window->actions().writeAll->trigger();
            // After a write the table is still the one written to disk, so the boxes' shorter text
            // was not stored back.
            QCOMPARE(window->table(), table);
        }
        // The save question's text never appears, whatever else a command shows.
        for (const auto& shown : prompts.shown) QVERIFY(shown.text != text({110, 111}));
        QCOMPARE(radio.transfers.size(), command == "read" || command == "write" ? 1 : 0);
    }

    // A read, a model change and a channel-count change are steps like any edit: Undo puts back
    // the table, the model with its band, the channel count and every view of them.
    void readAndModelAndCountChangesUndo() {
        auto window = makeWindow();
        const ChannelTable start = window->table();
        // The read brings 200 channels and a frequency in channel 150, so undoing the count change
        // must show 208 rows again.
        radio.onTransfer = [](ChannelTable& table, MainValues& values) {
            values.channelCount = 200;
            table.at(systemSlot, field::channelCount) = 200;
            writeDigits(table, 150, field::rxFrequency, 145'500'000);
        };
        window->actions().readAll->trigger();
        QCOMPARE(window->actions().editUndo->text(), QString("&Undo Read All"));
        QCOMPARE(window->grids().memGrid->rows(), 208);
        chooseModel(*window, 14);
        QCOMPARE(window->actions().editUndo->text(), QString("&Undo Mode Select"));
        chooseChannelCount(*window, 100);
        QCOMPARE(window->actions().editUndo->text(), QString("&Undo Memory Channel Select"));

        // Undoing the count change brings back the 200 channels the read produced.
        window->editUndo();
        QCOMPARE(window->values().channelCount, 200);
        QCOMPARE(window->grids().memGrid->rows(), 208);
        window->editUndo();  // the model change
        QCOMPARE(window->values().modelCode, 7);
        QCOMPARE(window->grids().vfoGrid->text(1, 1), QString("144MHz"));
        QVERIFY(window->windowTitle().startsWith("ZR-640 [QM-640A -1]"));
        // Row 151 is channel 150, still showing the read's frequency after the model change is
        // undone.
        QCOMPARE(window->grids().memGrid->text(151, 2), QString("145.500"));
        window->editUndo();  // the read
        QCOMPARE(window->table(), start);
        QCOMPARE(window->values().channelCount, 100);
        QCOMPARE(window->grids().memGrid->rows(), 108);
        // The read was the first step, so no undo is left.
        QVERIFY(!window->actions().editUndo->isEnabled());

        window->editRedo();
        window->editRedo();
        QCOMPARE(window->values().modelCode, 14);
        QCOMPARE(window->grids().vfoGrid->text(1, 1), QString("350MHz"));
        // Two redos leave the count change as the next step to redo.
        QCOMPARE(window->actions().editRedo->text(), QString("&Redo Memory Channel Select"));
    }

    // The caption marks unsaved changes with "*" before the file name, and every way back to
    // what a file holds takes the mark away.
    void captionMarksUnsavedChanges_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("undo") << "undo";
        QTest::newRow("save") << "save";
        QTest::newRow("new") << "new";
        QTest::newRow("open") << "open";
    }
    void captionMarksUnsavedChanges() {
        QFETCH(QString, way);
        const QString file = makeFile("mine.ZR", 7, 100);
        auto window = makeWindow();
        QVERIFY(window->files().openFile(file));
        const QString saved = "ZR-640 [QM-640A -1]  [" + file + "]";
        QCOMPARE(window->windowTitle(), saved);

        changeComment(*window, "unsaved");
        QCOMPARE(window->windowTitle(), "ZR-640 [QM-640A -1]  [*" + file + "]");
        // Only New and Open ask; the "undo" and "save" rows leave this answer unused.
        prompts.answers = {Answer::No};  // New and Open ask to save: the change is let go
        if (way == "undo") window->editUndo();
        if (way == "save") window->actions().fileSave->trigger();
        if (way == "new") window->actions().fileNew->trigger();
        // Reopening the file already shown still asks the save question, since the table was
        // changed.
        if (way == "open") QVERIFY(window->files().openFile(file));
        QVERIFY(!window->isDataChanged());
        QCOMPARE(window->windowTitle(),
                 way == "new" ? QString("ZR-640 [QM-640A -1]  [Untitled]") : saved);
        // Only the undo row can redo, which brings the change and its "*" back.
        if (way != "undo") return;
        window->editRedo();
        QCOMPARE(window->windowTitle(), "ZR-640 [QM-640A -1]  [*" + file + "]");
    }

    // Mode Select leaves the table to no file; its undo gives the file back with the table, and
    // its redo takes it away again. A Save As is no step: undoing an edit keeps the new name.
    void undoingModeSelectGivesTheFileBack() {
        const QString file = makeFile("mine.ZR", 7, 100);
        const QByteArray mine = fileBytes(file);
        auto window = makeWindow();
        QVERIFY(window->files().openFile(file));
        const QString caption = window->windowTitle();
        prompts.answers = {Answer::Yes};
        chooseModel(*window, 12);
        // After Mode Select with Yes the table is reset and belongs to no file, so the caption
        // shows "*Untitled".
        QVERIFY(window->windowTitle().endsWith("  [*Untitled]"));

        window->editUndo();
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->values().currentFileName, file.toStdString());
        // The table is again the one mine.ZR holds, so nothing is to save.
        QVERIFY(!window->isDataChanged());
        window->editRedo();
        QVERIFY(window->windowTitle().startsWith("ZR-640 [QM-840A -1]"));
        QVERIFY(window->windowTitle().endsWith("  [*Untitled]"));
        QCOMPARE(window->values().currentFileName, std::string("Untitled"));

        changeComment(*window, "new file");
        const QString other = path("other.ZR");
        prompts.saveResults = {other};
        window->actions().fileSaveAs->trigger();
        window->editUndo();  // the comment
        QCOMPARE(window->values().currentFileName, other.toStdString());
        QVERIFY(window->windowTitle().endsWith("  [*" + other + "]"));
        // The table is mine.ZR's again, but the name is still other.ZR from the last Save As, so
        // the caption is mine.ZR's with the "*".
        window->editUndo();  // Mode Select: the table mine.ZR holds, but other.ZR was saved last
        QCOMPARE(window->windowTitle(), QString(caption).replace("  [", "  [*"));
        const int dialogs = prompts.fileDialogs;
        window->actions().fileSave->trigger();
        QCOMPARE(prompts.fileDialogs, dialogs);
        // Save wrote the table without a dialog, and the bytes are the ones mine.ZR held before.
        QCOMPARE(fileBytes(file), mine);
        QVERIFY(!window->isDataChanged());
    }

    // Undoing back to the table last saved leaves nothing to save; New and Open start afresh.
    void undoToTheSavedTableAsksNoSaveQuestion() {
        auto window = makeWindow();
        const QString file = path("saved.ZR");
        changeComment(*window, "first");
        prompts.saveResults = {file};
        window->actions().fileSave->trigger();
        changeComment(*window, "second");
        window->editUndo();
        // Undoing "second" gives back exactly the saved table, so there is nothing to save.
        QVERIFY(!window->isDataChanged());
        QCOMPARE(window->settingsTab().commentBox()->text(), QString("first"));
        window->editUndo();  // before the save: changed again
        // One step further is the state before the save, which differs from the file.
        QVERIFY(window->isDataChanged());
        window->editRedo();
        QVERIFY(!window->isDataChanged());

        prompts.shown.clear();
        window->actions().fileNew->trigger();
        // Nothing changed since the save point, so New asks no save question.
        QVERIFY(prompts.shown.isEmpty());
        QVERIFY(!window->actions().editUndo->isEnabled());
        QVERIFY(!window->actions().editRedo->isEnabled());
        changeComment(*window, "third");
        prompts.answers = {Answer::No};
        prompts.openResults = {file};
        // The No answers the save question for "third"; the opened file then starts with an empty
        // undo history.
        window->actions().fileOpen->trigger();
        QVERIFY(!window->actions().editUndo->isEnabled());
    }

    // A file named on the command line or dropped on the window opens as File > Open opens it,
    // after the save question; a drag of anything but one .ZR file is not taken.
    void filesOpenFromTheCommandLineAndByADrop() {
        auto window = makeWindow();
        const QString first = makeFile("first.ZR", 12, 200);
        QVERIFY(window->files().openFile(first));
        QVERIFY(window->windowTitle().endsWith("[" + first + "]"));
        QCOMPARE(window->values().channelCount, 200);
        // A missing file is told in a prompt naming it, and the window stays on the file it had.
        QVERIFY(!window->files().openFile(path("missing.ZR")));  // told, and the table stays
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY2(prompts.shown[0].text.contains("missing.ZR"), qPrintable(prompts.shown[0].text));
        QVERIFY(window->windowTitle().endsWith("[" + first + "]"));

        // A drop is a DragEnter followed by a Drop; returns false when the window refuses the
        // DragEnter, as it must for a non-data file.
        const auto drop = [&window](const QString& file) {
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(file)});
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
            QApplication::sendEvent(window.get(), &enter);
            if (!enter.isAccepted()) return false;
            QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
            QApplication::sendEvent(window.get(), &dropped);
            return true;
        };
        QFile text(path("notes.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.close();
        QVERIFY(!drop(text.fileName()));

        // Lower-case ".zr" must be taken too.
        const QString second = makeFile("second.zr", 7, 100);
        changeComment(*window, "not saved");
        prompts.shown.clear();
        // Cancel keeps the changed table, so the caption still shows "*" before the first file.
        prompts.answers = {Answer::Cancel};  // the save question: stay with the changed table
        QVERIFY(drop(second));
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY(window->windowTitle().endsWith("[*" + first + "]"));
        prompts.answers = {Answer::No};
        // No lets the drop go on, and the second file's count of 100 replaces the first's 200.
        QVERIFY(drop(second));
        QVERIFY(window->windowTitle().endsWith("[" + second + "]"));
        QCOMPARE(window->values().channelCount, 100);
    }

    // File > Recent Files: the last 8 files opened or saved, newest first, kept for the next
    // start; a file gone since is told when chosen and leaves the list.
    void recentFilesAreRememberedNewestFirst() {
        const auto listed = [](frmMain& window) {
            // The menu is refilled on demand, so each check fills it first and then reads the item
            // texts.
            window.files().fillRecentFilesMenu();
            QStringList items;
            for (QAction* item : window.files().recentFilesMenu()->actions()) items << item->text();
            return items;
        };
        QStringList files;
        for (int k = 0; k < 9; ++k) files << makeFile(QStringLiteral("f%1.ZR").arg(k), 7, 100);
        {
            auto window = makeWindow();
            // An empty list shows a single "(none)" item.
            QCOMPARE(listed(*window), QStringList{"(none)"});
            for (const QString& file : files) QVERIFY(window->files().openFile(file));
            QVERIFY(window->files().openFile(files[3]));  // again: to the top, not twice
            prompts.saveResults = {path("saved.ZR")};
            window->actions().fileSaveAs->trigger();
            const QStringList items = listed(*window);
            QCOMPARE(items.size(), 8);
            // Items are numbered "&1" to "&8", newest first, with native path separators.
            QCOMPARE(items[0], "&1 " + QDir::toNativeSeparators(path("saved.ZR")));
            QCOMPARE(items[1], "&2 " + QDir::toNativeSeparators(files[3]));
            // After saved.ZR and the reopened f3, the newest of the rest is f8, the last file
            // opened.
            QCOMPARE(items[2], "&3 " + QDir::toNativeSeparators(files[8]));
            prompts.answers = {Answer::No};
            QVERIFY(window->close());
        }
        auto window = makeWindow();  // the next start
        // The list came back with the next start.
        QCOMPARE(listed(*window).size(), 8);
        QVERIFY(QFile::remove(files[8]));
        prompts.shown.clear();
        // Item 3 is f8.ZR, deleted just before; choosing it tells the user and drops it from the
        // list.
        window->files().recentFilesMenu()->actions()[2]->trigger();
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY(prompts.shown[0].text.contains("f8.ZR"));
        const QStringList after = listed(*window);
        QCOMPARE(after.size(), 7);
        QVERIFY(!after.join(' ').contains("f8.ZR"));
    }

    // Text typed and still in its box is stored by the commands that use the table.
    void typedTextIsStoredWithoutLeavingTheBox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("command");
        QTest::newRow("comment, close") << "comment"
                                        << "close";
        QTest::newRow("power-on message, save") << "power-on message"
                                                << "save";
    }
    void typedTextIsStoredWithoutLeavingTheBox() {
        QFETCH(QString, box);
        QFETCH(QString, command);
        const bool comment = box == "comment";
        const QString target = path("typed.ZR");
        auto window = makeWindow();
        LimitedTextBox* typedInto = comment ? window->settingsTab().commentBox()
                                            : window->settingsTab().powerOnMessageBox();
        // keyClicks types into the box without moving focus away, so the text is still only in the
        // box.
        QTest::keyClicks(typedInto, "new 1");
        prompts.saveResults = {target};
        if (command == "close") {
            prompts.answers = {Answer::Yes};
            QVERIFY(window->close());
            QCOMPARE(prompts.shown.size(), 1);
        } else {
            window->actions().fileSave->trigger();
        }
        ChannelTable saved;
        QVERIFY(readTableFile(target.toStdString(), saved).ok());
        QCOMPARE(comment ? readText(saved, commentSlot, field::comment)
                         : readText(saved, menuSlot, field::powerOnMessage),
                 std::string(comment ? "new 1" : "NEW 1"));
    }

    // Without an extension typed, Save As adds ".ZR" and Export CSV ".csv"; a name that only
    // then turns out to exist is asked about.
    void saveNamesGetTheirExtension_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("finishedExists");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("written");  // empty: nothing written
        const int yes = int(Answer::Yes), no = int(Answer::No);
        QTest::newRow("Save As, no extension") << "save as"
                                               << "radio" << false << yes << "radio.ZR";
        QTest::newRow("Save As, extension typed") << "save as"
                                                  << "radio.bak" << false << yes << "radio.bak";
        QTest::newRow("Save As, lower case extension") << "save as"
                                                       << "radio.zr" << false << yes << "radio.zr";
        QTest::newRow("Save As, replace the finished name") << "save as"
                                                            << "radio" << true << yes << "radio.ZR";
        QTest::newRow("Save As, keep the finished name") << "save as"
                                                         << "radio" << true << no << "";
        QTest::newRow("Export CSV, no extension") << "export"
                                                  << "list" << false << yes << "list.csv";
        QTest::newRow("Export CSV, extension typed") << "export"
                                                     << "list.txt" << false << yes << "list.txt";
    }
    void saveNamesGetTheirExtension() {
        QFETCH(QString, command);
        QFETCH(QString, typed);
        QFETCH(bool, finishedExists);
        QFETCH(int, answer);
        QFETCH(QString, written);
        // The name with the added extension, which may be created beforehand with "old" to check
        // the question.
        const QString finished = path(typed + (command == "export" ? ".csv" : ".ZR"));
        if (finishedExists) {
            QFile old(finished);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        auto window = makeWindow();
        changeComment(*window, "named");
        prompts.saveResults = {path(typed)};
        prompts.answers = {Answer(answer)};
        (command == "export" ? window->actions().fileExportCsv : window->actions().fileSaveAs)
            ->trigger();

        // The question is asked only when the finished name already exists.
        QCOMPARE(prompts.shown.size(), finishedExists ? 1 : 0);
        if (finishedExists) QCOMPARE(prompts.shown[0].buttons, Prompts::Buttons::YesNo);
        QStringList expected =
            finishedExists ? QStringList{QFileInfo(finished).fileName()} : QStringList{};
        if (!written.isEmpty()) expected = QStringList{written};
        // Exactly one matching file may be left: the written one, or the old one when nothing was
        // written.
        QCOMPARE(QDir(dir->path()).entryList({"radio*", "list*"}, QDir::Files), expected);
        // Answering No leaves the existing file's bytes alone.
        if (written.isEmpty()) QCOMPARE(fileBytes(finished), QByteArray("old"));
        if (command == "save as" && !written.isEmpty())
            QCOMPARE(window->values().currentFileName, path(written).toStdString());
    }

    // Switching to 200 channels asks first; Yes switches, and No stays at 100.
    void channelCount_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("count");
        QTest::newRow("Yes") << int(Answer::Yes) << 200;
        QTest::newRow("No") << int(Answer::No) << 100;
    }
    void channelCount() {
        QFETCH(int, answer);
        QFETCH(int, count);
        auto window = makeWindow();
        prompts.answers = {Answer(answer)};
        chooseChannelCount(*window, 200);
        QCOMPARE(prompts.shown.size(), 1);
        // The question uses its own message ids and the Question icon.
        QCOMPARE(prompts.shown[0].text, text({131, 132}));
        QCOMPARE(prompts.shown[0].icon, Prompts::Icon::Question);
        QCOMPARE(window->values().channelCount, count);
        QCOMPARE(int(window->table().at(systemSlot, field::channelCount)), count);
        // Rows follow the count: 8 more than the channel count in each case.
        QCOMPARE(window->grids().memGrid->rows(), count + 8);
        QCOMPARE(window->grids().memGrid->text(0, 3).isEmpty(), count == 200);
        QCOMPARE(memoryNameBox(*window)->isEnabled(), count == 100);

        if (count == 200) {  // and back again, channels 100..199 kept
            writeDigits(window->table(), 150, field::rxFrequency, 145000000);
            // Switching back to 100 channels asks nothing, since no answer is queued.
            chooseChannelCount(*window, 100);
            QCOMPARE(window->grids().memGrid->rows(), 108);
            QVERIFY(memoryNameBox(*window)->isEnabled());
            QCOMPARE(int(window->table().at(150, 0)), 0);
        }
    }

    // Each read command calls the radio once, the toolbar's Read sending ReadAll. After each
    // transfer the window takes the model, band and channel count from what was read and refreshes
    // every view.
    void readChoicesAndRefreshAfterTheTransfer() {
        auto window = makeWindow();
        radio.onTransfer = [](ChannelTable& table, MainValues& values) {
            values.modelCode = 12;
            values.channelCount = 200;
            table.at(systemSlot, field::channelCount) = 200;
            // The read brings model 12, whose band starts at 400 MHz, as the band check below
            // shows.
            table.at(systemSlot, field::modelCode) = 12;
            writeDigits(table, 120, field::rxFrequency, 420000000);
            table.at(menuSlot, field::priorityScan) = 1;
        };
        window->actions().readAll->trigger();
        window->actions().readMemory->trigger();
        window->actions().readMenu->trigger();
        window->toolbarButton("Read")->trigger();
        QCOMPARE(radio.transfers,
                 (QList<TransferMode>{TransferMode::ReadAll, TransferMode::ReadMemory,
                                      TransferMode::ReadMenu, TransferMode::ReadAll}));
        QCOMPARE(window->values().band.bandLowMHz, 400);
        QCOMPARE(window->grids().memGrid->rows(), 208);
        // Row 121 is channel 120, written by the read.
        QCOMPARE(window->grids().memGrid->text(121, 2), QString("420.000"));
        QCOMPARE(window->grids().memGrid->text(0, 3), QString());
        QVERIFY(window->settingsTab().priorityScanChecked());
        QVERIFY(window->windowTitle().startsWith("ZR-640 [QM-840A -1]"));
        // The read table differs from any file, so it stays marked changed until saved.
        QVERIFY(window->isDataChanged());  // read data counts as changed until saved
    }

    void writeWarningsAndConfirmation_data() {
        // Answers are taken in order, so each list matches the prompts the row expects, warnings
        // first.
        QTest::addColumn<int>("choice");  // 0 all, 1 memory, 2 menu
        QTest::addColumn<bool>("priorityScan");
        QTest::addColumn<bool>("prSet");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QList<TransferMode>>("sent");
        // With the environment variables cleared and no stored device, COM1 shows its default
        // device.
        const QString confirm("Do you want to write to the transceiver on COM1 (/dev/ttyUSB0)?");
        const QString prWarning = text({135});
        const QString menuWarning = text({133, 134});
        using L = QList<int>;
        using Sent = QList<TransferMode>;
        const Sent none, all{TransferMode::WriteAll}, memory{TransferMode::WriteMemory},
            menu{TransferMode::WriteMenu};
        const int yes = int(Answer::Yes), no = int(Answer::No), ok = int(Answer::Ok),
                  cancel = int(Answer::Cancel);
        QTest::newRow("all, plain") << 0 << false << false << L{yes} << QStringList{confirm} << all;
        QTest::newRow("all, No") << 0 << false << false << L{no} << QStringList{confirm} << none;
        // Priority scan on with an empty priority channel warns before a full write; OK or Cancel
        // to the warning, the confirmation still follows and the write goes ahead.
        QTest::newRow("all, scan, PR empty, OK")
            << 0 << true << false << L{ok, yes} << QStringList{prWarning, confirm} << all;
        QTest::newRow("all, scan, PR empty, Cancel")
            << 0 << true << false << L{cancel, yes} << QStringList{prWarning, confirm} << all;
        QTest::newRow("all, scan, PR set")
            << 0 << true << true << L{yes} << QStringList{confirm} << all;
        // A memory-only write skips the priority warning.
        QTest::newRow("memory, scan")
            << 1 << true << false << L{yes} << QStringList{confirm} << memory;
        // A menu write with scan on shows its own warning even when the priority channel is set;
        // No to the confirmation sends nothing.
        QTest::newRow("menu, scan")
            << 2 << true << true << L{ok, yes} << QStringList{menuWarning, confirm} << menu;
        QTest::newRow("menu, scan, No")
            << 2 << true << true << L{ok, no} << QStringList{menuWarning, confirm} << none;
    }
    void writeWarningsAndConfirmation() {
        QFETCH(int, choice);
        QFETCH(bool, priorityScan);
        QFETCH(bool, prSet);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, messages);
        QFETCH(QList<TransferMode>, sent);
        auto window = makeWindow();
        window->table().at(menuSlot, field::priorityScan) = priorityScan ? 1 : 0;
        // 145e6 is a double converted to the integer the digit field takes: 145 000 000.
        if (prSet) writeDigits(window->table(), priorityChannelSlot, field::rxFrequency, 145e6);
        // Refreshed so the settings tab shows the new scan state and priority channel.
        window->refreshMainWindow();
        // setText alone does not store the text; the write must store it before sending.
        window->settingsTab().powerOnMessageBox()->setText("HELLO");  // typed, not yet stored
        for (int a : answers) prompts.answers.append(Answer(a));
        if (choice == 0)
            window->toolbarButton("Write")->trigger();
        else
            (choice == 1 ? window->actions().writeMemory : window->actions().writeMenu)->trigger();
        QStringList shown;
        for (const auto& m : prompts.shown) shown << m.text;
        QCOMPARE(shown, messages);
        QCOMPARE(radio.transfers, sent);
        if (!sent.isEmpty())
            QCOMPARE(readText(window->table(), menuSlot, field::powerOnMessage),
                     std::string("HELLO"));
    }

    // The write question names the port and the device it stands for, wherever that was set.
    void writeQuestionNamesThePort_data() {
        QTest::addColumn<int>("comPort");
        QTest::addColumn<QString>("environment");  // ZR640_COM<n>
        QTest::addColumn<QString>("stored");       // Ports/COM<n> in the settings
        QTest::addColumn<QString>("question");
        QTest::newRow("default device")
            << 3 << QString() << QString()
            << "Do you want to write to the transceiver on COM3 (/dev/ttyUSB2)?";
        QTest::newRow("set in the settings") << 4 << QString() << "/dev/serial/by-id/usb-FTDI-port0"
                                             << "Do you want to write to the transceiver on COM4 "
                                                "(/dev/serial/by-id/usb-FTDI-port0)?";
        QTest::newRow("environment wins")
            << 2 << "/dev/pts/7"
            << "/dev/ttyS4"
            << "Do you want to write to the transceiver on COM2 (/dev/pts/7)?";
        QTest::newRow("device named as the port")
            << 5 << "COM5" << QString() << "Do you want to write to the transceiver on COM5?";
    }
    void writeQuestionNamesThePort() {
        QFETCH(int, comPort);
        QFETCH(QString, environment);
        QFETCH(QString, stored);
        QFETCH(QString, question);
        const QByteArray variable = "ZR640_COM" + QByteArray::number(comPort);
        // Set before the window is made, and removed after the write so later tests see the
        // default.
        if (!environment.isEmpty()) qputenv(variable, environment.toLocal8Bit());
        if (!stored.isEmpty())
            QSettings(iniPath(), QSettings::IniFormat)
                .setValue(QStringLiteral("Ports/COM%1").arg(comPort), stored);
        auto window = makeWindow();
        window->actions().port[comPort - 1]->trigger();
        // No to the write question, so nothing reaches the radio and only the question is checked.
        prompts.answers = {Answer::No};
        window->actions().writeAll->trigger();
        qunsetenv(variable);
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].text, question);
        QCOMPARE(prompts.shown[0].icon, Prompts::Icon::Question);
        QVERIFY(radio.transfers.isEmpty());
    }

    // A port that fails its probe is refused with the probe's error text, and the check mark stays
    // on the port in use. Choosing the port already in use probes it again and keeps it checked.
    void portSelect() {
        auto window = makeWindow();
        radio.unavailablePorts = {4};
        window->actions().port[3]->trigger();
        QCOMPARE(prompts.shown.size(), 1);
        // Two fixed lines name the port, and the probe's own error text follows on the third line.
        QCOMPARE(prompts.shown[0].text, QString("The COM4 port is unavailable.\r\n"
                                                "Please check the COM4 port status.\r\n"
                                                "Permission denied"));
        QCOMPARE(prompts.shown[0].icon, Prompts::Icon::Exclamation);
        QCOMPARE(window->values().comPort, 1);
        QVERIFY(window->actions().port[0]->isChecked());
        QVERIFY(!window->actions().port[3]->isChecked());

        window->actions().port[9]->trigger();
        QCOMPARE(window->values().comPort, 10);
        QVERIFY(window->actions().port[9]->isChecked());
        QVERIFY(!window->actions().port[0]->isChecked());
        // A checkable action would uncheck on a second trigger; the window keeps the current port
        // checked.
        window->actions().port[9]->trigger();  // probed again, still checked
        QVERIFY(window->actions().port[9]->isChecked());
        // Every selection probes, the refused one included.
        QCOMPARE(radio.probes, (QList<int>{4, 10, 10}));
    }

    // A completed transfer is told in the status bar, with no box to close; a failed one keeps
    // its message box and claims nothing.
    void completedTransfersAreToldInTheStatusBar_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("completes");
        QTest::addColumn<QString>("said");  // a pattern; empty: nothing
        // The time ends the message with one decimal, e.g. " in 3.2 s".
        const QString seconds = QStringLiteral(" in \\d+\\.\\d s$");
        // The reads report 200 because onTransfer sets 200 channels on every read; the writes
        // report the window's own 100.
        QTest::newRow("read all") << "readAll" << true << "^Read all: 200 channels" + seconds;
        QTest::newRow("read memory")
            << "readMemory" << true << "^Read memory: 200 channels" + seconds;
        QTest::newRow("read menu") << "readMenu" << true << "^Read menu" + seconds;
        QTest::newRow("write all") << "writeAll" << true << "^Write all: 100 channels" + seconds;
        QTest::newRow("write menu") << "writeMenu" << true << "^Write menu" + seconds;
        QTest::newRow("read all fails") << "readAll" << false << QString();
        QTest::newRow("write all fails") << "writeAll" << false << QString();
    }
    void completedTransfersAreToldInTheStatusBar() {
        QFETCH(QString, item);
        QFETCH(bool, completes);
        QFETCH(QString, said);
        auto window = makeWindow();
        // Cleared first, so any message left over from start-up cannot pass for the transfer's.
        window->statusBar()->clearMessage();
        radio.outcome = completes ? TransferOutcome::Completed : TransferOutcome::Failed;
        radio.onTransfer = [this](ChannelTable& table, MainValues& values) {
            // isRead is given the mode just recorded, so only reads change the channel count.
            if (!isRead(radio.transfers.last())) return;
            values.channelCount = 200;
            table.at(systemSlot, field::channelCount) = 200;
        };
        // Reads ask nothing, so the queued Yes is used only by the write's confirmation.
        prompts.answers = {Answer::Yes};  // the write's confirmation
        const std::map<QString, QAction*> items = {{"readAll", window->actions().readAll},
                                                   {"readMemory", window->actions().readMemory},
                                                   {"readMenu", window->actions().readMenu},
                                                   {"writeAll", window->actions().writeAll},
                                                   {"writeMenu", window->actions().writeMenu}};
        items.at(item)->trigger();
        QCOMPARE(radio.transfers.size(), 1);
        const QString message = window->statusBar()->currentMessage();
        const bool write = item.startsWith("write");
        if (said.isEmpty()) {
            QCOMPARE(message, QString());
            // A failed write shows its confirmation and then the error; a failed read shows only
            // the error.
            QCOMPARE(prompts.shown.size(), write ? 2 : 1);
            QCOMPARE(prompts.shown.last().text, QString("Communication timeout error."));
        } else {
            QVERIFY2(QRegularExpression(said).match(message).hasMatch(), qPrintable(message));
            QCOMPARE(prompts.shown.size(), write ? 1 : 0);  // only the write's confirmation
        }
    }

    // The channel display command asks before its dialog, and only a dialog that wrote a protect
    // setting is told in the status bar, with the setting's new state.
    void channelDisplayChangeIsToldInTheStatusBar() {
        auto window = makeWindow();
        window->statusBar()->clearMessage();
        // One OK for the question before each of the two dialogs.
        prompts.answers = {Answer::Ok, Answer::Ok};
        radio.protectWritten = false;  // cancelled in the dialog
        window->actions().channelDisplay->trigger();
        QCOMPARE(window->statusBar()->currentMessage(), QString());
        radio.protectWritten = true;
        // The status text reads the window's flag, so setting it to 1 gives "on".
        window->values().displayProtectFlag = 1;
        window->actions().channelDisplay->trigger();
        QCOMPARE(window->statusBar()->currentMessage(),
                 QString("Channel Display Protect set to on"));
        QCOMPARE(prompts.shown.size(), 2);  // the two questions before the dialog, no more
    }

    // Cancel to the question before the channel display dialog keeps the dialog from running; OK
    // lets it run once.
    void channelDisplayAsksFirst() {
        auto window = makeWindow();
        prompts.answers = {Answer::Cancel, Answer::Ok};
        window->actions().channelDisplay->trigger();
        QCOMPARE(radio.protects, 0);
        window->actions().channelDisplay->trigger();
        QCOMPARE(radio.protects, 1);
        // The question uses its own message id and offers OK and Cancel.
        QCOMPARE(prompts.shown[0].text, text({124}));
        QCOMPARE(prompts.shown[0].buttons, Prompts::Buttons::OkCancel);
    }

    // The start window closes by itself within 5 seconds, or at once on a mouse click.
    void splashClosesByItselfOrOnAClick() {
        frmStart waiting;
        waiting.show();
        QCOMPARE(waiting.windowTitle(), QString("Welcome"));
        // QTRY_VERIFY_WITH_TIMEOUT runs the event loop while waiting, so the window's own timer
        // can fire.
        QTRY_VERIFY_WITH_TIMEOUT(!waiting.isVisible(), 5000);
        frmStart clicked;
        clicked.show();
        QTest::mouseClick(&clicked, Qt::LeftButton);
        QVERIFY(!clicked.isVisible());
    }

    // Checks the about box's caption and text, that its picture is a real drawing, and that icon,
    // picture and text sit left to right.
    void aboutBox() {
        frmAbout about;
        QCOMPARE(about.windowTitle(), QString("About ZR-640"));
        auto* label = about.findChild<QLabel*>("Label1");
        QVERIFY(label);
        QCOMPARE(label->text(), QString("Velmora\nfor ZR-640\n\nVersion v1.01"));

        // The picture, beside the icon and left of the first label, is a drawing, not a blank.
        auto* icon = about.findChild<QLabel*>("Icon");
        auto* picture = about.findChild<QLabel*>("Picture");
        QVERIFY(icon && picture);
        QVERIFY(!icon->pixmap().isNull());
        const QImage image = picture->pixmap().toImage();
        // The picture is wider than it is tall.
        QVERIFY(image.width() > image.height());
        QSet<QRgb> colours;
        // Every other pixel in both directions is sampled; more than 50 distinct colours rules out
        // a blank or flat-coloured picture.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
        QVERIFY(colours.size() > 50);
        about.show();
        // Geometry is only laid out once the window is shown and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QVERIFY(icon->geometry().right() < picture->geometry().left());
        QVERIFY(picture->geometry().right() < label->geometry().left());
    }

    // Entering a grid cell makes its slot current, and the status panels show that slot's details.
    void statusBarShowsTheEnteredSlot() {
        auto window = makeWindow();
        GridControl* mem = window->grids().memGrid;
        writeDigits(window->table(), priorityChannelSlot, field::rxFrequency, 145e6);
        window->table().at(priorityChannelSlot, field::toneOn) = 1;
        writeDigits(window->table(), priorityChannelSlot, field::toneIndex, 8);
        // Row 107 is the last of the 108 rows, which maps to the priority channel's slot.
        mem->setCurrent(107, 2);
        QCOMPARE(window->currentSlot(), priorityChannelSlot);
        // Panel 3 shows the tone of the current slot, whose tone was just switched on with index
        // 8.
        QCOMPARE(window->statusPanel(3)->text(), QString("T :88.5Hz"));
        window->grids().vfoGrid->setCurrent(1, 2);
        // Entering row 1 of the VFO grid fills panel 4 with that VFO's range.
        QCOMPARE(window->statusPanel(4)->text(), QString("Programmable VFO : 136-173"));
    }
};

// QTEST_MAIN makes the QApplication that the widgets and modal dialogs need, then runs each
// private slot with init() before it.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
