// The memory map: every byte of the table in hexadecimal, overtyping in the box over a cell,
// Enter's walk, Esc, scrolling, and OK against Cancel.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "ui/main/grid_control.h"
#include "ui/main/memory_map_dialog.h"

using namespace zr;

// Each test opens a new dialog over a new table with three marked bytes, so edits made in one test
// never reach another.
class TestMemoryMap : public QObject {
    Q_OBJECT

    ChannelTable table;
    // The dialog is given the test's table; the OK and Cancel test shows that only OK writes the
    // edits back into it.
    std::unique_ptr<frmMemoryMap> dialog;
    GridControl* grid = nullptr;
    QLineEdit* box = nullptr;

    void open() {
        dialog = std::make_unique<frmMemoryMap>(table);
        // Found by object name; a QVERIFY failing in this helper returns only from open, so init
        // stops there and the test reports the failure.
        grid = dialog->findChild<GridControl*>("msgMemory");
        box = dialog->findChild<QLineEdit*>("txtMemory");
        QVERIFY(grid && box);
        dialog->show();
        dialog->activateWindow();
        // Key clicks are sent to the focus widget, which needs the dialog to be the active window.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        grid->setFocus();
    }

    // Grid rows and columns count from 1 because row 0 and column 0 are headers, while model
    // indexes count from 0: clickCell(3, 4) clicks model index (2, 3), which is table byte (2, 3).
    void clickCell(int row, int col) {
        const QModelIndex index = grid->model()->index(row - 1, col - 1);
        // Scrolled into view first, so the click point lies inside the viewport even for row 220.
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }

    QString label() const { return dialog->findChild<QLabel*>("lblAddr")->text(); }

private slots:
    void init() {
        // A new table shows FF in every untouched byte, as cell (2, 2) shows.
        table = ChannelTable();
        table.at(0, 0) = 0x01;
        table.at(5, 10) = 0xAB;
        table.at(219, 50) = 0x3C;
        open();
    }
    void cleanup() { dialog.reset(); }

    void showsEveryByteWithHeaders() {
        // 221 rows and 52 columns: one header row and one header column around 220 table rows of
        // 51 bytes each.
        QCOMPARE(grid->rows(), 221);
        QCOMPARE(grid->cols(), 52);
        QCOMPARE(grid->text(1, 1), QString("01"));
        QCOMPARE(grid->text(6, 11), QString("AB"));
        QCOMPARE(grid->text(2, 2), QString("FF"));
        QCOMPARE(grid->text(220, 51), QString("3C"));
        QCOMPARE(grid->text(220, 0), QString("219"));
        QCOMPARE(grid->text(0, 51), QString("50"));
        QCOMPARE(label(), QString("0000"));
        // The overtyping box stays hidden until a cell is clicked or a key starts it.
        QVERIFY(box->isHidden());
        grid->setCurrent(220, 51);
        QCOMPARE(label(), QString("2190"));
        grid->setCurrent(13, 3);
        QCOMPARE(label(), QString("122"));
    }

