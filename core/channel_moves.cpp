/*
 * Moves whole memory-channel slots within 0..channelCount-1 by copying every field, and refuses
 * any slot beyond channelCount or the table's memory capacity. A channel counts as empty when its
 * frequency text is empty.
 */
#include "core/channel_moves.h"

#include "core/frequency_text.h"

namespace zr {
namespace {

bool isChannelInUse(int channelCount, int slot) {
    return slot >= 0 && slot < channelCount && slot < memoryCapacity;
}

void copySlot(ChannelTable& table, int from, int to) {
    for (int f = 0; f < FIELD_COUNT; ++f) table.at(to, f) = table.at(from, f);
}

}  // namespace

bool isEmptyChannel(const ChannelTable& table, int slot) {
    return frequencyText(table, slot).empty();
}

ChannelMove insertEmptyChannel(ChannelTable& table, int channelCount, int slot) {
    if (!isChannelInUse(channelCount, slot)) return ChannelMove::NotAChannel;
    const int last = channelCount - 1;
    if (!isEmptyChannel(table, last)) return ChannelMove::LastNotEmpty;
    // Copies from the bottom up so that no channel is overwritten before it moves. The last
    // channel is lost, which is why it must be empty.
    for (int s = last; s > slot; --s) copySlot(table, s - 1, s);
    table.fillSlot(slot, EMPTY_BYTE);
    return ChannelMove::Done;
}

ChannelMove removeChannel(ChannelTable& table, int channelCount, int slot) {
    if (!isChannelInUse(channelCount, slot)) return ChannelMove::NotAChannel;
    const int last = channelCount - 1;
    // Needs no emptiness check: the removed channel is meant to go, and the last slot is emptied
    // afterwards.
    for (int s = slot; s < last; ++s) copySlot(table, s + 1, s);
    table.fillSlot(last, EMPTY_BYTE);
    return ChannelMove::Done;
}

}  // namespace zr
