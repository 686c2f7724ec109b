// File > Import Channels from File and Import CSV through their dialog: the choices it offers,
// where the channels land, what the message says, and that the import is one undo step.
#include <QtTest>

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <functional>

#include "core/channel.h"
#include "core/channel_defaults.h"
#include "core/frequency_text.h"
#include "files/data_file.h"
#include "tests/model_table.h"
#include "ui/common/scripted_prompts.h"
#include "ui/main/import_channels_dialog.h"
#include "ui/main/main_window.h"

using namespace zr;

namespace {

using test::Ch;
using test::tableOf;

// The memory channels 00..09 in use as "03 146.030 RPT", joined by ", ".
QString usedChannels(const ChannelTable& table) {
    // Each of slots 0 to 9 whose frequency text is empty is left out. The slot is padded to two
    // digits with '0', and the name is added only when it is not empty. So slot 3 at 146.030 with
    // no name gives "03 146.030", and with the name RPT gives "03 146.030 RPT".
    QStringList used;
    for (int slot = 0; slot < 10; ++slot) {
        const std::string mhz = frequencyText(table, slot);
        if (mhz.empty()) continue;
        QString text =
            QString("%1 %2").arg(slot, 2, 10, QChar('0')).arg(QString::fromStdString(mhz));
        const std::string name = readText(table, slot, field::name);
        if (!name.empty()) text += " " + QString::fromStdString(name);
        used << text;
    }
    return used.join(", ");
}

// Sets the dialog as a user would, then presses OK.
using DialogAnswer = std::function<void(ImportChannelsDialog&)>;

// The lambda captures the arguments by value, so the answer can be stored and run after choose
// returns. The untick entries are zero-based rows of the SourceChannels list, so {2} unticks the
// third channel listed. If the dialog has no list, as with Import CSV, findChild returns null and
// the untick step is skipped.
DialogAnswer choose(const char* mode, int start = 0, QList<int> untick = {}) {
    return [=](ImportChannelsDialog& dialog) {
        dialog.findChild<QRadioButton*>(mode)->click();
        dialog.findChild<QSpinBox*>("StartChannel")->setValue(start);
        if (auto* list = dialog.findChild<QListWidget*>("SourceChannels"))
            for (int row : untick) list->item(row)->setCheckState(Qt::Unchecked);
    };
}

// The lines in said are each checked with contains(), so their order in the message and any extra
// text are not tested. windowChannels is applied through setChannelCount before the file is
// imported.
struct ImportCase {
    const char* name;
    ChannelTable source;
    int windowChannels;
    DialogAnswer answer;
    const char* after;  // the window's channels 00..09 after the import
    QStringList said;   // lines of the message
    Prompts::Icon icon;
};

// The window starts with 00 145.000 ZERO and 03 145.300 THREE.
const std::vector<ImportCase>& importCases() {
    // The cases are built once, on the first call, and both the data function and the test index
    // into the same vector.
    static const std::vector<ImportCase> cases = {
        {"a 100-channel file into 200 channels: names dropped, one channel left unticked",
         tableOf(7, 100,
                 {{3, 146'030'000, "RPT"}, {5, 146'050'000, "CLUB"}, {7, 146'070'000, "SKIP"}}),
         200,
         choose("Fill", 0, {2}),
         "00 145.000 ZERO, 01 146.030, 02 146.050, 03 145.300 THREE",
         {"2 channel(s) imported from source.ZR.",
          "Channel names are not imported: a 200-channel radio keeps no names.",
          "row 1 (Location 3) -> channel 01", "row 2 (Location 5) -> channel 02"},
         Prompts::Icon::Exclamation},
        {"a file of another model: the channel the band refuses is reported",
         tableOf(12, 100, {{3, 146'030'000, "RPT"}, {5, 420'000'000, "UHF"}}),
         100,
         choose("Insert", 1),
         "00 145.000 ZERO, 01 146.030 RPT, 04 145.300 THREE",
         {"1 channel(s) imported from source.ZR.\r\n1 row(s) skipped.",
          "row 2 (Location 5): frequency 420.000 MHz is outside the band 136-174 MHz; skipped",
          "row 1 (Location 3) -> channel 01"},
         Prompts::Icon::Exclamation},
        {"a 200-channel file at its numbers",
         tableOf(7, 200, {{3, 146'030'000, "RPT"}, {150, 146'150'000, ""}}),
         100,
         choose("Replace"),
         "00 145.000 ZERO, 03 146.030",
         {"1 channel(s) imported from source.ZR.",
          "row 2 (Location 150): not one of the 100 memory channels"},
         Prompts::Icon::Exclamation},
    };
    return cases;
}

}  // namespace

