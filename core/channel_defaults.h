// Model defaults of the channel table: the reset, and the VFO and CALL defaults that the grid
// set-up writes right after it.
#pragma once

#include <cstdint>
#include <optional>

#include "core/band_values.h"
#include "core/channel_table.h"

namespace zr {

// Step and offset a model's new channels start with: the VFO defaults and an empty memory
// channel use vfoOffsetHz, the CALL defaults callOffsetHz. Nothing for a model without a band.
struct StepAndOffset {
    int stepCode;
    std::uint64_t vfoOffsetHz;
    std::uint64_t callOffsetHz;
};
std::optional<StepAndOffset> stepAndOffsetForModel(int modelCode);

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
