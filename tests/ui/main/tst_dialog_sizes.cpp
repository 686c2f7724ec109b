// Every window of the program fits a small screen: a 1366x768 laptop at 1x, and a 1600x900
// screen at 2x, which leaves 800x450 to lay out in. A dialog taller or wider than that has its
// buttons off the screen, where the user cannot reach them. On the laptop, where there is room,
// every dialog shows whole in every language: no page scrolling and no text cut short.
#include <QtTest>

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QPrintPreviewDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

#include "core/channel.h"
#include "core/grid_rows.h"
#include "tests/ui/main/program_dialogs.h"
#include "tests/ui/on_modal_dialog.h"
#include "ui/main/file_commands.h"
#include "ui/main/grid_control.h"

using namespace zr;

namespace {

// What a 1600x900 screen at a scale factor of 2 leaves, less a desktop panel.
const QSize smallScreen(800, 450 - 32);
// A 1366x768 laptop at 1x, less a desktop panel.
const QSize laptopScreen(1366, 768 - 32);
// A window manager's title bar over each window.
constexpr int titleBar = 30;

const char* const dialogNames[] = {
    "memory editor",   "VFO editor",  "clone",         "CALL editor",     "DTMF editor",
    "About",           "Change",      "channel count", "Find Radio",      "memory map",
    "model",           "sort",        "splash",        "display protect", "differences",
    "import channels", "diagnostics", "write several"};

QScreen* screenOfSize(QSize size) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().size() == size) return screen;
    return nullptr;
}

// The program's texts and Qt's in one language for as long as it lives; English is none.
class Language {
public:
    explicit Language(const QString& code) {
        if (code.isEmpty()) return;
        load(QStringLiteral(":/i18n"), QStringLiteral("zr640_%1.qm").arg(code));
        load(QLibraryInfo::path(QLibraryInfo::TranslationsPath),
             QStringLiteral("qtbase_%1.qm").arg(code));
    }
    ~Language() {
        for (const auto& translator : translators_)
            QCoreApplication::removeTranslator(translator.get());
    }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;
    bool loaded(const QString& code) const { return code.isEmpty() || !translators_.empty(); }

private:
    void load(const QString& folder, const QString& file) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(file, folder) && QCoreApplication::installTranslator(translator.get()))
            translators_.push_back(std::move(translator));
    }
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

void addLanguageColumn() {
    QTest::addColumn<QString>("language");
}

void addLanguageRows() {
    addLanguageColumn();
    QTest::newRow("English") << "";
    QTest::newRow("German") << "de";
    QTest::newRow("Japanese") << "ja";
}

// The text size of a desktop's own settings (11 points on GNOME and Ubuntu) for as long as it
// lives, rather than the offscreen platform's smaller default.
class DesktopFont {
public:
    DesktopFont() : saved_(QApplication::font()) {
        QFont font = saved_;
        font.setPointSize(11);
        QApplication::setFont(font);
    }
    ~DesktopFont() { QApplication::setFont(saved_); }
    DesktopFont(const DesktopFont&) = delete;
    DesktopFont& operator=(const DesktopFont&) = delete;

private:
    QFont saved_;
};

// A header's words need its margins on both sides as well.
int headingWidth(const QHeaderView* header, const QString& text) {
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return header->fontMetrics().horizontalAdvance(text) + 2 * margin;
}

// Texts shown cut short in a laid-out window: a label or a group box narrower than its text,
// a wrapped label shorter than its lines, a grid heading narrower than its words.
QStringList cutTexts(const QWidget* window) {
    QStringList cut;
    const auto say = [&](const QString& text, int has, int needs) {
        cut << QStringLiteral("\"%1\" %2 < %3").arg(text).arg(has).arg(needs);
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty()) continue;
        if (label->wordWrap()) {
            const int needs = label->heightForWidth(label->width());
            if (label->height() < needs) say(label->text(), label->height(), needs);
        } else if (label->width() < label->sizeHint().width()) {
            say(label->text(), label->width(), label->sizeHint().width());
        }
    }
    for (const QGroupBox* box : window->findChildren<QGroupBox*>()) {
        if (box->isVisibleTo(window) && box->width() < box->minimumSizeHint().width())
            say(box->title(), box->width(), box->minimumSizeHint().width());
    }
    for (const QHeaderView* header : window->findChildren<QHeaderView*>()) {
        if (!header->isVisibleTo(window) || !header->model()) continue;
        const bool across = header->orientation() == Qt::Horizontal;
        const int count = across ? header->model()->columnCount() : header->model()->rowCount();
        for (int section = 0; section < count; ++section) {
            if (header->isSectionHidden(section)) continue;
            const QString text =
                header->model()->headerData(section, header->orientation()).toString();
            if (text.isEmpty()) continue;
            const int has = across ? header->sectionSize(section) : header->width();
            if (has < headingWidth(header, text)) say(text, has, headingWidth(header, text));
        }
    }
    return cut;
}

// The pages of a window that scroll because the window is smaller than they are. Lists and
// grids longer than any screen scroll by their nature and are not counted.
QStringList scrollingPages(const QWidget* window) {
    QStringList scrolling;
    for (const QScrollArea* area : window->findChildren<QScrollArea*>()) {
        if (!area->isVisibleTo(window)) continue;
        for (const QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
            if (bar->isVisibleTo(window))
                scrolling << QStringLiteral("%1 scroll bar of %2x%3")
                                 .arg(bar == area->verticalScrollBar() ? "vertical" : "horizontal")
                                 .arg(area->width())
                                 .arg(area->height());
        }
    }
    return scrolling;
}

}  // namespace