    // The box takes at most two hexadecimal digits, upper-cases them and drops any other
    // character; a box emptied by Backspace leaves the cell's FF.
    void typingIntoACell_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("cell");
        QTest::newRow("one digit") << "7"
                                   << "07";
        QTest::newRow("deleted") << "\b"
                                 << "FF";
        QTest::newRow("lower case") << "ab"
                                    << "AB";
        QTest::newRow("third digit ignored") << "12f"
                                             << "12";
        QTest::newRow("not hexadecimal") << "g-z 4."
                                         << "04";
    }
    void typingIntoACell() {
        QFETCH(QString, keys);
        QFETCH(QString, cell);
        clickCell(3, 4);
        QVERIFY(box->isVisible());
        // The whole value starts selected, so the first key replaces it instead of adding to it.
        QCOMPARE(box->selectedText(), QString("FF"));
        for (QChar key : keys) {
            if (key == '\b')
                QTest::keyClick(box, Qt::Key_Backspace);
            else
                QTest::keyClicks(box, QString(key));
        }
        // Leaving the box stores what it holds.
        dialog->findChild<QPushButton*>("cmdCancel")->setFocus();
        // Losing focus both hides the box and stores its text in the cell.
        QVERIFY(box->isHidden());
        QCOMPARE(grid->text(3, 4), cell);
    }

    // Only 0-9 and A-F, from the keypad or with Shift, start overtyping; G and Ctrl+A leave the
    // box hidden.
    void hexKeyOnTheGridStartsOvertyping_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typed");
        QTest::newRow("digit") << int(Qt::Key_5) << int(Qt::NoModifier) << "5";
        QTest::newRow("keypad digit") << int(Qt::Key_9) << int(Qt::KeypadModifier) << "9";
        QTest::newRow("letter") << int(Qt::Key_E) << int(Qt::NoModifier) << "E";
        QTest::newRow("shifted letter") << int(Qt::Key_C) << int(Qt::ShiftModifier) << "C";
        QTest::newRow("G is no digit") << int(Qt::Key_G) << int(Qt::NoModifier) << "";
        QTest::newRow("Ctrl+A is no digit") << int(Qt::Key_A) << int(Qt::ControlModifier) << "";
    }
    void hexKeyOnTheGridStartsOvertyping() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, typed);
        grid->setCurrent(6, 11);
        QTest::keyClick(grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (typed.isEmpty()) {
            QVERIFY(box->isHidden());
            return;
        }
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), typed);
        // The typed digit is left unselected with the cursor after it, so a second key adds the
        // second digit.
        QVERIFY(!box->hasSelectedText());
        QCOMPARE(box->cursorPosition(), 1);
        QTest::keyClick(box, Qt::Key_Escape);  // the cell had AB before
        QCOMPARE(grid->text(6, 11), QString("AB"));
        QVERIFY(box->isHidden());
        // Escape also hands focus back to the grid, so the next key acts on it again.
        QVERIFY(grid->hasFocus());
    }

    // In the rows given, Enter moves one column right up to column 16; from column 16 or column 40
    // it goes to column 1 of the next row, except in row 128 and at the last cell, where it stays.
    void enterWalks_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("nextRow");
        QTest::addColumn<int>("nextCol");
        QTest::newRow("column 1") << 1 << 1 << 1 << 2;
        QTest::newRow("column 15") << 1 << 15 << 1 << 16;
        QTest::newRow("column 16") << 1 << 16 << 2 << 1;
        QTest::newRow("column 40") << 10 << 40 << 11 << 1;
        QTest::newRow("row 127 column 16") << 127 << 16 << 128 << 1;
        QTest::newRow("row 128 column 15") << 128 << 15 << 128 << 16;
        QTest::newRow("row 128 column 16") << 128 << 16 << 128 << 16;
        QTest::newRow("last cell") << 220 << 51 << 220 << 51;
    }
    void enterWalks() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, nextRow);
        QFETCH(int, nextCol);
        grid->setCurrent(row, col);
        QTest::keyClick(grid, Qt::Key_Return);  // Enter on the grid opens the box
        QVERIFY(box->isVisible());
        QTest::keyClicks(box, "5");
        // The keypad's Enter stores the box just as Return does.
        QTest::keyClick(box, Qt::Key_Enter);
        QVERIFY(box->isHidden());
        // One digit is stored as a two-digit byte, so "5" becomes 05.
        QCOMPARE(grid->text(row, col), QString("05"));
        QCOMPARE(grid->row(), nextRow);
        QCOMPARE(grid->col(), nextCol);
        QVERIFY(grid->hasFocus());
    }

    // Moving the grid under the box hides it and drops what was typed, leaving 01.
    void scrollingCancelsOvertyping() {
        clickCell(1, 1);
        QTest::keyClicks(box, "99");
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->value() + 5);
        QVERIFY(box->isHidden());
        QCOMPARE(grid->text(1, 1), QString("01"));
    }

    void okStoresEveryCellCancelKeepsTheTable_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("OK") << "cmdOK";
        QTest::newRow("Cancel") << "cmdCancel";
    }
    void okStoresEveryCellCancelKeepsTheTable() {
        QFETCH(QString, button);
        const ChannelTable before = table;
        clickCell(1, 1);
        QTest::keyClicks(box, "7f");
        QTest::keyClick(box, Qt::Key_Return);
        grid->setCurrent(220, 51);
        // A hex key on the grid starts overtyping, so this makes byte (219, 50) 00.
        QTest::keyClick(grid, Qt::Key_0);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        if (button == "cmdCancel") {
            // Cancel leaves the table as it was although the grid showed both edits.
            QVERIFY(table == before);
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
            return;
        }
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        ChannelTable expected = before;
        expected.at(0, 0) = 0x7F;
        expected.at(219, 50) = 0x00;
        QVERIFY(table == expected);
    }

    // With no box open, Escape closes the dialog just as Cancel does.
    void escOnTheGridCloses() {
        QTest::keyClick(grid, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestMemoryMap)
#include "tst_memory_map.moc"
