// The main window opens at its form's size, grows with the user (more channels, wider grids),
// keeps working at any size, and opens next time where it was left.
#include <QtTest>

#include <QAction>
#include <QHeaderView>
#include <QSettings>
#include <QTemporaryDir>

#include "ui/common/scripted_prompts.h"
#include "ui/main/grid_control.h"
#include "ui/main/main_window.h"

using namespace zr;

namespace {

// Every cell of a grid, row by row, to see that a resize changes no content.
QStringList gridTexts(const GridControl& grid) {
    QStringList texts;
    for (int row = 0; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col) texts << grid.text(row, col);
    return texts;
}

// The channel rows wholly in sight.
int visibleRows(GridControl& grid) {
    const int height = grid.viewport()->height();
    int rows = 0;
    for (int row = 0; row < grid.model()->rowCount(); ++row) {
        const QRect rect = grid.visualRect(grid.model()->index(row, 0));
        if (rect.top() >= 0 && rect.bottom() < height) ++rows;
    }
    return rows;
}

// A click on a row's frequency, as the user selects a channel.
void click(GridControl& grid, int row) {
    const QModelIndex index = grid.model()->index(row - 1, 1);
    grid.scrollTo(index);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
}

}  // namespace

class TestWindowSize : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    ScriptedPrompts prompts;

    QString iniPath() const { return dir->filePath("settings.ini"); }
    std::unique_ptr<frmMain> makeWindow() {
        auto window = std::make_unique<frmMain>(prompts, RememberedValuesStore::iniFile(iniPath()),
                                                RadioLink{}, false);
        window->show();
        // Checked by the callers: a window never exposed has no layout to measure.
        if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
        return window;
    }
    static GridControl* grid(frmMain& window, const char* name) {
        return window.findChild<GridControl*>(name);
    }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        prompts = ScriptedPrompts();
    }

    void growsAndKeepsWorking() {
        auto window = makeWindow();
        QVERIFY(window);
        for (int slot = 0; slot < 60; ++slot) {
            writeDigits(window->table(), slot, field::rxFrequency, 145000000 + slot * 25000);
            writeText(window->table(), slot, field::name, "CH" + std::to_string(slot));
        }
        window->refreshMainWindow();
        GridControl* mem = grid(*window, "MemGrid");
        GridControl* vfo = grid(*window, "VFOGrid");
        const QStringList memTexts = gridTexts(*mem), vfoTexts = gridTexts(*vfo);
        const int rowsBefore = visibleRows(*mem);
        const int memWidth = mem->width(), vfoWidth = vfo->width();
        QVERIFY(window->maximumWidth() > window->width());
        QVERIFY(window->maximumHeight() > window->height());

        window->resize(window->size() + QSize(300, 400));
        QTRY_VERIFY(visibleRows(*mem) > rowsBefore + 10);
        QVERIFY(mem->width() > memWidth);
        QVERIFY(vfo->width() > vfoWidth);
        QCOMPARE(gridTexts(*mem), memTexts);
        QCOMPARE(gridTexts(*vfo), vfoTexts);

        // The commands still find their rows: copy channel 02 over the empty channel 70.
        click(*mem, 3);
        window->actions().editCopy->trigger();
        click(*mem, 71);
        window->actions().editPaste->trigger();
        QCOMPARE(mem->text(71, 2), mem->text(3, 2));
        QCOMPARE(readText(window->table(), 70, field::name), std::string("CH2"));
        window->actions().editUndo->trigger();
        QCOMPARE(mem->text(71, 2), QString());

        // And back to the form's size: nothing lost either way.
        window->resize(window->sizeHint());
        QCOMPARE(gridTexts(*vfo), vfoTexts);
    }

    void opensWhereItWasLeft() {
        QSize formSize;
        {
            auto window = makeWindow();
            QVERIFY(window);
            formSize = window->size();
            window->setGeometry(QRect(QPoint(30, 20), formSize + QSize(60, 10)));
            QVERIFY(window->close());
        }
        auto window = makeWindow();
        QVERIFY(window);
        QCOMPARE(window->size(), formSize + QSize(60, 10));
        QCOMPARE(window->geometry().topLeft(), QPoint(30, 20));

        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
        QVERIFY(window->close());
        auto maximised = makeWindow();
        QVERIFY(maximised);
        QTRY_VERIFY(maximised->isMaximized());
    }

    void damagedPlaceOpensAtFormSize() {
        QSize formSize;
        {
            auto window = makeWindow();
            QVERIFY(window);
            formSize = window->size();
        }
        {
            QSettings settings(iniPath(), QSettings::IniFormat);
            settings.setValue("MainWindowGeometry", QByteArray("not a window's place"));
        }
        auto window = makeWindow();
        QVERIFY(window);
        QCOMPARE(window->size(), formSize);
    }
};

QTEST_MAIN(TestWindowSize)
#include "tst_window_size.moc"
