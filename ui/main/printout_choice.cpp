/*
 * Keeps the File > Printout choice: the three checkable items form an exclusive group, each
 * trigger records its printout, and choose() sets the stored choice and ticks the matching item.
 * cardPrintout turns that choice into the channel card to print, or nothing for the report.
 */
#include "ui/main/printout_choice.h"

#include <QAction>
#include <QActionGroup>
#include <QDate>
#include <QMenu>

#include "core/control_bytes.h"
#include "core/main_values.h"
#include "core/window_caption.h"
#include "text/table_text.h"

namespace zr {

void PrintoutChoice::buildMenu(QMenu* file) {
    menu_ = file->addMenu(tr("P&rintout"));
    auto* group = new QActionGroup(menu_);
    const std::array<QString, 3> texts = {tr("&Report"), tr("&Channel Table"),
                                          tr("Channel Table, &Wallet Size (A6)")};
    for (size_t i = 0; i < items_.size(); ++i) {
        items_[i] = menu_->addAction(texts[i]);
        items_[i]->setCheckable(true);
        group->addAction(items_[i]);
        // An item's index is the enum's value, so the texts and items follow the order Report,
        // ChannelTable, WalletTable.
        const auto printout = static_cast<Printout>(i);
        QObject::connect(items_[i], &QAction::triggered, menu_,
                         [this, printout] { chosen_ = printout; });
    }
    // Ticks the item of a choice made before the menu existed.
    choose(chosen_);
}

void PrintoutChoice::choose(Printout printout) {
    chosen_ = printout;
    // Before buildMenu the items are null, so only chosen_ is set.
    if (QAction* item = items_[static_cast<size_t>(printout)]) item->setChecked(true);
}

std::optional<CardPrintout> PrintoutChoice::cardPrintout(const ChannelTable& table,
                                                         const MainValues& values) const {
    if (chosen_ == Printout::Report) return std::nullopt;
    const auto words = [](const char* english) {
        return translatedText("ChannelCard", english).toStdString();
    };
    // Named as the caption names it: a table never saved in the user's language.
    const std::string fileName = values.currentFileName == untitledFileName
                                     ? tr("Untitled").toStdString()
                                     : escapeControlBytes(values.currentFileName);
    CardPrintout printout;
    printout.card = channelCard(table, values.channelCount, words);
    printout.caption = QString::fromStdString(mainWindowCaption(values.modelCode, fileName));
    // Today's date, in ISO form: year, month and day joined by hyphens.
    printout.date = QDate::currentDate().toString(Qt::ISODate);
    // Only the wallet table prints on Wallet paper; the plain channel table prints on Page.
    printout.paper = chosen_ == Printout::WalletTable ? CardPaper::Wallet : CardPaper::Page;
    return printout;
}

}  // namespace zr
