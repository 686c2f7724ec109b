// The Edit commands that work on the list of memory channels rather than on one row: Insert
// Empty Channel and Remove Channel, Find and Find Next, and Change Selected Channels. The rules
// are plain C++ (core/channel_moves.h, channel_find.h, channel_change.h); here they meet the
// memory grid, the messages and the undo history.
#include "ui/main/channel_list_commands.h"

#include <QAction>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QMenu>
#include <set>

#include "core/channel_change.h"
#include "core/channel_find.h"
#include "core/channel_moves.h"
#include "core/grid_rows.h"
#include "core/slot_names.h"
#include "text/table_text.h"
#include "ui/common/prompts.h"
#include "ui/main/change_channels_dialog.h"
#include "ui/main/grid_control.h"
#include "ui/main/main_window.h"
#include "ui/main/memory_filter.h"

namespace zr {
namespace {

// Find Next makes this column current on the row it finds, then scrolls to that cell.
constexpr int numberCol = 1;
// A message longer than this would not fit the screen; the rest is counted.
constexpr int listedRefusals = 25;

}  // namespace

// Every command reads and changes the window's grids, document and prompts through w_, so the
// window must outlive this object.
ChannelListCommands::ChannelListCommands(frmMain& window) : w_(window) {}

// Appends to the window's existing Edit menu, so editMenu_ must be built first. Each new action is
// stored in w_.actions_. The lambdas capture this, and their connections use the window as
// context.
void ChannelListCommands::addMenuItems() {
    frmMain::Actions& a = w_.actions_;
    a.editInsertChannel = w_.editMenu_->addAction(tr("&Insert Empty Channel"));
    a.editRemoveChannel = w_.editMenu_->addAction(tr("Re&move Channel"));
    w_.editMenu_->addSeparator();
    a.editFind = w_.editMenu_->addAction(tr("&Find..."));
    a.editFind->setShortcut(QKeySequence::Find);
    a.editFindNext = w_.editMenu_->addAction(tr("Find &Next"));
    a.editFindNext->setShortcuts(QKeySequence::FindNext);
    // On every tab, as it brings the memory grid back.
    a.editFilter = w_.editMenu_->addAction(tr("Filt&er Channels"));
    a.editFilter->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    // Added to the window as well, so the shortcut belongs to the window and not only to the Edit
    // menu.
    w_.addAction(a.editFilter);
    w_.editMenu_->addSeparator();
    a.editChangeSelected = w_.editMenu_->addAction(tr("C&hange Selected Channels..."));
    QObject::connect(a.editInsertChannel, &QAction::triggered, &w_,
                     [this] { editInsertChannel(); });
    QObject::connect(a.editRemoveChannel, &QAction::triggered, &w_,
                     [this] { editRemoveChannel(); });
    QObject::connect(a.editFind, &QAction::triggered, &w_, [this] { editFind(); });
    QObject::connect(a.editFindNext, &QAction::triggered, &w_, [this] { editFindNext(); });
    QObject::connect(a.editFilter, &QAction::triggered, &w_, [this] {
        w_.tabs_->setCurrentIndex(0);
        w_.memoryFilter_->focusBox();
    });
    QObject::connect(a.editChangeSelected, &QAction::triggered, &w_,
                     [this] { editChangeSelected(); });
}

void ChannelListCommands::editInsertChannel() {
    moveChannels(true);
}

void ChannelListCommands::editRemoveChannel() {
    moveChannels(false);
}

// Insert (insert true) and Remove share this path. The grid row gives a slot for the messages and
// the summary, and realRow, the row the channel has in the unfiltered grid, which is what the
// document moves from. Under a filter, grid row 3 may show channel 17; realMemRow gives channel
// 17's unfiltered row.
void ChannelListCommands::moveChannels(bool insert) {
    // Like Cut and Delete, these act on the active grid's current row; only the memory grid
    // holds channels that can move.
    if (w_.activeGrid_ != w_.grids_.memGrid) return;
    const int row = w_.grids_.memGrid->row();
    // Row 0 is the heading; below 1 there is no current data row, and nothing moves.
    if (row < 1) return;
    // Taken before the move, so the summary afterwards shows the same slot, which by then holds
    // whatever moved into it.
    const int slot = memGridSlot(row, w_.values_.channelCount, w_.memShown());
    const int realRow = w_.realMemRow(row);
    const MoveResult result =
        insert ? w_.document_.insertChannel(realRow) : w_.document_.removeChannel(realRow);
    const ChannelMove outcome = result.move;
    // No move happened, so nothing is redrawn and the undo actions stay as they were.
    if (outcome == ChannelMove::NotAChannel) {
        w_.prompts_.tell(&w_,
                         tr("%1 keeps its place: only memory channels move.").arg(slotQName(slot)),
                         Prompts::Icon::Information);
        return;
    }
    // channelCount - 1 is the last channel's number: with 100 channels the message names
    // channelNumberText(99).
    if (outcome == ChannelMove::LastNotEmpty) {
        w_.prompts_.tell(&w_,
                         tr("Channel %1 is in use, so no channel can be inserted: "
                            "delete or remove it first.\nNothing was changed.")
                             .arg(fromTableBytes(channelNumberText(w_.values_.channelCount - 1))),
                         Prompts::Icon::Exclamation);
        return;
    }
    // Only the reported slots are redrawn; under an engaged filter, redrawSlots refills the grids
    // once instead. The undo actions then follow the changed history.
    w_.redrawSlots(result.changedSlots);
    w_.showChannelSummary(slot);
    w_.updateUndoActions();
}

// The box starts with the last accepted text. Cancel or a blank answer keeps findText_ and
// searches nothing. An accepted text is trimmed, kept and searched for at once from the current
// row.
void ChannelListCommands::editFind() {
    QInputDialog dialog(&w_);
    dialog.setObjectName(QStringLiteral("FindChannel"));
    dialog.setWindowTitle(tr("Find"));
    dialog.setLabelText(tr("Channel name, or frequency from its start (145.5):"));
    dialog.setTextValue(findText_);
    if (dialog.exec() != QDialog::Accepted || dialog.textValue().trimmed().isEmpty()) return;
    findText_ = dialog.textValue().trimmed();
    editFindNext();
}

void ChannelListCommands::editFindNext() {
    // An empty findText_ means Find was never accepted. editFind calls back here only after
    // storing a non-empty text, so the two never loop.
    if (findText_.isEmpty()) {
        editFind();
        return;
    }
    GridControl& mem = *w_.grids_.memGrid;
    const int row = mem.row();
    // Under a filter Find looks through the rows shown.
    const ShownSlots* shown = w_.memShown();
    // The search starts after the current row's slot, or with -1 when no data row is current.
    const int after = row >= 1 ? memGridSlot(row, w_.values_.channelCount, shown) : -1;
    // The text is turned into the table's single-byte characters, so it is compared in the table's
    // own encoding.
    const auto found =
        findChannel(w_.table_, w_.values_.channelCount, toTableBytes(findText_), after, shown);
    if (!found) {
        w_.prompts_.tell(&w_, tr("No channel matches \"%1\".").arg(findText_),
                         Prompts::Icon::Information);
        return;
    }
    // Mapped back through the same shown set, so under a filter the row is the one the filtered
    // grid shows.
    const int foundRow = memGridRow(found->slot, w_.values_.channelCount, shown);
    w_.tabs_->setCurrentIndex(0);
    mem.setCurrent(foundRow, numberCol);
    mem.scrollTo(mem.currentIndex());
    mem.setFocus();
    // Making the memory grid active lets Cut, Insert and Remove act on the found row afterwards.
    w_.setActiveGrid(w_.grids_.memGrid);
    if (found->wrapped) w_.showDone(tr("Find: went on from the top"));
}

// A set gathers the rows because selectedIndexes gives one index per selected cell: three cells of
// one row give that row once. The set also sorts, so the slots come out in grid order.
std::vector<int> ChannelListCommands::selectedMemSlots() const {
    const GridControl& mem = *w_.grids_.memGrid;
    std::set<int> rows;  // grid rows, 1 = the first data row
    for (const QModelIndex& index : mem.selectionModel()->selectedIndexes())
        rows.insert(index.row() + 1);
    // With nothing selected the current data row stands in; with neither, the list is empty.
    if (rows.empty() && mem.row() >= 1) rows.insert(mem.row());
    std::vector<int> chosen;
    for (int row : rows) chosen.push_back(memGridSlot(row, w_.values_.channelCount, w_.memShown()));
    return chosen;
}

void ChannelListCommands::editChangeSelected() {
    const std::vector<int> chosen = selectedMemSlots();
    if (chosen.empty()) {
        w_.prompts_.tell(&w_, tr("Select the channels to change in the memory grid."),
                         Prompts::Icon::Information);
        return;
    }
    ChangeChannelsDialog dialog(w_.values_.modelCode, int(chosen.size()), &w_);
    if (dialog.exec() != QDialog::Accepted) return;
    const ChannelChange change = dialog.change();
    // A dialog that set nothing leaves the channels and the history untouched.
    if (change.isEmpty()) return;
    // The outcome holds the slots that changed and the settings refused. The summary is redrawn
    // for the window's current slot, not for the first chosen one.
    const ChangeOutcome outcome = w_.document_.changeChannels(chosen, change);
    w_.redrawSlots(outcome.changedSlots);
    w_.showChannelSummary(w_.currentSlot_);
    w_.updateUndoActions();
    // 5 selected with 3 changed reads Changed 3 of 5 selected channels.
    w_.showDone(tr("Changed %1 of %2 selected channels")
                    .arg(outcome.changedSlots.size())
                    .arg(chosen.size()));
    if (outcome.refused.empty()) return;
    const std::vector<std::string> lines = refusedLines(outcome.refused);
    QString text = tr("These settings could not be applied:");
    // With 30 refused lines, 25 are listed and the message ends with ... and 5 more.
    const int listed = std::min(int(lines.size()), listedRefusals);
    for (int i = 0; i < listed; ++i) text += u'\n' + fromTableBytes(lines[i]);
    if (int(lines.size()) > listed) text += tr("\n... and %1 more").arg(int(lines.size()) - listed);
    w_.prompts_.tell(&w_, text, Prompts::Icon::Exclamation);
}

}  // namespace zr
