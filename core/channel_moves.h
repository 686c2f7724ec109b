// Inserting an empty memory channel and removing one, with the channels below moving along.
// Only memory channels 0..channelCount-1 move: the scan edges L0..U2 and PR have fixed roles in
// the radio, and the channels hidden beyond a 100-channel radio's last one are no part of it.
#pragma once

#include "core/channel_table.h"

namespace zr {

// A slot with no receive frequency, as the grids show it (an empty frequency cell).
bool isEmptyChannel(const ChannelTable& table, int slot);

enum class ChannelMove {
    Done,
    NotAChannel,   // the slot is no memory channel in use (a special row, or hidden)
    LastNotEmpty,  // inserting would push the last channel out of the table
};

// Moves channels slot..channelCount-2 down by one and leaves slot empty. The last channel must
// be empty, else nothing changes.
ChannelMove insertEmptyChannel(ChannelTable& table, int channelCount, int slot);
// Drops the channel at slot, moves the ones below up by one and leaves the last channel empty.
ChannelMove removeChannel(ChannelTable& table, int channelCount, int slot);

}  // namespace zr
