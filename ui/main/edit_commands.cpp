// Cut, Copy, Paste and Delete move whole slots between the table and the program's own
// clipboard, then rewrite exactly the cells of the rows they changed. In the memory and DTMF grids
// they act on every row of the selection (the current row when one row is selected); a paste
// writes the clipboard's run from the first selected row down. The status-bar summary stays as
// it was. Copy in the memory grid also puts the channels on the system clipboard as the rows of a
// CSV channel list, and Paste takes such rows from there when they are newer than what the
// program itself copied; Copy in the DTMF grid puts the codes there as the grid shows them. A run
// that does not fit below the last row is pasted as far as it goes, and the user is told what was
// left out.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QSignalBlocker>

#include "core/control_bytes.h"
#include "files/channel_clipboard_text.h"
#include "text/table_text.h"
#include "ui/common/prompts.h"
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
// A message box taller than the screen helps nobody.
constexpr int maxListedLines = 20;

QString systemClipboardText() {
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

// A copy's text goes on the system clipboard; one without text leaves it as it is. Whatever it
// holds now is older than this copy.
void takeSystemText(ChannelClipboard& clip, const QString& text) {
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    clip.systemText = text.isEmpty() ? systemClipboardText() : text;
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
        const std::string code = readText(table, dtmfGridSlot(r), field::dtmfCode);
        text += line(dtmf.text(r, numberCol), fromTableBytes(escapeControlBytes(code)));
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
    return !text.isEmpty() && text != clipboard_.systemText;
}

void frmMain::editCopy() {
    copyOrCut(false);
}

void frmMain::editCut() {
    copyOrCut(true);
}

void frmMain::copyOrCut(bool cut) {
    if (activeGrid_ == grids_.memGrid) {
        copyOrCutChannels(cut);
    } else if (activeGrid_ == grids_.vfoGrid || activeGrid_ == grids_.callGrid) {
        if (!cut) copyFixedChannel();  // the VFO and the CALL channel cannot be taken away
    } else if (activeGrid_ == grids_.dtmfGrid) {
        copyOrCutDtmf(cut);
    }
}

// The selected rows of the memory grid: the channels on both clipboards, emptied for a cut.
void frmMain::copyOrCutChannels(bool cut) {
    ChannelClipboard& clip = clipboard_;
    GridControl& mem = *grids_.memGrid;
    const auto [first, last] = mem.selectedRows();
    if (first < 1) return;
    std::vector<int> taken;
    for (int r = first; r <= last; ++r) taken.push_back(memGridSlot(r, values_.channelCount));
    const bool anyChannel = std::any_of(taken.begin(), taken.end(),
                                        [this](int s) { return table_.at(s, 0) != EMPTY_BYTE; });
    if (!anyChannel) return;  // no frequency: nothing to take
    const QString text = fromTableBytes(channelsClipboardText(table_, taken));
    clip.moreRows.clear();
    for (int r = first; r <= last; ++r) {
        const int s = taken[size_t(r - first)];
        ChannelClipboard::Row row;
        for (int f = 0; f < FIELD_COUNT; ++f) {
            row.bytes[f] = table_.at(s, f);
            if (cut) table_.at(s, f) = EMPTY_BYTE;
        }
        row.valueText = mem.text(r, valueCol);
        row.nameText = mem.text(r, nameCol);
        row.markText = mem.text(r, markCol);
        if (cut)
            for (int c : {valueCol, nameCol, markCol}) mem.setText(r, c, QString());
        if (r == first) {
            clip.clipBytes = row.bytes;
            clip.valueText = row.valueText;
            clip.nameText = row.nameText;
            clip.markText = row.markText;
        } else {
            clip.moreRows.push_back(std::move(row));
        }
    }
    {
        // Selecting whole rows is no entering of a cell: the summary stays.
        const QSignalBlocker quiet(mem);
        if (first == last) {
            mem.setCurrent(first, numberCol);
            mem.setSelectionEndColumn(nameCol);
        } else {
            mem.selectRows(first, last, nameCol);
        }
    }
    mem.setFocus();
    clip.clipKind = ChannelClipboard::Channel;
    takeSystemText(clip, text);
    setPasteEnabled(true);
    if (cut) recordEdit(tr("Cut"));
}

// The VFO or the CALL channel, one channel on the program's clipboard.
void frmMain::copyFixedChannel() {
    ChannelClipboard& clip = clipboard_;
    const int s = activeGrid_ == grids_.vfoGrid ? vfoSlot : callSlot;
    for (int f = 0; f < FIELD_COUNT; ++f) clip.clipBytes[f] = table_.at(s, f);
    clip.valueText = activeGrid_->text(1, valueCol);
    clip.nameText.clear();
    clip.markText.clear();
    clip.moreRows.clear();
    clip.clipKind = ChannelClipboard::Channel;
    takeSystemText(clip, QString());
    setPasteEnabled(true);
}

// The selected DTMF memories on both clipboards, emptied for a cut.
void frmMain::copyOrCutDtmf(bool cut) {
    ChannelClipboard& clip = clipboard_;
    GridControl& dtmf = *grids_.dtmfGrid;
    const auto [first, last] = dtmf.selectedRows();
    if (first < 1) return;
    const QString text = dtmfClipboardText(dtmf, table_, first, last);
    clip.moreRows.clear();
    for (int r = first; r <= last; ++r) {
        const int s = dtmfGridSlot(r);
        // An empty memory is taken as an empty code. A DTMF copy leaves the clipboard's
        // fields past the code as they were.
        auto& bytes = r == first ? clip.clipBytes : clip.moreRows.emplace_back().bytes;
        if (r > first) bytes = clip.clipBytes;
        for (int f = 0; f < dtmfFieldCount; ++f) {
            bytes[f] = table_.at(s, f);
            if (cut) table_.at(s, f) = EMPTY_BYTE;
        }
        (r == first ? clip.valueText : clip.moreRows.back().valueText) = dtmf.text(r, valueCol);
        if (cut) dtmf.setText(r, valueCol, QString());
    }
    clip.clipKind = ChannelClipboard::Dtmf;
    takeSystemText(clip, text);
    setPasteEnabled(true);
    if (cut) recordEdit(tr("Cut"));
}

void frmMain::editPaste() {
    if (!activeGrid_) return;
    const ChannelClipboard& clip = clipboard_;
    if (activeGrid_ == grids_.memGrid &&
        (clip.clipKind == ChannelClipboard::Nothing || systemClipboardIsNewer())) {
        // Text copied elsewhere that holds no channels (a web address, say) leaves the channels
        // this program copied to be pasted.
        if (pasteSystemText(clip.clipKind != ChannelClipboard::Channel)) return;
    }
    // A channel never goes into a DTMF memory nor a DTMF code into a channel: the toolbar's
    // "Paste" can be on for a clipboard of the other kind, and then it does nothing.
    const bool dtmfGrid = activeGrid_ == grids_.dtmfGrid;
    if (clip.clipKind != (dtmfGrid ? ChannelClipboard::Dtmf : ChannelClipboard::Channel)) return;
    const auto rowOfRun = [&clip](int i) {
        return i == 0 ? ChannelClipboard::Row{clip.clipBytes, clip.markText, clip.valueText,
                                              clip.nameText}
                      : clip.moreRows[size_t(i - 1)];
    };

    QString leftOut;  // what did not fit below the last row, told once the paste is a step
    const auto noteLeftOut = [&clip, &leftOut](int fitted, const QString& one, const QString& more,
                                               const QString& lastNumber) {
        const int dropped = clip.runLength() - fitted;
        if (dropped <= 0) return;
        leftOut =
            (dropped == 1 ? one.arg(clip.runLength()) : more.arg(dropped).arg(clip.runLength()))
                .arg(lastNumber);
    };
    if (activeGrid_ == grids_.memGrid) {
        GridControl& mem = *grids_.memGrid;
        const int r = mem.selectedRows().first;
        if (r < 1) return;
        // A run fills channel rows down to the last; a special row takes one channel.
        const int lastRow = r <= values_.channelCount ? values_.channelCount : r;
        if (r <= values_.channelCount)
            noteLeftOut(lastRow - r + 1,
                        tr("1 of the %1 channels copied did not fit below channel %2 and was not "
                           "pasted."),
                        tr("%1 of the %2 channels copied did not fit below channel %3 and were not "
                           "pasted."),
                        mem.text(lastRow, numberCol));
        for (int i = 0; i < clip.runLength() && r + i <= lastRow; ++i) {
            const ChannelClipboard::Row row = rowOfRun(i);
            const int s = memGridSlot(r + i, values_.channelCount);
            for (int f = 0; f < FIELD_COUNT; ++f) table_.at(s, f) = row.bytes[f];
            mem.setText(r + i, valueCol, row.valueText);
            mem.setText(r + i, nameCol, row.nameText);
            mem.setText(r + i, markCol, row.markText);
        }
    } else if (dtmfGrid) {
        GridControl& dtmf = *grids_.dtmfGrid;
        const int r = dtmf.selectedRows().first;
        if (r < 1) return;
        noteLeftOut(dtmfMemoryCount - r + 1,
                    tr("1 of the %1 DTMF memories copied did not fit below DTMF memory %2 and was "
                       "not pasted."),
                    tr("%1 of the %2 DTMF memories copied did not fit below DTMF memory %3 and "
                       "were not pasted."),
                    dtmf.text(dtmfMemoryCount, numberCol));
        for (int i = 0; i < clip.runLength() && r + i <= dtmfMemoryCount; ++i) {
            const ChannelClipboard::Row row = rowOfRun(i);
            const int s = dtmfGridSlot(r + i);
            for (int f = 0; f < dtmfFieldCount; ++f) table_.at(s, f) = row.bytes[f];
            dtmf.setText(r + i, valueCol, row.valueText);
        }
    } else {
        const int s = activeGrid_ == grids_.vfoGrid ? vfoSlot : callSlot;
        for (int f = 0; f < FIELD_COUNT; ++f) table_.at(s, f) = clip.clipBytes[f];
        activeGrid_->setText(1, valueCol, clip.valueText);
    }
    recordEdit(tr("Paste"));
    if (!leftOut.isEmpty()) prompts_.tell(this, leftOut, Prompts::Icon::Information);
}

bool frmMain::pasteSystemText(bool tellNoChannels) {
    GridControl& mem = *grids_.memGrid;
    const int r = mem.selectedRows().first;
    if (r < 1) return true;
    std::vector<int> targets;
    const int lastRow = r <= values_.channelCount ? values_.channelCount : r;
    for (int row = r; row <= lastRow; ++row)
        targets.push_back(memGridSlot(row, values_.channelCount));
    // What the system clipboard holds now is what this paste took: it is no longer newer.
    const QString text = systemClipboardText();
    clipboard_.systemText = text;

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
    table_ = pasted;
    for (int slot : targets) refreshGridSlot(slot);
    recordEdit(tr("Paste"));
    if (!result.problems.empty())
        prompts_.tell(this, tr("%1 channel(s) pasted.").arg(result.pasted) + lines,
                      Prompts::Icon::Exclamation);
    return true;
}

void frmMain::editDelete() {
    if (activeGrid_ == grids_.memGrid) {
        GridControl& mem = *grids_.memGrid;
        const auto [first, last] = mem.selectedRows();
        if (first < 1) return;
        for (int r = first; r <= last; ++r) {
            table_.fillSlot(memGridSlot(r, values_.channelCount), EMPTY_BYTE);
            for (int c : {markCol, valueCol, nameCol}) mem.setText(r, c, QString());
        }
    } else if (activeGrid_ == grids_.dtmfGrid) {
        GridControl& dtmf = *grids_.dtmfGrid;
        const auto [first, last] = dtmf.selectedRows();
        if (first < 1) return;
        for (int r = first; r <= last; ++r) {
            const int s = dtmfGridSlot(r);
            for (int f = 0; f < dtmfFieldCount; ++f) table_.at(s, f) = EMPTY_BYTE;
            dtmf.setText(r, valueCol, QString());
        }
    }
    recordEdit(tr("Delete"));
}

void frmMain::editSort() {
    frmCHSort dialog(*grids_.memGrid, table_, values_.channelCount, this);
    dialog.exec();
    recordEdit(tr("Sort"));
}

}  // namespace zr
