// The Edit commands of the channel document: the clipboard, Delete, Insert and Remove, Change
// Selected Channels and Sort. Each names its undo step here, in English; the window shows the
// step in the user's language.
#include <algorithm>

#include "core/channel_document.h"
#include "core/grid_rows.h"
#include "core/tr_noop.h"

namespace zr {
namespace {

constexpr int dtmfFieldCount = field::dtmfCode.length;

bool isChannelArea(SlotArea area) {
    return area != SlotArea::Dtmf;
}

// How many fields of a slot a command of the area moves: a DTMF memory shares its slot with
// settings, so only its code's fields belong to it.
int fieldsOf(SlotArea area) {
    return area == SlotArea::Dtmf ? dtmfFieldCount : FIELD_COUNT;
}

int rowCountOf(SlotArea area, int channelCount, const ShownSlots* shown = nullptr) {
    switch (area) {
        case SlotArea::Memory:
            return memGridRowCount(channelCount, shown);
        case SlotArea::Dtmf:
            return dtmfMemoryCount;
        case SlotArea::Vfo:
        case SlotArea::Call:
            break;
    }
    return 1;
}

int slotOf(SlotArea area, int row, int channelCount, const ShownSlots* shown = nullptr) {
    switch (area) {
        case SlotArea::Memory:
            return memGridSlot(row, channelCount, shown);
        case SlotArea::Dtmf:
            return dtmfGridSlot(row);
        case SlotArea::Vfo:
            return vfoSlot;
        case SlotArea::Call:
            break;
    }
    return callSlot;
}

}  // namespace

SlotBytes slotBytesOf(const ChannelTable& table, int slot) {
    SlotBytes bytes{};
    for (int f = 0; f < FIELD_COUNT; ++f) bytes[f] = table.at(slot, f);
    return bytes;
}

bool ChannelDocument::copy(const RowRange& rows) {
    const int channelCount = values_.channelCount;
    const int last = std::min(rows.last, rowCountOf(rows.area, channelCount, rows.shown));
    if (rows.first < 1 || last < rows.first) return false;
    std::vector<int> slots;
    for (int r = rows.first; r <= last; ++r)
        slots.push_back(slotOf(rows.area, r, channelCount, rows.shown));
    // A run of memory rows without a frequency holds nothing to take.
    if (rows.area == SlotArea::Memory && std::none_of(slots.begin(), slots.end(), [this](int s) {
            return table_.at(s, 0) != EMPTY_BYTE;
        }))
        return false;
    clipboard_->run.clear();
    for (int s : slots) {
        SlotBytes bytes = slotBytesOf(table_, s);
        std::fill(bytes.begin() + fieldsOf(rows.area), bytes.end(), EMPTY_BYTE);
        clipboard_->run.push_back(bytes);
    }
    clipboard_->clipKind =
        isChannelArea(rows.area) ? ChannelClipboard::Channel : ChannelClipboard::Dtmf;
    return true;
}

EditOutcome ChannelDocument::cut(const RowRange& rows) {
    // The VFO and the CALL channel cannot be taken away.
    if (rows.area == SlotArea::Vfo || rows.area == SlotArea::Call) return {};
    if (!copy(rows)) return {};
    EditOutcome outcome;
    outcome.changedSlots = emptyRows(rows);
    outcome.recorded = recordStep(ZR_TR_NOOP("zr::frmMain", "Cut"));
    return outcome;
}

int ChannelDocument::lastPasteRow(SlotArea area, int firstRow) const {
    const int channelCount = values_.channelCount;
    // A run fills channel rows down to the last; a special row takes one channel.
    if (area == SlotArea::Memory) return firstRow <= channelCount ? channelCount : firstRow;
    return rowCountOf(area, channelCount);
}

std::vector<int> ChannelDocument::memoryPasteTargets(int firstRow) const {
    const int channelCount = values_.channelCount;
    if (firstRow < 1 || firstRow > memGridRowCount(channelCount)) return {};
    const int lastRow = lastPasteRow(SlotArea::Memory, firstRow);
    std::vector<int> targets;
    for (int r = firstRow; r <= lastRow; ++r) targets.push_back(memGridSlot(r, channelCount));
    return targets;
}

std::optional<EditOutcome> ChannelDocument::writeRun(const std::vector<SlotBytes>& run,
                                                     SlotArea area, int firstRow) {
    if (firstRow < 1) return std::nullopt;
    const int channelCount = values_.channelCount;
    const int lastRow = lastPasteRow(area, firstRow);
    if (firstRow > lastRow || firstRow > rowCountOf(area, channelCount)) return std::nullopt;
    EditOutcome outcome;
    outcome.runLength = int(run.size());
    outcome.lastRow = lastRow;
    // Only a run that starts on a memory channel or a DTMF memory can run out of rows; a special
    // row takes the run's first row. The VFO and CALL always hold a channel (their grids show any
    // bytes as a frequency), so they take the run's first channel, past any empty rows it starts
    // with; a copy of channels holds at least one.
    const bool runs =
        area == SlotArea::Dtmf || (area == SlotArea::Memory && firstRow <= channelCount);
    std::size_t from = 0;
    if (area == SlotArea::Vfo || area == SlotArea::Call)
        while (from + 1 < run.size() && run[from][0] == EMPTY_BYTE) ++from;
    for (std::size_t i = 0; from + i < run.size() && firstRow + int(i) <= lastRow; ++i) {
        const int slot = slotOf(area, firstRow + int(i), channelCount);
        for (int f = 0; f < fieldsOf(area); ++f) table_.at(slot, f) = run[from + i][f];
        outcome.changedSlots.push_back(slot);
    }
    if (runs) outcome.leftOut = std::max(0, outcome.runLength - (lastRow - firstRow + 1));
    return outcome;
}

EditOutcome ChannelDocument::paste(SlotArea area, int firstRow) {
    const int kind = isChannelArea(area) ? ChannelClipboard::Channel : ChannelClipboard::Dtmf;
    if (clipboard_->clipKind != kind) return {};
    std::optional<EditOutcome> outcome = writeRun(clipboard_->run, area, firstRow);
    if (!outcome) return {};
    outcome->recorded = recordStep(ZR_TR_NOOP("zr::frmMain", "Paste"));
    return *outcome;
}

EditOutcome ChannelDocument::dropChannels(const std::vector<SlotBytes>& run, int firstRow) {
    if (run.empty()) return {};
    std::optional<EditOutcome> outcome = writeRun(run, SlotArea::Memory, firstRow);
    if (!outcome) return {};
    outcome->recorded = recordStep(ZR_TR_NOOP("zr::frmMain", "Drop"));
    return *outcome;
}

EditOutcome ChannelDocument::moveRows(const RowRange& rows, int firstRow) {
    const int channelCount = values_.channelCount;
    const int last = std::min(rows.last, memGridRowCount(channelCount));
    if (rows.area != SlotArea::Memory || rows.first < 1 || last < rows.first ||
        firstRow == rows.first || firstRow < 1 || firstRow > memGridRowCount(channelCount))
        return {};
    std::vector<SlotBytes> run;
    for (int r = rows.first; r <= last; ++r)
        run.push_back(slotBytesOf(table_, memGridSlot(r, channelCount)));
    // As Copy: a run of rows without a frequency holds nothing to move.
    if (std::none_of(run.begin(), run.end(),
                     [](const SlotBytes& bytes) { return bytes[0] != EMPTY_BYTE; }))
        return {};
    EditOutcome outcome;
    outcome.runLength = int(run.size());
    outcome.lastRow = lastPasteRow(SlotArea::Memory, firstRow);
    // A special row takes one channel only.
    const int room = outcome.lastRow - firstRow + 1;
    if (outcome.runLength > room) {
        outcome.leftOut = outcome.runLength - room;
        return outcome;
    }
    // Taken before the rows are emptied, so that overlapping rows get the moved channels.
    std::vector<int> changed = emptyRows({SlotArea::Memory, rows.first, last});
    const std::vector<int> written = writeRun(run, SlotArea::Memory, firstRow)->changedSlots;
    changed.insert(changed.end(), written.begin(), written.end());
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    outcome.changedSlots = std::move(changed);
    outcome.recorded = recordStep(ZR_TR_NOOP("zr::frmMain", "Move"));
    return outcome;
}

std::vector<int> ChannelDocument::emptyRows(const RowRange& rows) {
    if (rows.area == SlotArea::Vfo || rows.area == SlotArea::Call) return {};
    const int last = std::min(rows.last, rowCountOf(rows.area, values_.channelCount, rows.shown));
    std::vector<int> emptied;
    for (int r = std::max(rows.first, 1); r <= last; ++r) {
        const int slot = slotOf(rows.area, r, values_.channelCount, rows.shown);
        for (int f = 0; f < fieldsOf(rows.area); ++f) table_.at(slot, f) = EMPTY_BYTE;
        emptied.push_back(slot);
    }
    return emptied;
}

EditOutcome ChannelDocument::deleteRows(const RowRange& rows) {
    EditOutcome outcome;
    outcome.changedSlots = emptyRows(rows);
    outcome.recorded = recordStep(ZR_TR_NOOP("zr::frmMain", "Delete"));
    return outcome;
}

MoveResult ChannelDocument::moveChannels(int row, bool insert) {
    MoveResult result;
    const int count = values_.channelCount;
    const int slot = memGridSlot(row, count);
    result.move = insert ? zr::insertEmptyChannel(table_, count, slot)
                         : zr::removeChannel(table_, count, slot);
    if (result.move != ChannelMove::Done) return result;
    for (int s = slot; s < count; ++s) result.changedSlots.push_back(s);
    recordStep(insert ? ZR_TR_NOOP("zr::frmMain", "Insert Empty Channel")
                      : ZR_TR_NOOP("zr::frmMain", "Remove Channel"));
    return result;
}

MoveResult ChannelDocument::insertChannel(int row) {
    return moveChannels(row, true);
}

MoveResult ChannelDocument::removeChannel(int row) {
    return moveChannels(row, false);
}

ChangeOutcome ChannelDocument::changeChannels(const std::vector<int>& slots,
                                              const ChannelChange& change) {
    ChangeOutcome outcome =
        applyChannelChange(table_, slots, change, values_.modelCode, values_.band);
    recordStep(ZR_TR_NOOP("zr::frmMain", "Change Selected Channels"));
    return outcome;
}

void ChannelDocument::sortChannels(SortKey key) {
    // The keys are the texts the memory grid shows.
    std::vector<SortRow> rows(size_t(values_.channelCount));
    for (int s = 0; s < values_.channelCount; ++s) {
        MemoryRowText shown = memoryRowText(table_, s);
        rows[size_t(s)] = {std::move(shown.frequency), std::move(shown.name)};
    }
    sortMemoryChannels(key, rows, table_);
    recordStep(ZR_TR_NOOP("zr::frmMain", "Sort"));
}

EditOutcome ChannelDocument::replaceTable(const ChannelTable& edited, const std::string& step) {
    EditOutcome outcome;
    for (int s = 0; s < SLOT_COUNT; ++s)
        for (int f = 0; f < FIELD_COUNT; ++f)
            if (edited.at(s, f) != table_.at(s, f)) {
                outcome.changedSlots.push_back(s);
                break;
            }
    table_ = edited;
    outcome.recorded = recordStep(step);
    return outcome;
}

ImportOutcome ChannelDocument::importChannels(const std::vector<ImportedChannel>& channels,
                                              MergeMode mode, std::optional<int> at,
                                              const std::string& step) {
    ChannelTable edited = table_;
    ImportOutcome outcome;
    outcome.plan =
        mergeChannels(edited, values_.modelCode, values_.channelCount, channels, mode, at);
    if (outcome.plan.refusal) return outcome;
    static_cast<EditOutcome&>(outcome) = replaceTable(edited, step);
    return outcome;
}

}  // namespace zr
