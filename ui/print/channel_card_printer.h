// Printing the channel card: its rows as a ruled table, portrait, on the printer's paper (A4 or
// Letter) or wallet-sized on A6. Each page has the caption and the date at the top, the column
// headings, whole rows only and "Page 1 of 3" at the bottom. The columns are as wide as their
// widest cell and share what is left of the width; a card too wide for the paper is set in a
// smaller font, and at the smallest one condensed, never cut.
#pragma once

#include <QPageLayout>
#include <QString>

#include "core/channel_card.h"

class QPagedPaintDevice;
class QWidget;

namespace zr {

class Prompts;

enum class CardPaper { Page, Wallet };

struct CardPrintout {
    ChannelCard card;
    QString caption;  // as the main window's caption shows it
    QString date;     // ISO, "2026-12-16"
    CardPaper paper = CardPaper::Page;
};

// Portrait; the Page paper keeps the size of systemLayout (the printer's or the locale's), the
// Wallet is A6 with narrow margins.
QPageLayout cardPageLayout(CardPaper paper, const QPageLayout& systemLayout);

// Paints the card on the device, page after page. False when painting could not start.
bool paintChannelCard(QPagedPaintDevice& device, const CardPrintout& printout);

// As printReport, previewReport and exportReportPdf do for the report.
bool printChannelCard(QWidget* parent, Prompts& prompts, const CardPrintout& printout);
void previewChannelCard(QWidget* parent, Prompts& prompts, const CardPrintout& printout);
bool exportChannelCardPdf(QWidget* parent, Prompts& prompts, const CardPrintout& printout,
                          const QString& suggestedPath);

}  // namespace zr
