/*
 * Writes an imported channel into a table slot. An entry from a channel list is first completed
 * from the slot's old channel. The slot's name bytes are saved before encoding and are written
 * back when the channel count keeps no names.
 */
#include "core/imported_channel.h"

#include <array>
#include <cstdint>

#include "core/channel_rules.h"

namespace zr {

void storeImportedChannel(const ImportedChannel& imported, ChannelTable& table, int slot,
                          int modelCode, int channelCount) {
    Channel stored = imported.channel;
    if (imported.fromList) {
        const bool wasSet = slotHoldsChannel(table, slot);
        const Channel old = wasSet ? channelOfSlot(table, slot) : Channel{};
        stored.reverse = !stored.split() && old.reverse;
        stored.beatShift = old.beatShift;
        const bool keepTxStep =
            old.split() && old.txStepCode && stepOfModel(*old.txStepCode, modelCode).value;
        // Not split gives 0. Split takes the old channel's transmit step when it was split and the
        // model has that step, and otherwise the receive step code.
        stored.txStepCode = !stored.split() ? 0 : keepTxStep ? *old.txStepCode : stored.stepCode;
    }
    std::array<std::uint8_t, field::name.length> hiddenName{};
    for (int i = 0; i < field::name.length; ++i)
        hiddenName[size_t(i)] = table.at(slot, field::name.first + i);
    encodeChannel(stored, table, slot);
    if (!radioKeepsNames(channelCount)) {
        for (int i = 0; i < field::name.length; ++i)
            table.at(slot, field::name.first + i) = hiddenName[size_t(i)];
    }
}

}  // namespace zr
