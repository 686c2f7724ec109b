// The printed channel card read back from its PDF with pdftotext: every used channel's row once,
// the headings and the page header on every page, whole rows only, on A4, Letter and A6.
#include <QApplication>
#include <QFile>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/band_values.h"
#include "core/channel.h"
#include "core/channel_card.h"
#include "core/channel_defaults.h"
#include "core/channel_table.h"
#include "core/reference_tables.h"
#include "ui/common/scripted_prompts.h"
#include "ui/print/channel_card_printer.h"

using namespace zr;

namespace {

// Passed to both applyModelBand and resetToModelDefaults, so the band and the default table come
// from the same model.
constexpr int model = 7;

// All 200 channels of a 200-channel table but every ninth, the scan edges, PR and CALL: splits,
// shifts both ways, the three tone modes, narrow and locked-out channels; 185 rows.
ChannelTable fullTable() {
    // The band is filled first because resetToModelDefaults takes it as input.
    BandValues band;
    applyModelBand(model, band);
    ChannelTable table;
    resetToModelDefaults(table, model, band);
    for (int slot = 0; slot < firstSpecialSlot + specialSlotCount; ++slot) {
        // Slots 4, 13, 22, … keep what resetToModelDefaults wrote, leaving gaps between the
        // programmed channels.
        if (slot % 9 == 4) continue;
        Channel c;
        // Channels sit 12.5 kHz apart from 144 MHz: slot 10 receives on 144,125,000 Hz.
        c.rxHz = 144'000'000 + std::uint64_t(slot) * 12'500;
        c.stepCode = slot % stepCodeCount;
        // Slot modulo 3 cycles through the first three underlying Shift values.
        c.shift = static_cast<Shift>(slot % 3);
        c.reverse = slot % 5 == 0;
        // Odd slots get a 600 kHz offset, even slots 7.6 MHz.
        c.offsetHz = slot % 2 ? 600'000 : 7'600'000;
        // Every eleventh slot gets its own transmit frequency, giving a split: slot 11 transmits
        // on 146,055,000 Hz.
        if (slot % 11 == 0) c.txHz = 146'000'000 + std::uint64_t(slot) * 5'000;
        // Slot modulo 4 cycles through the first four underlying ToneMode values.
        c.toneMode = static_cast<ToneMode>(slot % 4);
        c.toneIndex = slot % toneCount;
        // Shifted by 7 so the CTCSS index differs from the tone index in the same slot.
        c.ctcssIndex = (slot + 7) % toneCount;
        c.dcsIndex = slot % dcsCodeCount;
        c.narrowFm = slot % 2;
        c.lockout = slot % 6 == 0;
        // Each prepared Channel is written into the table at its slot.
        encodeChannel(c, table, slot);
    }
    return table;
}

CardPrintout fullPrintout(CardPaper paper) {
    CardPrintout printout;
    // The card is built for the same 200-channel count that fullTable's comment names.
    printout.card = channelCard(fullTable(), 200);
    // The caption carries a path with a non-ASCII letter and 80 repeated letters, too wide for the
    // header line, so the printer has to shorten it.
    printout.caption = QStringLiteral("ZR-640 [QM-640A -1]  [/home/j\u00FCrgen/") +
                       QString(80, QLatin1Char('d')) + QStringLiteral("/club.ZR]");
    // A fixed date lets the test compare the end of the header line exactly.
    printout.date = QStringLiteral("2026-12-16");
    printout.paper = paper;
    return printout;
}

// A row as pdftotext shows it: its cells apart, the empty ones gone.
QString rowText(const std::vector<std::string>& cells) {
    QStringList shown;
    for (const std::string& cell : cells) shown << QString::fromStdString(cell);
    // Joining with spaces and then simplifying drops empty cells, as pdftotext does: cells {"1",
    // "", "CH"} give "1 CH".
    return shown.join(QLatin1Char(' ')).simplified();
}

// The text of each page of a PDF, lines with runs of blanks folded to one space.
QList<QStringList> pdfPages(const QString& path) {
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // A timeout or a nonzero exit gives an empty list, which the callers' page-count checks then
    // reject.
    if (!process.waitForFinished(30'000) || process.exitCode() != 0) return {};
    QList<QStringList> pages;
    // pdftotext ends each page with a form feed, so splitting on it yields one piece per page plus
    // an empty tail, which the isEmpty check drops.
    for (const QString& page : QString::fromUtf8(process.readAllStandardOutput()).split('\f')) {
        QStringList lines;
        for (const QString& line : page.split('\n'))
            if (!line.trimmed().isEmpty()) lines << line.simplified();
        if (!lines.isEmpty()) pages << lines;
    }
    return pages;
}

// The first page's size in whole millimetres as pdfinfo gives it, width first: "210 x 297".
QString pdfPageSize(const QString& path) {
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {path});
    if (!process.waitForFinished(30'000) || process.exitCode() != 0) return {};
    // pdfinfo gives the size in points; at 25.4/72 mm per point, 595.28 x 841.89 pts comes out as
    // "210 x 297".
    const QRegularExpression size(QStringLiteral("Page size: *([0-9.]+) x ([0-9.]+) pts"));
    const QRegularExpressionMatch match =
        size.match(QString::fromUtf8(process.readAllStandardOutput()));
    const auto mm = [&](int n) { return qRound(match.captured(n).toDouble() * 25.4 / 72); };
    return QStringLiteral("%1 x %2").arg(mm(1)).arg(mm(2));
}

QString sizeText(const QPageSize& size) {
    // toSize rounds each side to whole millimetres: Letter's 215.9 x 279.4 becomes "216 x 279".
    const QSize mm = size.size(QPageSize::Millimeter).toSize();
    return QStringLiteral("%1 x %2").arg(mm.width()).arg(mm.height());
}

// Plays the system printer's layout: landscape with 12 mm margins. Because the expected sizes are
// portrait, cardPageLayout has to choose the orientation itself.
QPageLayout systemLayoutOf(QPageSize::PageSizeId size) {
    return QPageLayout(QPageSize(size), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                       QPageLayout::Millimeter);
}

}  // namespace

class TstChannelCardPrinter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyRowOnceAndWhole_data();
    void everyRowOnceAndWhole();
    void exportPdf_data();
    void exportPdf();
    void previewPages();

private:
    // Holds every PDF the slots write; it is removed together with the test object.
    QTemporaryDir dir_;
};

void TstChannelCardPrinter::initTestCase() {
    // Both tools are required because pdfPages and pdfPageSize return empty results without them,
    // which would fail every check later with a less clear message.
    QVERIFY(dir_.isValid());
    for (const char* tool : {"pdftotext", "pdfinfo"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 "not on PATH; scripts/install-deps.sh installs poppler-utils");
}

void TstChannelCardPrinter::everyRowOnceAndWhole_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("pageSize");      // the system's paper
    QTest::addColumn<QString>("sizeName");  // the paper printed on, portrait
    QTest::newRow("A4") << int(CardPaper::Page) << int(QPageSize::A4) << "210 x 297";
    QTest::newRow("Letter") << int(CardPaper::Page) << int(QPageSize::Letter) << "216 x 279";
    // The wallet card is expected on A6 even though the system paper is A4.
    QTest::newRow("wallet on A6") << int(CardPaper::Wallet) << int(QPageSize::A4) << "105 x 148";
}

void TstChannelCardPrinter::everyRowOnceAndWhole() {
    QFETCH(int, paper);
    QFETCH(int, pageSize);
    QFETCH(QString, sizeName);
    const CardPrintout printout = fullPrintout(static_cast<CardPaper>(paper));
    // 185 is the number of rows fullTable's programmed slots produce.
    QCOMPARE(printout.card.rows.size(), size_t(185));
    // Named after the data tag so each data row writes its own file.
    const QString path = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".pdf");
    {
        // Kept in an inner block so the writer is gone before the file is read back.
        QPdfWriter writer(path);
        writer.setResolution(1200);
        writer.setPageLayout(cardPageLayout(
            printout.paper, systemLayoutOf(static_cast<QPageSize::PageSizeId>(pageSize))));
        QVERIFY(paintChannelCard(writer, printout));
    }
    QCOMPARE(pdfPageSize(path), sizeName);

    QStringList rows;
    for (const auto& row : printout.card.rows) rows << rowText(row);
    const QString headings = rowText(printout.card.headings);
    const QList<QStringList> pages = pdfPages(path);
    // At least two pages, so the repeated header and headings are checked on a page after the
    // first.
    QVERIFY(pages.size() >= 2);

    QStringList printed;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QStringList& lines = pages[p];
        const QString where =
            QStringLiteral("%1 page %2: ").arg(QTest::currentDataTag()).arg(p + 1);
        // Each page needs at least a header, the headings, one row and the page number.
        QVERIFY2(lines.size() >= 4, qPrintable(where + lines.join('|')));
        // The caption cut in the middle, never the date.
        QVERIFY2(lines[0].startsWith(QStringLiteral("ZR-640 [QM-640A -1] [/")),
                 qPrintable(where + lines[0]));
        // The shortened caption must be marked with an ellipsis character.
        QVERIFY2(lines[0].contains(QChar(0x2026)), qPrintable(where + lines[0]));
        QVERIFY2(lines[0].endsWith(QStringLiteral("club.ZR] 2026-12-16")),
                 qPrintable(where + lines[0]));
        QCOMPARE(lines[1], headings);
        // The footer's total must equal the page count of the PDF itself.
        QCOMPARE(lines.last(), QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages.size()));
        // Between headings and page number only whole rows.
        for (const QString& line : lines.mid(2, lines.size() - 3)) {
            QVERIFY2(rows.contains(line), qPrintable(where + line));
            printed << line;
        }
    }
    // The rows, collected in page order, must equal the card's rows: each printed once, in order,
    // and none split across pages.
    QCOMPARE(printed, rows);
}

