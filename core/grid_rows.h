// The rows of the grids and the slots behind them: memory grid rows 1..channelCount are memory
// channels 00.., the seven rows after them the special rows L0..PR; DTMF rows 1..10 are the DTMF
// memories. And what a row shows of its slot, so that the grids, Sort and Copy read one text.
#pragma once

#include <string>
#include <vector>

#include "core/channel_table.h"

namespace zr {

// Under a filter the memory grid shows only some of its rows: `shown` lists their slots in grid
// order, and row r is the slot shown[r - 1]. Without a list (nullptr) every row is shown. The
// functions below that take it map rows through it; a row's label stays its slot's own.
using ShownSlots = std::vector<int>;

// The memory grid row of a slot 0..206, or 0 when the slot is not shown (100..199 with 100
// channels, or left out by a filter) or not a memory grid slot.
int memGridRow(int slot, int channelCount, const ShownSlots* shown = nullptr);
int dtmfGridSlot(int row);  // rows 1..10 are slots 209..218
int dtmfGridRow(int slot);  // 0 for a slot outside 209..218
// Data rows, the special rows included.
int memGridRowCount(int channelCount, const ShownSlots* shown = nullptr);
int memGridSlot(int row, int channelCount, const ShownSlots* shown = nullptr);
bool isSpecialRow(int row, int channelCount, const ShownSlots* shown = nullptr);
// Column 1 text: "00".."199" or the special-row label.
std::string memGridLabel(int row, int channelCount, const ShownSlots* shown = nullptr);
// A channel number in numeric form (no leading zeros); any other text as it is.
std::string numericForm(const std::string& text);
// The first row whose label matches text in numeric form, or 0 when none does.
int findMemGridRow(const std::string& text, int channelCount);

// What a memory grid row shows of its slot: the lock-out mark ("*"), the frequency (with the
// transmit frequency of a split channel) and the name, in the table's single-byte characters.
struct MemoryRowText {
    std::string mark;
    std::string frequency;
    std::string name;
};
MemoryRowText memoryRowText(const ChannelTable& table, int slot);
// The code a DTMF grid row shows.
std::string dtmfRowText(const ChannelTable& table, int row);

}  // namespace zr
