// Several rows at once in the memory and DTMF grids: which rows a selection made by dragging,
// Shift+click or Shift+arrow hands to the Edit commands, and the keys and clicks around them.
#include <QtTest>

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTemporaryDir>

#include "ui/common/scripted_prompts.h"
#include "ui/main/grid_control.h"
#include "ui/main/main_window.h"

using namespace zr;

namespace {

constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;

QByteArray slotBytes(const ChannelTable& table, int slot) {
    QByteArray bytes;
    for (int f = 0; f < FIELD_COUNT; ++f) bytes += char(table.at(slot, f));
    return bytes;
}

const QByteArray emptySlot(FIELD_COUNT, char(EMPTY_BYTE));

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
    QStringList memTexts(int firstRow, int lastRow) {
        QStringList texts;
        for (int r = firstRow; r <= lastRow; ++r)
            texts << mem->text(r, 0) + "|" + mem->text(r, 2) + "|" + mem->text(r, 3);
        return texts;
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

    void selectionsActOnTheirAnchorRow_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("drag") << "drag";
        QTest::newRow("shift+click") << "shift+click";
        QTest::newRow("shift+arrows") << "shift+arrows";
    }
    void selectionsActOnTheirAnchorRow() {
        QFETCH(QString, how);
        // Rows 6..11 hold channels 05..10; the selection starts on channel 05 and ends on 10.
        select(mem, how, 6, 11);
        const QByteArray ten = slotBytes(table(), 10);
        QTest::keyClick(mem, Qt::Key_Delete, ctrl);
        QCOMPARE(slotBytes(table(), 5), emptySlot);
        QCOMPARE(slotBytes(table(), 10), ten);
    }
};

QTEST_MAIN(TestGridRanges)
#include "tst_grid_ranges.moc"