// Through the Export PDF dialog: the wallet card on A6, the other on the system's paper.
void TstChannelCardPrinter::exportPdf_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<QString>("sizeName");
    // The expected size comes from a default QPrinter, so this row follows the default paper of
    // the machine running the test.
    QTest::newRow("page") << int(CardPaper::Page)
                          << sizeText(QPrinter(QPrinter::HighResolution).pageLayout().pageSize());
    QTest::newRow("wallet") << int(CardPaper::Wallet) << "105 x 148";
}

void TstChannelCardPrinter::exportPdf() {
    QFETCH(int, paper);
    QFETCH(QString, sizeName);
    const CardPrintout printout = fullPrintout(static_cast<CardPaper>(paper));
    ScriptedPrompts prompts;
    // Given without a suffix; the export has to append ".pdf".
    const QString path = dir_.filePath(QStringLiteral("export-%1").arg(paper));
    prompts.saveResults << path;  // suffix added
    QVERIFY(exportChannelCardPdf(nullptr, prompts, printout, QStringLiteral("club.pdf")));
    // A successful export shows no message.
    QVERIFY(prompts.shown.isEmpty());
    QCOMPARE(pdfPageSize(path + QStringLiteral(".pdf")), sizeName);
    const QList<QStringList> pages = pdfPages(path + QStringLiteral(".pdf"));
    QVERIFY(!pages.isEmpty());
    // The second line of the first page must be the headings.
    QCOMPARE(pages.first().at(1), rowText(printout.card.headings));
}

// The preview lays the card out on the paper it is for: the wallet card takes more pages.
void TstChannelCardPrinter::previewPages() {
    // The zero-time timer fires inside the event loop of the modal preview that previewChannelCard
    // opens. It reads the page count there, then rejects the dialog so the call returns.
    auto pagesShown = [this](CardPaper paper) {
        int pages = 0;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            // With no active modal dialog, pages stays 0 and the check below fails.
            if (!dialog) return;
            if (auto* widget = dialog->findChild<QPrintPreviewWidget*>()) {
                widget->updatePreview();
                pages = widget->pageCount();
            }
            dialog->reject();
        });
        ScriptedPrompts prompts;
        previewChannelCard(nullptr, prompts, fullPrintout(paper));
        return pages;
    };
    const int page = pagesShown(CardPaper::Page);
    const int wallet = pagesShown(CardPaper::Wallet);
    // The smaller wallet paper holds fewer rows per page, so it needs more pages than the page
    // card.
    QVERIFY2(page >= 2 && wallet > page,
             qPrintable(QStringLiteral("%1, %2").arg(page).arg(wallet)));
}

QTEST_MAIN(TstChannelCardPrinter)
#include "tst_channel_card_printer.moc"
