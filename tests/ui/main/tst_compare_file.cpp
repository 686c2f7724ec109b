// File > Compare with File...: the lines in a window that scrolls, or a message when there is
// nothing to list; the open table is never touched.
#include <QtTest>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>

#include "core/table_differences.h"
#include "files/data_file.h"
#include "tests/files/sample_tables.h"
#include "text/table_text.h"
#include "ui/common/scripted_prompts.h"
#include "ui/main/limited_text_box.h"
#include "ui/main/main_window.h"
#include "ui/main/settings_tab.h"

using namespace zr;
using Icon = Prompts::Icon;

namespace {

// Acts on the modal dialog that the next call opens.
void onModalDialog(std::function<void(QWidget*)> act) {
    // The zero timeout runs the action only once the event loop turns again, which happens inside
    // the modal loop the next call opens, so activeModalWidget is that dialog by then.
    QTimer::singleShot(0, [act] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        act(dialog);
    });
}

}  // namespace

// init makes a new window, a new settings directory and a new set of scripted prompts for each
// test, so file dialog and prompt counts start at zero.
class TstCompareFile : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    ScriptedPrompts prompts;
    std::unique_ptr<frmMain> window;

    QString path(const QString& name) const { return dir->filePath(name); }

    // Returns an empty path when writing fails, so callers check for a non-empty result before
    // using the file.
    QString saved(const QString& name, const ChannelTable& table) {
        const QString file = path(name);
        return writeTableFile(file.toStdString(), table).ok() ? file : QString();
    }

    // Runs the command on file and checks that the window still holds what it held, text
    // being typed committed.
    void compareWith(const QString& file) {
        // The expected table includes the power-on message box text written into the menu slot,
        // because the command is expected to commit text still being typed. After it,
        // window->table() must equal this copy.
        ChannelTable table = window->table();
        writeText(table, menuSlot, field::powerOnMessage,
                  toTableBytes(window->settingsTab().powerOnMessageBox()->text()));
        // The snapshot and the caption must come through unchanged too, so the compare does not
        // count as an edit.
        const ChannelTable snapshot = window->tableSnapshot();
        const QString caption = window->windowTitle();
        prompts.openResults = {file};
        window->actions().fileCompare->trigger();
        // Exactly one file dialog: the command asks for the file once and opens nothing else that
        // goes through prompts.
        QCOMPARE(prompts.fileDialogs, 1);
        QVERIFY(window->table() == table);
        QVERIFY(window->tableSnapshot() == snapshot);
        QCOMPARE(window->windowTitle(), caption);
    }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        prompts = ScriptedPrompts();
        window = std::make_unique<frmMain>(
            prompts, RememberedValuesStore::iniFile(path("settings.ini")), RadioLink{}, false);
    }
    void cleanup() { window.reset(); }

    // A file that differs only in its comment counts as the same. A damaged file gives the text of
    // message 109. For a missing file only the icon is checked, as its text is left empty here.
    void message_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("text");
        QTest::newRow("same but the comment")
            << "same.ZR" << int(Icon::Information) << "The files are the same.";
        QTest::newRow("damaged file") << "damaged.ZR" << int(Icon::Critical) << messageQText(109);
        QTest::newRow("missing file") << "none.ZR" << int(Icon::Exclamation) << "";
    }
    void message() {
        QFETCH(QString, file);
        QFETCH(int, icon);
        QFETCH(QString, text);
        ChannelTable same = window->table();
        writeText(same, commentSlot, field::comment, "kept in the file only");
        QVERIFY(!saved("same.ZR", same).isEmpty());
        QFile damaged(path("damaged.ZR"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("ZR-640 but not a data file");
        damaged.close();

        compareWith(path(file));
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(int(prompts.shown[0].icon), icon);
        if (!text.isEmpty()) QCOMPARE(prompts.shown[0].text, text);
    }

    // Three differences are expected: one channel, one menu switch, and the typed power-on
    // message. They show one per line in the text box, with the count and file name in the
    // heading.
    void linesInAWindow() {
        ChannelTable other = window->table();
        writeDigits(other, 12, field::rxFrequency, 145'500'000);
        other.at(menuSlot, field::keyBeep) = 0;
        const QString file = saved("club.ZR", other);
        QVERIFY(!file.isEmpty());
        // A power-on message still being typed counts.
        window->settingsTab().powerOnMessageBox()->setText("HI");

        QStringList shown;
        QString heading;
        onModalDialog([&](QWidget* dialog) {
            shown = dialog->findChild<QPlainTextEdit*>("TxtDifferences")->toPlainText().split('\n');
            heading = dialog->findChild<QLabel*>("LblDifferences")->text();
            dialog->findChild<QAbstractButton*>("CmdClose")->click();
        });
        compareWith(file);
        QCOMPARE(heading, QString("3 difference(s) between the open table and club.ZR:"));
        QCOMPARE(shown, QStringList({
                            "Channel 12: empty in the open table, 145.500 in club.ZR",
                            "Menu: Key Beep on in the open table, off in club.ZR",
                            "Menu: Power-on Message HI in the open table, none in club.ZR",
                        }));
        QVERIFY(prompts.shown.isEmpty());
    }

    // Every channel of a 200-channel table against a fresh one: the list scrolls, the window
    // stays on the screen.
    void longListFitsTheScreen() {
        const QString file = saved("full.ZR", fullSampleTable());
        QVERIFY(!file.isEmpty());
        const auto expected = tableDifferences(window->table(), fullSampleTable(),
                                               {.channelCount = window->values().channelCount});
        QVERIFY(expected.size() > 100);

        int lines = 0;
        QRect frame;
        bool scrolls = false;
        onModalDialog([&](QWidget* dialog) {
            auto* text = dialog->findChild<QPlainTextEdit*>("TxtDifferences");
            lines = text->blockCount();
            scrolls = text->verticalScrollBar()->maximum() > 0;
            frame = dialog->frameGeometry();
            dialog->findChild<QAbstractButton*>("CmdClose")->click();
        });
        compareWith(file);
        QCOMPARE(lines, int(expected.size()));
        QVERIFY(scrolls);
        const QSize screen = window->screen()->availableGeometry().size();
        QVERIFY(frame.width() <= screen.width() && frame.height() <= screen.height());
    }
};

QTEST_MAIN(TstCompareFile)
#include "tst_compare_file.moc"
