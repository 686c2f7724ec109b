// The four status-bar panels that describe one channel slot: transmit frequency or offset,
// shift sign, tone setting, and the Program VFO range for the VFO.
#pragma once

#include <array>
#include <string>

#include "core/band_values.h"
#include "core/channel_table.h"

namespace zr {

using ChannelSummary = std::array<std::string, 4>;

ChannelSummary showChannelSummary(const ChannelTable& table, int slot, const BandValues& band);

}  // namespace zr
