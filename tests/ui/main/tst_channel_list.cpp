// The Edit commands on the list of memory channels, through the main window: Insert Empty
// Channel and Remove Channel at the edges of the list, Find and Find Next with their keys, and
// Change Selected Channels with channels it cannot change; each change is one undo step.
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>

#include "tests/ui/on_modal_dialog.h"
#include "ui/common/scripted_prompts.h"
#include "ui/main/grid_control.h"
#include "ui/main/main_window.h"

using namespace zr;

namespace {

// Column indexes of the memory grid used by these tests: 0 holds the lock-out mark.
constexpr int frequencyCol = 2;
constexpr int nameCol = 3;
constexpr int markCol = 0;

using test::onModalDialog;

}  // namespace

// init builds a fresh window, prompts and settings directory for every test, so edits and undo
// history never carry over between tests.
class TestChannelList : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    ScriptedPrompts prompts;
    std::unique_ptr<frmMain> window;
    GridControl* mem = nullptr;

    ChannelTable& table() { return window->table(); }
    const frmMain::Actions& actions() { return window->actions(); }

    // The slot is cleared to zeros first, so nothing from the model defaults is left behind. Tone
    // and CTCSS index 8 and a 600 kHz offset make it a complete channel; an empty name is allowed.
    void putChannel(int slot, std::uint64_t hertz, const char* name = "") {
        table().fillSlot(slot, 0);
        writeDigits(table(), slot, field::rxFrequency, hertz);
        writeDigits(table(), slot, field::toneIndex, 8);
        writeDigits(table(), slot, field::ctcssIndex, 8);
        writeDigits(table(), slot, field::offset, 600'000);
        writeText(table(), slot, field::name, name);
    }
    // Grid rows count from 1 with the heading at 0, while model rows count from 0, hence row - 1.
    // The row is scrolled into view first, because visualRect of a cell off screen gives no point
    // inside the viewport to click.
    void click(int row, Qt::KeyboardModifiers modifiers = {}) {
        const QModelIndex index = mem->model()->index(row - 1, 0);
        mem->scrollTo(index);
        QTest::mouseClick(mem->viewport(), Qt::LeftButton, modifiers,
                          mem->visualRect(index).center());
    }
    // The frequency cells of grid rows first..last.
    QStringList frequencies(int first, int last) {
        QStringList texts;
        for (int row = first; row <= last; ++row) texts << mem->text(row, frequencyCol);
        return texts;
    }
    QString undoText() { return actions().editUndo->text(); }
    // The text of the newest scripted prompt, or empty if none was shown. Tests compare it to the
    // exact wording, line breaks included.
    QString lastMessage() {
        return prompts.shown.isEmpty() ? QString() : prompts.shown.last().text;
    }

private slots:
    // resetEditHistory after refreshMainWindow keeps the setup out of the undo list, so Undo
    // starts disabled, and several tests check that. The wait for an active window lets the key
    // clicks reach the grid.
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        prompts = ScriptedPrompts();
        window = std::make_unique<frmMain>(
            prompts, RememberedValuesStore::iniFile(dir->filePath("settings.ini")), RadioLink{},
            false);
        mem = window->grids().memGrid;
        // Model 7 (136-174 MHz, step list A), 100 channels.
        putChannel(0, 145'000'000, "ZERO");
        putChannel(1, 145'500'000, "ONE");
        putChannel(2, 144'800'000, "RPT");
        putChannel(3, 145'525'000);
        putChannel(firstSpecialSlot, 144'000'000);     // L0
        putChannel(priorityChannelSlot, 145'550'000);  // PR
        window->refreshMainWindow();
        window->resetEditHistory();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // The tests leave the table changed, so closing may ask about saving; answering No keeps that
    // question from blocking.
    void cleanup() {
        prompts.answers = {Prompts::Answer::No};  // no save question left open
        window.reset();
    }

    // Insert pushes the rows from the clicked one down and leaves an empty channel there. Remove
    // pulls the rows below up and empties the end. Either way row 100 ends up empty in these rows
    // because channel 99 starts empty.
    void insertAndRemoveAtTheEdges_data() {
        QTest::addColumn<bool>("insert");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("rows1to5");  // frequencies of rows 1..5 afterwards
        QTest::addColumn<QString>("row100");
        const QString f0 = "145.000", f1 = "145.500", f2 = "144.800", f3 = "145.525";
        QTest::newRow("insert at the first row")
            << true << 1 << QStringList{"", f0, f1, f2, f3} << "";
        QTest::newRow("insert in the middle") << true << 3 << QStringList{f0, f1, "", f2, f3} << "";
        QTest::newRow("remove the first row")
            << false << 1 << QStringList{f1, f2, f3, "", ""} << "";
        QTest::newRow("remove in the middle")
            << false << 2 << QStringList{f0, f2, f3, "", ""} << "";
    }
    // Rows 101..107 are compared with their state before the command, so the special rows must not
    // shift. Undo must bring back the exact table and grid text, and Redo the exact table after
    // the command.
    void insertAndRemoveAtTheEdges() {
        QFETCH(bool, insert);
        QFETCH(int, row);
        QFETCH(QStringList, rows1to5);
        QFETCH(QString, row100);
        const ChannelTable before = table();
        const QStringList shownBefore = frequencies(1, 107);
        click(row);
        (insert ? actions().editInsertChannel : actions().editRemoveChannel)->trigger();

        QCOMPARE(frequencies(1, 5), rows1to5);
        QCOMPARE(mem->text(100, frequencyCol), row100);
        // The scan edges and PR stay where they were.
        QCOMPARE(frequencies(101, 107), shownBefore.mid(100, 7));
        QVERIFY(prompts.shown.isEmpty());
        QCOMPARE(undoText(),
                 insert ? QString("&Undo Insert Empty Channel") : QString("&Undo Remove Channel"));
        const ChannelTable after = table();
        actions().editUndo->trigger();
        QVERIFY(table() == before);
        QCOMPARE(frequencies(1, 107), shownBefore);
        actions().editRedo->trigger();
        QVERIFY(table() == after);
        QCOMPARE(frequencies(1, 5), rows1to5);
    }

    // Channel 99 holds data here, so Insert at row 100 is refused without creating an undo step.
    // Remove then empties it in place. A second Insert on the now-empty row does nothing, so the
    // last undo step is still the removal.
    void lastChannelRowMovesAndFillsOnItsOwn() {
        putChannel(99, 146'000'000, "LAST");
        window->refreshMainWindow();
        window->resetEditHistory();
        // Removing the last channel empties it; inserting there needs it empty, so it is refused.
        click(100);
        actions().editInsertChannel->trigger();
        QCOMPARE(mem->text(100, frequencyCol), QString("146.000"));
        QVERIFY(!actions().editUndo->isEnabled());
        actions().editRemoveChannel->trigger();
        QCOMPARE(mem->text(100, frequencyCol), QString());
        QCOMPARE(mem->text(100, nameCol), QString());
        // Now empty: inserting at the last row changes nothing and leaves no step.
        actions().editInsertChannel->trigger();
        QCOMPARE(undoText(), QString("&Undo Remove Channel"));
    }

    // Inserting anywhere would push channel 99 off the end. The command is refused with a message,
    // and the table, the grid and the undo history all stay as they were.
    void insertRefusedWhileTheLastChannelIsInUse() {
        putChannel(99, 146'000'000, "LAST");
        window->refreshMainWindow();
        window->resetEditHistory();
        const ChannelTable before = table();
        click(2);
        actions().editInsertChannel->trigger();
        QVERIFY(table() == before);
        QCOMPARE(mem->text(2, frequencyCol), QString("145.500"));
        QCOMPARE(lastMessage(), QString("Channel 99 is in use, so no channel can be inserted: "
                                        "delete or remove it first.\nNothing was changed."));
        QVERIFY(!actions().editUndo->isEnabled());
    }

    void specialRowsKeepTheirPlaces_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("label");
        QTest::newRow("L0") << 101 << "L0";
        QTest::newRow("PR") << 107 << "PR";
    }
    // Both commands are tried on the same special row; each must give the same message and leave
    // the table and undo history untouched.
    void specialRowsKeepTheirPlaces() {
        QFETCH(int, row);
        QFETCH(QString, label);
        const ChannelTable before = table();
        click(row);
        for (QAction* command : {actions().editInsertChannel, actions().editRemoveChannel}) {
            command->trigger();
            QCOMPARE(lastMessage(), label + " keeps its place: only memory channels move.");
        }
        QVERIFY(table() == before);
        QVERIFY(!actions().editUndo->isEnabled());
    }

    // Ctrl+F opens the input dialog and the search starts after the current row. F3 goes on with
    // the same text, reaching PR at row 107. The next F3 wraps round to row 2 and reports it only
    // in the status bar, never as a prompt.
    void findWithTheKeys() {
        click(1);
        onModalDialog([](QDialog* dialog) {
            auto* input = qobject_cast<QInputDialog*>(dialog);
            QVERIFY(input);
            input->setTextValue("145.5");
            input->accept();
        });
        QTest::keyClick(mem, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(mem->row(), 2);  // 145.500, after the current row
        // The offscreen platform gives no window back the activation a closed dialog had.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(window->activeGrid(), mem);
        QTest::keyClick(mem, Qt::Key_F3);
        QCOMPARE(mem->row(), 4);  // 145.525
        QTest::keyClick(mem, Qt::Key_F3);
        QCOMPARE(mem->row(), 107);  // PR 145.550
        QCOMPARE(window->statusBar()->currentMessage(), QString());
        QTest::keyClick(mem, Qt::Key_F3);
        QCOMPARE(mem->row(), 2);  // round to the top again, and the status bar says so
        QCOMPARE(window->statusBar()->currentMessage(), QString("Find: went on from the top"));
        QVERIFY(prompts.shown.isEmpty());
    }

    // Find Next with nothing searched yet opens Find, and cancelling leaves the row where it was.
    // A name search ignores case: "rp" finds RPT at row 3. A failed search keeps the row and says
    // so again on every Find Next, giving two prompts here.
    void findByNameAndNothingFound() {
        click(1);
        // Find Next before anything was asked for opens Find; cancelling it finds nothing.
        bool asked = false;
        onModalDialog([&asked](QDialog* dialog) {
            asked = qobject_cast<QInputDialog*>(dialog) != nullptr;
            dialog->reject();
        });
        actions().editFindNext->trigger();
        QVERIFY(asked);
        QCOMPARE(mem->row(), 1);

        const auto find = [this](const char* text) {
            onModalDialog([text](QDialog* dialog) {
                qobject_cast<QInputDialog*>(dialog)->setTextValue(text);
                dialog->accept();
            });
            actions().editFind->trigger();
        };
        find("rp");
        QCOMPARE(mem->row(), 3);
        find("433");
        QCOMPARE(mem->row(), 3);  // stays
        QCOMPARE(lastMessage(), QString("No channel matches \"433\"."));
        actions().editFindNext->trigger();  // goes on with "433": still nothing, said again
        QCOMPARE(prompts.shown.size(), 2);
        QCOMPARE(mem->row(), 3);
        QVERIFY(!actions().editUndo->isEnabled());
    }

    // The selection runs from row 99 to row 107, nine rows: the empty channel 98, channel 99, and
    // the seven special rows. Empty slots are skipped, so only 99, L0 and PR change, giving "3 of
    // 9". A setting that cannot go to one channel is listed and skipped for that channel alone:
    // channel 99 still gets Lock Out, and L0 still gets Reverse.
    void changeSelectedChannels() {
        // Channel 99 is split: it cannot take Reverse. L0 and PR cannot be locked out.
        putChannel(99, 145'600'000, "SPLIT");
        writeDigits(table(), 99, field::txFrequency, 146'800'000);
        writeDigits(table(), 99, field::offset, 0);
        window->refreshMainWindow();
        window->resetEditHistory();
        const ChannelTable before = table();
        // Rows 99..107: the empty channel 98, channel 99, and L0 .. PR.
        click(99);
        click(107, Qt::ShiftModifier);

        onModalDialog([](QDialog* dialog) {
            dialog->findChild<QComboBox*>("Reverse")->setCurrentIndex(1);   // On
            dialog->findChild<QComboBox*>("LockOut")->setCurrentIndex(1);   // On
            dialog->findChild<QComboBox*>("NarrowFm")->setCurrentIndex(1);  // On
            auto* mode = dialog->findChild<QComboBox*>("ToneMode");
            mode->setCurrentIndex(mode->findText("DCS"));
            dialog->findChild<QComboBox*>("ToneCode")->setCurrentIndex(5);
            dialog->accept();
        });
        actions().editChangeSelected->trigger();

        QCOMPARE(lastMessage(), QString("These settings could not be applied:\n"
                                        "Channel 99: Reverse: a split channel has no reverse\n"
                                        "L0: Lock Out: scan edges and PR are never locked out\n"
                                        "PR: Lock Out: scan edges and PR are never locked out"));
        for (int slot : {99, firstSpecialSlot, priorityChannelSlot}) {
            QCOMPARE(table().at(slot, field::narrowFm), 1);
            QCOMPARE(table().at(slot, field::dcsOn), 1);
            QCOMPARE(readSmallNumber(table(), slot, field::dcsIndex), 5);
        }
        QCOMPARE(table().at(99, field::reverse), 0);
        QCOMPARE(table().at(99, field::lockout), 1);
        QCOMPARE(table().at(firstSpecialSlot, field::reverse), 1);
        QCOMPARE(table().at(priorityChannelSlot, field::lockout), 0);
        // The empty channel 98 stays empty, and channel 03 was not selected.
        for (int f = 0; f < FIELD_COUNT; ++f) {
            QCOMPARE(table().at(98, f), before.at(98, f));
            QCOMPARE(table().at(3, f), before.at(3, f));
        }
        QCOMPARE(mem->text(100, markCol), QString("*"));  // the lock-out mark follows
        QCOMPARE(window->statusBar()->currentMessage(),
                 QString("Changed 3 of 9 selected channels"));

        QCOMPARE(undoText(), QString("&Undo Change Selected Channels"));
        actions().editUndo->trigger();
        QVERIFY(table() == before);
        QCOMPARE(mem->text(100, markCol), QString());
    }

    // Channel 03 at 145.525 MHz is not on the 50 kHz grid, so it keeps step code 0 and the refusal
    // is listed. The other channels take code 8, and all four take Plus Shift; the offset stays
    // 600000 Hz.
    void changeStepShiftAndOffset() {
        // Rows 1..4: channels 00 .. 03 at 145.000, 145.500, 144.800 and 145.525 MHz.
        click(1);
        click(4, Qt::ShiftModifier);
        onModalDialog([](QDialog* dialog) {
            auto* step = dialog->findChild<QComboBox*>("Step");
            step->setCurrentIndex(step->findText("50KHz"));
            auto* shift = dialog->findChild<QComboBox*>("Shift");
            shift->setCurrentIndex(shift->findText("Plus Shift"));
            QTest::keyClicks(dialog->findChild<QLineEdit*>("Offset"), "0.63x");
            dialog->accept();
        });
        actions().editChangeSelected->trigger();

        QCOMPARE(lastMessage(),
                 QString("These settings could not be applied:\n"
                         "Channel 03: Step: with the 50KHz step 145.525 MHz would become "
                         "145.500 MHz"));
        const int step50k = 8, step5k = 0;
        for (int slot : {0, 1, 2, 3}) {
            QCOMPARE(table().at(slot, field::stepCode), slot == 3 ? step5k : step50k);
            QCOMPARE(table().at(slot, field::shift), 1);
            QCOMPARE(readNumber(table(), slot, field::offset), 600'000.0);  // the offset rule
        }
        QCOMPARE(undoText(), QString("&Undo Change Selected Channels"));
    }

    // Accepting the dialog with every box left unchanged must neither touch the table nor leave an
    // undo step or a message.
    void changeLeftAllUnchangedChangesNothing() {
        click(2);
        const ChannelTable before = table();
        onModalDialog([](QDialog* dialog) { dialog->accept(); });
        actions().editChangeSelected->trigger();
        QVERIFY(table() == before);
        QVERIFY(prompts.shown.isEmpty());
        QVERIFY(!actions().editUndo->isEnabled());
    }
};

QTEST_MAIN(TestChannelList)
#include "tst_channel_list.moc"
