// Finding a memory-grid row by what the grid shows of it: the name, or the frequency text from
// its start ("145.5" finds 145.500 and 145.525, not 144.550; "145,5" with a decimal comma finds
// the same). The search runs in grid order
// (memory channels, then L0..PR) and goes round from the end to the top, as a text editor's
// Find Next does, so pressing it again keeps cycling through the matches.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/channel_table.h"

namespace zr {

// The slots of the memory grid's rows in order: 0..channelCount-1, then 200..206.
std::vector<int> memGridOrder(int channelCount);

// True when the slot holds a channel whose frequency text starts with text, or whose name
// contains it (letters in either case). Surrounding spaces do not count; an empty text finds
// nothing, and an empty channel is never found.
bool channelMatches(const ChannelTable& table, int slot, std::string_view text);

struct FoundChannel {
    int slot;
    bool wrapped;  // the search went past the last row and on from the top
};
// The first match after slot afterSlot in grid order (from the top when afterSlot is no grid
// slot), going round once; afterSlot itself comes last. Nothing when no row matches. Under a
// filter only the rows shown are searched: shown lists their slots in grid order.
std::optional<FoundChannel> findChannel(const ChannelTable& table, int channelCount,
                                        std::string_view text, int afterSlot,
                                        const std::vector<int>* shown = nullptr);

}  // namespace zr
