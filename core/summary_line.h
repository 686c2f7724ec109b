// The four status-bar panels that describe one channel slot: transmit frequency or offset,
// shift sign, tone setting, and the Program VFO range for the VFO.
#pragma once

#include <array>
#include <string>

#include "core/band_values.h"
#include "core/channel_table.h"
#include "core/tr_noop.h"

namespace zr {

using ChannelSummary = std::array<std::string, 4>;

// The labels the panels begin with; the windows show them in the user's language.
inline constexpr const char* txFrequencyLabel = ZR_TR_NOOP("Summary", "Tx Frequency: ");
inline constexpr const char* offsetLabel = ZR_TR_NOOP("Summary", "Offset :");
inline constexpr const char* programmableVfoLabel = ZR_TR_NOOP("Summary", "Programmable VFO : ");

ChannelSummary showChannelSummary(const ChannelTable& table, int slot, const BandValues& band);

}  // namespace zr
