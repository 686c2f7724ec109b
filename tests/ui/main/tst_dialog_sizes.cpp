// Every window of the program fits a small screen: a 1366x768 laptop at 1x, and a 1600x900
// screen at 2x, which leaves 800x450 to lay out in. A dialog taller or wider than that has its
// buttons off the screen, where the user cannot reach them.
#include <QtTest>

#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include "core/channel_defaults.h"
#include "tests/ui/on_modal_dialog.h"
#include "ui/common/difference_dialog.h"
#include "ui/common/scripted_prompts.h"
#include "ui/editors/frm_call_edit.h"
#include "ui/editors/frm_dtmf_edit.h"
#include "ui/editors/frm_mem_edit.h"
#include "ui/editors/frm_vfo_edit.h"
#include "ui/main/about_dialog.h"
#include "ui/main/change_channels_dialog.h"
#include "ui/main/channel_count_dialog.h"
#include "ui/main/file_commands.h"
#include "ui/main/find_radio_dialog.h"
#include "ui/main/grid_control.h"
#include "ui/main/main_window.h"
#include "ui/main/memory_map_dialog.h"
#include "ui/main/model_dialog.h"
#include "ui/main/sort_dialog.h"
#include "ui/main/splash_window.h"
#include "ui/transfer/clone_dialog.h"
#include "ui/transfer/display_protect_dialog.h"

using namespace zr;

namespace {

// What a 1600x900 screen at a scale factor of 2 leaves, less a desktop panel.
const QSize smallScreen(800, 450 - 32);
// A window manager's title bar over each window.
constexpr int titleBar = 30;

}  // namespace

class TestDialogSizes : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    ScriptedPrompts prompts;
    ChannelTable table;
    MainValues values;
    std::unique_ptr<frmMain> window;

private slots:
    void initTestCase() {
        values.modelCode = 7;
        applyModelBand(values.modelCode, values.band);
        resetToModelDefaults(table, values.modelCode, values.band);
        window = std::make_unique<frmMain>(
            prompts, RememberedValuesStore::iniFile(dir.filePath("settings.ini")), RadioLink{},
            false);
    }

    void dialogsFitASmallScreen_data() {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"memory editor", "VFO editor", "CALL editor", "DTMF editor", "About", "Change",
              "channel count", "Find Radio", "memory map", "model", "sort", "splash", "clone",
              "display protect", "differences"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void dialogsFitASmallScreen() {
        QFETCH(QString, name);
        QWidget* parent = window.get();
        std::unique_ptr<QDialog> dialog;
        if (name == "memory editor")
            dialog = std::make_unique<frmMemEdit>(table, values, prompts, 1, parent);
        else if (name == "VFO editor")
            dialog = std::make_unique<frmVFOEdit>(table, values, prompts, parent);
        else if (name == "CALL editor")
            dialog = std::make_unique<frmCALLEdit>(table, values, prompts, parent);
        else if (name == "DTMF editor")
            dialog = std::make_unique<frmDTMFEdit>(table, prompts, 1, parent);
        else if (name == "About")
            dialog = std::make_unique<frmAbout>(parent);
        else if (name == "Change")
            dialog = std::make_unique<ChangeChannelsDialog>(values.modelCode, 200, parent);
        else if (name == "channel count")
            dialog = std::make_unique<frmCHSelect>(100, prompts, parent);
        else if (name == "Find Radio")
            dialog = std::make_unique<FindRadioDialog>(QList<PresentPort>{}, parent);
        else if (name == "memory map")
            dialog = std::make_unique<frmMemoryMap>(table, parent);
        else if (name == "model")
            dialog = std::make_unique<frmModel>(values.modelCode, prompts, parent);
        else if (name == "sort")
            dialog = std::make_unique<frmCHSort>(parent);
        else if (name == "splash")
            dialog = std::make_unique<frmStart>();
        else if (name == "clone")
            dialog =
                std::make_unique<frmClone>(TransferMode::ReadAll, table, values, prompts, parent);
        else if (name == "display protect")
            dialog = std::make_unique<frmCP>(values, prompts, parent);
        else if (name == "differences")
            dialog = std::make_unique<DifferenceDialog>(
                parent, QStringLiteral("Differences"),
                std::vector<std::string>(300, "Channel 01: Rx frequency 145.000 / 145.025"));
        QVERIFY(dialog);
        // The transfer dialogs start talking to the radio when shown; their layout tells.
        const bool startsTransfer = name == "clone" || name == "display protect";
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
