// Channel tables that the tests, the benchmark and the fuzz corpus share.
#pragma once

#include "core/band_values.h"
#include "core/channel_table.h"

namespace zr {

// A model's band, and its table right after a reset.
BandValues bandOf(int model);
ChannelTable freshTable(int model);
// Model 7 right after New: the reset and the VFO and CALL defaults.
ChannelTable defaultSampleTable();
// Model 7 with all 200 channels set: varied frequencies, steps, shifts, tones, names and
// flags, the special rows, every DTMF memory, the power-on message and a full comment.
// The same table on every call.
ChannelTable fullSampleTable();

}  // namespace zr
