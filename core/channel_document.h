// The channel document: the table a window works on and everything that belongs with it: the
// snapshot taken when it was last loaded or saved, the main values (model, channel count, port,
// file name, band), the edit history and the program's own clipboard. Every command that changes
// the table is a method here and says what it changed; the window only redraws that and words
// the outcome. Plain C++, so that a window, a second window or a test holds one the same way,
// and every rule about saving and undoing is kept here once.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/channel_change.h"
#include "core/channel_clipboard.h"
#include "core/channel_merge.h"
#include "core/channel_moves.h"
#include "core/channel_sort.h"
#include "core/channel_table.h"
#include "core/edit_history.h"
#include "core/grid_rows.h"
#include "core/main_values.h"
#include "core/settings_bindings.h"

namespace zr {

// The four lists the Edit commands work on, with their rows counted from 1 as the grids show
// them: the memory channels and the special channels after them, the VFO, the CALL channel and
// the DTMF memories. Under a filter the memory rows are those the grid shows (see
// core/grid_rows.h), so a run of rows may stand for channels far apart.
enum class SlotArea { Memory, Vfo, Call, Dtmf };
struct RowRange {
    SlotArea area = SlotArea::Memory;
    int first = 0;
    int last = 0;
    const ShownSlots* shown = nullptr;  // the memory grid's filter, for the call only
};

// What a command did: the slots it wrote (some may have held those bytes already), for the window
// to redraw, and whether the change is now an undo step.
struct EditOutcome {
    std::vector<int> changedSlots;
    bool recorded = false;
    // A paste whose run did not fit below the last row: how many of the run were left out.
    int leftOut = 0;
    int runLength = 0;
    int lastRow = 0;  // the last row the run could reach
};

// An import: what it wrote, and where each of its channels went (or why none did).
struct ImportOutcome : EditOutcome {
    MergePlan plan;
};

struct MoveResult {
    ChannelMove move = ChannelMove::Done;
    std::vector<int> changedSlots;
};

class ChannelDocument {
public:
    ChannelDocument() = default;

    ChannelTable& table() { return table_; }
    const ChannelTable& table() const { return table_; }
    MainValues& values() { return values_; }
    const MainValues& values() const { return values_; }

    // The table as it was last loaded or saved; the data counts as changed when any byte
    // differs from it.
    const ChannelTable& snapshot() const { return snapshot_; }
    bool isChanged() const { return isDataChanged(table_, snapshot_); }
    // Loaded or saved: the table as it is now is what the file holds.
    void markSaved() {
        takeSnapshot(table_, snapshot_);
        history_.endTyping();  // so that Undo can come back to what was saved
    }

    // The change since the last step as one step named after its command ("Paste"); a command
    // that changed nothing records none. True when a step was recorded.
    bool recordStep(const std::string& name, EditHistory::Kind kind = EditHistory::Kind::Command);
    // Goes one step back or forward; a change no command recorded is recorded first, under
    // unrecordedStep, so that it is not lost. True when the document changed. The band follows the
    // model. Typing after either is a new step.
    bool undo(const std::string& unrecordedStep = unrecordedStepName);
    bool redo(const std::string& unrecordedStep = unrecordedStepName);
    // New, Open and start-up: the history starts afresh from the document as it is now.
    void resetHistory();
    // A save under this name: the table now belongs to it, and undoing or redoing a step that
    // did not change the file name keeps it.
    void adoptFileName(const std::string& fileName);
    const EditHistory& history() const { return history_; }

    // The name of the step a change no command recorded is kept under.
    static constexpr const char* unrecordedStepName = "Edit";

