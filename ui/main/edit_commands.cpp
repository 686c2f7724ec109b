// Cut, Copy, Paste, Delete and Sort: the document does them on the active grid's selected rows
// (the current row when one row is selected); here they meet the system clipboard, the grid's
// selection and the messages. Copy in the memory grid also puts the channels on the system
// clipboard as the rows of a CSV channel list, and Paste takes such rows from there when they
// are newer than what the program itself copied; Copy in the DTMF grid puts the codes there as
// the grid shows them. A run that does not fit below the last row is pasted as far as it goes,
// and the user is told what was left out.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QSignalBlocker>

#include "core/control_bytes.h"
#include "core/grid_rows.h"
#include "files/channel_clipboard_text.h"
#include "text/table_text.h"
#include "ui/common/prompts.h"
#include "ui/main/grid_control.h"
#include "ui/main/main_window.h"
#include "ui/main/memory_filter.h"
#include "ui/main/sort_dialog.h"

namespace zr {
namespace {

constexpr int numberCol = 1;
constexpr int valueCol = 2;
constexpr int nameCol = 3;
// A message box taller than the screen helps nobody.
constexpr int maxListedLines = 20;

QString systemClipboardText() {
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

// DTMF memories for a text editor or a spreadsheet, as the grid shows them: its heading, then
// the number and code of each memory, tab-separated like the channels. Control bytes are
// written out so that a code cannot break its line.
QString dtmfClipboardText(const GridControl& dtmf, const ChannelTable& table, int first, int last) {
    const auto line = [](const QString& number, const QString& code) {
        return number + QLatin1Char('\t') + code + QStringLiteral("\r\n");
    };
    QString text = line(dtmf.text(0, numberCol), dtmf.text(0, valueCol));
    for (int r = first; r <= last; ++r) {
        const std::string code = escapeControlBytes(dtmfRowText(table, r));
        text += line(dtmf.text(r, numberCol), fromTableBytes(code));
    }
    return text;
}

}  // namespace

void frmMain::setPasteEnabled(bool enabled) {
    actions_.editPaste->setEnabled(enabled);
    toolbarButton("Paste")->setEnabled(enabled);
}

bool frmMain::systemClipboardIsNewer() const {
    const QString text = systemClipboardText();
    return !text.isEmpty() && text != systemTextSeen_;
}

std::optional<RowRange> frmMain::activeRows() const {
    if (!activeGrid_) return std::nullopt;
    const SlotArea area = activeGrid_ == grids_.memGrid    ? SlotArea::Memory
                          : activeGrid_ == grids_.vfoGrid  ? SlotArea::Vfo
                          : activeGrid_ == grids_.callGrid ? SlotArea::Call
                                                           : SlotArea::Dtmf;
    const auto [first, last] = activeGrid_->selectedRows();
    if (first < 1) return std::nullopt;
    return RowRange{area, first, last, area == SlotArea::Memory ? memShown() : nullptr};
}

const ShownSlots* frmMain::memShown() const {
    return memoryFilter_ ? memoryFilter_->shown() : nullptr;
}

int frmMain::realMemRow(int row) const {
    if (!memShown()) return row;
    return memGridRow(memGridSlot(row, values_.channelCount, memShown()), values_.channelCount);
}

void frmMain::editCopy() {
    copyOrCut(false);
}

void frmMain::editCut() {
    copyOrCut(true);
}

void frmMain::copyOrCut(bool cut) {
    const std::optional<RowRange> rows = activeRows();
    if (!rows) return;
    // The text goes on the system clipboard before a cut empties the rows it names.
    QString text;
    if (rows->area == SlotArea::Memory) {
        std::vector<int> taken;
        for (int r = rows->first; r <= rows->last; ++r)
            taken.push_back(memGridSlot(r, values_.channelCount, rows->shown));
        text = fromTableBytes(channelsClipboardText(table_, taken));
    } else if (rows->area == SlotArea::Dtmf) {
        text = dtmfClipboardText(*grids_.dtmfGrid, table_, rows->first, rows->last);
    }
    if (cut) {
        const EditOutcome outcome = document_.cut(*rows);
        if (outcome.changedSlots.empty()) return;
        redrawSlots(outcome.changedSlots);
        updateUndoActions();
    } else if (!document_.copy(*rows)) {
        return;
    }
    // Under a filter the rows a cut emptied are gone from the grid.
    if (rows->area == SlotArea::Memory && !(cut && rows->shown))
        selectCopiedRows(rows->first, rows->last);
    // A copy's text goes on the system clipboard; one without text leaves it as it is. Whatever
    // it holds now is older than this copy.
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    systemTextSeen_ = text.isEmpty() ? systemClipboardText() : text;
    setPasteEnabled(true);
    // The other windows paste what was copied here.
    for (frmMain* window : openWindows())
        if (window != this && window->activeGrid_) window->refreshPasteState(window->activeGrid_);
}

// The copied memory rows, selected from their numbers to their names; selecting whole rows is
// no entering of a cell, so the summary stays.
void frmMain::selectCopiedRows(int first, int last) {
    GridControl& mem = *grids_.memGrid;
    {
        const QSignalBlocker quiet(mem);
        if (first == last) {
            mem.setCurrent(first, numberCol);
            mem.setSelectionEndColumn(nameCol);
        } else {
            mem.selectRows(first, last, nameCol);
        }
    }
    mem.setFocus();
}

void frmMain::editPaste() {
    const std::optional<RowRange> rows = activeRows();
    if (!rows) return;
    // Under a filter a paste writes the channels from the first selected row's own channel down,
    // shown or not, as it would without the filter; the filter then shows those that match.
    const int firstRow = rows->area == SlotArea::Memory ? realMemRow(rows->first) : rows->first;
    const int kind = document_.clipboard().clipKind;
    if (rows->area == SlotArea::Memory &&
        (kind == ChannelClipboard::Nothing || systemClipboardIsNewer())) {
        // Text copied elsewhere that holds no channels (a web address, say) leaves the channels
        // this program copied to be pasted.
        if (pasteSystemText(firstRow, kind != ChannelClipboard::Channel)) return;
    }
    const EditOutcome outcome = document_.paste(rows->area, firstRow);
    redrawSlots(outcome.changedSlots);
    updateUndoActions();
    if (rows->shown && !outcome.changedSlots.empty()) tellFilteredPaste(firstRow);
    tellLeftOut(outcome, rows->area == SlotArea::Dtmf);
}

void frmMain::tellLeftOut(const EditOutcome& outcome, bool dtmf) {
    if (outcome.leftOut <= 0) return;
    const QString one =
        dtmf ? tr("1 of the %1 DTMF memories copied did not fit below DTMF memory %2 and was "
                  "not pasted.")
             : tr("1 of the %1 channels copied did not fit below channel %2 and was not "
                  "pasted.");
    const QString more =
        dtmf ? tr("%1 of the %2 DTMF memories copied did not fit below DTMF memory %3 and "
                  "were not pasted.")
             : tr("%1 of the %2 channels copied did not fit below channel %3 and were not "
                  "pasted.");
    // The memory grid may show a filtered list: the row's label comes from the table.
    const QString lastNumber =
        dtmf ? grids_.dtmfGrid->text(outcome.lastRow, numberCol)
             : fromTableBytes(memGridLabel(outcome.lastRow, values_.channelCount));
    const QString text = outcome.leftOut == 1
                             ? one.arg(outcome.runLength).arg(lastNumber)
                             : more.arg(outcome.leftOut).arg(outcome.runLength).arg(lastNumber);
    prompts_.tell(this, text, Prompts::Icon::Information);
}

bool frmMain::pasteSystemText(int firstRow, bool tellNoChannels) {
    const std::vector<int> targets = document_.memoryPasteTargets(firstRow);
    if (targets.empty()) return true;
    // What the system clipboard holds now is what this paste took: it is no longer newer.
    const QString text = systemClipboardText();
    systemTextSeen_ = text;

    ChannelTable pasted = table_;
    const ClipboardPaste result = pasteChannelsText(
        toTableBytes(text), targets, pasted, values_.modelCode, values_.band, values_.channelCount);
    QString lines;
    const int listed = std::min<int>(int(result.problems.size()), maxListedLines);
    for (int i = 0; i < listed; ++i) lines += "\r\n" + fromTableBytes(result.problems[size_t(i)]);
    if (int(result.problems.size()) > listed)
        lines += tr("\r\n... and %1 more.").arg(int(result.problems.size()) - listed);
    if (result.refused) {
        if (!tellNoChannels) return false;
        prompts_.tell(this, tr("Nothing pasted: the clipboard holds no channels.") + lines,
                      Prompts::Icon::Exclamation);
        return true;
    }
    redrawSlots(
        document_.replaceTable(pasted, QT_TRANSLATE_NOOP("zr::frmMain", "Paste")).changedSlots);
    updateUndoActions();
    if (memShown() && result.pasted > 0) tellFilteredPaste(firstRow);
    if (!result.problems.empty())
        prompts_.tell(this, tr("%1 channel(s) pasted.").arg(result.pasted) + lines,
                      Prompts::Icon::Exclamation);
    return true;
}

void frmMain::editDelete() {
    const std::optional<RowRange> rows = activeRows();
    if (!rows) return;
    redrawSlots(document_.deleteRows(*rows).changedSlots);
    updateUndoActions();
}

void frmMain::editSort() {
    frmCHSort dialog(this);
    if (dialog.exec() != QDialog::Accepted) return;
    document_.sortChannels(dialog.key());
    fillGrids(grids_, table_, values_);
    updateUndoActions();
}

void frmMain::tellFilteredPaste(int firstRow) {
    showDone(tr("Pasted from channel %1 down; the filter shows those that match.")
                 .arg(fromTableBytes(memGridLabel(firstRow, values_.channelCount))));
}

void frmMain::redrawSlots(const std::vector<int>& changed) {
    // Under a filter the rows are matched afresh once, not once for each slot.
    if (memoryFilter_ && memoryFilter_->engaged() && !changed.empty()) {
        fillGrids(grids_, table_, values_);
        return;
    }
    for (int slot : changed) refreshGridSlot(slot);
}

}  // namespace zr
