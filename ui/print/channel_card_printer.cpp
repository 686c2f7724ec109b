/*
 * Lays out and paints a channel card as a paginated table on any paged device, and hands that
 * painting to the shared print, preview and PDF paths. layOut shrinks the font until the columns
 * fit or the floor is reached, then condenses or spreads the columns. It also works out row
 * height, positions, rows per page and page count. paintChannelCard uses that one layout for every
 * page, drawing the header, a slice of the table and the footer. Before painting, the print entry
 * points set the document name and page layout.
 */
#include "ui/print/channel_card_printer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPrinter>

#include "core/messages.h"
#include "ui/print/report_printer.h"

namespace zr {
namespace {

// The font the card starts in, the smallest it may shrink to, and the row height in lines.
struct CardStyle {
    double points;
    double smallestPoints;
    // rowLines multiplies the body font's line spacing: at 1.5, a spacing of 20 pixels gives rows
    // 30 pixels high.
    double rowLines;
};

CardStyle styleOf(CardPaper paper) {
    // The wallet card stays readable at arm's length in a car: 5 points is the floor.
    return paper == CardPaper::Wallet ? CardStyle{7.0, 5.0, 1.35} : CardStyle{10.0, 7.0, 1.5};
}

// Each pass of layOut drops the font by this much, so the page style tries 10, 9.5 and so on down
// to 7 points: at most seven sizes.
constexpr double shrinkStepPoints = 0.5;
constexpr double walletMarginMm = 6.0;
constexpr double rulePoints = 0.5;

QFont cardFont(double points, bool bold) {
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    // No ligatures, so that a search in the PDF finds every word as it is spelt.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QString qText(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Where everything goes on the pages of one device, in its pixels.
struct CardLayout {
    QFont body;
    QFont bold;
    double padding = 0;
    std::vector<double> widths;  // before condensing
    double condensing = 1.0;     // below 1 when even the smallest font is too wide
    double rowHeight = 0;
    double tableTop = 0;
    double footerTop = 0;
    int rowsPerPage = 1;
    int pages = 1;
};

// Each column as wide as its heading or widest cell, with the padding on either side.
std::vector<double> naturalWidths(const ChannelCard& card, const QFontMetricsF& body,
                                  const QFontMetricsF& bold, double padding) {
    // The headings fix the column count: cells beyond it are ignored, and a short row only widens
    // the columns it has.
    std::vector<double> widths;
    for (const std::string& heading : card.headings)
        widths.push_back(bold.horizontalAdvance(qText(heading)));
    for (const auto& row : card.rows)
        for (size_t i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], body.horizontalAdvance(qText(row[i])));
    for (double& width : widths) width += 2 * padding;
    return widths;
}

double sum(const std::vector<double>& values) {
    double total = 0;
    for (double v : values) total += v;
    return total;
}

CardLayout layOut(const QPagedPaintDevice& device, const CardPrintout& printout) {
    const CardStyle style = styleOf(printout.paper);
    const double pageWidth = device.width();
    CardLayout layout;
    // The loop runs at least once. It stops when the columns fit, or when one more step would fall
    // below the floor; for the wallet style it tries 7, 6.5 and so on, and stops at 5 because 4.5
    // is under 5.
    for (double points = style.points;; points -= shrinkStepPoints) {
        layout.body = cardFont(points, false);
        layout.bold = cardFont(points, true);
        const QFontMetricsF body(layout.body, &device);
        const QFontMetricsF bold(layout.bold, &device);
        layout.padding = body.averageCharWidth() * 0.6;
        layout.widths = naturalWidths(printout.card, body, bold, layout.padding);
        layout.rowHeight = body.lineSpacing() * style.rowLines;
        if (sum(layout.widths) <= pageWidth || points - shrinkStepPoints < style.smallestPoints)
            break;
    }
    const double natural = sum(layout.widths);
    // Example: 1200 pixels of columns on a 1000-pixel page gives condensing 0.833, which
    // paintTable applies as a horizontal scale so that text and rules narrow together.
    if (natural > pageWidth) {
        layout.condensing = pageWidth / natural;
    } else if (!layout.widths.empty()) {
        // The room left over is shared out, so that the rules run across the page.
        const double extra = (pageWidth - natural) / double(layout.widths.size());
        for (double& width : layout.widths) width += extra;
    }

    const QFontMetricsF bold(layout.bold, &device);
    const QFontMetricsF body(layout.body, &device);
    const double gap = layout.rowHeight * 0.5;
    // The table starts one bold line (the header) plus half a row below the top; the footer takes
    // the page's last body line.
    layout.tableTop = bold.lineSpacing() + gap;
    layout.footerTop = device.height() - body.lineSpacing();
    // One row is kept back for the headings, which repeat on every page, and half a row as the gap
    // above the footer.
    const double rowsRoom = layout.footerTop - gap - layout.tableTop - layout.rowHeight;
    // Example: 1000 pixels of room and 30-pixel rows give 33 rows per page, and 70 rows need (70 +
    // 32) / 33 = 3 pages.
    layout.rowsPerPage = std::max(1, int(std::floor(rowsRoom / layout.rowHeight)));
    const int rows = int(printout.card.rows.size());
    layout.pages = std::max(1, (rows + layout.rowsPerPage - 1) / layout.rowsPerPage);
    return layout;
}

// The caption on the left, cut in the middle if need be, and the date on the right.
void paintPageHeader(QPainter& painter, const CardLayout& layout, const CardPrintout& printout,
                     double pageWidth) {
    painter.setFont(layout.bold);
    const QFontMetricsF metrics(layout.bold, painter.device());
    const double dateWidth = metrics.horizontalAdvance(printout.date);
    // Two average character widths separate caption from date, and the room is clamped at zero
    // when the date fills the line.
    const double captionRoom =
        std::max(0.0, pageWidth - dateWidth - 2 * metrics.averageCharWidth());
    const QString caption = metrics.elidedText(printout.caption, Qt::ElideMiddle, captionRoom);
    const QRectF line(0, 0, pageWidth, metrics.lineSpacing());
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, caption);
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, printout.date);
}