    // The Edit commands. Copy takes the rows that hold something onto the clipboard (false when
    // there was nothing to take: a run of empty channels); Cut does the same and empties them;
    // the VFO and the CALL channel are copied, never cut nor deleted. Paste writes the clipboard's
    // run from the first row down, as far as the list goes; a special row, the VFO and CALL take
    // one channel (the VFO and CALL the run's first that is not empty). A channel never goes into
    // a DTMF memory nor a code into a channel. Paste, Insert and Remove take a row of the grid
    // without a filter: a paste writes channels one after another, whatever a filter shows.
    const ChannelClipboard& clipboard() const { return *clipboard_; }
    // The windows of one program share one clipboard, so that a copy in one pastes in another.
    std::shared_ptr<ChannelClipboard> sharedClipboard() const { return clipboard_; }
    void shareClipboard(std::shared_ptr<ChannelClipboard> clipboard) {
        clipboard_ = std::move(clipboard);
    }
    bool copy(const RowRange& rows);
    EditOutcome cut(const RowRange& rows);
    EditOutcome paste(SlotArea area, int firstRow);
    // Channels dragged in from a memory grid (another window's, or another copy of the
    // program's): written from the memory grid row down as Paste writes the clipboard's run, as
    // one step. The clipboard stays as it was.
    EditOutcome dropChannels(const std::vector<SlotBytes>& run, int firstRow);
    // Memory rows dragged within the grid: their slots emptied and their channels written from
    // firstRow down, as one step; rows that overlap take the moved channels. A run that does not
    // fit below firstRow whole is not moved at all (leftOut says how many did not fit), as the
    // channels left out would be lost with their emptied rows.
    EditOutcome moveRows(const RowRange& rows, int firstRow);
    EditOutcome deleteRows(const RowRange& rows);
    // Insert Empty Channel and Remove Channel at a memory grid row.
    MoveResult insertChannel(int row);
    MoveResult removeChannel(int row);
    // Change Selected Channels on the given slots.
    ChangeOutcome changeChannels(const std::vector<int>& slots, const ChannelChange& change);
    // Sorts the memory channels by frequency or name, as the grid shows them.
    void sortChannels(SortKey key);
    // The slots a paste at a memory grid row may fill: the channels from there to the last, or
    // the one special channel.
    std::vector<int> memoryPasteTargets(int firstRow) const;
    // A change made to a copy of the table (a paste of text, an import, the memory map, a
    // completed read): it becomes the document's table as one step.
    EditOutcome replaceTable(const ChannelTable& edited, const std::string& step);
    // An import's channels placed by the mode (core/channel_merge.h) with the document's model
    // and channel count, as one step; a refused plan changes nothing.
    ImportOutcome importChannels(const std::vector<ImportedChannel>& channels, MergeMode mode,
                                 std::optional<int> at, const std::string& step);
    // A completed read: the table and the values the radio gave.
    void adoptRead(const ChannelTable& table, const MainValues& values, const std::string& step);
    // The comment and the power-on message, as they are typed: one step for a run of typing.
    bool setComment(const std::string& text);
    bool setPowerOnMessage(const std::string& text);
    std::string comment() const;
    std::string powerOnMessage() const;
    // A setting of the Menu tabs, as its control shows it (see core/settings_bindings.h).
    int setting(const SettingControl& control) const { return readSetting(table_, control); }
    void setSetting(const SettingControl& control, int value) {
        writeSetting(table_, control, value);
    }
    // Memory Channel Select: 100 or 200 channels, kept in the table as well.
    void setChannelCount(int channelCount);
    // Start-up, New and Mode Select: the model's default table, belonging to no file.
    void resetToModel(int modelCode);
    // The table read from a file: the channel count and the model come from it.
    void adoptFile(const ChannelTable& table, const std::string& fileName);

private:
    EditState state() const;
    // Empties the rows' slots (a DTMF memory only its code); the slots emptied.
    std::vector<int> emptyRows(const RowRange& rows);
    bool setText(int slot, FieldRun run, const std::string& text);
    int lastPasteRow(SlotArea area, int firstRow) const;
    // Writes a run from firstRow down as Paste does; nothing when the run cannot go there.
    std::optional<EditOutcome> writeRun(const std::vector<SlotBytes>& run, SlotArea area,
                                        int firstRow);
    MoveResult moveChannels(int row, bool insert);
    void restore(const EditState& state);

    ChannelTable table_;
    ChannelTable snapshot_;
    MainValues values_;
    EditHistory history_;
    std::shared_ptr<ChannelClipboard> clipboard_ = std::make_shared<ChannelClipboard>();
    EditState undoBase_;  // the state the last step left, or the history started from
};

}  // namespace zr
