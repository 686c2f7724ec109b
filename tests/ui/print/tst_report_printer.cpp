/*
 * Prints, exports and previews a report built from a fully programmed table, and reads each PDF
 * back with pdftotext to check that every non-empty report line appears in order. Failures are
 * forced through ScriptedPrompts answers, unwritable targets and, outside Windows, a file-size
 * limit, and the messages shown are compared word for word. printFailureText and suggestedPdfPath
 * are checked directly on their inputs. initTestCase builds the report once into report_, which
 * the print, export and preview slots share.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/channel_defaults.h"
#include "core/channel_table.h"
#include "core/main_values.h"
#include "core/reference_tables.h"
#include "core/report_lines.h"
#include "ui/common/scripted_prompts.h"
#include "ui/print/report_printer.h"

#ifndef _WIN32
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#endif

using namespace zr;

namespace {

// Every memory channel and special row programmed, with names, tones, shifts and lock-outs,
// plus a comment and all ten DTMF memories: the longest report there is.
ReportLines fullReport() {
    MainValues values;
    values.channelCount = 200;
    // The path is given in UTF-8 bytes, so the report must keep it UTF-8 for simplified() to read
    // it back as the same text.
    values.currentFileName = "/home/j\xC3\xBCrgen/club.ZR";  // UTF-8, as paths are
    applyModelBand(values.modelCode, values.band);
    ChannelTable table;
    resetToModelDefaults(table, values.modelCode, values.band);
    for (int slot = 0; slot < firstSpecialSlot + specialSlotCount; ++slot) {
        table.fillSlot(slot, 0);
        writeDigits(table, slot, field::rxFrequency, 144'000'000 + std::uint64_t(slot) * 12'500);
        table.at(slot, field::stepCode) = std::uint8_t(slot % 11);
        table.at(slot, field::shift) = std::uint8_t(slot % 3);
        table.at(slot, field::reverse) = std::uint8_t(slot % 5 == 0);
        // Picks one of three fields after toneOn: slot 0 sets toneOn+0, slot 1 +1, slot 2 +2. Slot
        // 3 lands on +0 again but writes 0, so every fourth slot has no tone.
        table.at(slot, field::toneOn + slot % 4 % 3) = std::uint8_t(slot % 4 != 3);
        writeDigits(table, slot, field::toneIndex, std::uint64_t(slot % toneCount));
        writeDigits(table, slot, field::ctcssIndex, std::uint64_t((slot + 7) % toneCount));
        writeDigits(table, slot, field::dcsIndex, std::uint64_t(slot % dcsCodeCount));
        writeDigits(table, slot, field::offset, 600'000);
        table.at(slot, field::narrowFm) = std::uint8_t(slot % 2);
        table.at(slot, field::beatShift) = std::uint8_t(slot % 7 == 0);
        table.at(slot, field::lockout) = std::uint8_t(slot % 6 == 0);
        // Distinct names CH0, CH1, … keep the channel lines from matching each other.
        writeText(table, slot, field::name, "CH" + std::to_string(slot));
    }
    // The widest channel line there is, wider than the paper in a 14-point font.
    const int wide = 199;
    // Slot 199 is overwritten with large values and every flag set, giving the widest channel
    // line.
    writeDigits(table, wide, field::rxFrequency, 439'993'750);
    writeDigits(table, wide, field::offset, 69'950'000);
    writeDigits(table, wide, field::ctcssIndex, 41);
    for (int f : {field::shift, field::reverse, field::ctcssOn, field::narrowFm, field::beatShift,
                  field::lockout})
        table.at(wide, f) = 1;
    table.at(wide, field::stepCode) = 1;
    writeText(table, wide, field::name, "WWWWWW");
    // Each DTMF memory gets the same 16-character code.
    for (int k = 0; k < dtmfMemoryCount; ++k)
        writeText(table, firstDtmfSlot + k, field::dtmfCode, "0123456789ABCD*#");
    writeText(table, commentSlot, field::comment, "Club repeaters, \xC4rmelkanal");
    // reportLines turns the table and the values into the lines the printer receives.
    return reportLines(table, values);
}

QString simplified(const std::string& line) {
    // Decoded as UTF-8 with an explicit length and folded the same way as the PDF text, so both
    // sides compare alike.
    return QString::fromUtf8(line.data(), qsizetype(line.size())).simplified();
}

// The text as a search in the PDF finds it: no ligature is read back as its letters, so an
// "Offset" set with an "ff" glyph would not match.
QString plain(const QString& pdfText) {
    return pdfText.simplified();
}

// The text of each page of a PDF, lines with runs of blanks folded to one space.
QList<QStringList> pdfPages(const QString& path) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // With the tool missing, a warning and an empty list make verifyPdfHoldsReport fail on its
    // emptiness check.
    if (tool.isEmpty()) {
        qWarning("pdftotext is not on PATH; scripts/install-deps.sh installs poppler-utils");
        return {};
    }
    QProcess process;
    process.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // pdftotext's stderr goes into the warning, so the log shows the reason for the failure.
    if (!process.waitForFinished(30'000) || process.exitCode() != 0) {
        qWarning("pdftotext failed: %s", process.readAllStandardError().constData());
        return {};
    }
    QList<QStringList> pages;
    for (const QString& page : QString::fromUtf8(process.readAllStandardOutput()).split('\f')) {
        QStringList lines;
        for (const QString& line : page.split('\n'))
            if (!line.trimmed().isEmpty()) lines << plain(line);
        if (!lines.isEmpty()) pages << lines;
    }
    return pages;
}

// Every non-empty report line shows up in the PDF, in order, each on a page of its own order.
void verifyPdfHoldsReport(const QString& path, const ReportLines& report, int minimumPages) {
    QVERIFY2(QFile::exists(path), qPrintable(path));
    const QList<QStringList> pages = pdfPages(path);
    QVERIFY2(!pages.isEmpty(), "no text could be read from the PDF");
    QVERIFY(pages.size() >= minimumPages);
    QStringList printed;
    // All pages are flattened into one list so the ordered search continues across page breaks.
    for (const QStringList& page : pages) printed << page;
    qsizetype at = 0;
    for (const std::string& line : report) {
        // Empty report lines are skipped because pdfPages drops blank lines.
        if (simplified(line).isEmpty()) continue;
        // Searching from just after the previous match enforces order, and repeated lines each
        // need a match of their own.
        const qsizetype found = printed.indexOf(simplified(line), at);
        QVERIFY2(found >= 0, qPrintable("missing or out of order: " + simplified(line)));
        at = found + 1;
    }
}

}  // namespace

class TstReportPrinter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void printDialog_data();
    void printDialog();
    void printFailureNamesItsReason_data();
    void printFailureNamesItsReason();
    void printIntoFolderThatDoesNotExist();
    void exportPdf();
    void exportPdfUnwritable_data();
    void exportPdfUnwritable();
    void exportPdfPastTheFileSizeLimit();
    void exportPdfCancelled();
    void longLineContinues();
    void preview();
    void suggestedPath_data();
    void suggestedPath();

private:
    QTemporaryDir dir_;
    ReportLines report_;
};

void TstReportPrinter::initTestCase() {
    QVERIFY(dir_.isValid());
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext is not on PATH; scripts/install-deps.sh installs poppler-utils");
    report_ = fullReport();
    // A report this long is what the print, export and preview checks rely on for at least three
    // pages.
    QVERIFY(report_.size() > 250);
}

void TstReportPrinter::printDialog_data() {
    QTest::addColumn<bool>("accepted");
    QTest::newRow("printed") << true;
    QTest::newRow("cancelled") << false;
}

void TstReportPrinter::printDialog() {
    QFETCH(bool, accepted);
    const QString path = dir_.filePath(QStringLiteral("printed-%1.pdf").arg(accepted));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    ScriptedPrompts prompts;
    // The scripted answer the print dialog returns.
    prompts.printAccepted = accepted;

    QCOMPARE(printReport(nullptr, prompts, printer, report_), accepted);
    // The print dialog must be shown exactly once, whether it is accepted or cancelled.
    QCOMPARE(prompts.printDialogs, 1);
    QVERIFY(prompts.shown.isEmpty());
    if (accepted)
        verifyPdfHoldsReport(path, report_, 3);
    else
        QVERIFY(!QFile::exists(path));
}

void TstReportPrinter::printFailureNamesItsReason_data() {
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QString>("text");
    // The first line shared by every failure text; a reason follows after a CRLF.
    const QString failed = QStringLiteral("The report could not be printed.");
    QTest::newRow("no printer installed")
        << QString() << QString() << false << false << failed + "\r\nNo printer is installed.";
    QTest::newRow("printer stopped") << "Office" << QString() << true << true
                                     << "The report could not be printed on Office.\r\n"
                                        "The printer is stopped or not accepting jobs.";
    // The printer's state says nothing of a file it was never meant for.
    QTest::newRow("file not written")
        << QString() << "/no/such/folder/report.pdf" << false << true
        << failed + "\r\nThe file " + QDir::toNativeSeparators("/no/such/folder/report.pdf") +
               " could not be written.";
    // With no reason known, only the first line remains, with no CRLF.
    QTest::newRow("nothing known") << "Office" << QString() << true << false
                                   << QString("The report could not be printed on Office.");
}

void TstReportPrinter::printFailureNamesItsReason() {
    QFETCH(QString, printer);
    QFETCH(QString, file);
    QFETCH(bool, installed);
    QFETCH(bool, stopped);
    QFETCH(QString, text);
    // The fields are given in the order printer, file, installed, stopped.
    QCOMPARE(printFailureText({printer, file, installed, stopped}), text);
}

// Printed to a PDF file that cannot be made: the message says which file.
void TstReportPrinter::printIntoFolderThatDoesNotExist() {
    // The subfolder is never created, so the printer cannot open the file.
    const QString path = dir_.filePath(QStringLiteral("no-such-folder/printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    ScriptedPrompts prompts;
    QVERIFY(!printReport(nullptr, prompts, printer, report_));
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(prompts.shown[0].icon, Prompts::Icon::Exclamation);
    QCOMPARE(prompts.shown[0].text, "The report could not be printed.\r\nThe file " +
                                        QDir::toNativeSeparators(path) + " could not be written.");
}

void TstReportPrinter::exportPdf() {
    ScriptedPrompts prompts;
    prompts.saveResults << dir_.filePath(QStringLiteral("export"));  // suffix added
    QVERIFY(exportReportPdf(nullptr, prompts, report_, QStringLiteral("club.pdf")));
    QVERIFY(prompts.shown.isEmpty());
    verifyPdfHoldsReport(dir_.filePath(QStringLiteral("export.pdf")), report_, 3);
}

void TstReportPrinter::exportPdfUnwritable_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("folder is a file") << QStringLiteral("plain-file/report.pdf");
    QTest::newRow("name of a folder") << QStringLiteral("folder.pdf");
}

void TstReportPrinter::exportPdfUnwritable() {
    QFETCH(QString, target);
    // Both obstacles are set up on each run: a plain file used below as if it were a folder, and a
    // folder named like the PDF.
    QFile file(dir_.filePath(QStringLiteral("plain-file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("folder.pdf")));
    const QString path = dir_.filePath(target);

    ScriptedPrompts prompts;
    prompts.saveResults << path;
    // An empty suggested name; the scripted result supplies the path.
    QVERIFY(!exportReportPdf(nullptr, prompts, report_, QString()));
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(prompts.shown[0].icon, Prompts::Icon::Exclamation);
    QVERIFY(prompts.shown[0].text.contains(path));
    // The plain file must still be empty, so the failed export did not write to it.
    QCOMPARE(QFileInfo(file).size(), 0);
    QVERIFY(QFileInfo(dir_.filePath(QStringLiteral("folder.pdf"))).isDir());
}

// A disk that fills up while the PDF is written: the old file stays as it was, nothing is left
// beside it, and the message names the file and the reason.
void TstReportPrinter::exportPdfPastTheFileSizeLimit() {
#ifdef _WIN32
    // RLIMIT_FSIZE and SIGXFSZ are POSIX only.
    QSKIP("needs a file size limit");
#else
    const QString path = dir_.filePath(QStringLiteral("old.pdf"));
    // 2000 bytes of old content fit under the 4096-byte limit set below.
    const QByteArray old(2000, 'o');
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    file.close();
    // The file list taken now shows later whether anything was left next to the old file.
    const QStringList before = QDir(dir_.path()).entryList(QDir::Files);

    ScriptedPrompts prompts;
    prompts.saveResults << path;
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowers only the soft limit, to 4096 bytes, so the multi-page PDF cannot be written in full.
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool exported = exportReportPdf(nullptr, prompts, report_, QString());
    // The limit and the handler are restored before any check can return early; otherwise the
    // slots after this one would run limited.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!exported);
    QCOMPARE(prompts.shown.size(), 1);
    // The message is the first line, the path as given and the system text for EFBIG, each
    // separated by CRLF.
    QCOMPARE(prompts.shown[0].text, "The PDF file could not be written.\r\n" + path + "\r\n" +
                                        QString::fromLocal8Bit(std::strerror(EFBIG)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    // An unchanged file list means no partial or temporary file was left behind.
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), before);
#endif
}

void TstReportPrinter::exportPdfCancelled() {
    ScriptedPrompts prompts;
    // No save result is scripted, so the file dialog is cancelled; the export returns false and
    // shows no message.
    QVERIFY(!exportReportPdf(nullptr, prompts, report_, QStringLiteral("club.pdf")));
    QCOMPARE(prompts.fileDialogs, 1);
    QVERIFY(prompts.shown.isEmpty());
}

void TstReportPrinter::longLineContinues() {
    // A caption far wider than the paper: nothing of it may be lost at the right edge.
    MainValues values;
    // The path runs to about 160 characters, far wider than one printed line.
    values.currentFileName = "/srv/radio/" + std::string(30, 'd') + "/" + std::string(120, 'f');
    applyModelBand(values.modelCode, values.band);
    ChannelTable table;
    resetToModelDefaults(table, values.modelCode, values.band);
    // The table keeps its defaults; only the caption matters here.
    const ReportLines report = reportLines(table, values);

    ScriptedPrompts prompts;
    prompts.saveResults << dir_.filePath(QStringLiteral("long.pdf"));
    QVERIFY(exportReportPdf(nullptr, prompts, report, QString()));
    const QList<QStringList> pages = pdfPages(dir_.filePath(QStringLiteral("long.pdf")));
    QVERIFY(!pages.isEmpty());
    const QStringList& first = pages.first();
    // The caption lines come before the "[Memory Channel]" line; an index above 1 means the
    // caption wrapped onto at least two lines.
    const qsizetype memory = first.indexOf(QStringLiteral("[Memory Channel]"));
    QVERIFY(memory > 1);
    // Broken after a space or inside the path: compare without the blanks.
    const QRegularExpression blanks(QStringLiteral("\\s"));
    // The wrapped lines, joined and stripped of whitespace, must equal the first report line
    // stripped the same way, so no character was cut off.
    QCOMPARE(first.mid(0, memory).join(QString()).remove(blanks),
             simplified(report.front()).remove(blanks));
}

void TstReportPrinter::preview() {
    int pages = 0;
    // Same zero-time timer as in the card test: it counts the preview's pages from inside the
    // dialog's event loop and then rejects it.
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        if (auto* widget = dialog->findChild<QPrintPreviewWidget*>()) {
            widget->updatePreview();
            pages = widget->pageCount();
        }
        dialog->reject();
    });
    ScriptedPrompts prompts;
    previewReport(nullptr, prompts, report_);
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    QVERIFY(prompts.shown.isEmpty());
}

void TstReportPrinter::suggestedPath_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("pdf");
    // A name with no folder and no suffix just gets ".pdf".
    QTest::newRow("never saved") << "Untitled"
                                 << "Untitled.pdf";
    // Only the last suffix is replaced: "club.v2.ZR" becomes "club.v2.pdf".
    QTest::newRow("saved") << "/home/op/club.v2.ZR"
                           << "/home/op/club.v2.pdf";
}

void TstReportPrinter::suggestedPath() {
    QFETCH(QString, file);
    QFETCH(QString, pdf);
    QCOMPARE(suggestedPdfPath(file), pdf);
}

QTEST_MAIN(TstReportPrinter)
#include "tst_report_printer.moc"
