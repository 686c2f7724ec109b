// The Edit commands that work on the list of memory channels rather than on one row: Insert
// Empty Channel and Remove Channel, Find and Find Next, and Change Selected Channels. The rules
// are plain C++ (core/channel_moves.h, channel_find.h, channel_change.h); here they meet the
// memory grid, the messages and the undo history.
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

namespace zr {
namespace {

constexpr int numberCol = 1;
// A message longer than this would not fit the screen; the rest is counted.
constexpr int listedRefusals = 25;

}  // namespace

void frmMain::addChannelListItems() {
    Actions& a = actions_;
    a.editInsertChannel = editMenu_->addAction(tr("&Insert Empty Channel"));
    a.editRemoveChannel = editMenu_->addAction(tr("&Remove Channel"));
    editMenu_->addSeparator();
    a.editFind = editMenu_->addAction(tr("&Find..."));
    a.editFind->setShortcut(QKeySequence::Find);
    a.editFindNext = editMenu_->addAction(tr("Find &Next"));
    a.editFindNext->setShortcut(QKeySequence(Qt::Key_F3));
    editMenu_->addSeparator();
    a.editChangeSelected = editMenu_->addAction(tr("C&hange Selected Channels..."));
    connect(a.editInsertChannel, &QAction::triggered, this, &frmMain::editInsertChannel);
    connect(a.editRemoveChannel, &QAction::triggered, this, &frmMain::editRemoveChannel);
    connect(a.editFind, &QAction::triggered, this, &frmMain::editFind);
    connect(a.editFindNext, &QAction::triggered, this, &frmMain::editFindNext);
    connect(a.editChangeSelected, &QAction::triggered, this, &frmMain::editChangeSelected);
}

void frmMain::editInsertChannel() {
    moveChannels(true);
}

void frmMain::editRemoveChannel() {
    moveChannels(false);
}

void frmMain::moveChannels(bool insert) {
    // Like Cut and Delete, these act on the active grid's current row; only the memory grid
    // holds channels that can move.
    if (activeGrid_ != grids_.memGrid) return;
    const int row = grids_.memGrid->row();
    if (row < 1) return;
    const int slot = memGridSlot(row, values_.channelCount);
    const MoveResult result = insert ? document_.insertChannel(row) : document_.removeChannel(row);
    const ChannelMove outcome = result.move;
    if (outcome == ChannelMove::NotAChannel) {
        prompts_.tell(this,
                      tr("%1 keeps its place: only memory channels move.").arg(slotQName(slot)),
                      Prompts::Icon::Information);
        return;
    }
    if (outcome == ChannelMove::LastNotEmpty) {
        prompts_.tell(this,
                      tr("Channel %1 is in use, so no channel can be inserted: "
                         "delete or remove it first.\nNothing was changed.")
                          .arg(fromTableBytes(channelNumberText(values_.channelCount - 1))),
                      Prompts::Icon::Exclamation);
        return;
    }
    redrawSlots(result.changedSlots);
    showChannelSummary(slot);
    updateUndoActions();
}

void frmMain::editFind() {
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("FindChannel"));
    dialog.setWindowTitle(tr("Find"));
    dialog.setLabelText(tr("Channel name, or frequency from its start (145.5):"));
    dialog.setTextValue(findText_);
    if (dialog.exec() != QDialog::Accepted || dialog.textValue().trimmed().isEmpty()) return;
    findText_ = dialog.textValue().trimmed();
    editFindNext();
}

void frmMain::editFindNext() {
    if (findText_.isEmpty()) {
        editFind();
        return;
    }
    GridControl& mem = *grids_.memGrid;
    const int row = mem.row();
    const int after = row >= 1 ? memGridSlot(row, values_.channelCount) : -1;
    const auto found = findChannel(table_, values_.channelCount, toTableBytes(findText_), after);
    if (!found) {
        prompts_.tell(this, tr("No channel matches \"%1\".").arg(findText_),
                      Prompts::Icon::Information);
        return;
    }
    const int foundRow = memGridRow(found->slot, values_.channelCount);
    tabs_->setCurrentIndex(0);
    mem.setCurrent(foundRow, numberCol);
    mem.scrollTo(mem.currentIndex());
    mem.setFocus();
    setActiveGrid(grids_.memGrid);
    if (found->wrapped) showDone(tr("Find: went on from the top"));
}

std::vector<int> frmMain::selectedMemSlots() const {
    const GridControl& mem = *grids_.memGrid;
    std::set<int> rows;  // grid rows, 1 = the first data row
    for (const QModelIndex& index : mem.selectionModel()->selectedIndexes())
        rows.insert(index.row() + 1);
    if (rows.empty() && mem.row() >= 1) rows.insert(mem.row());
    std::vector<int> chosen;
    for (int row : rows) chosen.push_back(memGridSlot(row, values_.channelCount));
    return chosen;
}

void frmMain::editChangeSelected() {
    const std::vector<int> chosen = selectedMemSlots();
    if (chosen.empty()) {
        prompts_.tell(this, tr("Select the channels to change in the memory grid."),
                      Prompts::Icon::Information);
        return;
    }
    ChangeChannelsDialog dialog(values_.modelCode, int(chosen.size()), this);
    if (dialog.exec() != QDialog::Accepted) return;
    const ChannelChange change = dialog.change();
    if (change.isEmpty()) return;
    const ChangeOutcome outcome = document_.changeChannels(chosen, change);
    redrawSlots(outcome.changedSlots);
    showChannelSummary(currentSlot_);
    updateUndoActions();
    showDone(tr("Changed %1 of %2 selected channels")
                 .arg(outcome.changedSlots.size())
                 .arg(chosen.size()));
    if (outcome.refused.empty()) return;
    const std::vector<std::string> lines = refusedLines(outcome.refused);
    QString text = tr("These settings could not be applied:");
    const int listed = std::min(int(lines.size()), listedRefusals);
    for (int i = 0; i < listed; ++i) text += u'\n' + fromTableBytes(lines[i]);
    if (int(lines.size()) > listed) text += tr("\n... and %1 more").arg(int(lines.size()) - listed);
    prompts_.tell(this, text, Prompts::Icon::Exclamation);
}

}  // namespace zr
