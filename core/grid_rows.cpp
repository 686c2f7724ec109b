/*
 * Maps between grid rows and table slots and builds the texts the rows show. Rows count from 1,
 * and 0 means no row. Without a filter, rows 1..channelCount are memory slots 0..channelCount-1
 * and the seven special rows follow them. With a ShownSlots list, row r is the list's r-th slot.
 */
#include "core/grid_rows.h"

#include <algorithm>

#include "core/channel_table.h"
#include "core/frequency_text.h"
#include "core/number_text.h"

namespace zr {

int memGridRow(int slot, int channelCount, const ShownSlots* shown) {
    if (shown) {
        const auto at = std::find(shown->begin(), shown->end(), slot);
        return at == shown->end() ? 0 : int(at - shown->begin()) + 1;
    }
    if (slot >= 0 && slot < channelCount) return slot + 1;
    // Example: with 100 channels, L0 (slot 200) is row 101 and PR (slot 206) is row 107.
    if (slot >= firstSpecialSlot && slot < firstSpecialSlot + specialSlotCount)
        return slot - 199 + channelCount;
    return 0;
}

int dtmfGridSlot(int row) {
    // Row 1 is slot 209, DTMF memory 0.
    return firstDtmfSlot - 1 + row;
}

int dtmfGridRow(int slot) {
    if (slot < firstDtmfSlot || slot >= firstDtmfSlot + dtmfMemoryCount) return 0;
    return slot - firstDtmfSlot + 1;
}

int memGridRowCount(int channelCount, const ShownSlots* shown) {
    return shown ? int(shown->size()) : channelCount + specialSlotCount;
}

int memGridSlot(int row, int channelCount, const ShownSlots* shown) {
    // A row past a filter's list reads as the row past the grid's last.
    if (shown) return row >= 1 && row <= int(shown->size()) ? (*shown)[size_t(row - 1)] : -1;
    // The inverse of memGridRow: with 100 channels, row 101 gives 101 - 100 - 1 + 200 = 200.
    return row > channelCount ? row - channelCount - 1 + firstSpecialSlot : row - 1;
}

bool isSpecialRow(int row, int channelCount, const ShownSlots* shown) {
    if (shown) return memGridSlot(row, channelCount, shown) >= firstSpecialSlot;
    return row > channelCount;
}

std::string memGridLabel(int row, int channelCount, const ShownSlots* shown) {
    if (shown)
        return memGridLabel(memGridRow(memGridSlot(row, channelCount, shown), channelCount),
                            channelCount);
    if (isSpecialRow(row, channelCount)) return specialRowLabels[row - channelCount - 1];
    std::string text = integerText(row - 1);
    // Channels under 10 get a leading zero: row 6 is channel 5, labelled "05".
    return text.size() < 2 ? "0" + text : text;
}

std::string numericForm(const std::string& text) {
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                     [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return text;
    const auto first = text.find_first_not_of('0');
    // Leading zeros are dropped from all-digit text, so "5", "05" and "005" all match the label
    // "05", and "000" reads as "0". Labels such as "L0" are compared as they stand.
    return first == std::string::npos ? "0" : text.substr(first);
}

int findMemGridRow(const std::string& text, int channelCount) {
    const std::string wanted = numericForm(text);
    // The search runs over the unfiltered labels only.
    for (int row = 1; row <= memGridRowCount(channelCount); ++row) {
        if (numericForm(memGridLabel(row, channelCount)) == wanted) return row;
    }
    return 0;
}

MemoryRowText memoryRowText(const ChannelTable& table, int slot) {
    // The mark is "*" only when the lockout field holds 1.
    return {.mark = table.at(slot, field::lockout) == 1 ? "*" : "",
            .frequency = frequencyText(table, slot),
            .name = readText(table, slot, field::name)};
}

std::string dtmfRowText(const ChannelTable& table, int row) {
    return readText(table, dtmfGridSlot(row), field::dtmfCode);
}

}  // namespace zr
