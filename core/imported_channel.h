// A channel an import brings in, with where it came from, and how it is stored into a slot.
// A CSV row and a memory channel of another data file both end up as one of these, so that
// every import stores its channels by the same rules wherever they land.
#pragma once

#include "core/channel.h"
#include "core/channel_table.h"

namespace zr {

// Only a 100-channel radio keeps channel names; a 200-channel one is never asked for them.
constexpr bool radioKeepsNames(int channelCount) {
    return channelCount == 100;
}

struct ImportedChannel {
    int row = 0;       // the source's row number, for the report
    int location = 0;  // the memory channel (0..199) or special slot (200..206) the source names
    Channel channel;
    // A channel list carries no reverse, beat shift nor transmit step of a split channel: those
    // come from the channel the slot held. A channel from a data file carries all of them.
    bool fromList = false;

    bool operator==(const ImportedChannel&) const = default;
};

// Writes the channel into slot. Without names (radioKeepsNames) the slot keeps its name bytes,
// hidden until 100 channels are chosen again. A list's channel keeps the slot's reverse (none
// when split), beat shift, and the transmit step of a channel that was split already, as long
// as the model has that step.
void storeImportedChannel(const ImportedChannel& imported, ChannelTable& table, int slot,
                          int modelCode, int channelCount);

}  // namespace zr