// init gives every test function a fresh temporary directory, fresh scripted prompts and a new
// window, and cleanup tears the window down again.
class TestImportChannels : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    ScriptedPrompts prompts;
    std::unique_ptr<frmMain> window;

    ChannelTable& table() { return window->table(); }
    // The count is written both to the window's values and to the table's system slot. Resetting
    // the edit history afterwards keeps the change out of the undo stack, so a later undo stops at
    // the import.
    void setChannelCount(int count) {
        window->values().channelCount = count;
        table().at(systemSlot, field::channelCount) = std::uint8_t(count);
        window->refreshMainWindow();
        window->resetEditHistory();
    }
    // QVERIFY returns from the function it sits in on failure, so it is wrapped in a void lambda
    // because this function returns a path. The file is always named source.ZR, which is the name
    // the expected messages quote.
    QString writeSource(const ChannelTable& source) {
        const QString path = dir->filePath("source.ZR");
        [&] { QVERIFY(writeTableFile(path.toStdString(), source).ok()); }();
        return path;
    }
    // The stored answer fills in the dialog, and the returned ok tells the scripted prompt whether
    // the dialog counts as accepted (true) or cancelled (false).
    void answerWith(DialogAnswer answer, bool ok = true) {
        prompts.dialogAnswers.append([answer, ok](QDialog& dialog) {
            answer(*qobject_cast<ImportChannelsDialog*>(&dialog));
            return ok;
        });
    }

