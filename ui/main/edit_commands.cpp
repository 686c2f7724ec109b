// Cut, Copy, Paste and Delete move whole slots between the table and the program's own
// clipboard, then rewrite exactly the cells of the row they changed. They act on the current row
// of the active grid, or on the row a selection of several rows started from; the status-bar
// summary stays as it was.
#include <QAction>
#include <QSignalBlocker>

#include "ui/main/grid_control.h"
#include "ui/main/main_window.h"
#include "ui/main/sort_dialog.h"

namespace zr {
namespace {

constexpr int markCol = 0;
constexpr int numberCol = 1;
constexpr int valueCol = 2;
constexpr int nameCol = 3;
constexpr int dtmfFieldCount = field::dtmfCode.length;

}  // namespace

void frmMain::setPasteEnabled(bool enabled) {
    actions_.editPaste->setEnabled(enabled);
    toolbarButton("Paste")->setEnabled(enabled);
}

void frmMain::editCopy() {
    copyOrCut(false);
}

void frmMain::editCut() {
    copyOrCut(true);
}

void frmMain::copyOrCut(bool cut) {
    ChannelClipboard& clip = clipboard_;
    if (activeGrid_ == grids_.memGrid) {
        GridControl& mem = *grids_.memGrid;
        const int r = mem.anchorRow();
        if (r < 1) return;
        const int s = memGridSlot(r, values_.channelCount);
        if (table_.at(s, 0) == EMPTY_BYTE) return;  // no frequency: nothing to take
        for (int f = 0; f < FIELD_COUNT; ++f) {
            clip.clipBytes[f] = table_.at(s, f);
            if (cut) table_.at(s, f) = EMPTY_BYTE;
        }
        clip.valueText = mem.text(r, valueCol);
        clip.nameText = mem.text(r, nameCol);
        clip.markText = mem.text(r, markCol);
        if (cut)
            for (int c : {valueCol, nameCol, markCol}) mem.setText(r, c, QString());
        {
            // Selecting the whole row is no entering of a cell: the summary stays.
            const QSignalBlocker quiet(mem);
            mem.setCurrent(r, numberCol);
        }
        mem.setSelectionEndColumn(nameCol);
        mem.setFocus();
        clip.clipKind = ChannelClipboard::Channel;
        setPasteEnabled(true);
        if (cut) recordEdit(QStringLiteral("Cut"));
    } else if (activeGrid_ == grids_.vfoGrid || activeGrid_ == grids_.callGrid) {
        if (cut) return;  // the VFO and the CALL channel cannot be taken away
        const int s = activeGrid_ == grids_.vfoGrid ? vfoSlot : callSlot;
        for (int f = 0; f < FIELD_COUNT; ++f) clip.clipBytes[f] = table_.at(s, f);
        clip.valueText = activeGrid_->text(1, valueCol);
        clip.nameText.clear();
        clip.markText.clear();
        clip.clipKind = ChannelClipboard::Channel;
        setPasteEnabled(true);
    } else if (activeGrid_ == grids_.dtmfGrid) {
        GridControl& dtmf = *grids_.dtmfGrid;
        const int r = dtmf.anchorRow();
        if (r < 1) return;
        const int s = dtmfGridSlot(r);
        // An empty memory is taken as an empty code.
        for (int f = 0; f < dtmfFieldCount; ++f) {
            clip.clipBytes[f] = table_.at(s, f);
            if (cut) table_.at(s, f) = EMPTY_BYTE;
        }
        clip.valueText = dtmf.text(r, valueCol);
        if (cut) dtmf.setText(r, valueCol, QString());
        clip.clipKind = ChannelClipboard::Dtmf;
        setPasteEnabled(true);
        if (cut) recordEdit(QStringLiteral("Cut"));
    }
}

void frmMain::editPaste() {
    if (!activeGrid_) return;
    const ChannelClipboard& clip = clipboard_;
    // A channel never goes into a DTMF memory nor a DTMF code into a channel: the toolbar's
    // "Paste" can be on for a clipboard of the other kind, and then it does nothing.
    const bool dtmfGrid = activeGrid_ == grids_.dtmfGrid;
    if (clip.clipKind != (dtmfGrid ? ChannelClipboard::Dtmf : ChannelClipboard::Channel)) return;

    if (activeGrid_ == grids_.memGrid) {
        GridControl& mem = *grids_.memGrid;
        const int r = mem.anchorRow();
        if (r < 1) return;
        const int s = memGridSlot(r, values_.channelCount);
        for (int f = 0; f < FIELD_COUNT; ++f) table_.at(s, f) = clip.clipBytes[f];
        mem.setText(r, valueCol, clip.valueText);
        mem.setText(r, nameCol, clip.nameText);
        mem.setText(r, markCol, clip.markText);
    } else if (dtmfGrid) {
        GridControl& dtmf = *grids_.dtmfGrid;
        const int r = dtmf.anchorRow();
        if (r < 1) return;
        const int s = dtmfGridSlot(r);
        for (int f = 0; f < dtmfFieldCount; ++f) table_.at(s, f) = clip.clipBytes[f];
        dtmf.setText(r, valueCol, clip.valueText);
    } else {
        const int s = activeGrid_ == grids_.vfoGrid ? vfoSlot : callSlot;
        for (int f = 0; f < FIELD_COUNT; ++f) table_.at(s, f) = clip.clipBytes[f];
        activeGrid_->setText(1, valueCol, clip.valueText);
    }
    recordEdit(QStringLiteral("Paste"));
}

void frmMain::editDelete() {
    if (activeGrid_ == grids_.memGrid) {
        GridControl& mem = *grids_.memGrid;
        const int r = mem.anchorRow();
        if (r < 1) return;
        table_.fillSlot(memGridSlot(r, values_.channelCount), EMPTY_BYTE);
        for (int c : {markCol, valueCol, nameCol}) mem.setText(r, c, QString());
    } else if (activeGrid_ == grids_.dtmfGrid) {
        GridControl& dtmf = *grids_.dtmfGrid;
        const int r = dtmf.anchorRow();
        if (r < 1) return;
        const int s = dtmfGridSlot(r);
        for (int f = 0; f < dtmfFieldCount; ++f) table_.at(s, f) = EMPTY_BYTE;
        dtmf.setText(r, valueCol, QString());
    }
    recordEdit(QStringLiteral("Delete"));
}

void frmMain::editSort() {
    frmCHSort dialog(*grids_.memGrid, table_, values_.channelCount, this);
    dialog.exec();
    recordEdit(QStringLiteral("Sort"));
}

}  // namespace zr