void paintPageFooter(QPainter& painter, const CardLayout& layout, int page, double pageWidth,
                     double pageHeight) {
    painter.setFont(layout.body);
    const QString text = QCoreApplication::translate("ChannelCardPrinter", "Page %1 of %2")
                             .arg(page + 1)
                             .arg(layout.pages);
    painter.drawText(QRectF(0, layout.footerTop, pageWidth, pageHeight - layout.footerTop),
                     Qt::AlignHCenter | Qt::AlignVCenter, text);
}

void paintCells(QPainter& painter, const CardLayout& layout, const std::vector<std::string>& cells,
                double top) {
    double x = 0;
    for (size_t i = 0; i < cells.size() && i < layout.widths.size(); ++i) {
        const QRectF cell(x + layout.padding, top, layout.widths[i] - 2 * layout.padding,
                          layout.rowHeight);
        painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         qText(cells[i]));
        x += layout.widths[i];
    }
}

// The headings on a shaded row, then the page's rows, ruled between rows and columns and boxed.
void paintTable(QPainter& painter, const CardLayout& layout, const ChannelCard& card, int firstRow,
                int rowCount) {
    const double width = sum(layout.widths);
    // The height covers the heading row plus this page's rows. Thin rules go at rows 2 to rowCount
    // only, because the heading's lower edge gets the heavier frame pen and the bottom edge is
    // part of the box.
    const double height = layout.rowHeight * (rowCount + 1);
    const double dpi = painter.device()->logicalDpiY();
    QPen rule(QColor(0x80, 0x80, 0x80));
    // Converting through the logical DPI keeps the rule 0.5 points thick on any device: at 1200
    // DPI that is about 8.3 pixels, and the frame is 1.5 times that.
    rule.setWidthF(rulePoints * dpi / 72.0);
    QPen frame(Qt::black);
    frame.setWidthF(rulePoints * 1.5 * dpi / 72.0);

    painter.save();
    painter.translate(0, layout.tableTop);
    // Scaling only x, after moving down to tableTop, condenses columns and text together while row
    // heights stay in device pixels.
    painter.scale(layout.condensing, 1.0);
    painter.fillRect(QRectF(0, 0, width, layout.rowHeight), QColor(0xE4, 0xE4, 0xE4));
    painter.setPen(rule);
    for (int r = 2; r <= rowCount; ++r)
        painter.drawLine(QPointF(0, r * layout.rowHeight), QPointF(width, r * layout.rowHeight));
    double x = 0;
    for (size_t i = 0; i + 1 < layout.widths.size(); ++i) {
        x += layout.widths[i];
        painter.drawLine(QPointF(x, 0), QPointF(x, height));
    }
    painter.setPen(frame);
    painter.drawLine(QPointF(0, layout.rowHeight), QPointF(width, layout.rowHeight));
    painter.drawRect(QRectF(0, 0, width, height));

    painter.setPen(Qt::black);
    painter.setFont(layout.bold);
    paintCells(painter, layout, card.headings, 0);
    painter.setFont(layout.body);
    for (int r = 0; r < rowCount; ++r)
        paintCells(painter, layout, card.rows[size_t(firstRow + r)], (r + 1) * layout.rowHeight);
    painter.restore();
}

