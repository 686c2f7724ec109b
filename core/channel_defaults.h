// Model defaults of the channel table: the reset, and the VFO and CALL defaults that the grid
// set-up writes right after it.
#pragma once

#include "core/band_values.h"
#include "core/channel_table.h"

namespace zr {

// Everything EMPTY_BYTE, then the slot 209 and 210 defaults (the VFO extras of slot 209 are
// the VFO defaults' job) and the model code into slot 209 field 47.
void resetChannelTable(ChannelTable& table, int modelCode);
// Slot 208 and slot 209 fields 16..24.
void writeVfoDefaults(ChannelTable& table, int modelCode, const BandValues& band);
// Slot 207.
void writeCallDefaults(ChannelTable& table, int modelCode, const BandValues& band);
// The three above in the order start-up, New and a model change use.
void resetToModelDefaults(ChannelTable& table, int modelCode, const BandValues& band);

}  // namespace zr
