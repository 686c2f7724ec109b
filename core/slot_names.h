// Slots named as the grids name them, for every text that points at a row.
#pragma once

#include <string>

namespace zr {

// A memory channel number with at least two digits: "00", "07", "99", "100", "199".
std::string channelNumberText(int channel);
// "Channel 07", "L0".."PR", "CALL", "VFO", "DTMF 0".."DTMF 9"; the comment slot is "Comment".
std::string slotName(int slot);

}  // namespace zr
