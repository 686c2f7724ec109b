// Two files side by side: File > New Window opens a second window of the same program with a
// document, caption, undo history and save question of its own. The windows share the program's
// clipboard (copied bytes paste byte for byte in the other), a file open in one is brought to the
// front rather than opened twice, channels dragged from one memory grid to another are written as
// Paste writes them and within one grid are moved, and a transfer never runs on a port another
// window's transfer holds.
#include <QtTest>

#include <QAction>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "core/grid_rows.h"
#include "files/data_file.h"
#include "ui/common/scripted_prompts.h"
#include "ui/main/file_commands.h"
#include "ui/main/grid_control.h"
#include "ui/main/limited_text_box.h"
#include "ui/main/main_window.h"
#include "ui/main/memory_filter.h"
#include "ui/main/radio_commands.h"
#include "ui/main/settings_tab.h"

using namespace zr;
using Answer = Prompts::Answer;

namespace {

constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;

QByteArray slotBytes(const ChannelTable& table, int slot) {
    QByteArray bytes;
    for (int f = 0; f < FIELD_COUNT; ++f) bytes += char(table.at(slot, f));
    return bytes;
}

// Memory rows of 100 channels: row r is channel r - 1.
QList<QByteArray> rowBytes(const ChannelTable& table, int first, int last) {
    QList<QByteArray> rows;
    for (int r = first; r <= last; ++r) rows << slotBytes(table, r - 1);
    return rows;
}

QPoint cellCentre(GridControl* grid, int row, int col = 2) {
    const QModelIndex index = grid->model()->index(row - 1, col - 1);
    grid->scrollTo(index);
    return grid->visualRect(index).center();
}

void click(GridControl* grid, int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, cellCentre(grid, row));
}

// Selects memory rows first..last as the user does: a click, then Shift+click.
void selectRows(frmMain& window, int first, int last) {
    GridControl* mem = window.grids().memGrid;
    click(mem, first);
    if (last != first) click(mem, last, Qt::ShiftModifier);
}

// A drag over a memory grid row and its drop, as a drag the grid made brings them; the action
// the grid chose, or Qt::IgnoreAction when it did not take the drag.
Qt::DropAction dropOn(frmMain& window, int row, const QMimeData* mime,
                      Qt::KeyboardModifiers modifiers = {}) {
    GridControl* mem = window.grids().memGrid;
    const QPoint at = cellCentre(mem, row);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, mime, Qt::LeftButton, modifiers);
    QApplication::sendEvent(mem->viewport(), &enter);
    if (!enter.isAccepted()) return Qt::IgnoreAction;
    QDragMoveEvent over(at, actions, mime, Qt::LeftButton, modifiers);
    QApplication::sendEvent(mem->viewport(), &over);
    if (!over.isAccepted()) return Qt::IgnoreAction;
    QDropEvent dropped(QPointF(at), actions, mime, Qt::LeftButton, modifiers);
    QApplication::sendEvent(mem->viewport(), &dropped);
    return dropped.isAccepted() ? dropped.dropAction() : Qt::IgnoreAction;
}

}  // namespace

class TestTwoWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    ScriptedPrompts prompts;
    int transfers = 0;
    std::function<void()> duringTransfer;
    std::unique_ptr<frmMain> first;
    QPointer<frmMain> second;

    RadioLink link() {
        RadioLink radio;
        radio.cloneTransfer = [this](QWidget*, TransferMode, ChannelTable&, MainValues&, Prompts&) {
            ++transfers;
            if (const auto act = std::exchange(duringTransfer, nullptr)) act();
            TransferResult ended;
            ended.outcome = TransferOutcome::Completed;
            return ended;
        };
        radio.probePort = [](int) { return IoResult::success(); };
        return radio;
    }

    // Channels 00..04 and 97..99 in the first window, as if opened from a file; one byte past the
    // channel's values shows whether a paste went through the bytes or through text.
    void fillFirst() {
        ChannelTable& table = first->table();
        for (int slot : {0, 1, 2, 3, 4, 97, 98, 99}) {
            table.fillSlot(slot, EMPTY_BYTE);
            writeDigits(table, slot, field::rxFrequency, 145'000'000 + 25'000 * slot);
            writeText(table, slot, field::name, "CH" + std::to_string(slot));
            table.at(slot, FIELD_COUNT - 1) = std::uint8_t(0x40 + slot);
        }
        first->document().markSaved();
        first->refreshMainWindow();
        first->resetEditHistory();
    }

    QString makeFile(const QString& name) {
        ChannelTable table = second->table();
        writeDigits(table, 10, field::rxFrequency, 145'500'000);
        const QString file = dir->filePath(name);
        return writeTableFile(file.toStdString(), table).ok() ? file : QString();
    }

    static void deleteClosed() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        prompts = ScriptedPrompts();
        transfers = 0;
        first = std::make_unique<frmMain>(
            prompts, RememberedValuesStore::iniFile(dir->filePath("settings.ini")), link(), false);
        fillFirst();
        first->show();
        QVERIFY(QTest::qWaitForWindowExposed(first.get()));
        first->actions().fileNewWindow->trigger();
        QCOMPARE(first->openWindows().size(), 2);
        second = first->openWindows().last();
        QVERIFY(QTest::qWaitForWindowExposed(second.data()));
    }
    void cleanup() {
        delete second.data();
        first.reset();
        deleteClosed();
    }

    void newWindowIsEmptyAndIndependent() {
        QCOMPARE(first->actions().fileNewWindow->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
        QVERIFY(second->windowTitle().contains("[Untitled]"));
        QCOMPARE(second->values().modelCode, first->values().modelCode);
        for (int slot = 0; slot < second->values().channelCount; ++slot)
            QCOMPARE(second->table().at(slot, 0), EMPTY_BYTE);
        QVERIFY(!second->isDataChanged());
        QVERIFY(!second->editHistory().canUndo());

        // An edit in each: the other stays as it was, and each Undo takes back its own.
        const ChannelTable firstBefore = first->table();
        selectRows(*first, 2, 3);
        first->editDelete();
        second->settingsTab().commentBox()->setText("club");
        QCOMPARE(QString::fromStdString(first->editHistory().undoName()), QString("Delete"));
        QCOMPARE(QString::fromStdString(second->editHistory().undoName()), QString("Comment"));
        QVERIFY(first->windowTitle().contains("[*Untitled]"));
        QVERIFY(second->windowTitle().contains("[*Untitled]"));
        second->editUndo();
        QVERIFY(!second->isDataChanged());
        QVERIFY(first->isDataChanged());
        first->editUndo();
        QVERIFY(first->table() == firstBefore);
        QVERIFY(!first->isDataChanged());
    }

    // A new window takes the model, channel count and port of the window it was opened from.
    void newWindowTakesTheModel_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("channelCount");
        QTest::newRow("model 7, 100 channels") << 7 << 100;
        QTest::newRow("model 12, 200 channels") << 12 << 200;
    }
    void newWindowTakesTheModel() {
        QFETCH(int, model);
        QFETCH(int, channelCount);
        second->document().resetToModel(model);
        second->document().setChannelCount(channelCount);
        second->values().comPort = 3;
        QPointer<frmMain> third = second->newWindow();
        QCOMPARE(first->openWindows().size(), 3);
        QCOMPARE(third->values().modelCode, model);
        QCOMPARE(third->values().channelCount, channelCount);
        QCOMPARE(third->values().comPort, 3);
        QCOMPARE(third->grids().memGrid->rows(), memGridRowCount(channelCount) + 1);
        QVERIFY(third->windowTitle().contains("[Untitled]"));
        QVERIFY(!third->isDataChanged());
        QVERIFY(third->close());
        deleteClosed();
        QVERIFY(third.isNull());
        QCOMPARE(first->openWindows().size(), 2);
    }

    // Copy in one window, Paste in the other, with the keys alone: the bytes arrive as copied
    // (not through the system clipboard's text), as one step of the window pasted into.
    void copyInOnePasteInTheOther_data() {
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("lastRow");
        QTest::addColumn<int>("pasteRow");
        QTest::addColumn<int>("written");
        QTest::newRow("one channel") << 3 << 3 << 21 << 1;
        QTest::newRow("a run") << 1 << 5 << 41 << 5;
        QTest::newRow("a run that runs out of rows") << 1 << 5 << 98 << 3;
    }
    void copyInOnePasteInTheOther() {
        QFETCH(int, firstRow);
        QFETCH(int, lastRow);
        QFETCH(int, pasteRow);
        QFETCH(int, written);
        const ChannelTable firstBefore = first->table();
        const ChannelTable secondBefore = second->table();
        GridControl* from = first->grids().memGrid;
        GridControl* to = second->grids().memGrid;
        click(from, firstRow);
        for (int r = firstRow; r < lastRow; ++r)
            QTest::keyClick(from, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(from, Qt::Key_C, ctrl);
        click(to, pasteRow);
        QVERIFY(second->actions().editPaste->isEnabled());
        QTest::keyClick(to, Qt::Key_V, ctrl);

        QCOMPARE(rowBytes(second->table(), pasteRow, pasteRow + written - 1),
                 rowBytes(firstBefore, firstRow, firstRow + written - 1));
        QVERIFY(first->table() == firstBefore);
        QCOMPARE(QString::fromStdString(second->editHistory().undoName()), QString("Paste"));
        QCOMPARE(second->editHistory().undoDepth(), std::size_t(1));
        QCOMPARE(prompts.shown.size(), written < lastRow - firstRow + 1 ? 1 : 0);
        second->editUndo();
        QVERIFY(second->table() == secondBefore);
    }

    // A drag from one window's memory grid dropped on the other's: the rows are written from the
    // row under the mouse as Paste writes them, as one step there; the window dragged from keeps
    // its rows and its history.
    void dragFromOneToTheOther_data() {
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("lastRow");
        QTest::addColumn<int>("dropRow");
        QTest::addColumn<int>("written");
        QTest::newRow("one channel") << 2 << 2 << 11 << 1;
        QTest::newRow("a run") << 1 << 4 << 31 << 4;
        QTest::newRow("a run that runs out of rows") << 1 << 5 << 97 << 4;
    }
    void dragFromOneToTheOther() {
        QFETCH(int, firstRow);
        QFETCH(int, lastRow);
        QFETCH(int, dropRow);
        QFETCH(int, written);
        const ChannelTable firstBefore = first->table();
        const ChannelTable secondBefore = second->table();
        selectRows(*first, firstRow, lastRow);
        const std::unique_ptr<QMimeData> mime(first->channelDragData());
        QVERIFY(mime);
        QVERIFY(mime->hasFormat("application/x-zr640-channels"));
        QVERIFY2(mime->text().contains("CH" + QString::number(firstRow - 1)),
                 qPrintable(mime->text()));

        QCOMPARE(dropOn(*second, dropRow, mime.get()), Qt::CopyAction);
        QCOMPARE(rowBytes(second->table(), dropRow, dropRow + written - 1),
                 rowBytes(firstBefore, firstRow, firstRow + written - 1));
        QVERIFY(first->table() == firstBefore);
        QVERIFY(!first->editHistory().canUndo());
        QCOMPARE(QString::fromStdString(second->editHistory().undoName()), QString("Drop"));
        QCOMPARE(second->editHistory().undoDepth(), std::size_t(1));
        const int leftOut = lastRow - firstRow + 1 - written;
        QCOMPARE(prompts.shown.size(), leftOut > 0 ? 1 : 0);
        if (leftOut > 0)
            QVERIFY2(prompts.shown[0].text.contains("did not fit below channel 99"),
                     qPrintable(prompts.shown[0].text));
        // Nothing the drag carried went onto the program's clipboard.
        QCOMPARE(second->clipboard().clipKind, int(ChannelClipboard::Nothing));

        second->editUndo();
        QVERIFY(second->table() == secondBefore);
        QVERIFY(first->table() == firstBefore);
    }

    // Under a filter the rows stand for their channels: a drag takes the channels shown, copies
    // them even within its window (they may lie far apart), and a drop writes from the real
    // channel of the row under the mouse.
    void dragsUnderAFilter() {
        const ChannelTable firstBefore = first->table();
        first->memoryFilter()->box()->setText("CH9");  // channels 97..99 as rows 1..3
        QCOMPARE(first->grids().memGrid->text(1, 1), QString("97"));
        selectRows(*first, 1, 2);
        const std::unique_ptr<QMimeData> mime(first->channelDragData());
        QVERIFY(mime);

        second->memoryFilter()->box()->setText("145.0");
        writeDigits(second->table(), 50, field::rxFrequency, 145'000'000);
        second->refreshMainWindow();
        QCOMPARE(second->grids().memGrid->text(1, 1), QString("50"));
        QCOMPARE(dropOn(*second, 1, mime.get()), Qt::CopyAction);
        QCOMPARE(rowBytes(second->table(), 51, 52), rowBytes(firstBefore, 98, 99));

        QCOMPARE(dropOn(*first, 3, mime.get()), Qt::CopyAction);  // onto channel 99
        QCOMPARE(rowBytes(first->table(), 98, 99), rowBytes(firstBefore, 98, 99));
        QCOMPARE(rowBytes(first->table(), 100, 100), rowBytes(firstBefore, 98, 98));
        QVERIFY(prompts.shown.size() == 1 && prompts.shown[0].text.contains("below channel 99"));
        first->editUndo();
        QVERIFY(first->table() == firstBefore);
    }

    // Rows dragged within one grid move: their rows are emptied and the run written from the
    // row under the mouse, overlapping rows included, as one step; Undo puts both places back.
    // Ctrl makes it a copy; a run that does not fit moves nothing and says so.
    void moveWithinOneWindow_data() {
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("lastRow");
        QTest::addColumn<int>("dropRow");
        QTest::addColumn<bool>("withCtrl");
        QTest::addColumn<QString>("step");  // empty: nothing changed
        QTest::newRow("down, apart") << 1 << 2 << 11 << false << "Move";
        QTest::newRow("down onto its own rows") << 1 << 3 << 2 << false << "Move";
        QTest::newRow("up onto its own rows") << 3 << 5 << 1 << false << "Move";
        QTest::newRow("with Ctrl: a copy") << 1 << 2 << 3 << true << "Drop";
        QTest::newRow("does not fit") << 1 << 5 << 98 << false << "";
        QTest::newRow("onto itself") << 2 << 3 << 2 << false << "";
    }
    void moveWithinOneWindow() {
        QFETCH(int, firstRow);
        QFETCH(int, lastRow);
        QFETCH(int, dropRow);
        QFETCH(bool, withCtrl);
        QFETCH(QString, step);
        const ChannelTable before = first->table();
        selectRows(*first, firstRow, lastRow);
        const std::unique_ptr<QMimeData> mime(first->channelDragData());
        QVERIFY(mime);

        const Qt::DropAction action =
            dropOn(*first, dropRow, mime.get(), withCtrl ? ctrl : Qt::KeyboardModifiers{});
        QCOMPARE(action, withCtrl ? Qt::CopyAction : Qt::MoveAction);
        ChannelTable expected = before;
        const int count = lastRow - firstRow + 1;
        if (step == "Move")
            for (int r = firstRow; r <= lastRow; ++r) expected.fillSlot(r - 1, EMPTY_BYTE);
        if (!step.isEmpty())
            for (int i = 0; i < count; ++i)
                for (int f = 0; f < FIELD_COUNT; ++f)
                    expected.at(dropRow - 1 + i, f) = before.at(firstRow - 1 + i, f);
        QCOMPARE(rowBytes(first->table(), 1, 12), rowBytes(expected, 1, 12));
        QVERIFY(first->table() == expected);
        QCOMPARE(QString::fromStdString(first->editHistory().undoName()), step);
        QCOMPARE(first->editHistory().undoDepth(), std::size_t(step.isEmpty() ? 0 : 1));
        const bool told = step.isEmpty() && dropRow == 98;
        QCOMPARE(prompts.shown.size(), told ? 1 : 0);
        if (told)
            QVERIFY2(prompts.shown[0].text.contains("nothing was moved"),
                     qPrintable(prompts.shown[0].text));
        if (step.isEmpty()) return;

        first->editUndo();
        QVERIFY(first->table() == before);
        QVERIFY(!first->isDataChanged());
    }

    // A drag starts from a selection of more than one cell (rows selected by Shift, the mark
    // column or Copy); from a single cell the mouse selects rows as before, and a click on the
    // selection selects its cell.
    void dragStartsFromASelection_data() {
        QTest::addColumn<int>("selectedLast");  // rows 3..selectedLast, columns 1..3
        QTest::addColumn<int>("pressRow");
        QTest::addColumn<bool>("moves");
        QTest::addColumn<bool>("drags");
        QTest::addColumn<QString>("selectedAfter");  // "first-last" rows
        QTest::newRow("drag of selected rows") << 5 << 4 << true << true << "3-5";
        QTest::newRow("drag of one selected row") << 3 << 3 << true << true << "3-3";
        QTest::newRow("click on selected rows") << 5 << 4 << false << false << "4-4";
        QTest::newRow("drag outside the selection") << 5 << 8 << true << false << "8-10";
    }
    void dragStartsFromASelection() {
        QFETCH(int, selectedLast);
        QFETCH(int, pressRow);
        QFETCH(bool, moves);
        QFETCH(bool, drags);
        QFETCH(QString, selectedAfter);
        GridControl grid;
        grid.setRows(20);
        grid.setCols(4);
        for (int r = 1; r < 20; ++r) grid.setText(r, 2, QString::number(r));
        grid.setSelectionDragging(true);
        grid.resize(400, 600);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.setCurrent(3, 1);
        grid.selectRows(3, selectedLast, 3);
        if (selectedLast == 3) grid.setSelectionEndColumn(3);
        QSignalSpy dragStarting(&grid, &GridControl::dragStarting);

        QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, cellCentre(&grid, pressRow));
        if (moves) {
            const QPoint to = cellCentre(&grid, 10);
            QMouseEvent move(QEvent::MouseMove, to, grid.viewport()->mapToGlobal(to), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(grid.viewport(), &move);
        }
        QCOMPARE(dragStarting.size(), drags ? 1 : 0);
        if (!drags)
            QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {},
                                moves ? cellCentre(&grid, 10) : cellCentre(&grid, pressRow));
        const auto [first, last] = grid.selectedRows();
        QCOMPARE(QString("%1-%2").arg(first).arg(last), selectedAfter);
    }

    // Rows that no longer hold what was dragged from them are not emptied by the drop: what the
    // drag carries is written, and the channel now in the rows stays.
    void aMoveFromRowsChangedSinceEmptiesNothing() {
        selectRows(*first, 1, 2);
        const std::unique_ptr<QMimeData> mime(first->channelDragData());
        QVERIFY(mime);
        const ChannelTable dragged = first->table();
        writeText(first->table(), 1, field::name, "NEW");
        first->recordEdit("Edit");
        const ChannelTable before = first->table();

        QCOMPARE(dropOn(*first, 21, mime.get()), Qt::CopyAction);
        QCOMPARE(rowBytes(first->table(), 21, 22), rowBytes(dragged, 1, 2));
        QCOMPARE(rowBytes(first->table(), 1, 2), rowBytes(before, 1, 2));
        QCOMPARE(QString::fromStdString(first->editHistory().undoName()), QString("Drop"));
    }

    // Only channels are taken: a drag of other things, or over no row, is left to the window.
    void otherDragsAreNotTaken() {
        QMimeData text;
        text.setText("145.500\tCALL");
        QCOMPARE(dropOn(*second, 5, &text), Qt::IgnoreAction);
        QMimeData damaged;
        damaged.setData("application/x-zr640-channels", "not channels");
        QCOMPARE(dropOn(*second, 5, &damaged), Qt::IgnoreAction);
        // Empty rows carry nothing, as Copy takes nothing from them.
        selectRows(*first, 20, 22);
        QVERIFY(!first->channelDragData());
        QVERIFY(!second->editHistory().canUndo());
    }

    // Closing a window asks only about its own changes; the other stays open. File > Exit
    // closes every window, and the one the user keeps open stops it.
    void closingAsksAboutTheWindowsOwnChanges() {
        second->settingsTab().commentBox()->setText("club");
        QCOMPARE(first->actions().fileCloseWindow->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
        first->actions().fileCloseWindow->trigger();
        QVERIFY(!first->isVisible());
        QVERIFY(prompts.shown.isEmpty());
        QCOMPARE(second->openWindows().size(), 1);
        QVERIFY(second->isVisible());

        prompts.answers = {Answer::Cancel};
        QVERIFY(!second->close());
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY(second->isVisible());

        prompts.answers = {Answer::Cancel};
        second->actions().fileExit->trigger();
        QCOMPARE(prompts.shown.size(), 2);
        QVERIFY(second->isVisible());
        prompts.answers = {Answer::No};
        second->actions().fileExit->trigger();
        deleteClosed();
        QVERIFY(second.isNull());
    }

    void exitClosesEveryWindow() {
        first->settingsTab().commentBox()->setText("club");
        prompts.answers = {Answer::No};
        second->actions().fileExit->trigger();
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY(!first->isVisible());
        deleteClosed();
        QVERIFY(second.isNull());
    }

    // A file another window holds is not opened a second time: that window comes forward and
    // keeps its table as it is, unsaved changes too. Paths are compared as the files they name.
    void openingAFileOpenElsewhereRaisesIt_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("File > Open") << "open";
        QTest::newRow("Recent Files") << "recent";
        QTest::newRow("a drop") << "drop";
        QTest::newRow("the command line") << "command line";
    }
    void openingAFileOpenElsewhereRaisesIt() {
        QFETCH(QString, how);
        const QString file = makeFile("club.ZR");
        QVERIFY(first->files().openFile(file));
        first->settingsTab().commentBox()->setText("not saved");
        const ChannelTable held = first->table();
        QVERIFY(QDir().mkdir(dir->filePath("sub")));
        const QString sameFile = dir->filePath("sub/../club.ZR");
        second->raiseWindow();
        QApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), second.data());

        if (how == "open") {
            prompts.openResults = {sameFile};
            second->actions().fileOpen->trigger();
        } else if (how == "recent") {
            second->files().fillRecentFilesMenu();
            const QList<QAction*> items = second->files().recentFilesMenu()->actions();
            QVERIFY(!items.isEmpty());
            items.first()->trigger();
        } else if (how == "drop") {  // on the memory grid, which leaves files to the window
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(sameFile)});
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
            QApplication::sendEvent(second->grids().memGrid->viewport(), &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
            QApplication::sendEvent(second->grids().memGrid->viewport(), &dropped);
        } else {
            QVERIFY(second->files().openFile(sameFile));
        }
        QApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), first.get());
        QVERIFY(second->windowTitle().contains("[Untitled]"));
        QVERIFY(first->table() == held);
        QVERIFY(first->isDataChanged());
        QVERIFY(prompts.shown.isEmpty());

        // Once the window holding it is closed, the file opens in the other.
        prompts.answers = {Answer::No};
        QVERIFY(first->close());
        QVERIFY(second->files().openFile(sameFile));
        QVERIFY(!second->windowTitle().contains("[Untitled]"));
    }

    // Save As onto a file another window holds would leave that window showing what the file
    // no longer holds: it is refused, and the file stays as it was.
    void saveAsOntoAFileOpenElsewhereIsRefused() {
        const QString file = makeFile("club.ZR");
        QVERIFY(first->files().openFile(file));
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray before = saved.readAll();
        saved.close();
        second->settingsTab().commentBox()->setText("other plan");
        prompts.saveResults = {dir->filePath("sub/../club.ZR")};
        QVERIFY(QDir().mkdir(dir->filePath("sub")));
        QVERIFY(!second->files().fileSaveAs());
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY2(prompts.shown[0].text.contains("is open in another window"),
                 qPrintable(prompts.shown[0].text));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), before);
        QVERIFY(second->windowTitle().contains("Untitled"));
        QVERIFY(second->isDataChanged());
    }

    // Closing the last window ends the program; closing one of two does not: the program's
    // event loop ends, and only once both are closed.
    void closingTheLastWindowEndsTheProgram() {
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        bool firstStayed = false;
        QTimer::singleShot(0, this, [&] {
            QVERIFY(second->close());
            firstStayed = first->isVisible() && lastClosed.isEmpty();
            QVERIFY(first->close());
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(firstStayed);
        QCOMPARE(lastClosed.size(), 1);
    }

    // While one window's transfer runs, another window's transfer on the same port is refused
    // and told; on another port it runs. Once the first ended, the port is free again.
    void aTransferHoldsItsPort_data() {
        QTest::addColumn<int>("secondPort");
        QTest::addColumn<bool>("refused");
        QTest::newRow("the same port") << 1 << true;
        QTest::newRow("another port") << 2 << false;
    }
    void aTransferHoldsItsPort() {
        QFETCH(int, secondPort);
        QFETCH(bool, refused);
        first->values().comPort = 1;
        second->values().comPort = secondPort;
        duringTransfer = [this] { second->radio().radioRead(TransferPart::All); };
        first->radio().radioRead(TransferPart::All);
        QCOMPARE(transfers, refused ? 1 : 2);
        QCOMPARE(prompts.shown.size(), refused ? 1 : 0);
        if (refused)
            QVERIFY2(prompts.shown[0].text.contains("Another window is using COM1"),
                     qPrintable(prompts.shown[0].text));
        second->radio().radioRead(TransferPart::All);
        QCOMPARE(transfers, refused ? 2 : 3);
    }
};

QTEST_MAIN(TestTwoWindows)
#include "tst_two_windows.moc"
