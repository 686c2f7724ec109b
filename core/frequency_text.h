// The MHz text of a slot's receive frequency as the grids, the sort, the clipboard and the
// report show it.
#pragma once

#include <string>

#include "core/channel_table.h"

namespace zr {

// Memory channels and special rows with an EMPTY_BYTE among fields 0..9 give an empty text;
// the VFO and CALL slots are written without that test.
std::string frequencyText(const ChannelTable& table, int slot);

}  // namespace zr
