// File > Printout: what Print, Print Preview, Export PDF and the toolbar's Print make: the report
// (the default), the channel table on the printer's paper, or the channel table wallet-sized on
// A6. The choice lasts until the program ends.
#pragma once

#include <QCoreApplication>

#include <array>
#include <optional>

#include "ui/print/channel_card_printer.h"

class QAction;
class QMenu;

namespace zr {

class ChannelTable;
struct MainValues;

class PrintoutChoice {
    // The menu's texts keep the window's translations.
    Q_DECLARE_TR_FUNCTIONS(zr::frmMain)
public:
    enum class Printout { Report, ChannelTable, WalletTable };

    // The submenu with one item a printout, the chosen one ticked, at the end of file.
    void buildMenu(QMenu* file);
    QMenu* menu() const { return menu_; }
    Printout chosen() const { return chosen_; }
    void choose(Printout printout);

    // The channel card of the table as the chosen printout; nothing when the report is chosen.
    std::optional<CardPrintout> cardPrintout(const ChannelTable& table,
                                             const MainValues& values) const;

private:
    Printout chosen_ = Printout::Report;
    QMenu* menu_ = nullptr;
    std::array<QAction*, 3> items_{};
};

}  // namespace zr
