// Channel tables that the data file tests, the benchmark and the fuzz corpus share.
#pragma once

#include "core/channel_table.h"

namespace zr {

// Model 7 right after New: the reset and the VFO and CALL defaults.
ChannelTable defaultSampleTable();
// Model 7 with all 200 channels set: varied frequencies, steps, shifts, tones, names and
// flags, the special rows, every DTMF memory, the power-on message and a full comment.
// The same table on every call.
ChannelTable fullSampleTable();

}  // namespace zr