PaintPages cardPages(const CardPrintout& printout) {
    // The lambda holds a reference to printout, so the PaintPages it returns must not outlive the
    // caller's printout; each caller here uses it within the same call.
    return [&printout](QPagedPaintDevice& device) { return paintChannelCard(device, printout); };
}

void prepare(QPrinter& printer, CardPaper paper) {
    printer.setDocName(QString::fromLatin1(messageTitle));
    printer.setPageLayout(cardPageLayout(paper, printer.pageLayout()));
}

}  // namespace

QPageLayout cardPageLayout(CardPaper paper, const QPageLayout& systemLayout) {
    if (paper == CardPaper::Wallet) {
        const QMarginsF margins(walletMarginMm, walletMarginMm, walletMarginMm, walletMarginMm);
        return QPageLayout(QPageSize(QPageSize::A6), QPageLayout::Portrait, margins,
                           QPageLayout::Millimeter);
    }
    QPageLayout layout = systemLayout;
    layout.setOrientation(QPageLayout::Portrait);
    return layout;
}

bool paintChannelCard(QPagedPaintDevice& device, const CardPrintout& printout) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const CardLayout layout = layOut(device, printout);
    const int rows = int(printout.card.rows.size());
    for (int page = 0; page < layout.pages; ++page) {
        // newPage is called only between pages; if it fails, the painter is ended and false
        // returned, and the pages already painted stay as they are.
        if (page > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        const int first = page * layout.rowsPerPage;
        // The last page gets the remainder: 70 rows at 33 per page give 33, 33 and 4. With no rows
        // the count is 0, and the single page shows only the headings.
        const int count = std::min(layout.rowsPerPage, rows - first);
        paintPageHeader(painter, layout, printout, device.width());
        paintTable(painter, layout, printout.card, first, std::max(0, count));
        paintPageFooter(painter, layout, page, device.width(), device.height());
    }
    return painter.end();
}

bool printChannelCard(QWidget* parent, Prompts& prompts, const CardPrintout& printout) {
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, printout.paper);
    return printPages(parent, prompts, printer, cardPages(printout));
}

void previewChannelCard(QWidget* parent, Prompts& prompts, const CardPrintout& printout) {
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, printout.paper);
    previewPages(parent, prompts, printer, cardPages(printout));
}

bool exportChannelCardPdf(QWidget* parent, Prompts& prompts, const CardPrintout& printout,
                          const QString& suggestedPath) {
    const QPageLayout layout =
        cardPageLayout(printout.paper, QPrinter(QPrinter::HighResolution).pageLayout());
    return exportPdf(parent, prompts, cardPages(printout), layout, suggestedPath);
}

}  // namespace zr
