// File > Printout: the report unless the channel table is chosen, the choice kept for the session
// only, and Export PDF making what was chosen.
#include <QtTest>

#include <QAction>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ui/common/scripted_prompts.h"
#include "ui/main/file_commands.h"
#include "ui/main/main_window.h"

using namespace zr;

namespace {

// pdftotext's or pdfinfo's output for a file, runs of blanks folded to one.
QString toolOutput(const char* tool, const QStringList& arguments) {
    QProcess process;
    process.start(QStandardPaths::findExecutable(QString::fromLatin1(tool)), arguments);
    // A tool missing from PATH, running past 30 seconds or exiting non-zero gives an empty string,
    // so the checks on it fail instead of hanging.
    if (!process.waitForFinished(30'000) || process.exitCode() != 0) return {};
    // simplified() also turns the line breaks of -layout output into single spaces, so a whole
    // column header can be matched as one line.
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// The first page's size in whole millimetres, width first: "210 x 297".
QString pageSize(const QString& file) {
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Page size: ([0-9.]+) x ([0-9.]+) pts"))
            .match(toolOutput("pdfinfo", {file}));
    // Points are 1/72 inch: A4's 595.28 x 841.89 pts gives 210 x 297 and A6's 297.64 x 419.53
    // gives 105 x 148. Without a match both captures are empty and the result is "0 x 0".
    const auto mm = [&](int n) { return qRound(match.captured(n).toDouble() * 25.4 / 72); };
    return QStringLiteral("%1 x %2").arg(mm(1)).arg(mm(2));
}

}  // namespace

class TstPrintoutChoice : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    ScriptedPrompts prompts_;

    // QtTest runs every test function on one object, so each window made here shares the same
    // settings.ini in dir_.
    std::unique_ptr<frmMain> makeWindow() {
        return std::make_unique<frmMain>(
            prompts_, RememberedValuesStore::iniFile(dir_.filePath("settings.ini")), RadioLink{},
            false);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // Both tools are checked once up front, because every export comparison reads the PDF
        // through them.
        for (const char* tool : {"pdftotext", "pdfinfo"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                     "not on PATH; scripts/install-deps.sh installs poppler-utils");
    }

    // The three items in the File menu's submenu, the report ticked in a new window.
    void reportIsTheDefault() {
        auto window = makeWindow();
        QMenu* menu = window->files().printout().menu();
        QVERIFY(menu);
        QStringList items;
        for (QAction* action : menu->actions()) {
            QVERIFY(action->isCheckable());
            items << action->text();
        }
        QCOMPARE(items,
                 (QStringList{"&Report", "&Channel Table", "Channel Table, &Wallet Size (A6)"}));
        QVERIFY(menu->actions()[0]->isChecked());
        QCOMPARE(window->files().printout().chosen(), PrintoutChoice::Printout::Report);
    }

    void exportMakesTheChosenPrintout_data() {
        QTest::addColumn<int>("item");  // -1: nothing chosen
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("paper");
        // The paper the report and channel table should use is the printer's default page size,
        // rounded to whole millimetres; the wallet size expects A6.
        const QSize mm = QPrinter(QPrinter::HighResolution)
                             .pageLayout()
                             .pageSize()
                             .size(QPageSize::Millimeter)
                             .toSize();
        const QString systemPaper = QStringLiteral("%1 x %2").arg(mm.width()).arg(mm.height());
        QTest::newRow("nothing chosen: the report") << -1 << "[Memory Channel]" << systemPaper;
        QTest::newRow("report") << 0 << "[Memory Channel]" << systemPaper;
        QTest::newRow("channel table")
            << 1 << "Ch Name Receive Transmit Tone Step Mode Lock Out" << systemPaper;
        QTest::newRow("wallet size") << 2 << "Ch Name Receive Transmit Tone Step Mode Lock Out"
                                     << "105 x 148";
    }
    void exportMakesTheChosenPrintout() {
        QFETCH(int, item);
        QFETCH(QString, printed);
        QFETCH(QString, paper);
        auto window = makeWindow();
        // Row -1 chooses nothing and relies on the default.
        if (item >= 0) window->files().printout().menu()->actions()[item]->trigger();
        // Chosen once, kept for every export after it.
        for (const QString name : {"first.pdf", "second.pdf"}) {
            // The row's item prefixes the name, e.g. "-1first.pdf", so rows never write to one
            // file.
            const QString file = dir_.filePath(QString::number(item) + name);
            prompts_.saveResults = {file};
            window->actions().fileExportPdf->trigger();
            // prompts_ persists across rows, so this also fails on a message left by an earlier
            // row.
            QVERIFY(prompts_.shown.isEmpty());
            const QString text = toolOutput("pdftotext", {"-layout", file, "-"});
            QVERIFY2(text.contains(printed), qPrintable(text.left(400)));
            QCOMPARE(pageSize(file), paper);
        }
        // The next start prints the report again.
        window.reset();
        // reset() destroyed the first window before this one is made, so only the settings file
        // could carry the choice across.
        QCOMPARE(makeWindow()->files().printout().chosen(), PrintoutChoice::Printout::Report);
    }
};

QTEST_MAIN(TstPrintoutChoice)
#include "tst_printout_choice.moc"
