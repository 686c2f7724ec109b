#include "core/grid_rows.h"

#include <algorithm>

#include "core/channel_table.h"
#include "core/frequency_text.h"
#include "core/number_text.h"

namespace zr {

int memGridRow(int slot, int channelCount) {
    if (slot >= 0 && slot < channelCount) return slot + 1;
    if (slot >= firstSpecialSlot && slot < firstSpecialSlot + specialSlotCount)
        return slot - 199 + channelCount;
    return 0;
}

int dtmfGridSlot(int row) {
    return firstDtmfSlot - 1 + row;
}

int dtmfGridRow(int slot) {
    if (slot < firstDtmfSlot || slot >= firstDtmfSlot + dtmfMemoryCount) return 0;
    return slot - firstDtmfSlot + 1;
}

int memGridRowCount(int channelCount) {
    return channelCount + specialSlotCount;
}

bool isSpecialRow(int row, int channelCount) {
    return row > channelCount;
}

int memGridSlot(int row, int channelCount) {
    return isSpecialRow(row, channelCount) ? row - channelCount - 1 + firstSpecialSlot : row - 1;
}

std::string memGridLabel(int row, int channelCount) {
    if (isSpecialRow(row, channelCount)) return specialRowLabels[row - channelCount - 1];
    std::string text = integerText(row - 1);
    return text.size() < 2 ? "0" + text : text;
}

std::string numericForm(const std::string& text) {
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                     [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return text;
    const auto first = text.find_first_not_of('0');
    return first == std::string::npos ? "0" : text.substr(first);
}

int findMemGridRow(const std::string& text, int channelCount) {
    const std::string wanted = numericForm(text);
    for (int row = 1; row <= memGridRowCount(channelCount); ++row) {
        if (numericForm(memGridLabel(row, channelCount)) == wanted) return row;
    }
    return 0;
}

MemoryRowText memoryRowText(const ChannelTable& table, int slot) {
    return {.mark = table.at(slot, field::lockout) == 1 ? "*" : "",
            .frequency = frequencyText(table, slot),
            .name = readText(table, slot, field::name)};
}

std::string dtmfRowText(const ChannelTable& table, int row) {
    return readText(table, dtmfGridSlot(row), field::dtmfCode);
}

}  // namespace zr
