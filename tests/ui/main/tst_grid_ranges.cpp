// Several rows at once in the memory and DTMF grids: which rows a selection made by dragging,
// Shift+click or Shift+arrow hands to the Edit commands, and the keys and clicks around them.
#include <QtTest>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTemporaryDir>

#include "tests/ui/on_modal_dialog.h"
#include "ui/common/scripted_prompts.h"
#include "ui/editors/frm_mem_edit.h"
#include "ui/main/grid_control.h"
#include "ui/main/main_window.h"
#include "ui/main/memory_map_dialog.h"

using namespace zr;

namespace {

constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;

QByteArray slotBytes(const ChannelTable& table, int slot) {
    QByteArray bytes;
    for (int f = 0; f < FIELD_COUNT; ++f) bytes += char(table.at(slot, f));
    return bytes;
}

const QByteArray emptySlot(FIELD_COUNT, char(EMPTY_BYTE));

using test::onModalDialog;

QString systemClipboard() {
    return QGuiApplication::clipboard()->text();
}

}  // namespace

class TestGridRanges : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    ScriptedPrompts prompts;
    std::unique_ptr<frmMain> window;
    GridControl *mem = nullptr, *dtmf = nullptr;

    ChannelTable& table() { return window->table(); }

    // Channels 00..11 hold 145.000, 145.025 ... with names CH00 .. CH11; channel 03 is locked out.
    void putChannel(int slot, std::uint64_t hertz, const std::string& name,
                    bool lockedOut = false) {
        table().fillSlot(slot, EMPTY_BYTE);
        writeDigits(table(), slot, field::rxFrequency, hertz);
        writeText(table(), slot, field::name, name);
        table().at(slot, field::lockout) = lockedOut ? 1 : 0;
        table().at(slot, field::narrowFm) = 0;
    }
    static std::string nameOf(int slot) {
        return (slot < 10 ? "CH0" : "CH") + std::to_string(slot);
    }

    QPoint cellCentre(GridControl* grid, int row, int col) {
        const QModelIndex index = grid->model()->index(row - 1, col - 1);
        grid->scrollTo(index);
        return grid->visualRect(index).center();
    }
    void click(GridControl* grid, int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, cellCentre(grid, row, 2));
    }
    // Presses on one row and lets go on another, as a drag does.
    void drag(GridControl* grid, int fromRow, int toRow) {
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, fromRow, 2));
        QMouseEvent move(QEvent::MouseMove, cellCentre(grid, toRow, 2),
                         grid->viewport()->mapToGlobal(cellCentre(grid, toRow, 2)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &move);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, toRow, 2));
    }
    // Selects from one row to another the way the user asked for.
    void select(GridControl* grid, const QString& how, int fromRow, int toRow) {
        if (how == "drag") {
            drag(grid, fromRow, toRow);
        } else if (how == "shift+click") {
            click(grid, fromRow);
            click(grid, toRow, Qt::ShiftModifier);
        } else {  // shift+arrows
            click(grid, fromRow);
            const Qt::Key key = toRow > fromRow ? Qt::Key_Down : Qt::Key_Up;
            for (int i = 0; i < std::abs(toRow - fromRow); ++i)
                QTest::keyClick(grid, key, Qt::ShiftModifier);
        }
        QCOMPARE(grid->row(), toRow);
    }
    static QStringList memTexts(GridControl* grid, int firstRow, int lastRow) {
        QStringList texts;
        for (int r = firstRow; r <= lastRow; ++r)
            texts << grid->text(r, 0) + "|" + grid->text(r, 2) + "|" + grid->text(r, 3);
        return texts;
    }
    QStringList memTexts(int firstRow, int lastRow) { return memTexts(mem, firstRow, lastRow); }

    // A click in the fixed mark column (row >= 1) or the heading row (row 0).
    void clickHeader(int row, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}) {
        if (row == 0) {
            QHeaderView* heading = mem->horizontalHeader();
            const QPoint at(heading->sectionViewportPosition(1) + heading->sectionSize(1) / 2,
                            heading->height() / 2);
            QTest::mouseClick(heading->viewport(), button, modifiers, at);
            return;
        }
        mem->scrollTo(mem->model()->index(row - 1, 0));
        QHeaderView* marks = mem->verticalHeader();
        const QPoint at(marks->width() / 2,
                        marks->sectionViewportPosition(row - 1) + marks->sectionSize(row - 1) / 2);
        QTest::mouseClick(marks->viewport(), button, modifiers, at);
    }
    QStringList visibleMenuItems() {
        QStringList items;
        QMenu* menu = window->extraMenu();
        if (!menu->isVisible()) return items;
        for (QAction* action : menu->actions())
            if (action->isVisible() && !action->isSeparator()) items << action->text();
        menu->hide();
        return items;
    }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        prompts = ScriptedPrompts();
        window = std::make_unique<frmMain>(
            prompts, RememberedValuesStore::iniFile(dir->filePath("settings.ini")), RadioLink{},
            false);
        mem = window->grids().memGrid;
        dtmf = window->grids().dtmfGrid;
        for (int s = 0; s < 12; ++s)
            putChannel(s, 145000000 + 25000 * std::uint64_t(s), nameOf(s), s == 3);
        putChannel(priorityChannelSlot, 145500000, "PRIO");
        for (int m = 0; m < 4; ++m)
            writeText(table(), firstDtmfSlot + m, field::dtmfCode, std::to_string(100 + m));
        window->refreshMainWindow();
        window->resetEditHistory();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() {
        prompts.answers = {Prompts::Answer::No};
        window.reset();
    }

    void aSelectionOfSeveralRowsIsOneRange_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("fromRow");
        QTest::addColumn<int>("toRow");
        QTest::newRow("drag down") << "drag" << 6 << 11;
        QTest::newRow("drag up") << "drag" << 11 << 6;
        QTest::newRow("shift+click") << "shift+click" << 6 << 11;
        QTest::newRow("shift+arrows up") << "shift+arrows" << 11 << 6;
    }
    // A user who selects channels 05..10 and deletes empties 05..10, nothing else, in one step.
    void aSelectionOfSeveralRowsIsOneRange() {
        QFETCH(QString, how);
        QFETCH(int, fromRow);
        QFETCH(int, toRow);
        const ChannelTable before = table();
        select(mem, how, fromRow, toRow);
        QTest::keyClick(mem, Qt::Key_Delete, ctrl);
        for (int s = 0; s < 12; ++s)
            QCOMPARE(slotBytes(table(), s), s >= 5 && s <= 10 ? emptySlot : slotBytes(before, s));
        QCOMPARE(memTexts(6, 11), QStringList(6, "||"));
        QCOMPARE(mem->text(12, 3), QString("CH11"));
        QCOMPARE(window->actions().editUndo->text(), QString("&Undo Delete"));
        window->editUndo();
        QVERIFY(table() == before);
        QCOMPARE(mem->text(6, 3), QString("CH05"));
    }

    // Cut takes every row of the range, empty ones too, so that a paste lays them out again;
    // Paste writes the run from the first selected row down, each row as a single paste would.
    void rangeCutAndPasteKeepTheLayout() {
        table().fillSlot(2, EMPTY_BYTE);  // channel 02 empty inside the range
        window->refreshMainWindow();
        window->resetEditHistory();
        const ChannelTable before = table();
        const QStringList shown = memTexts(2, 5);  // channels 01..04, 03 locked out
        QCOMPARE(shown[2], QString("*|145.075|CH03"));
        select(mem, "shift+click", 2, 5);
        window->actions().editCut->trigger();
        for (int s = 1; s <= 4; ++s) QCOMPARE(slotBytes(table(), s), emptySlot);
        QCOMPARE(memTexts(2, 5), QStringList(4, "||"));
        QCOMPARE(window->clipboard().runLength(), 4);
        QCOMPARE(window->actions().editUndo->text(), QString("&Undo Cut"));

        // Pasting over a selection of two rows still writes the whole run from its first row.
        select(mem, "shift+click", 31, 30);
        window->actions().editPaste->trigger();
        QCOMPARE(memTexts(30, 33), shown);
        for (int i = 0; i < 4; ++i) QCOMPARE(slotBytes(table(), 29 + i), slotBytes(before, 1 + i));
        QCOMPARE(window->actions().editUndo->text(), QString("&Undo Paste"));
        window->editUndo();
        for (int i = 0; i < 4; ++i) QCOMPARE(slotBytes(table(), 29 + i), emptySlot);
        window->editUndo();
        QVERIFY(table() == before);
    }

    // A run stops at the last channel row; a special row, the VFO and the CALL channel take
    // the run's first channel only.
    void aRunStopsAtTheLastChannelRow_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("written");  // slots that take the run, in order
        const int count = 100;
        QTest::newRow("last two channel rows") << "mem" << count - 1 << QList<int>{98, 99};
        QTest::newRow("special row L0") << "mem" << count + 1 << QList<int>{firstSpecialSlot};
        QTest::newRow("PR, the last row") << "mem" << count + 7 << QList<int>{priorityChannelSlot};
        QTest::newRow("VFO") << "vfo" << 1 << QList<int>{vfoSlot};
        QTest::newRow("CALL") << "call" << 1 << QList<int>{callSlot};
    }
    void aRunStopsAtTheLastChannelRow() {
        QFETCH(QString, target);
        QFETCH(int, row);
        QFETCH(QList<int>, written);
        QCOMPARE(window->values().channelCount, 100);
        ChannelTable expected = table();
        select(mem, "shift+click", 5, 8);  // channels 04..07
        window->actions().editCopy->trigger();
        for (int i = 0; i < written.size(); ++i)
            for (int f = 0; f < FIELD_COUNT; ++f) expected.at(written[i], f) = table().at(4 + i, f);
        GridControl* grid = target == "vfo"    ? window->grids().vfoGrid
                            : target == "call" ? window->grids().callGrid
                                               : mem;
        click(grid, row);
        window->actions().editPaste->trigger();
        QVERIFY(table() == expected);
        QCOMPARE(grid->text(row, 2), QString("145.100"));
        QCOMPARE(window->editHistory().undoName(), std::string("Paste"));
    }

    void dtmfRanges() {
        const ChannelTable before = table();
        select(dtmf, "drag", 1, 3);  // memories 0..2: "100", "101", "102"
        QTest::keyClick(dtmf, Qt::Key_X, ctrl);
        for (int r = 1; r <= 3; ++r) QCOMPARE(dtmf->text(r, 2), QString());
        // Into the last two memories: the third code finds no row.
        click(dtmf, dtmfMemoryCount - 1);
        QTest::keyClick(dtmf, Qt::Key_V, ctrl);
        QCOMPARE(dtmf->text(dtmfMemoryCount - 1, 2), QString("100"));
        QCOMPARE(dtmf->text(dtmfMemoryCount, 2), QString("101"));
        QCOMPARE(readText(table(), firstDtmfSlot + dtmfMemoryCount - 1, field::dtmfCode),
                 std::string("101"));
        // Back where they came from: the table is as it was but for the two pasted memories.
        click(dtmf, 1);
        QTest::keyClick(dtmf, Qt::Key_V, ctrl);
        select(dtmf, "shift+click", dtmfMemoryCount - 1, dtmfMemoryCount);
        QTest::keyClick(dtmf, Qt::Key_Delete);
        QVERIFY(table() == before);
    }

    // A run with too few rows below the one it is pasted on fills what is there, in one step, and
    // says how much of it was left out.
    void aRunThatDoesNotFitIsTold_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("copiedRows");  // from the first row down
        QTest::addColumn<int>("pasteRow");
        QTest::addColumn<QString>("message");  // empty: none
        QTest::newRow("5 channels, 3 fit")
            << "mem" << 5 << 98
            << "2 of the 5 channels copied did not fit below channel 99 and were not pasted.";
        QTest::newRow("4 channels, 3 fit")
            << "mem" << 4 << 98
            << "1 of the 4 channels copied did not fit below channel 99 and was not pasted.";
        QTest::newRow("3 channels, all fit") << "mem" << 3 << 98 << "";
        QTest::newRow("3 DTMF memories, 2 fit")
            << "dtmf" << 3 << dtmfMemoryCount - 1
            << "1 of the 3 DTMF memories copied did not fit below DTMF memory 9 and was not "
               "pasted.";
        QTest::newRow("4 DTMF memories, 1 fits")
            << "dtmf" << 4 << dtmfMemoryCount
            << "3 of the 4 DTMF memories copied did not fit below DTMF memory 9 and were not "
               "pasted.";
    }
    void aRunThatDoesNotFitIsTold() {
        QFETCH(QString, grid);
        QFETCH(int, copiedRows);
        QFETCH(int, pasteRow);
        QFETCH(QString, message);
        GridControl* g = grid == "mem" ? mem : dtmf;
        const int lastRow = grid == "mem" ? window->values().channelCount : dtmfMemoryCount;
        const ChannelTable before = table();
        select(g, "shift+click", 1, copiedRows);
        window->actions().editCopy->trigger();
        click(g, pasteRow);
        window->actions().editPaste->trigger();
        for (int r = pasteRow; r <= std::min(lastRow, pasteRow + copiedRows - 1); ++r)
            QCOMPARE(g->text(r, 2), g->text(r - pasteRow + 1, 2));
        if (message.isEmpty()) {
            QVERIFY(prompts.shown.isEmpty());
        } else {
            QCOMPARE(prompts.shown.size(), 1);
            QCOMPARE(prompts.shown[0].text, message);
            QCOMPARE(prompts.shown[0].icon, Prompts::Icon::Information);
        }
        QCOMPARE(window->editHistory().undoName(), std::string("Paste"));
        window->editUndo();
        QVERIFY(table() == before);
    }

    // DTMF memories copied or cut are on the system clipboard as the grid shows them, for a text
    // editor or a spreadsheet; the memory grid does not take them for channels.
    void dtmfMemoriesGoOnTheSystemClipboard_data() {
        QTest::addColumn<bool>("cut");
        QTest::newRow("copy") << false;
        QTest::newRow("cut") << true;
    }
    void dtmfMemoriesGoOnTheSystemClipboard() {
        QFETCH(bool, cut);
        QGuiApplication::clipboard()->setText("older");
        writeText(table(), firstDtmfSlot + 2, field::dtmfCode, std::string{'1', '\x1B', '2'});
        window->refreshMainWindow();
        select(dtmf, "shift+click", 2, 5);  // memories 1..4, the last one empty
        (cut ? window->actions().editCut : window->actions().editCopy)->trigger();
        QCOMPARE(systemClipboard(),
                 QString("No.\tDTMF Code\r\n1\t101\r\n2\t1\\x1B2\r\n3\t103\r\n4\t\r\n"));

        const ChannelTable before = table();
        click(mem, 31);
        window->actions().editPaste->trigger();
        QVERIFY(table() == before);
        QVERIFY(prompts.shown.isEmpty());
    }

    // The Delete key alone deletes, in both grids that have rows to delete.
    void theDeleteKeyDeletes() {
        click(mem, 4);
        QTest::keyClick(mem, Qt::Key_Delete);
        QCOMPARE(slotBytes(table(), 3), emptySlot);
        QCOMPARE(mem->text(4, 0), QString());
        click(dtmf, 2);
        QTest::keyClick(dtmf, Qt::Key_Delete);
        QCOMPARE(dtmf->text(2, 2), QString());
        QCOMPARE(readText(table(), firstDtmfSlot + 1, field::dtmfCode), std::string());
        // The VFO has no row to lose.
        const ChannelTable before = table();
        click(window->grids().vfoGrid, 1);
        QTest::keyClick(window->grids().vfoGrid, Qt::Key_Delete);
        QVERIFY(table() == before);
    }

    // Two copies of the program: channels copied in one paste into the other through the system
    // clipboard, and what a spreadsheet sends back, a bad row among good ones, is checked as an
    // import checks it.
    void systemClipboardRoundTrip() {
        ScriptedPrompts otherPrompts;
        QTemporaryDir otherDir;
        frmMain other(otherPrompts,
                      RememberedValuesStore::iniFile(otherDir.filePath("settings.ini")),
                      RadioLink{}, false);
        other.show();
        select(mem, "shift+click", 1, 4);  // channels 00..03
        window->actions().editCopy->trigger();
        const QStringList lines = systemClipboard().split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines[0].startsWith("Location\tName\tFrequency\t"));
        QVERIFY(lines[4].startsWith("3\tCH03\t145.075000\t"));

        GridControl* otherMem = other.grids().memGrid;
        QTest::mouseClick(otherMem->viewport(), Qt::LeftButton, {}, cellCentre(otherMem, 41, 2));
        QVERIFY(other.actions().editPaste->isEnabled());  // nothing copied there, but text waits
        other.actions().editPaste->trigger();
        QCOMPARE(memTexts(otherMem, 41, 44), memTexts(1, 4));
        QVERIFY(otherPrompts.shown.isEmpty());
        QCOMPARE(other.editHistory().undoName(), std::string("Paste"));
        // What it pasted is no longer newer than its own clipboard: a copy there pastes itself.
        QTest::mouseClick(otherMem->viewport(), Qt::LeftButton, {}, cellCentre(otherMem, 44, 2));
        other.actions().editCopy->trigger();
        QTest::mouseClick(otherMem->viewport(), Qt::LeftButton, {}, cellCentre(otherMem, 60, 2));
        other.actions().editPaste->trigger();
        QCOMPARE(memTexts(otherMem, 60, 60), memTexts(4, 4));
        QCOMPARE(memTexts(otherMem, 61, 61), QStringList{"||"});

        // This copy's own clipboard is now older than the text the other one put there.
        click(mem, 51);
        window->actions().editPaste->trigger();
        QCOMPARE(memTexts(51, 51), memTexts(4, 4));
    }

    void spreadsheetPasteWithABadRow_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("header");
        QTest::newRow("tabs, no header") << "\t" << false;
        QTest::newRow("tabs, header") << "\t" << true;
        QTest::newRow("commas, no header") << "," << false;
        QTest::newRow("commas, header") << "," << true;
    }
    void spreadsheetPasteWithABadRow() {
        QFETCH(QString, separator);
        QFETCH(bool, header);
        select(mem, "shift+click", 6, 9);  // channels 05..08
        window->actions().editCopy->trigger();
        QStringList lines = systemClipboard().split("\r\n", Qt::SkipEmptyParts);
        // The spreadsheet's second channel gets a frequency no band of the radio has, and its
        // Location column says nothing about where the rows go.
        QStringList second = lines[2].split('\t');
        second[0] = "77";
        second[2] = "999.000000";
        lines[2] = second.join('\t');
        if (!header) lines.removeFirst();
        const QString text = lines.join("\n").replace('\t', separator) + "\n";
        QGuiApplication::clipboard()->setText(text);

        const ChannelTable before = table();
        click(mem, 31);
        window->actions().editPaste->trigger();
        QCOMPARE(memTexts(31, 34),
                 (QStringList{memTexts(6, 6)[0], "||", memTexts(8, 8)[0], memTexts(9, 9)[0]}));
        QCOMPARE(slotBytes(table(), 31), emptySlot);
        QCOMPARE(prompts.shown.size(), 1);
        const QString message = prompts.shown[0].text;
        QVERIFY2(message.startsWith("3 channel(s) pasted.\r\nline " +
                                    QString::number(header ? 3 : 2) + ": "),
                 qPrintable(message));
        QVERIFY2(message.contains("999.000000"), qPrintable(message));
        QCOMPARE(message.count("\r\n"), 1);
        // One step takes the whole paste back.
        window->editUndo();
        QVERIFY(table() == before);
    }

    void textThatHoldsNoChannelsPastesNothing() {
        QGuiApplication::clipboard()->setText("shopping list\nmilk\n");
        const ChannelTable before = table();
        click(mem, 31);
        QVERIFY(window->actions().editPaste->isEnabled());
        window->actions().editPaste->trigger();
        QVERIFY(table() == before);
        QVERIFY(!window->editHistory().canUndo());
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY(
            prompts.shown[0].text.startsWith("Nothing pasted: the clipboard holds no channels."));
        // Channels the program copied itself are pasted instead of such text.
        click(mem, 2);
        window->actions().editCopy->trigger();
        QGuiApplication::clipboard()->setText("https://example.org/");
        click(mem, 31);
        window->actions().editPaste->trigger();
        QCOMPARE(memTexts(31, 31), memTexts(2, 2));
        QCOMPARE(prompts.shown.size(), 1);
    }

    // The mark column and the heading row take part in activation, the context menu and the
    // memory-map gesture like the cells.
    void markColumnAndHeadingRowClicks() {
        clickHeader(6, Qt::LeftButton);
        QCOMPARE(window->activeGrid(), mem);
        QCOMPARE(mem->row(), 6);
        QCOMPARE(window->currentSlot(), 5);
        QCOMPARE(mem->selectedRows(), std::make_pair(6, 6));
        clickHeader(9, Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(mem->selectedRows(), std::make_pair(6, 9));

        click(dtmf, 1);
        clickHeader(12, Qt::RightButton);
        QCOMPARE(window->activeGrid(), mem);
        QCOMPARE(visibleMenuItems(),
                 (QStringList{"&Edit Channel", "Cu&t", "&Copy", "&Paste", "&Delete",
                              "&Insert Empty Channel", "Re&move Channel",
                              "C&hange Selected Channels...", "&Find..."}));
        QCOMPARE(mem->selectedRows(), std::make_pair(6, 9));  // a right-click moves nothing

        click(dtmf, 1);
        clickHeader(0, Qt::RightButton);
        QCOMPARE(window->activeGrid(), mem);
        QCOMPARE(visibleMenuItems().size(), 9);
        click(dtmf, 1);
        clickHeader(0, Qt::LeftButton);
        QCOMPARE(window->activeGrid(), mem);
        QCOMPARE(mem->selectedRows(), std::make_pair(6, 9));

        // A double-click on a row's mark opens its editor.
        bool editorOpened = false;
        onModalDialog([&](QDialog* dialog) {
            editorOpened = qobject_cast<frmMemEdit*>(dialog) != nullptr;
            dialog->reject();
        });
        clickHeader(7, Qt::LeftButton);  // a double-click's first press and release
        QHeaderView* marks = mem->verticalHeader();
        QTest::mouseDClick(marks->viewport(), Qt::LeftButton, {},
                           QPoint(marks->width() / 2,
                                  marks->sectionViewportPosition(6) + marks->sectionSize(6) / 2));
        QVERIFY(editorOpened);
        QCOMPARE(window->enteredRow(), 7);

        for (int row : {12, 0}) {
            bool mapOpened = false;
            onModalDialog([&](QDialog* dialog) {
                mapOpened = qobject_cast<frmMemoryMap*>(dialog) != nullptr;
                dialog->reject();
            });
            clickHeader(row, Qt::RightButton,
                        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
            QVERIFY(mapOpened);
            QVERIFY(visibleMenuItems().isEmpty());
        }
    }
};

QTEST_MAIN(TestGridRanges)
#include "tst_grid_ranges.moc"
