// The memory channel sort: an exchange sort over the texts the memory grid shows, moving whole
// table slots along with them. Channel numbers stay; contents move. The sort is not stable:
// channels with equal keys, or with no key, end in whatever order the exchanges leave, and that
// order is what users of the program have always seen.
#pragma once

#include <string>
#include <vector>

#include "core/channel_table.h"

namespace zr {

// The texts of one memory grid row: the frequency cell and the name cell (Latin-1 bytes).
struct SortRow {
    std::string frequency;
    std::string name;
};

enum class SortKey { Frequency, Name };

// rows[i] holds the texts of grid row i + 1, which shows slot i. Keys compare by character
// code. Returns the grid rows (1-based, ascending) whose texts and slots were exchanged at
// least once; their lock-out marks need writing again.
std::vector<int> sortMemoryChannels(SortKey key, std::vector<SortRow>& rows, ChannelTable& table);

}  // namespace zr