private slots:
    // Channels 00 ZERO and 03 THREE are encoded straight into the table. The window is then
    // refreshed and its history reset so this setup cannot be undone.
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        prompts = ScriptedPrompts();
        window = std::make_unique<frmMain>(
            prompts, RememberedValuesStore::iniFile(dir->filePath("settings.ini")), RadioLink{},
            false);
        for (const Ch& ch : {Ch{0, 145'000'000, "ZERO"}, Ch{3, 145'300'000, "THREE"}}) {
            Channel c;
            c.rxHz = ch.hertz;
            c.toneIndex = c.ctcssIndex = 8;
            c.name = ch.name;
            encodeChannel(c, table(), ch.slot);
        }
        window->refreshMainWindow();
        window->resetEditHistory();
    }
    void cleanup() {
        // Closing the window may ask whether to save, and the queued No answers that question.
        prompts.answers = {Prompts::Answer::No};  // no save question left open
        window.reset();
    }

    // Each data row carries only an index, and the test looks the full case up in importCases() by
    // that index.
    void importFromAFile_data() {
        QTest::addColumn<int>("index");
        const auto& cases = importCases();
        for (std::size_t i = 0; i < cases.size(); ++i) QTest::newRow(cases[i].name) << int(i);
    }
    void importFromAFile() {
        QFETCH(int, index);
        const ImportCase& c = importCases()[std::size_t(index)];
        setChannelCount(c.windowChannels);
        // This snapshot is taken after setChannelCount, so the undo check compares against the
        // state just before the import.
        const ChannelTable before = table();
        prompts.openResults = {writeSource(c.source)};
        answerWith(c.answer);
        window->actions().fileImportChannels->trigger();

        QCOMPARE(prompts.dialogsAsked, 1);
        QCOMPARE(usedChannels(table()), QString(c.after));
        QCOMPARE(prompts.shown.size(), 1);
        for (const QString& line : c.said)
            QVERIFY2(prompts.shown[0].text.contains(line), qPrintable(prompts.shown[0].text));
        QCOMPARE(prompts.shown[0].icon, c.icon);
        // One step, which gives the table back exactly.
        QCOMPARE(window->actions().editUndo->text(),
                 QStringLiteral("&Undo Import Channels from File"));
        // A single undo must restore the table exactly and then leave nothing more to undo, which
        // proves the whole import was recorded as one step.
        window->actions().editUndo->trigger();
        QVERIFY(table() == before);
        QVERIFY(!window->actions().editUndo->isEnabled());
    }

    // The list starts all ticked; with none ticked there is nothing to import.
    void theDialogsChoices() {
        prompts.openResults = {
            writeSource(tableOf(7, 100, {{3, 146'030'000, "RPT"}, {5, 146'050'000, "CLUB"}}))};
        QStringList listed;
        bool startOffForReplace = false;
        QList<bool> okEnabled;
        // The answer only looks at the dialog and presses buttons, then cancels it. The results
        // are kept in the locals above so they can be checked after trigger() returns.
        prompts.dialogAnswers.append([&](QDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>("SourceChannels");
            for (int i = 0; i < list->count(); ++i)
                listed << list->item(i)->text() +
                              (list->item(i)->checkState() == Qt::Checked ? " [x]" : " [ ]");
            // This reads the start field's state as the dialog opens, before any mode is clicked.
            startOffForReplace = !dialog.findChild<QSpinBox*>("StartChannel")->isEnabled();
            auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            // Pressing Select None and then Select All must turn OK off and then on again, which
            // gives {false, true}.
            dialog.findChild<QPushButton*>("SelectNone")->click();
            okEnabled << ok->isEnabled();
            dialog.findChild<QPushButton*>("SelectAll")->click();
            okEnabled << ok->isEnabled();
            return false;  // Cancel
        });
        const ChannelTable before = table();
        window->actions().fileImportChannels->trigger();
        QCOMPARE(listed, (QStringList{"03  146.030  RPT [x]", "05  146.050  CLUB [x]"}));
        QVERIFY(startOffForReplace);
        QCOMPARE(okEnabled, (QList<bool>{false, true}));
        // Cancelled: nothing changed, nothing said.
        QVERIFY(table() == before);
        QVERIFY(prompts.shown.isEmpty());
        QVERIFY(!window->actions().editUndo->isEnabled());
    }

    // Channel 99 is filled so that all 100 memory channels up to the end are in use from 50 on.
    // Inserting one channel at 50 would shift 50 to 99 up by one and push channel 99 off the end,
    // so the import must be refused whole.
    void anInsertThatWouldPushChannelsOffChangesNothing() {
        Channel last;
        last.rxHz = 145'990'000;
        last.toneIndex = last.ctcssIndex = 8;
        encodeChannel(last, table(), 99);
        window->refreshMainWindow();
        window->resetEditHistory();
        const ChannelTable before = table();
        prompts.openResults = {writeSource(tableOf(7, 100, {{3, 146'030'000, "RPT"}}))};
        answerWith(choose("Insert", 50));
        window->actions().fileImportChannels->trigger();
        QVERIFY(table() == before);
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].text,
                 QString("Nothing imported: inserting 1 channel(s) at channel 50 would push 1 used "
                         "channel(s) off the end of the 100 memory channels, the first of them "
                         "channel 99."));
        QCOMPARE(prompts.shown[0].icon, Prompts::Icon::Exclamation);
        QVERIFY(!window->actions().editUndo->isEnabled());
    }

    void aDamagedFileIsToldAndNoQuestionAsked() {
        // The file is given the .ZR name but holds plain text. dialogsAsked staying at 0 shows
        // that the file is rejected before the choice dialog is ever shown.
        QFile garbage(dir->filePath("garbage.ZR"));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("ZR-640 but not really a data file");
        garbage.close();
        const ChannelTable before = table();
        prompts.openResults = {garbage.fileName()};
        window->actions().fileImportChannels->trigger();
        QCOMPARE(prompts.dialogsAsked, 0);
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].text, QString("Incorrect File Type."));
        QVERIFY(table() == before);
    }

    // Import CSV asks the same question, without a list of channels.
    void csvImportFillsTheEmptyChannels() {
        const QString csv = dir->filePath("rows.csv");
        QFile out(csv);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("Location,Name,Frequency\r\n3,RPT,146.030000\r\n");
        out.close();
        prompts.openResults = {csv};
        // The flag starts true, so the check below passes only if the dialog was really inspected
        // and had no list.
        bool listShown = true;
        QString title;
        answerWith([&](ImportChannelsDialog& dialog) {
            listShown = dialog.findChild<QListWidget*>("SourceChannels") != nullptr;
            title = dialog.windowTitle();
            // Fill from channel 2 puts Location 3 into the first empty channel at or after 02,
            // which is 02 itself, while 00 and 03 stay as they were.
            choose("Fill", 2)(dialog);
        });
        window->actions().fileImportCsv->trigger();
        QVERIFY(!listShown);
        QCOMPARE(title, QString("Import CSV"));
        QCOMPARE(usedChannels(table()),
                 QString("00 145.000 ZERO, 02 146.030 RPT, 03 145.300 THREE"));
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(
            prompts.shown[0].text,
            QString("1 channel(s) imported from rows.csv.\r\nrow 2 (Location 3) -> channel 02"));
        // The earlier cases, each of which drops names or skips rows, expect Exclamation. This
        // import has nothing dropped or skipped and expects Information.
        QCOMPARE(prompts.shown[0].icon, Prompts::Icon::Information);
    }
};

// QTEST_MAIN supplies main(), which creates the application object and runs the private slots in
// order with init and cleanup around each one. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestImportChannels)
#include "tst_import_channels.moc"
