// The program's own clipboard for the Edit commands: a run of whole slots of the channel table as
// bytes (memory channels, the VFO or the CALL channel, or DTMF memories). What a paste shows is
// worked out from the table it pasted into, never kept from the grid it was copied from. It
// lives as long as the documents that share it and is never cleared.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/channel_table.h"

namespace zr {

using SlotBytes = std::array<std::uint8_t, FIELD_COUNT>;

SlotBytes slotBytesOf(const ChannelTable& table, int slot);

struct ChannelClipboard {
    enum Kind { Nothing = 0, Channel = 1, Dtmf = 2 };

    int clipKind = Nothing;
    // The copied slots in their order; a DTMF memory keeps only its code's fields.
    std::vector<SlotBytes> run;
    int runLength() const { return int(run.size()); }
};

}  // namespace zr
