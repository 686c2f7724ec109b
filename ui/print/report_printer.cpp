#include "ui/print/report_printer.h"

#include <algorithm>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QToolBar>

#include "core/messages.h"
#include "files/atomic_save.h"
#include "ui/common/prompts.h"
#include "ui/common/screen_fit.h"

namespace zr {
namespace {

const char* const pdfFilter = QT_TRANSLATE_NOOP("ReportPrinter", "PDF Files (*.pdf)|*.pdf");

QFont reportFont() {
    QFont font;
    font.setPointSize(reportFontPoints);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    // No ligatures: "Offset" set with an "ff" glyph would not be found by a search in the PDF.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void tellPrintFailure(QWidget* parent, Prompts& prompts, const QPrinter& printer) {
    PrintFailureFacts facts;
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        facts.outputFile = printer.outputFileName();
    } else {
        facts.printerName = printer.printerName();
        facts.printerInstalled = !QPrinterInfo::availablePrinterNames().isEmpty();
        const QPrinterInfo info = QPrinterInfo::printerInfo(printer.printerName());
        const auto stopped = [](QPrinter::PrinterState state) {
            return state == QPrinter::Error || state == QPrinter::Aborted;
        };
        facts.printerStopped =
            stopped(printer.printerState()) || (!info.isNull() && stopped(info.state()));
    }
    prompts.tell(parent, printFailureText(facts), Prompts::Icon::Exclamation);
}

// A line a little too wide for the paper is drawn condensed, down to this much of its width;
// a longer one (a long file path in the caption) continues on the next line.
constexpr double narrowestCondensing = 0.8;

// The pieces of one line, each at most maxWidth / narrowestCondensing wide, broken after a
// space where one is at hand.
QStringList pieces(const QString& line, const QFontMetricsF& metrics, double maxWidth) {
    const double limit = maxWidth / narrowestCondensing;
    QStringList out;
    QString rest = line;
    while (metrics.horizontalAdvance(rest) > limit) {
        qsizetype fit = 1;
        while (fit < rest.size() && metrics.horizontalAdvance(rest.left(fit + 1)) <= maxWidth)
            ++fit;
        const qsizetype space = rest.lastIndexOf(QLatin1Char(' '), fit - 1);
        if (space > 0) fit = space + 1;
        out << rest.left(fit);
        rest = rest.mid(fit);
    }
    out << rest;
    return out;
}

constexpr double previewScreenShare = 0.8;

// The preview's toolbar is wider than a small screen, and the buttons at its end go behind an
// overflow arrow; Print, which ends it, is the one the user came for, so it comes first.
void putPrintFirst(QPrintPreviewDialog& dialog) {
    auto* bar = dialog.findChild<QToolBar*>();
    if (!bar || bar->actions().size() < 2) return;
    QAction* print = bar->actions().last();
    if (print->text() != QCoreApplication::translate("QPrintPreviewDialog", "Print")) return;
    QAction* first = bar->actions().first();
    bar->removeAction(print);
    bar->insertAction(first, print);
    bar->insertSeparator(first);
}

}  // namespace

bool paintReport(QPagedPaintDevice& device, const ReportLines& lines) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.setFont(reportFont());
    const QFontMetricsF metrics(painter.font(), &device);
    const double left = reportLeftTwips * device.logicalDpiX() / double(twipsPerInch);
    const double pitch = reportLineTwips * device.logicalDpiY() / double(twipsPerInch);
    const double maxWidth = std::max(device.width() - left, 1.0);
    const int pageHeight = device.height();

    // The old printer object moved on to a new page by itself; a painter draws past the bottom
    // edge instead, so the page break is ours.
    int lineOnPage = 0;
    auto paintLine = [&](const QString& text) {
        double top = lineOnPage * pitch;
        if (lineOnPage > 0 && top + metrics.height() > pageHeight) {
            if (!device.newPage()) return false;
            lineOnPage = 0;
            top = 0;
        }
        ++lineOnPage;
        if (text.isEmpty()) return true;
        painter.save();
        painter.translate(left, top + metrics.ascent());
        const double width = metrics.horizontalAdvance(text);
        if (width > maxWidth) painter.scale(maxWidth / width, 1.0);
        painter.drawText(QPointF(0, 0), text);
        painter.restore();
        return true;
    };
    for (const std::string& line : lines) {
        const QString text = QString::fromUtf8(line.data(), qsizetype(line.size()));
        for (const QString& piece : pieces(text, metrics, maxWidth)) {
            if (!paintLine(piece)) {
                painter.end();
                return false;
            }
        }
    }
    return painter.end();
}