class TestDialogSizes : public QObject {
    Q_OBJECT

    test::ProgramDialogs program;
    std::unique_ptr<frmMain>& window = program.window;

    // The dialogs open on the screen their parent, the main window, is on.
    void placeWindowOn(QSize screenSize) {
        QScreen* screen = screenOfSize(screenSize);
        QVERIFY(screen);
        window->setScreen(screen);
        window->move(screen->geometry().topLeft());
    }

private slots:
    void initTestCase() { program.setUp(); }

    void dialogsFitASmallScreen_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : dialogNames) QTest::newRow(name) << QString::fromLatin1(name);
    }
    void dialogsFitASmallScreen() {
        QFETCH(QString, name);
        placeWindowOn(smallScreen);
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

    // On the laptop each dialog opens at the size its form asks for, in each language, with no
    // page scrolling and every caption and heading whole.
    void dialogsShowWholeOnALaptop_data() {
        QTest::addColumn<QString>("name");
        addLanguageColumn();
        for (const char* name : dialogNames) {
            for (const auto& [language, code] :
                 {std::pair{"English", ""}, {"German", "de"}, {"Japanese", "ja"}})
                QTest::addRow("%s, %s", name, language) << QString::fromLatin1(name) << code;
        }
    }
    void dialogsShowWholeOnALaptop() {
        QFETCH(QString, name);
        QFETCH(QString, language);
        const DesktopFont font;
        const Language translation(language);
        QVERIFY(translation.loaded(language));
        placeWindowOn(laptopScreen);
        std::unique_ptr<QDialog> dialog = program.make(name);
        QVERIFY(dialog);
        dialog->show();
        // The transfer dialogs start talking to the radio once the event loop runs; shown, they
        // are laid out already.
        if (!test::ProgramDialogs::startsTransfer(name))
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QSize size = dialog->size();
        QVERIFY2(size.width() <= laptopScreen.width() &&
                     size.height() + titleBar <= laptopScreen.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
        const QSize natural = dialog->sizeHint().expandedTo(dialog->minimumSizeHint());
        QVERIFY2(size.width() >= natural.width() && size.height() >= natural.height(),
                 qPrintable(QStringLiteral("%1x%2 for a form of %3x%4")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(natural.width())
                                .arg(natural.height())));
        const QStringList scrolling = scrollingPages(dialog.get());
        QVERIFY2(scrolling.isEmpty(), qPrintable(scrolling.join(QLatin1String("; "))));
        const QStringList cut = cutTexts(dialog.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
    }

    // The main window's grids head every column whole, in each language.
    void gridHeadingsShowWhole_data() { addLanguageRows(); }
    void gridHeadingsShowWhole() {
        QFETCH(QString, language);
        const DesktopFont font;
        const Language translation(language);
        QVERIFY(translation.loaded(language));
        test::ProgramDialogs translated;
        translated.setUp();
        frmMain& main = *translated.window;
        main.setScreen(screenOfSize(laptopScreen));
        main.resize(main.sizeHint().boundedTo(laptopScreen));
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QStringList cut;
        const ChannelGrids& grids = main.grids();
        for (GridControl* grid : {grids.memGrid, grids.vfoGrid, grids.callGrid, grids.dtmfGrid})
            cut << cutTexts(grid);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
    }

    // The memory editor opened on a plain channel grows, where the screen has room, when the
    // next channel has more to show: a transmit row and notes under its boxes.
    void editorGrowsWithItsChannel_data() { addLanguageRows(); }
    void editorGrowsWithItsChannel() {
        QFETCH(QString, language);
        const DesktopFont font;
        const Language translation(language);
        QVERIFY(translation.loaded(language));
        placeWindowOn(laptopScreen);
        ChannelTable table = program.table;
        Channel split;
        split.rxHz = 144'012'500;  // off the 5KHz step: a note under the box
        split.txHz = 146'012'500;
        encodeChannel(split, table, memGridSlot(2, program.values.channelCount));
        frmMemEdit editor(table, program.values, program.prompts, 1, window.get());
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto* next = editor.findChild<QToolButton*>(QStringLiteral("UpDown1Up"));
        QVERIFY(next);
        next->click();
        QVERIFY(editor.findChild<QLabel*>(QStringLiteral("NoteMemEd(2)"))->isVisible());
        QCoreApplication::sendPostedEvents();
        const QStringList scrolling = scrollingPages(&editor);
        QVERIFY2(scrolling.isEmpty(), qPrintable(scrolling.join(QLatin1String("; "))));
        const QStringList cut = cutTexts(&editor);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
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
        placeWindowOn(smallScreen);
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

// The offscreen platform with two screens, the small one first and the laptop beside it,
// whatever the test runner set: the windows measure themselves against the screen they open on.
int main(int argc, char** argv) {
    QTemporaryDir configDir;
    const QString config = configDir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(QStringLiteral(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": %1,
                                  "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96,
                                  "dpr": 1},
                                 {"name": "laptop", "x": %1, "y": 0, "width": %3,
                                  "height": %4, "logicalDpi": 96, "logicalBaseDpi": 96,
                                  "dpr": 1}]})")
                   .arg(smallScreen.width())
                   .arg(smallScreen.height())
                   .arg(laptopScreen.width())
                   .arg(laptopScreen.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestDialogSizes test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dialog_sizes.moc"
