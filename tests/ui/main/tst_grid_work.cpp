// Working in the main window's grids: which grid the Edit commands act on, the mouse and the
// keys, the context menu, Paste's enabling across grids and tabs, the clipboard commands, the
// sort through the Edit menu, the editors and the memory map opened from the grids, and the
// CSV commands of the File menu.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>

#include "core/frequency_text.h"
#include "files/data_file.h"
#include "tests/ui/on_modal_dialog.h"
#include "ui/common/scripted_prompts.h"
#include "ui/editors/frm_call_edit.h"
#include "ui/editors/frm_dtmf_edit.h"
#include "ui/editors/frm_mem_edit.h"
#include "ui/editors/frm_vfo_edit.h"
#include "ui/main/grid_control.h"
#include "ui/main/limited_text_box.h"
#include "ui/main/main_window.h"
#include "ui/main/memory_map_dialog.h"
#include "ui/main/settings_tab.h"

using namespace zr;

namespace {

// The only modifier the clipboard, delete and undo keys take on their own. The data rows below add
// Shift or Alt to it to show that an extra key stops the command.
constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;

using test::onModalDialog;

// Copies every field of one slot into a byte array, one char per field. QCOMPARE can then compare
// two slots, or a slot with a run of EMPTY_BYTE, and print both sides when they differ. Slots
// count from 0, so slot 3 is grid row 4, channel 03.
QByteArray slotBytes(const ChannelTable& table, int slot) {
    QByteArray bytes;
    for (int f = 0; f < FIELD_COUNT; ++f) bytes += char(table.at(slot, f));
    return bytes;
}

}  // namespace

// Each test slot gets a new window from init, with four channels and one DTMF code already in the
// table, and loses it in cleanup. Nothing a test changes carries over to the next one.
class TestGridWork : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Answers the window's questions and file dialogs from lists the tests fill: file names in
    // openResults or saveResults, replies in answers. Each message the window showed, with its
    // text and icon, can be read back from shown.
    ScriptedPrompts prompts;
    std::unique_ptr<frmMain> window;
    // Taken from the window's grids in init, so they point into the current window and no longer
    // hold once cleanup destroys it.
    GridControl *mem = nullptr, *vfo = nullptr, *call = nullptr, *dtmf = nullptr;

    // Writes through this reference reach the window's table at once, but the grids show them only
    // after refreshMainWindow.
    ChannelTable& table() { return window->table(); }
    // What the first slot on the program's clipboard shows: its frequency (a DTMF memory: its
    // code) and its name.
    std::string copied(FieldRun run) {
        // Rebuilds slot 0 of a scratch table from the first entry of the program's clipboard run,
        // so the same readers used on the real table can format it. A run as long as rxFrequency
        // is shown as a frequency, for example 146520000 Hz as "146.520". Any other run, such as
        // the name or the DTMF code, is read as text.
        ChannelTable slot;
        for (int f = 0; f < FIELD_COUNT; ++f) slot.at(0, f) = window->clipboard().run.at(0)[f];
        return run.length == field::rxFrequency.length ? frequencyText(slot, 0)
                                                       : readText(slot, 0, run);
    }
    QAction* toolbar(const char* key) { return window->toolbarButton(key); }
    // The Edit menu's Paste, which the tests below show can be off while the toolbar's Paste is
    // on.
    bool pasteEnabled() { return window->actions().editPaste->isEnabled(); }

    // A channel in the table, shown after a refill.
    void putChannel(int slot, std::uint64_t hertz, const char* name = "", bool lockedOut = false) {
        // Filling the whole slot with EMPTY_BYTE first means no field from an earlier channel in
        // that slot survives. narrowFm follows the slot's parity, so neighbouring slots differ in
        // one more byte and a move of whole slots shows in slotBytes: slot 3 gets 1, slot 0 gets
        // 0.
        table().fillSlot(slot, EMPTY_BYTE);
        writeDigits(table(), slot, field::rxFrequency, hertz);
        writeText(table(), slot, field::name, name);
        table().at(slot, field::lockout) = lockedOut ? 1 : 0;
        table().at(slot, field::narrowFm) = std::uint8_t(slot % 2);
    }

    // The tests number grid rows and columns one higher than the model's index: cell (4, 2) is
    // model index (3, 1). Scrolling first matters for rows below the viewport, such as the
    // priority row 107, whose rectangle would otherwise lie outside the viewport so the click
    // would miss.
    QPoint cellCentre(GridControl* grid, int row, int col) {
        const QModelIndex index = grid->model()->index(row - 1, col - 1);
        grid->scrollTo(index);
        return grid->visualRect(index).center();
    }
    // Clicks column 1, the channel-number column, unless told otherwise. A click is what makes a
    // grid active, as boldFrames shows.
    void click(GridControl* grid, int row, int col = 1) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, row, col));
    }
    // A right-click; returns the context menu's visible items, and closes it.
    QStringList rightClick(GridControl* grid, int row, Qt::KeyboardModifiers modifiers = {}) {
        // The extra menu is read as soon as the click returns, so it has to be visible by then.
        // Disabled items get " (off)" appended, so one comparison checks both the list and each
        // item's state. Separators and hidden items are left out. An empty list means no menu
        // opened, as with the memory map gesture. Hiding the menu keeps it from catching the next
        // clicks.
        QTest::mouseClick(grid->viewport(), Qt::RightButton, modifiers, cellCentre(grid, row, 1));
        QStringList items;
        QMenu* menu = window->extraMenu();
        if (!menu->isVisible()) return items;
        for (QAction* action : menu->actions())
            if (action->isVisible() && !action->isSeparator())
                items << action->text() + (action->isEnabled() ? "" : " (off)");
        menu->hide();
        return items;
    }
    // The active grid is the one whose frame font is bold. An empty list means no grid is active;
    // a list of one names the active grid.
    QStringList boldFrames() {
        QStringList bold;
        for (GridControl* grid : {mem, vfo, call, dtmf})
            if (window->gridFrame(grid)->font().bold()) bold << grid->objectName();
        return bold;
    }