namespace {

PaintPages reportPages(const ReportLines& lines) {
    return [&lines](QPagedPaintDevice& device) { return paintReport(device, lines); };
}

}  // namespace

bool printReport(QWidget* parent, Prompts& prompts, QPrinter& printer, const ReportLines& lines) {
    return printPages(parent, prompts, printer, reportPages(lines));
}

bool printReport(QWidget* parent, Prompts& prompts, const ReportLines& lines) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromLatin1(messageTitle));
    return printReport(parent, prompts, printer, lines);
}

void previewReport(QWidget* parent, Prompts& prompts, const ReportLines& lines) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromLatin1(messageTitle));
    previewPages(parent, prompts, printer, reportPages(lines));
}

bool exportReportPdf(QWidget* parent, Prompts& prompts, const ReportLines& lines,
                     const QString& suggestedPath) {
    return exportPdf(parent, prompts, reportPages(lines),
                     QPrinter(QPrinter::HighResolution).pageLayout(), suggestedPath);
}

bool printPages(QWidget* parent, Prompts& prompts, QPrinter& printer, const PaintPages& paint) {
    if (!prompts.printDialog(parent, printer)) return false;
    if (paint(printer)) return true;
    tellPrintFailure(parent, prompts, printer);
    return false;
}

void previewPages(QWidget* parent, Prompts& prompts, QPrinter& printer, const PaintPages& paint) {
    QPrintPreviewDialog dialog(&printer, parent);
    putPrintFirst(dialog);
    // Most of the screen: the page is what the user came to see.
    fitOnScreen(&dialog, shareOfScreen(parent, previewScreenShare));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&](QPrinter* target) {
        if (!paint(*target)) tellPrintFailure(&dialog, prompts, *target);
    });
    dialog.exec();
}

bool exportPdf(QWidget* parent, Prompts& prompts, const PaintPages& paint,
               const QPageLayout& layout, const QString& suggestedPath) {
    QString path = prompts.saveFileName(
        parent, QCoreApplication::translate("ReportPrinter", "Export PDF"), suggestedPath,
        QCoreApplication::translate("ReportPrinter", pdfFilter));
    if (path.isEmpty()) return false;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");

    auto fail = [&](const QString& reason) {
        prompts.tell(parent,
                     QCoreApplication::translate("ReportPrinter",
                                                 "The PDF file could not be written.\r\n%1\r\n%2")
                         .arg(QDir::toNativeSeparators(path), reason),
                     Prompts::Icon::Exclamation);
        return false;
    };
    // Drawn in memory, where Qt's PDF writer has no write to fail, then saved the way every
    // file is: a failed export leaves an existing file as it was.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(QString::fromLatin1(messageTitle));
        writer.setCreator(QString::fromLatin1(messageTitle));
        writer.setResolution(1200);
        writer.setPageLayout(layout);
        if (!paint(writer))
            return fail(
                QCoreApplication::translate("ReportPrinter", "The report could not be drawn."));
    }
    const SaveResult saved = saveFileAtomically(
        path.toStdString(), std::string_view(pdf.constData(), size_t(pdf.size())));
    if (!saved.ok()) return fail(QString::fromStdString(saved.reason));
    return true;
}

QString printFailureText(const PrintFailureFacts& facts) {
    QString text =
        facts.printerName.isEmpty()
            ? QCoreApplication::translate("ReportPrinter", "The report could not be printed.")
            : QCoreApplication::translate("ReportPrinter", "The report could not be printed on %1.")
                  .arg(facts.printerName);
    // A file needs no printer; of a printer, a missing one explains more than its state.
    QString reason;
    if (!facts.outputFile.isEmpty())
        reason = QCoreApplication::translate("ReportPrinter", "The file %1 could not be written.")
                     .arg(QDir::toNativeSeparators(facts.outputFile));
    else if (!facts.printerInstalled)
        reason = QCoreApplication::translate("ReportPrinter", "No printer is installed.");
    else if (facts.printerStopped)
        reason = QCoreApplication::translate("ReportPrinter",
                                             "The printer is stopped or not accepting jobs.");
    if (!reason.isEmpty()) text += QStringLiteral("\r\n") + reason;
    return text;
}

QString suggestedPdfPath(const QString& currentFileName) {
    const QFileInfo info(currentFileName);
    const QString name = info.completeBaseName() + QStringLiteral(".pdf");
    return info.path() == QStringLiteral(".") ? name : info.dir().filePath(name);
}

}  // namespace zr
