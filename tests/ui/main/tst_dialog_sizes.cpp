// Every window of the program fits a small screen: a 1366x768 laptop at 1x, and a 1600x900
// screen at 2x, which leaves 800x450 to lay out in. A dialog taller or wider than that has its
// buttons off the screen, where the user cannot reach them.
#include <QtTest>

#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include "tests/ui/main/program_dialogs.h"
#include "tests/ui/on_modal_dialog.h"
#include "ui/main/file_commands.h"
#include "ui/main/grid_control.h"

using namespace zr;

namespace {

// What a 1600x900 screen at a scale factor of 2 leaves, less a desktop panel.
const QSize smallScreen(800, 450 - 32);
// A window manager's title bar over each window.
constexpr int titleBar = 30;

}  // namespace

class TestDialogSizes : public QObject {
    Q_OBJECT

    test::ProgramDialogs program;
    std::unique_ptr<frmMain>& window = program.window;

private slots:
    void initTestCase() { program.setUp(); }

    void dialogsFitASmallScreen_data() {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"memory editor", "VFO editor", "CALL editor", "DTMF editor", "About", "Change",
              "channel count", "Find Radio", "memory map", "model", "sort", "splash", "clone",
              "display protect", "differences", "import channels"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void dialogsFitASmallScreen() {
        QFETCH(QString, name);
        std::unique_ptr<QDialog> dialog = program.make(name);
        QVERIFY(dialog);
        // The transfer dialogs start talking to the radio when shown; their layout tells.
        const bool startsTransfer = test::ProgramDialogs::startsTransfer(name);
        if (!startsTransfer) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        }
        const QSize size = startsTransfer ? dialog->sizeHint() : dialog->size();
        QVERIFY2(
            size.width() <= smallScreen.width() && size.height() + titleBar <= smallScreen.height(),
            qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
    }

    // The main window shrinks to the same screen, its pages scrolling.
    void mainWindowFitsASmallScreen() {
        const QSize smallest = window->minimumSizeHint().expandedTo(window->minimumSize());
        QVERIFY2(
            smallest.width() <= smallScreen.width() && smallest.height() <= smallScreen.height(),
            qPrintable(QStringLiteral("%1x%2").arg(smallest.width()).arg(smallest.height())));
    }

    // The preview's toolbar is wider than a small screen; Print must stay in sight, not behind
    // the toolbar's overflow button.
    void printPreviewShowsPrint() {
        QSize size;
        bool printInSight = false;
        // Measured, then closed: a check failing in here would leave the preview open.
        test::onModalDialog([&](QDialog* dialog) {
            QTest::qWait(50);
            size = dialog->size();
            if (auto* bar = dialog->findChild<QToolBar*>()) {
                for (QAction* action : bar->actions()) {
                    if (action->text() != QStringLiteral("Print")) continue;
                    const QWidget* button = bar->widgetForAction(action);
                    printInSight =
                        button && button->isVisible() && bar->rect().contains(button->geometry());
                }
            }
            dialog->reject();
        });
        window->files().filePrint(FileCommands::PrintOutput::Preview);
        QVERIFY(printInSight);
        QVERIFY2(
            size.width() <= smallScreen.width() && size.height() + titleBar <= smallScreen.height(),
            qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
    }
};

// The offscreen platform with one screen the size of the small screen, whatever the test runner
// set: the windows measure themselves against the screen they open on.
int main(int argc, char** argv) {
    QTemporaryDir configDir;
    const QString config = configDir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(QStringLiteral(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": %1,
                                  "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96,
                                  "dpr": 1}]})")
                   .arg(smallScreen.width())
                   .arg(smallScreen.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestDialogSizes test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dialog_sizes.moc"
