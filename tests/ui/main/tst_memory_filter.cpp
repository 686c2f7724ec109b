// The filter above the memory grid: the rows it leaves keep their channel numbers, the Edit
// commands, the editor and Undo act on the channels behind them, the count beside the box, and
// its keys.
#include <QtTest>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include "core/frequency_text.h"
#include "tests/ui/on_modal_dialog.h"
#include "ui/common/scripted_prompts.h"
#include "ui/editors/frm_mem_edit.h"
#include "ui/main/grid_control.h"
#include "ui/main/main_window.h"
#include "ui/main/memory_filter.h"

using namespace zr;

namespace {

constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
constexpr int numberCol = 1;
constexpr int nameCol = 3;

}  // namespace

class TestMemoryFilter : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    ScriptedPrompts prompts;
    std::unique_ptr<frmMain> window;
    GridControl* mem = nullptr;
    QLineEdit* box = nullptr;

    ChannelTable& table() { return window->table(); }
    void putChannel(int slot, std::uint64_t hertz, const char* name) {
        table().fillSlot(slot, EMPTY_BYTE);
        writeDigits(table(), slot, field::rxFrequency, hertz);
        writeText(table(), slot, field::name, name);
        for (auto f :
             {field::stepCode, field::shift, field::reverse, field::toneOn, field::ctcssOn,
              field::dcsOn, field::beatShift, field::txStepCode, field::lockout, field::narrowFm})
            table().at(slot, f) = 0;
        writeDigits(table(), slot, field::toneIndex, 8);
        writeDigits(table(), slot, field::ctcssIndex, 8);
        writeDigits(table(), slot, field::dcsIndex, 0);
        writeDigits(table(), slot, field::offset, 600000);
        writeDigits(table(), slot, field::txFrequency, 0);
    }
    // The channel numbers the memory grid shows, from the top.
    QStringList numbers() {
        QStringList shown;
        for (int row = 1; row < mem->rows(); ++row) shown << mem->text(row, numberCol);
        return shown;
    }
    QString count() { return window->memoryFilter()->countLabel()->text(); }
    // A row made current and the grid made the one the Edit commands act on, as a click does.
    void enterRow(int row) {
        mem->setFocus(Qt::TabFocusReason);
        mem->setCurrent(row, numberCol);
        mem->setSelectionEndColumn(nameCol);
    }
    QString shownNameOf(int slot) {
        return QString::fromStdString(readText(table(), slot, field::name));
    }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        prompts = ScriptedPrompts();
        window = std::make_unique<frmMain>(
            prompts, RememberedValuesStore::iniFile(dir->filePath("settings.ini")), RadioLink{},
            false);
        mem = window->grids().memGrid;
        box = window->memoryFilter()->box();
        putChannel(2, 145'500'000, "HOME");
        putChannel(10, 146'520'000, "CALL");
        putChannel(40, 145'550'000, "CLUB");
        putChannel(41, 433'500'000, "UHF");
        putChannel(priorityChannelSlot, 145'575'000, "PRIO");
        window->refreshMainWindow();
        window->resetEditHistory();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() {
        prompts.answers = {Prompts::Answer::No};
        window.reset();
    }

    void rowsKeepTheirChannelNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("count");
        QTest::newRow("frequency with a point")
            << "145.5" << QStringList{"02", "40", "PR"} << "Showing 2 of 100 channels";
        QTest::newRow("frequency with a decimal comma")
            << "145,55" << QStringList{"40"} << "Showing 1 of 100 channels";
        QTest::newRow("name") << "cl" << QStringList{"40"} << "Showing 1 of 100 channels";
        QTest::newRow("nothing") << "xyz" << QStringList{} << "Showing 0 of 100 channels";
    }
    void rowsKeepTheirChannelNumbers() {
        QFETCH(QString, text);
        QFETCH(QStringList, numbers);
        QFETCH(QString, count);
        box->setText(text);
        QCOMPARE(this->numbers(), numbers);
        QCOMPARE(this->count(), count);
        QCOMPARE(box->accessibleDescription(), count);  // what a reader on the box hears
        for (int row = 1; row <= numbers.size(); ++row)
            QCOMPARE(mem->text(row, 2),
                     QString::fromStdString(frequencyText(
                         table(), memGridSlot(row, 100, window->memoryFilter()->shown()))));
        box->clear();
        QCOMPARE(mem->rows(), 1 + 100 + specialSlotCount);
        QCOMPARE(mem->text(41, numberCol), QString("40"));
        QCOMPARE(this->count(), QString());
    }

    // Delete on a filtered row empties the real channel; the row goes, Undo brings it back and
    // the grid stays filtered.
    void deleteAndUndoWhileFiltered() {
        box->setText("145.5");
        enterRow(2);  // channel 40
        QTest::keyClick(mem, Qt::Key_Delete);
        QCOMPARE(shownNameOf(40), QString());
        QCOMPARE(shownNameOf(2), QString("HOME"));
        QCOMPARE(numbers(), (QStringList{"02", "PR"}));
        QCOMPARE(count(), QString("Showing 1 of 100 channels"));
        QCOMPARE(mem->row(), 2);  // where the row was: now PR
        QTest::keyClick(mem, Qt::Key_Z, ctrl);
        QCOMPARE(shownNameOf(40), QString("CLUB"));
        QCOMPARE(box->text(), QString("145.5"));
        QCOMPARE(numbers(), (QStringList{"02", "40", "PR"}));
        QCOMPARE(count(), QString("Showing 2 of 100 channels"));
    }

    // Copy takes the channels behind the selected rows; Paste writes them to the real channels
    // from the first selected row's own down, and the filter then shows those that match.
    void copyAndPasteWhileFiltered() {
        box->setText("145.5");
        mem->setFocus(Qt::TabFocusReason);
        mem->setCurrent(1, numberCol);
        mem->selectRows(1, 2, nameCol);  // channels 02 and 40
        QTest::keyClick(mem, Qt::Key_C, ctrl);
        enterRow(2);  // channel 40
        QTest::keyClick(mem, Qt::Key_V, ctrl);
        QCOMPARE(shownNameOf(40), QString("HOME"));
        QCOMPARE(shownNameOf(41), QString("CLUB"));  // hidden UHF was written over
        QCOMPARE(numbers(), (QStringList{"02", "40", "41", "PR"}));
        QCOMPARE(mem->text(2, numberCol), QString("40"));
        QCOMPARE(mem->row(), 2);  // still on channel 40
        QVERIFY(window->statusBar()->currentMessage().contains("40"));
        QTest::keyClick(mem, Qt::Key_Z, ctrl);
        QCOMPARE(shownNameOf(41), QString("UHF"));
        QCOMPARE(numbers(), (QStringList{"02", "40", "PR"}));
    }

    // Channels copied in a spreadsheet go to the real channel of the selected row.
    void pasteTextWhileFiltered() {
        box->setText("CLUB");
        enterRow(1);  // channel 40
        QGuiApplication::clipboard()->setText("Location\tName\tFrequency\n0\tNEW\t146,52\n");
        QTest::keyClick(mem, Qt::Key_V, ctrl);
        QCOMPARE(shownNameOf(40), QString("NEW"));
        QCOMPARE(QString::fromStdString(frequencyText(table(), 40)), QString("146.520"));
        QCOMPARE(numbers(), QStringList{});
        QCOMPARE(count(), QString("Showing 0 of 100 channels"));
    }

    // Enter opens the editor on the channel behind the row; its store changes that channel.
    void editorOnAFilteredRow() {
        box->setText("CL");
        enterRow(1);  // channel 40
        int editedRow = 0;
        test::onModalDialog([&](QDialog* dialog) {
            auto* editor = qobject_cast<frmMemEdit*>(dialog);
            QVERIFY(editor);
            editedRow = editor->currentRow();
            auto* name = editor->findChild<QLineEdit*>("TxtMemEd(4)");
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, "CLUB2");
            QTest::mouseClick(editor->findChild<QPushButton*>("CmdMemEd(0)"), Qt::LeftButton);
        });
        QTest::keyClick(mem, Qt::Key_Return);
        QCOMPARE(editedRow, 41);
        QCOMPARE(shownNameOf(40), QString("CLUB2"));
        QCOMPARE(mem->text(1, nameCol), QString("CLUB2"));
        QCOMPARE(window->currentSlot(), 40);
    }

    // Ctrl+Shift+F reaches the box from anywhere, Escape empties it, and Escape again goes back
    // to the grid.
    void keys() {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->tabs()->setCurrentIndex(1);
        window->tabs()->setFocus();
        QTest::keyClick(window->tabs(), Qt::Key_F, ctrl | Qt::ShiftModifier);
        QCOMPARE(window->tabs()->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClicks(box, "home");
        QCOMPARE(numbers(), QStringList{"02"});
        QTest::keyClick(box, Qt::Key_Escape);
        QCOMPARE(box->text(), QString());
        QCOMPARE(mem->rows(), 1 + 100 + specialSlotCount);
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), mem);
        QCOMPARE(window->activeGrid(), mem);  // as Tab into it would
        QCOMPARE(box->accessibleName(), QString("Filter channels"));
        // Tab goes from the box on into the grid below it.
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), mem);
    }

    // Turning the filter on and off keeps the current row and the selection on their channels.
    void currentRowStaysOnItsChannel() {
        enterRow(41);                     // channel 40
        mem->selectRows(3, 41, nameCol);  // channels 02..40
        box->setText("145.5");
        QCOMPARE(mem->row(), 2);
        QCOMPARE(mem->selectedRows(), std::make_pair(1, 2));  // 02 and 40, the rows between gone
        QCOMPARE(window->currentSlot(), 40);
        box->clear();
        QCOMPARE(mem->row(), 41);
        // Of channels 02 and 40, the one next to the current row: the rows between them were
        // never selected.
        QCOMPARE(mem->selectedRows(), std::make_pair(41, 41));
        QCOMPARE(mem->selectedRanges().size(), 1);
        QCOMPARE(window->currentSlot(), 40);
    }

    // Remove Channel on a filtered row takes out the channel behind it.
    void removeActsOnTheRealChannel() {
        box->setText("145.5");
        enterRow(2);  // channel 40
        window->actions().editRemoveChannel->trigger();
        QCOMPARE(shownNameOf(40), QString("UHF"));  // 41 moved up
        QCOMPARE(numbers(), (QStringList{"02", "PR"}));
    }
};

QTEST_MAIN(TestMemoryFilter)
#include "tst_memory_filter.moc"
