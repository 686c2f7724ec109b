// Printing the report lines: on the printer through the print dialog, in a print preview, and
// into a PDF file. The lines are placed as the radio's users know the report: a regular
// 14-point font, 250 twips from the left, one line every 280 twips, and a new page whenever
// the next line would not fit on the current one. A line too wide for the paper is condensed
// a little, or continues on the next line, rather than running off the edge.
// Build the lines with reportLines() after committing the power-on message and comment boxes.
// The channel card leaves through the same printer, preview and PDF paths (printPages ...).
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QPageLayout;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace zr {

class Prompts;

using ReportLines = std::vector<std::string>;  // UTF-8, as reportLines() builds them

constexpr int twipsPerInch = 1440;
constexpr int reportLeftTwips = 250;
constexpr int reportLineTwips = 280;
constexpr int reportFontPoints = 14;

// Paints the lines on the device, page after page. False when painting could not start (no
// printer, an unwritable output file).
bool paintReport(QPagedPaintDevice& device, const ReportLines& lines);

// The same three ways out for any printout that paints itself page by page; paint is false when
// painting could not start. The PDF gets the page layout given; the printer keeps its own.
using PaintPages = std::function<bool(QPagedPaintDevice&)>;
bool printPages(QWidget* parent, Prompts& prompts, QPrinter& printer, const PaintPages& paint);
void previewPages(QWidget* parent, Prompts& prompts, QPrinter& printer, const PaintPages& paint);
bool exportPdf(QWidget* parent, Prompts& prompts, const PaintPages& paint,
               const QPageLayout& layout, const QString& suggestedPath);

// The system print dialog for printer, then the report on it. False when the dialog was
// cancelled or nothing could be printed; a failure to print is shown as a message.
bool printReport(QWidget* parent, Prompts& prompts, QPrinter& printer, const ReportLines& lines);
// The same on the default printer in high resolution.
bool printReport(QWidget* parent, Prompts& prompts, const ReportLines& lines);

// A modal print preview over the same painting; it can print from there too (a failure
// to print is shown through prompts).
void previewReport(QWidget* parent, Prompts& prompts, const ReportLines& lines);

// Asks for a PDF file name (suggestedPath proposed) and writes the report into it. False when
// the user cancelled or the file could not be written (the reason is shown).
bool exportReportPdf(QWidget* parent, Prompts& prompts, const ReportLines& lines,
                     const QString& suggestedPath);

// What the system tells of a print that could not start, as far as it tells anything.
struct PrintFailureFacts {
    QString printerName;           // empty for the default printer or a file
    QString outputFile;            // set when printing into a PDF file
    bool printerInstalled = true;  // the system knows at least one printer
    bool printerStopped = false;   // the printer is in error, or its job was aborted
};
// "The report could not be printed." and, on the next line, why: no printer installed, the
// printer stopped or not accepting jobs, the file that could not be written.
QString printFailureText(const PrintFailureFacts& facts);

// "<folder>/<base name>.pdf" of a data file path; "Untitled.pdf" for an image never saved.
QString suggestedPdfPath(const QString& currentFileName);

}  // namespace zr