private slots:
    // A new temporary directory gives each test its own settings.ini. The table gets channel 00
    // ZERO at 145.000, channel 03 LOCK at 146.520 locked out, PRIO on the priority slot, and
    // "123#" in DTMF memory 2, shown on grid row 3. The window must be exposed before a mouse
    // click can reach a grid's viewport.
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        prompts = ScriptedPrompts();
        window = std::make_unique<frmMain>(
            prompts, RememberedValuesStore::iniFile(dir->filePath("settings.ini")), RadioLink{},
            false);
        const ChannelGrids& grids = window->grids();
        mem = grids.memGrid;
        vfo = grids.vfoGrid;
        call = grids.callGrid;
        dtmf = grids.dtmfGrid;
        putChannel(0, 145000000, "ZERO");
        putChannel(3, 146520000, "LOCK", true);
        putChannel(priorityChannelSlot, 145500000, "PRIO");
        writeText(table(), firstDtmfSlot + 2, field::dtmfCode, "123#");
        window->refreshMainWindow();
        window->resetEditHistory();  // as if the table had been opened from a file
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() {
        // The answer is queued before the reset because the window may ask its question while it
        // is being destroyed. Only one window is alive at a time, since the next init builds a new
        // one.
        prompts.answers = {Prompts::Answer::No};  // no save question left open
        window.reset();
    }

    void nothingHappensBeforeAGridIsClicked() {
        // setCurrent moves the current cell without making the grid active. So every route to Cut,
        // Copy and Delete (menu, toolbar and keys) runs while no grid is active, and all must
        // leave the table, the clipboard and both Paste commands as they were.
        const ChannelTable before = table();
        mem->setCurrent(4, 1);
        for (QAction* a : {window->actions().editCut, window->actions().editCopy,
                           window->actions().editDelete, toolbar("Cut"), toolbar("Copy")})
            a->trigger();
        QTest::keyClick(mem, Qt::Key_X, ctrl);
        QTest::keyClick(mem, Qt::Key_Delete, ctrl);
        QVERIFY(table() == before);
        // Kind 0 is the clipboard before any copy. The tests below see 1 after copying a memory
        // channel and 2 after copying or cutting a DTMF memory.
        QCOMPARE(window->clipboard().clipKind, 0);
        QVERIFY(!pasteEnabled());
        QVERIFY(!toolbar("Paste")->isEnabled());
        QVERIFY(boldFrames().isEmpty());
    }

    void theActiveGridIsNotTheFocusedGrid() {
        // The grid clicked last stays active even when another grid has the keyboard focus. So
        // Ctrl+C pressed in the DTMF grid copies channel 03 from the memory grid.
        click(mem, 4);  // channel 03
        QCOMPARE(boldFrames(), QStringList{"MemGrid"});
        dtmf->setFocus();
        QTest::keyClick(dtmf, Qt::Key_C, ctrl);
        QCOMPARE(window->clipboard().clipKind, 1);
        QCOMPARE(copied(field::rxFrequency), std::string("146.520"));
        QCOMPARE(copied(field::name), std::string("LOCK"));
        QCOMPARE(boldFrames(), QStringList{"MemGrid"});
        // Copy selects the row from its number to its name and takes the focus.
        QCOMPARE(mem->col(), 1);
        QVERIFY(mem->hasFocus());
        // The three selected cells are the number, frequency and name columns, 1 to 3.
        QCOMPARE(mem->selectedItems().size(), 3);
    }

    void keysWithMoreThanCtrlDoNothing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+Shift+C")
            << int(Qt::Key_C) << int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+Alt+C") << int(Qt::Key_C) << int(Qt::ControlModifier | Qt::AltModifier);
        QTest::newRow("Ctrl+Shift+X")
            << int(Qt::Key_X) << int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier);
        QTest::newRow("C alone") << int(Qt::Key_C) << int(Qt::NoModifier);
    }
    // Each data row presses one key with the modifiers given. Only plain Ctrl may act, so here the
    // table, channel 03's frequency cell, the clipboard kind and Paste all stay as they were.
    void keysWithMoreThanCtrlDoNothing() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        click(mem, 4);
        const ChannelTable before = table();
        QTest::keyClick(mem, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(table() == before);
        QCOMPARE(mem->text(4, 2), QString("146.520"));
        QCOMPARE(window->clipboard().clipKind, 0);
        QVERIFY(!pasteEnabled());
    }

    void keysActOnTheActiveGrid() {
        // DTMF row r holds slot firstDtmfSlot + r - 1: row 3 is firstDtmfSlot + 2 and row 6 is
        // firstDtmfSlot + 5, as the table checks below show.
        click(dtmf, 3);  // DTMF memory 2, "123#"
        // Ctrl+X and Ctrl+Delete mean nothing in the VFO grid, even with a DTMF grid active.
        QTest::keyClick(vfo, Qt::Key_X, ctrl);
        QTest::keyClick(vfo, Qt::Key_Delete, ctrl);
        // The code is still shown, so the VFO grid passed on neither key.
        QCOMPARE(dtmf->text(3, 2), QString("123#"));
        // In the memory grid they act on the active DTMF grid.
        QTest::keyClick(mem, Qt::Key_X, ctrl);
        // The cut empties both the grid cell and the slot in the table, and sets clipboard kind 2.
        QCOMPARE(dtmf->text(3, 2), QString());
        QCOMPARE(window->clipboard().clipKind, 2);
        QCOMPARE(copied(field::dtmfCode), std::string("123#"));
        QCOMPARE(readText(table(), firstDtmfSlot + 2, field::dtmfCode), std::string());
        dtmf->setCurrent(6, 2);
        QTest::keyClick(dtmf, Qt::Key_V, ctrl);
        QCOMPARE(dtmf->text(6, 2), QString("123#"));
        QCOMPARE(readText(table(), firstDtmfSlot + 5, field::dtmfCode), std::string("123#"));
        // Ctrl+V only while Paste is enabled: a click on the memory grid turns it off.
        click(mem, 9);
        QVERIFY(!pasteEnabled());
        const ChannelTable before = table();
        QTest::keyClick(mem, Qt::Key_V, ctrl);
        QVERIFY(table() == before);
    }

    // Focus by the keyboard is the click of a mouse user; focus by the mouse waits for the click,
    // and focus given back by a closing dialog or menu changes nothing.
    void keyboardFocusMakesTheGridActive_data() {
        // Each data row gives the reason the memory grid gets the focus for, and the grids that
        // must then be bold. An empty list means the DTMF grid stays the active one.
        QTest::addColumn<int>("reason");
        QTest::addColumn<QStringList>("bold");
        QTest::newRow("Tab") << int(Qt::TabFocusReason) << QStringList{"MemGrid"};
        QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason) << QStringList{"MemGrid"};
        QTest::newRow("caption key") << int(Qt::ShortcutFocusReason) << QStringList{"MemGrid"};
        QTest::newRow("mouse") << int(Qt::MouseFocusReason) << QStringList{};
        QTest::newRow("window back") << int(Qt::ActiveWindowFocusReason) << QStringList{};
        QTest::newRow("popup closed") << int(Qt::PopupFocusReason) << QStringList{};
        QTest::newRow("other") << int(Qt::OtherFocusReason) << QStringList{};
    }
    void keyboardFocusMakesTheGridActive() {
        QFETCH(int, reason);
        QFETCH(QStringList, bold);
        // The window must be active for setFocus to move the keyboard focus. The tab bar takes it
        // first, so the memory grid's focus below is a real change.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->tabs()->tabBar()->setFocus(Qt::OtherFocusReason);
        // A DTMF copy leaves Paste off in the memory grid once it is active.
        click(dtmf, 3);
        toolbar("Copy")->trigger();
        QVERIFY(pasteEnabled());
        // OtherFocusReason makes nothing active, so the DTMF grid is still the active one before
        // the reason under test is applied.
        window->tabs()->tabBar()->setFocus(Qt::OtherFocusReason);
        mem->setFocus(Qt::FocusReason(reason));
        QVERIFY(mem->hasFocus());
        // Where the memory grid became active, the DTMF code on the clipboard cannot go into a
        // channel, so Paste goes off. Where it did not, Paste stays on for the DTMF grid.
        QCOMPARE(boldFrames(), bold.isEmpty() ? QStringList{"DTMFGrid"} : bold);
        QCOMPARE(pasteEnabled(), bold.isEmpty());
    }

    void keyboardOnlyEditing() {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->tabs()->tabBar()->setFocus(Qt::OtherFocusReason);
        // At most 40 Tabs from the tab bar. The bound ends the loop if the focus chain never
        // reaches the grid, and the check after it then fails.
        for (int i = 0; i < 40 && QApplication::focusWidget() != mem; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(mem->hasFocus());
        QCOMPARE(boldFrames(), QStringList{"MemGrid"});
        const ChannelTable before = table();
        // Ctrl+Home goes to row 1, channel 00; three Downs reach row 4, channel 03.
        QTest::keyClick(mem, Qt::Key_Home, ctrl);
        for (int i = 0; i < 3; ++i) QTest::keyClick(mem, Qt::Key_Down);
        QCOMPARE(mem->row(), 4);  // channel 03
        QTest::keyClick(mem, Qt::Key_C, ctrl);
        QCOMPARE(copied(field::name), std::string("LOCK"));
        QTest::keyClick(mem, Qt::Key_Down);
        QTest::keyClick(mem, Qt::Key_V, ctrl);
        QCOMPARE(mem->text(5, 2), QString("146.520"));
        QVERIFY(table() != before);
        // One Ctrl+Z takes back the paste, the only change, so the table again equals the copy
        // taken before it.
        QTest::keyClick(mem, Qt::Key_Z, ctrl);
        QVERIFY(table() == before);
        QCOMPARE(mem->text(5, 2), QString());
    }

    // The rest of a session without a mouse: open a file, reach a channel, change it in its
    // editor, save.
    void keyboardOnlyOpenEditSave() {
        // Saving first writes the channels set up in init to a file for Ctrl+O to read back. It
        // also leaves the data unchanged, as the check after it asserts.
        const QString file = dir->filePath("keys.ZR");
        prompts.saveResults = {file};
        window->actions().fileSaveAs->trigger();
        QVERIFY(!window->isDataChanged());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->tabs()->tabBar()->setFocus(Qt::OtherFocusReason);
        auto focused = [] { return QApplication::focusWidget(); };
        // Tab through the target's window until the target has the focus.
        auto tabTo = [](QWidget* target) {
            // Uses the target's own window, so the same lambda walks both the main window and the
            // editor dialog. 60 Tabs bound the walk, and the result says whether the target was
            // reached.
            QWidget* window = target->window();
            for (int i = 0; i < 60 && window->focusWidget() != target; ++i)
                QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
            return window->focusWidget() == target;
        };

        // Ctrl+N empties the table, as row 4's blank frequency cell shows. Ctrl+O then brings
        // channel 03 back from the saved file.
        QTest::keyClick(focused(), Qt::Key_N, ctrl);
        QCOMPARE(mem->text(4, 2), QString());
        prompts.openResults = {file};
        QTest::keyClick(focused(), Qt::Key_O, ctrl);
        QCOMPARE(mem->text(4, 2), QString("146.520"));
        QVERIFY(tabTo(mem));
        QTest::keyClick(mem, Qt::Key_Home, ctrl);
        for (int i = 0; i < 3; ++i) QTest::keyClick(mem, Qt::Key_Down);

        bool edited = false;
        // The handler runs when the editor opens modally from the Return key below. QVERIFY inside
        // the lambda returns from the lambda only, so edited becomes true just when every step in
        // it passed.
        onModalDialog([&](QDialog* editor) {
            // A failed check below must not leave the editor waiting for keys.
            auto closeIfOpen = qScopeGuard([editor] {
                if (editor->isVisible()) editor->reject();
            });
            QVERIFY(QTest::qWaitForWindowActive(editor));
            // The typed text "146.55" comes back in row 4 as "146.550", so the frequency is stored
            // and redrawn with three decimals.
            auto* rx = editor->findChild<QLineEdit*>("TxtMemEd(1)");
            QVERIFY(rx && tabTo(rx));
            QTest::keyClick(rx, Qt::Key_A, ctrl);
            QTest::keyClicks(rx, "146.55");
            QTest::keyClick(rx, Qt::Key_Return);
            auto* ok = editor->findChild<QPushButton*>("CmdMemEd(0)");
            QVERIFY(ok && tabTo(ok));
            // Space presses the focused button, the keyboard's way of clicking OK.
            QTest::keyClick(ok, Qt::Key_Space);
            edited = true;
        });
        QTest::keyClick(mem, Qt::Key_Return);
        QVERIFY(edited);
        QCOMPARE(mem->text(4, 2), QString("146.550"));
        QVERIFY(window->isDataChanged());

        // The editor hands the keys back to the grid (the offscreen desktop needs telling that
        // the window is active again).
        QCOMPARE(window->focusWidget(), mem);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Ctrl+S clears the changed flag. Reading the file back shows the edit reached it, and
        // that slot 0 matches the window's table byte for byte.
        QTest::keyClick(mem, Qt::Key_S, ctrl);
        QVERIFY(!window->isDataChanged());
        ChannelTable saved;
        QVERIFY(readTableFile(file.toStdString(), saved).ok());
        QCOMPARE(frequencyText(saved, 3), std::string("146.550"));
        QCOMPARE(slotBytes(saved, 0), slotBytes(table(), 0));
    }

    // The Edit menu is off away from the grids, but its Undo and Redo keys are not.
    void undoKeysOnTheSettingsTabs_data() {
        // Tabs 1 and 2 are the settings pages that hold the named check boxes.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("box");
        QTest::newRow("Menu1") << 1 << "ChkRT1";
        QTest::newRow("Menu2") << 2 << "ChkOther1";
    }
    void undoKeysOnTheSettingsTabs() {
        QFETCH(int, tab);
        QFETCH(QString, box);
        window->tabs()->setCurrentIndex(tab);
        auto* check = window->tabs()->currentWidget()->findChild<QCheckBox*>(box);
        QVERIFY(check);
        const bool before = check->isChecked();
        check->click();
        QCOMPARE(check->isChecked(), !before);
        // Ctrl+Z and Ctrl+Y reach the window's undo history even with a check box focused and the
        // Edit menu off. After the one redo, Ctrl+Shift+Z finds nothing left to redo, and a last
        // Ctrl+Z undoes the click again.
        QTest::keyClick(check, Qt::Key_Z, ctrl);
        QCOMPARE(check->isChecked(), before);
        QTest::keyClick(check, Qt::Key_Y, ctrl);
        QCOMPARE(check->isChecked(), !before);
        QTest::keyClick(check, Qt::Key_Z, ctrl | Qt::ShiftModifier);
        QCOMPARE(check->isChecked(), !before);  // nothing left to redo
        QTest::keyClick(check, Qt::Key_Z, ctrl);
        QCOMPARE(check->isChecked(), before);
    }

    void memoryMapKey_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("opens");
        QTest::newRow("memory grid") << "MemGrid" << true;
        QTest::newRow("VFO grid") << "VFOGrid" << false;
        QTest::newRow("DTMF grid") << "DTMFGrid" << false;
    }
    void memoryMapKey() {
        QFETCH(QString, grid);
        QFETCH(bool, opens);
        // Ctrl+Shift+Alt+M may open the memory map only from the memory grid; in the other grids
        // it opens nothing.
        GridControl* target = window->findChild<GridControl*>(grid);
        QVERIFY(target);
        bool mapOpened = false;
        // Whatever opens is closed; where nothing should open, the check finds nothing.
        QTimer::singleShot(0, [&] {
            // A zero timer runs on the first pass of any event loop: inside the map's own loop
            // when a modal dialog opens, otherwise at processEvents below. In both cases the key
            // must change nothing and open no context menu.
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            mapOpened = qobject_cast<frmMemoryMap*>(dialog) != nullptr;
            if (dialog) dialog->reject();
        });
        const ChannelTable before = table();
        QTest::keyClick(target, Qt::Key_M,
                        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        QCoreApplication::processEvents();
        QCOMPARE(mapOpened, opens);
        QVERIFY(table() == before);
        QVERIFY(!window->extraMenu()->isVisible());
    }

    void contextMenus() {
        // The VFO menu has three items, with Paste off while the clipboard is empty. The
        // right-click alone makes the VFO grid active.
        QCOMPARE(rightClick(vfo, 1), (QStringList{"&Edit Channel", "&Copy", "&Paste (off)"}));
        QCOMPARE(boldFrames(), QStringList{"VFOGrid"});
        mem->setCurrent(4, 1);
        // The right-click on row 10 leaves row 4 current, so extraCopy below copies channel 03,
        // not the empty row 10.
        QCOMPARE(rightClick(mem, 10),
                 (QStringList{"&Edit Channel", "Cu&t", "&Copy", "&Paste (off)", "&Delete",
                              "&Insert Empty Channel", "Re&move Channel",
                              "C&hange Selected Channels...", "&Find..."}));
        QCOMPARE(boldFrames(), QStringList{"MemGrid"});
        QCOMPARE(mem->row(), 4);  // a right-click leaves the current cell
        window->actions().extraCopy->trigger();
        QCOMPARE(copied(field::rxFrequency), std::string("146.520"));
        // With a channel on the clipboard the CALL menu's Paste is on. The DTMF menu's stays off,
        // and its first item is "&Edit" with no "Channel".
        QCOMPARE(rightClick(call, 1), (QStringList{"&Edit Channel", "&Copy", "&Paste"}));
        QCOMPARE(rightClick(dtmf, 1),
                 (QStringList{"&Edit", "Cu&t", "&Copy", "&Paste (off)", "&Delete"}));
    }

    // The keyboard's right-click: on the current cell, which stays where it is.
    void contextMenuKeys_data() {
        // items is the count of visible items the mouse's menu gives in that grid, or 0 where no
        // menu may open.
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("items");
        QTest::newRow("memory, Shift+F10")
            << "MemGrid" << int(Qt::Key_F10) << int(Qt::ShiftModifier) << 9;
        QTest::newRow("memory, Menu") << "MemGrid" << int(Qt::Key_Menu) << int(Qt::NoModifier) << 9;
        QTest::newRow("VFO, Shift+F10")
            << "VFOGrid" << int(Qt::Key_F10) << int(Qt::ShiftModifier) << 3;
        QTest::newRow("DTMF, Menu") << "DTMFGrid" << int(Qt::Key_Menu) << int(Qt::NoModifier) << 5;
        QTest::newRow("F10 alone") << "MemGrid" << int(Qt::Key_F10) << int(Qt::NoModifier) << 0;
    }
    void contextMenuKeys() {
        QFETCH(QString, grid);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, items);
        GridControl* target = window->findChild<GridControl*>(grid);
        QVERIFY(target);
        // The memory grid starts on row 4, channel 03; the other grids start on row 1.
        target->setCurrent(target == mem ? 4 : 1, 2);
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QMenu* menu = window->extraMenu();
        QCOMPARE(menu->isVisible(), items > 0);
        if (items == 0) return;
        const QRect cell = target->visualRect(target->currentIndex());
        // The menu appears at the current cell: either its rectangle covers the cell's centre in
        // global coordinates, or its top-left corner sits on it.
        QVERIFY(menu->geometry().contains(target->viewport()->mapToGlobal(cell.center())) ||
                menu->pos() == target->viewport()->mapToGlobal(cell.center()));
        // A mouse right-click on the same row must give as many items, make this grid the bold one
        // and keep the current row where it was.
        QCOMPARE(rightClick(target, target->row()).size(), items);  // as the mouse gives it
        QCOMPARE(boldFrames(), QStringList{grid});
        QCOMPARE(target->row(), target == mem ? 4 : 1);
    }

    // Edit Channel in the context menu opens the editor Enter opens, on the current row.
    void editChannelFromTheContextMenu() {
        // Shift+F10 opens the menu for the current row, so Edit Channel must edit row 4 and not a
        // row under the mouse.
        mem->setCurrent(4, 2);
        QTest::keyClick(mem, Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(window->extraMenu()->isVisible());
        int editedRow = 0;
        onModalDialog([&](QDialog* dialog) {
            // Only a memory editor sets editedRow. Any other dialog is closed and leaves 0, which
            // fails the check.
            if (auto* editor = qobject_cast<frmMemEdit*>(dialog)) editedRow = editor->currentRow();
            dialog->reject();
        });
        window->actions().extraEdit->trigger();
        QCOMPARE(editedRow, 4);
    }

    // The Edit menu shows Ctrl+C and its kin, but the keys stay with the focused control: a grid
    // acts once, a text box on its own text.
    void clipboardKeysGoToTheFocusedControl_data() {
        // Columns: whether Ctrl plus the key goes to the memory grid or to the settings tab's
        // comment box, the box's text afterwards, and how often the system clipboard changes once
        // the spy starts.
        QTest::addColumn<bool>("inGrid");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<int>("clipboardChanges");
        QTest::newRow("Ctrl+C in a grid") << true << int(Qt::Key_C) << "club list" << 1;
        QTest::newRow("Ctrl+C in the comment box") << false << int(Qt::Key_C) << "club list" << 1;
        QTest::newRow("Ctrl+X in the comment box") << false << int(Qt::Key_X) << "" << 1;
        QTest::newRow("Ctrl+V in the comment box")
            << false << int(Qt::Key_V) << "club listclub list" << 0;
        QTest::newRow("Delete in the comment box") << false << int(Qt::Key_Delete) << "" << 0;
    }
    void clipboardKeysGoToTheFocusedControl() {
        QFETCH(bool, inGrid);
        QFETCH(int, key);
        QFETCH(QString, comment);
        QFETCH(int, clipboardChanges);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QLineEdit* box = window->settingsTab().commentBox();
        box->setText("club list");
        click(mem, 4);  // channel 03; Paste is on after the copy
        QTest::keyClick(mem, Qt::Key_C, ctrl);
        QVERIFY(pasteEnabled());
        // The system clipboard holds the box's own text before the spy starts. Copy or Cut of the
        // box writes the same text again yet counts one change, while Paste and Delete count none,
        // as the data rows expect.
        QGuiApplication::clipboard()->setText("club list");
        QSignalSpy changes(QGuiApplication::clipboard(), &QClipboard::dataChanged);
        if (inGrid) {
            QTest::keyClick(mem, Qt::Key(key), ctrl);
            QVERIFY(QGuiApplication::clipboard()->text().contains("146.520"));
        } else {
            mem->setCurrent(5, 1);  // a Paste the grid took would fill channel 04
            // The comment box sits on one of the tabs; making that tab current lets the box take
            // the focus.
            for (int i = 0; i < window->tabs()->count(); ++i)
                if (window->tabs()->widget(i)->isAncestorOf(box))
                    window->tabs()->setCurrentIndex(i);
            box->setFocus();
            // For Ctrl+V the cursor goes to the end with nothing selected, so the paste appends:
            // "club list" becomes "club listclub list". The other keys act on the whole text.
            if (key == Qt::Key_V)
                box->end(false);
            else
                box->selectAll();
            // Delete is pressed without Ctrl, as a text box expects it.
            QTest::keyClick(box, Qt::Key(key), key == Qt::Key_Delete ? Qt::NoModifier : ctrl);
            // The system clipboard still holds the box's text, so no grid command wrote to it.
            QCOMPARE(QGuiApplication::clipboard()->text(), QString("club list"));
            // No channel cut, deleted or pasted.
            QCOMPARE(mem->text(4, 2), QString("146.520"));
            QCOMPARE(mem->text(5, 2), QString());
        }
        QCOMPARE(box->text(), comment);
        QCOMPARE(changes.count(), clipboardChanges);
    }

    void memoryMapGesture() {
        bool mapOpened = false;
        // Ctrl+Shift+Alt with a right-click on the memory grid opens the map instead of the menu,
        // so rightClick finds no menu, yet the grid still becomes active.
        onModalDialog([&](QDialog* dialog) {
            mapOpened = qobject_cast<frmMemoryMap*>(dialog) != nullptr;
            dialog->reject();
        });
        const auto allThree = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
        QVERIFY(rightClick(mem, 2, allThree).isEmpty());
        QVERIFY(mapOpened);
        QCOMPARE(boldFrames(), QStringList{"MemGrid"});
        // Elsewhere, or with two of the three keys, the gesture is a right-click.
        QCOMPARE(rightClick(vfo, 1, allThree).size(), 3);
        QCOMPARE(rightClick(mem, 2, Qt::ShiftModifier | Qt::ControlModifier).size(), 9);
    }

    void pasteFollowsTheClipboardKindAndTheTabs() {
        // Empty clipboard: the tabs leave the toolbar's Paste off.
        window->tabs()->setCurrentIndex(1);
        // Tab 1 turns off the whole Edit menu and the toolbar's Cut and Copy. Tab 0 turns them
        // back on, with Paste still off while nothing is copied.
        QVERIFY(!window->editMenu()->menuAction()->isEnabled());
        QVERIFY(!toolbar("Cut")->isEnabled());
        QVERIFY(!toolbar("Copy")->isEnabled());
        window->tabs()->setCurrentIndex(0);
        QVERIFY(window->editMenu()->menuAction()->isEnabled());
        QVERIFY(toolbar("Cut")->isEnabled());
        QVERIFY(toolbar("Copy")->isEnabled());
        QVERIFY(!toolbar("Paste")->isEnabled());

        // After a DTMF copy, Paste is on only while the DTMF grid is active, and off in the memory
        // and CALL grids.
        click(dtmf, 3);
        toolbar("Copy")->trigger();
        QVERIFY(pasteEnabled());
        click(mem, 5);
        QVERIFY(!pasteEnabled());
        QVERIFY(!toolbar("Paste")->isEnabled());
        click(dtmf, 5);
        QVERIFY(pasteEnabled());
        click(call, 1);
        QVERIFY(!pasteEnabled());

        // Back from another tab the toolbar's Paste is on for any clipboard with a text, the
        // menu's keeps its state, and a DTMF code still does not go into a channel.
        window->tabs()->setCurrentIndex(2);
        // Another tab turns the toolbar's Paste off; tab 0 turns it on again for the DTMF code on
        // the clipboard.
        QVERIFY(!toolbar("Paste")->isEnabled());
        window->tabs()->setCurrentIndex(0);
        QVERIFY(toolbar("Paste")->isEnabled());
        // The menu's Paste keeps the CALL grid's off state. The toolbar's Paste, though on, must
        // leave the table and the CALL row untouched and show no message.
        QVERIFY(!pasteEnabled());
        const ChannelTable before = table();
        const QString callText = call->text(1, 2);
        toolbar("Paste")->trigger();
        QVERIFY(table() == before);
        QCOMPARE(call->text(1, 2), callText);
        QVERIFY(prompts.shown.isEmpty());

        // A copied VFO channel cannot go into the DTMF grid, even through the toolbar, but the
        // memory grid takes it.
        click(vfo, 1);
        toolbar("Copy")->trigger();
        click(dtmf, 1);
        QVERIFY(!pasteEnabled());
        toolbar("Paste")->trigger();
        QVERIFY(table() == before);
        click(mem, 1);
        QVERIFY(pasteEnabled());
    }

    void vfoCopiedIntoChannel5() {
        // Row 6 is channel 05, slot 5. The paste copies every byte of vfoSlot into it, and the
        // row's name cell and lock mark stay empty.
        click(vfo, 1);
        window->actions().editCopy->trigger();
        click(mem, 6);
        window->actions().editPaste->trigger();
        QCOMPARE(slotBytes(table(), 5), slotBytes(table(), vfoSlot));
        QCOMPARE(mem->text(6, 2), vfo->text(1, 2));
        QCOMPARE(mem->text(6, 3), QString());
        QCOMPARE(mem->text(6, 0), QString());
    }

    void cutAndPasteOfALockedOutChannel() {
        const ChannelTable before = table();
        const QByteArray locked = slotBytes(table(), 3);
        // Channel 03 is locked out, so its row shows "*" in column 0 before the cut.
        QCOMPARE(mem->text(4, 0), QString("*"));
        click(mem, 4);
        window->actions().editCut->trigger();
        // The cut sets every field of slot 3 to EMPTY_BYTE and blanks the row's mark, frequency
        // and name.
        QCOMPARE(slotBytes(table(), 3), QByteArray(FIELD_COUNT, char(EMPTY_BYTE)));
        for (int col : {0, 2, 3}) QCOMPARE(mem->text(4, col), QString());
        QVERIFY(pasteEnabled());

        // Pasting does not use up the program's clipboard, so the same channel goes into rows 8
        // and 9 (slots 7 and 8) with its lock mark, frequency and name.
        for (int row : {8, 9}) {  // the same clipboard twice
            click(mem, row);
            window->actions().editPaste->trigger();
            QCOMPARE(slotBytes(table(), row - 1), locked);
            QCOMPARE(mem->text(row, 0), QString("*"));
            QCOMPARE(mem->text(row, 2), QString("146.520"));
            QCOMPARE(mem->text(row, 3), QString("LOCK"));
        }
        // Back into its own row and away again: the data is as it was.
        click(mem, 4);
        // Pasting back into row 4 restores slot 3. Deleting rows 8 and 9 empties them, and the
        // whole table then equals its copy from before the cut.
        window->actions().editPaste->trigger();
        for (int row : {8, 9}) {
            click(mem, row);
            window->actions().editDelete->trigger();
        }
        QVERIFY(table() == before);
    }

    void cutAndCopyTakeNoEmptyChannel() {
        // Row 20, slot 19, is empty. Copy and Cut leave clipboard kind 0 and Paste off.
        click(mem, 20);
        window->actions().editCopy->trigger();
        window->actions().editCut->trigger();
        QCOMPARE(window->clipboard().clipKind, 0);
        QVERIFY(!pasteEnabled());
        // An empty DTMF memory is cut as an empty code.
        click(dtmf, 10);
        window->actions().editCut->trigger();
        QCOMPARE(window->clipboard().clipKind, 2);
        QVERIFY(copied(field::dtmfCode).empty());
        QVERIFY(pasteEnabled());
        // The VFO and the CALL channel are never cut nor deleted.
        const ChannelTable before = table();
        // Cut and Delete are tried on row 1 of both the VFO and CALL grids, and the table must not
        // change.
        for (GridControl* grid : {vfo, call}) {
            click(grid, 1);
            window->actions().editCut->trigger();
            window->actions().editDelete->trigger();
        }
        QVERIFY(table() == before);
    }

    void deleteOnThePriorityRow() {
        // Row 107 is the priority channel's row: column 1 shows "PR" and the row maps to
        // priorityChannelSlot.
        click(mem, 107);
        QCOMPARE(mem->text(107, 1), QString("PR"));
        QCOMPARE(window->currentSlot(), priorityChannelSlot);
        // Ctrl+Delete sets every field of the slot to EMPTY_BYTE and blanks the row's frequency
        // and name.
        QTest::keyClick(mem, Qt::Key_Delete, ctrl);
        QCOMPARE(slotBytes(table(), priorityChannelSlot),
                 QByteArray(FIELD_COUNT, char(EMPTY_BYTE)));
        QCOMPARE(mem->text(107, 2), QString());
        QCOMPARE(mem->text(107, 3), QString());
        // A locked-out channel loses its mark.
        click(mem, 4);
        QTest::keyClick(mem, Qt::Key_Delete, ctrl);
        QCOMPARE(mem->text(4, 0), QString());
        // Delete puts nothing on the program's clipboard, so its kind stays 0.
        QCOMPARE(window->clipboard().clipKind, 0);
    }

    void statusBarFollowsTheGrids() {
        click(vfo, 1);
        QCOMPARE(window->currentSlot(), vfoSlot);
        // Selecting the VFO's row fills status panel 4.
        QVERIFY(!window->statusPanel(4)->text().isEmpty());
        // Pressing and releasing on DTMF row 2 clears panels 1 to 4 and sets the entered row to 2.
        // currentSlot stays on the VFO, so a DTMF row does not change it.
        QTest::mousePress(dtmf->viewport(), Qt::LeftButton, {}, cellCentre(dtmf, 2, 1));
        QTest::mouseRelease(dtmf->viewport(), Qt::LeftButton, {}, cellCentre(dtmf, 2, 1));
        for (int panel = 1; panel <= 4; ++panel)
            QVERIFY(window->statusPanel(panel)->text().isEmpty());
        QCOMPARE(window->enteredRow(), 2);
        QCOMPARE(window->currentSlot(), vfoSlot);
        // Memory row 107 selects the priority slot, and CALL row 1 selects callSlot.
        click(mem, 107);
        QCOMPARE(window->currentSlot(), priorityChannelSlot);
        click(call, 1);
        QCOMPARE(window->currentSlot(), callSlot);
    }

    void sortThroughTheEditMenu_data() {
        // The button to press is named per data row; its name is the button's object name in the
        // sort dialog.
        QTest::addColumn<QString>("button");
        QTest::newRow("OK") << "CmdCHSort0";
        QTest::newRow("Cancel") << "CmdCHSort1";
    }
    void sortThroughTheEditMenu() {
        QFETCH(QString, button);
        // Channel 01 LOW at 144.000 is lower than ZERO. Slot 150 lies past the channels in use, so
        // the sort must not move it.
        putChannel(1, 144000000, "LOW");
        putChannel(150, 144500000);  // beyond the 100 channels in use
        window->refreshMainWindow();
        const ChannelTable before = table();
        // The dialog must open with OptCHSort0 checked. The handler presses the row's button
        // without touching the options.
        onModalDialog([button](QDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Memory Channl Sort"));
            QVERIFY(dialog->findChild<QRadioButton*>("OptCHSort0")->isChecked());
            dialog->findChild<QPushButton*>(button)->click();
        });
        window->actions().editSort->trigger();
        if (button == "CmdCHSort1") {
            QVERIFY(table() == before);
            QCOMPARE(mem->text(2, 3), QString("LOW"));
            return;
        }
        // With the default option, OK orders the channels by frequency: LOW from slot 1 goes to
        // channel 00, ZERO to 01, LOCK to 02 with its mark, and the empty slot ends at 03. Whole
        // slots move, so slot 0 now equals slot 1 from before, narrowFm included.
        const QStringList expected[] = {{"", "00", "144.000", "LOW"},
                                        {"", "01", "145.000", "ZERO"},
                                        {"*", "02", "146.520", "LOCK"},
                                        {"", "03", "", ""}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) QCOMPARE(mem->text(r + 1, c), expected[r][c]);
        QCOMPARE(int(table().at(2, field::lockout)), 1);
        QCOMPARE(slotBytes(table(), 0), slotBytes(before, 1));
        // Every slot from 100 to the last special slot, slot 150 among them, keeps its bytes.
        for (int slot = 100; slot < firstSpecialSlot + specialSlotCount; ++slot)
            QCOMPARE(slotBytes(table(), slot), slotBytes(before, slot));
        QCOMPARE(mem->text(107, 1), QString("PR"));
    }

    // Every command that changes the table is one step named after it; Undo puts back the table
    // and what the grids and the settings tab show, Redo brings the change again.
    void everyEditIsOneUndoStep() {
        QCheckBox* keyBeep = window->settingsTab().menu1Page()->findChild<QCheckBox*>("ChkRT1");
        QVERIFY(keyBeep);
        // The CSV holds one row, channel 05 "FIVE" at 146.940, which shows in row 6.
        const QString csv = dir->filePath("one.csv");
        QFile out(csv);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("Location,Name,Frequency\r\n5,FIVE,146.940000\r\n");
        out.close();
        // Double-clicks row 4's frequency cell to open the memory editor for channel 03, replaces
        // the name box's text and clicks OK. That store becomes the "Channel 03" step.
        const auto editName = [this](const char* name) {
            onModalDialog([name](QDialog* editor) {
                auto* box = editor->findChild<QLineEdit*>("TxtMemEd(4)");
                box->setFocus();
                box->selectAll();
                QTest::keyClicks(box, name);
                QTest::mouseClick(editor->findChild<QPushButton*>("CmdMemEd(0)"), Qt::LeftButton);
            });
            QTest::mouseDClick(mem->viewport(), Qt::LeftButton, {}, cellCentre(mem, 4, 2));
        };
        // Each entry pairs a command with the name Undo must show for it. Order matters: Paste
        // into row 3 relies on the channel that Cut put on the clipboard.
        const struct {
            const char* step;
            std::function<void()> command;
        } commands[] = {
            {"Cut",
             [&] {
                 click(mem, 1);
                 window->editCut();
             }},
            {"Paste",
             [&] {
                 click(mem, 3);
                 window->editPaste();
             }},
            {"Delete",
             [&] {
                 click(dtmf, 3);
                 window->editDelete();
             }},
            {"Channel 03", [&] { editName("NEW"); }},
            {"Key Beep", [&] { keyBeep->click(); }},
            {"Comment", [&] { window->settingsTab().commentBox()->setText("club list"); }},
            {"Import CSV",
             [&] {
                 prompts.openResults = {csv};
                 window->actions().fileImportCsv->trigger();
             }},
        };
        // One cell per command that changes a channel or the comment: Cut's row 1 frequency,
        // Paste's row 3 name, the editor's row 4 name, Delete's DTMF row 3, the import's row 6
        // name, and the comment box. The key beep is checked on its own.
        const auto shown = [this] {
            return QStringList{mem->text(1, 2), mem->text(3, 3),
                               mem->text(4, 3), dtmf->text(3, 2),
                               mem->text(6, 3), window->settingsTab().commentBox()->text()};
        };
        for (const auto& c : commands) {
            const ChannelTable before = table();
            const QStringList shownBefore = shown();
            const bool beepBefore = keyBeep->isChecked();
            c.command();
            // Each step, the two settings changes included, must change the table, so the check
            // box and the comment are kept in the table as well.
            QVERIFY2(table() != before, c.step);
            QCOMPARE(window->actions().editUndo->text(), QStringLiteral("&Undo ") + c.step);
            const ChannelTable after = table();
            const QStringList shownAfter = shown();

            // Undo must restore the table, the shown cells and the check box, and Redo's text then
            // names the same step. The toolbar's Redo brings back the state after the command and
            // leaves nothing more to redo.
            window->actions().editUndo->trigger();
            QVERIFY2(table() == before, c.step);
            QCOMPARE(shown(), shownBefore);
            QCOMPARE(keyBeep->isChecked(), beepBefore);
            QCOMPARE(window->actions().editRedo->text(), QStringLiteral("&Redo ") + c.step);

            toolbar("Redo")->trigger();
            QVERIFY2(table() == after, c.step);
            QCOMPARE(shown(), shownAfter);
            QVERIFY(!window->actions().editRedo->isEnabled());
        }
        // Back through all of them to the table the window started with.
        for (std::size_t k = 0; k < std::size(commands); ++k) window->editUndo();
        // One undo per command empties the history: Undo turns off in the menu and the toolbar,
        // and ZERO and "123#" are back.
        QVERIFY(!window->actions().editUndo->isEnabled());
        QVERIFY(!toolbar("Undo")->isEnabled());
        QCOMPARE(mem->text(1, 3), QString("ZERO"));
        QCOMPARE(dtmf->text(3, 2), QString("123#"));
    }

    void copyAndCommandsThatChangeNothingAreNoStep() {
        // Copy changes no data, and Delete on the empty row 10 has nothing to remove. Neither adds
        // a step, so Undo stays off with no step name.
        click(mem, 1);
        window->editCopy();
        click(mem, 10);  // an empty row: nothing to delete
        window->editDelete();
        QVERIFY(!window->actions().editUndo->isEnabled());
        QCOMPARE(window->actions().editUndo->text(), QString("&Undo"));
    }

    void undoAndRedoKeysWorkInTheGrids() {
        // One history serves every grid: Ctrl+Z and Ctrl+Shift+Z in the DTMF grid undo and redo a
        // delete made in the memory grid. Ctrl+Y and Ctrl+Shift+Z both redo.
        const ChannelTable before = table();
        click(mem, 1);
        QTest::keyClick(mem, Qt::Key_Delete, ctrl);
        const ChannelTable after = table();
        QVERIFY(after != before);
        QTest::keyClick(mem, Qt::Key_Z, ctrl);
        QVERIFY(table() == before);
        QTest::keyClick(mem, Qt::Key_Y, ctrl);
        QVERIFY(table() == after);
        QTest::keyClick(dtmf, Qt::Key_Z, ctrl);
        QVERIFY(table() == before);
        QTest::keyClick(dtmf, Qt::Key_Z, ctrl | Qt::ShiftModifier);
        QVERIFY(table() == after);
    }

    void doubleClickOpensTheMemoryEditorAndItsStoreRedrawsTheRow() {
        click(mem, 2);  // the summary of channel 01 stays after the editor
        // The editor opens on the double-clicked row 4, not the clicked row 2. Storing "HOME"
        // writes slot 3's name, redraws row 4 with its lock mark kept, and makes row 4 and slot 3
        // current.
        onModalDialog([](QDialog* dialog) {
            auto* editor = qobject_cast<frmMemEdit*>(dialog);
            QVERIFY(editor);
            QCOMPARE(editor->currentRow(), 4);
            auto* name = editor->findChild<QLineEdit*>("TxtMemEd(4)");
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, "HOME");
            QTest::mouseClick(editor->findChild<QPushButton*>("CmdMemEd(0)"), Qt::LeftButton);
        });
        QTest::mouseDClick(mem->viewport(), Qt::LeftButton, {}, cellCentre(mem, 4, 2));
        QCOMPARE(readText(table(), 3, field::name), std::string("HOME"));
        QCOMPARE(mem->text(4, 3), QString("HOME"));
        QCOMPARE(mem->text(4, 0), QString("*"));
        QCOMPARE(window->currentRow(), 4);
        QCOMPARE(window->currentSlot(), 3);
    }

    void enterOpensTheGridsEditor_data() {
        // Row 105 of the memory grid, a special row, still opens the memory editor. The class
        // names carry the zr:: namespace because className returns the full name.
        QTest::addColumn<QString>("gridName");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("editor");
        QTest::newRow("memory special row") << "MemGrid" << 105 << "zr::frmMemEdit";
        QTest::newRow("VFO") << "VFOGrid" << 1 << "zr::frmVFOEdit";
        QTest::newRow("CALL") << "CALLGrid" << 1 << "zr::frmCALLEdit";
        QTest::newRow("DTMF") << "DTMFGrid" << 7 << "zr::frmDTMFEdit";
    }
    void enterOpensTheGridsEditor() {
        QFETCH(QString, gridName);
        QFETCH(int, row);
        QFETCH(QString, editor);
        auto* grid = window->findChild<GridControl*>(gridName);
        // setCurrent picks the row without a click; Return then opens that grid's editor and makes
        // the row current.
        grid->setCurrent(row, 2);
        QString opened;
        onModalDialog([&opened](QDialog* dialog) {
            opened = dialog->metaObject()->className();
            dialog->reject();
        });
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(opened, editor);
        QCOMPARE(window->currentRow(), row);
        QVERIFY(boldFrames().isEmpty());  // a key activates no grid
    }

    void csvExportThenImportThroughTheFileMenu() {
        // Slot 0's reverse flag cannot go into the CSV. The export still writes the file but shows
        // one message naming channel 00.
        table().at(0, field::reverse) = 1;
        table().at(0, 45) = 0xC4;  // a Latin-1 name character goes out as UTF-8
        const QString csv = dir->filePath("list.csv");
        prompts.saveResults = {csv};
        window->actions().fileExportCsv->trigger();
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("Location,Name,Frequency"));
        // The literal is split after "\xC3\x84" because a hex escape runs on over every hex digit,
        // and "E" is one. The 0xC4 in field 45 took the place of ZERO's first letter, so the name
        // goes out as those two UTF-8 bytes and then "ERO".
        QVERIFY(
            bytes.contains("0,\xC3\x84"
                           "ERO,145.000000"));
        QVERIFY(bytes.contains("146.520000"));
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY(prompts.shown[0].text.contains("channel 00: reverse not exported"));

        const QString in = dir->filePath("in.csv");
        QFile out(in);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(
            "\xEF\xBB\xBFLocation,Name,Frequency,Duplex,Offset,Mode,TStep,Skip\r\n"
            "# a comment\r\n"
            "7,home,146.940000,-,0.600000,FM,5.00,S\r\n"
            "8,BAD,999.000000,,0,FM,5.00,\r\n"
            "9,\xC3\x84X,145.100000,,0,FM,5.00,\r\n");
        out.close();
        prompts.shown.clear();
        prompts.openResults = {in};
        window->actions().fileImportCsv->trigger();
        QCOMPARE(prompts.shown.size(), 1);
        const QString message = prompts.shown[0].text;
        QVERIFY2(message.startsWith("1 channel(s) imported from in.csv.\r\n2 row(s) skipped."),
                 qPrintable(message));
        QVERIFY2(message.contains("line 4: "), qPrintable(message));
        QVERIFY2(message.contains(QString::fromUtf8("line 5: name \"\xC3\x84X\"")),
                 qPrintable(message));
        QCOMPARE(prompts.shown[0].icon, Prompts::Icon::Exclamation);
        // Location 7 shows in row 8 with its name upper-cased to HOME and, from Skip "S", the lock
        // mark. Location 8 stays empty in row 9.
        QCOMPARE(mem->text(8, 2), QString("146.940"));
        QCOMPARE(mem->text(8, 3), QString("HOME"));
        QCOMPARE(mem->text(8, 0), QString("*"));
        QCOMPARE(mem->text(9, 2), QString());
    }

    void csvImportInto200ChannelsSaysOnceThatNamesStayOut() {
        // The count is set both in the window's values and in the system slot's field before the
        // refresh, so the grids reach rows past 101.
        window->values().channelCount = 200;
        table().at(systemSlot, field::channelCount) = 200;
        window->refreshMainWindow();
        const QString in = dir->filePath("named.csv");
        QFile out(in);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // Locations 150 and 151 show in rows 151 and 152. Neither name is stored, and the note
        // about names appears once, in the single message, not once per row.
        out.write(
            "Location,Name,Frequency\r\n"
            "150,far,145.500000\r\n"
            "151,a_b!,145.600000\r\n");
        out.close();
        prompts.openResults = {in};
        window->actions().fileImportCsv->trigger();
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].text,
                 QString("2 channel(s) imported from named.csv.\r\n"
                         "Channel names are not imported: a 200-channel radio keeps no names."));
        QCOMPARE(mem->text(151, 2), QString("145.500"));
        QCOMPARE(mem->text(151, 3), QString());
        QCOMPARE(mem->text(152, 2), QString("145.600"));
    }

    void csvFilesThatCannotBeOpened() {
        const ChannelTable before = table();
        // A missing file and a folder that does not exist each give one exclamation message naming
        // the .csv file followed by ": ". The table stays as it was.
        prompts.openResults = {dir->filePath("missing.csv")};
        window->actions().fileImportCsv->trigger();
        prompts.saveResults = {dir->filePath("no/such/folder/out.csv")};
        window->actions().fileExportCsv->trigger();
        QCOMPARE(prompts.shown.size(), 2);
        for (const auto& shown : prompts.shown) {
            QVERIFY(shown.text.contains(".csv: "));
            QCOMPARE(shown.icon, Prompts::Icon::Exclamation);
        }
        QVERIFY(table() == before);

        // A file that is no channel list: said, and nothing changes.
        const QString people = dir->filePath("people.csv");
        // A CSV whose header has no Location column.
        QFile out(people);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("Name,Street\r\nBob,Main St\r\n");
        out.close();
        prompts.shown.clear();
        prompts.openResults = {people};
        window->actions().fileImportCsv->trigger();
        QCOMPARE(prompts.shown.size(), 1);
        // The file is rejected at its header line, and the message names the file and that line.
        QCOMPARE(prompts.shown[0].text,
                 QString("Nothing imported: people.csv is not a channel list.\r\n"
                         "line 1: no \"Location\" column in the header"));
        QCOMPARE(prompts.shown[0].icon, Prompts::Icon::Exclamation);
        QVERIFY(table() == before);
    }
};

// QTEST_MAIN creates the application the widgets need and runs every private slot, each _data slot
// feeding the test of the same name. The class is declared in this source file, so its moc output
// is included after it.
QTEST_MAIN(TestGridWork)
#include "tst_grid_work.moc"
