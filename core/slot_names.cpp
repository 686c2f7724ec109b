/*
 * Turns slot numbers into the row names the grids show.
 */
#include "core/slot_names.h"

#include "core/channel_table.h"
#include "core/number_text.h"

namespace zr {

std::string channelNumberText(int channel) {
    const std::string digits = integerText(channel);
    return digits.size() < 2 ? "0" + digits : digits;
}

std::string slotName(int slot) {
    // The range tests run in slot order, each assuming the earlier ones failed; a slot none of
    // them catches reads as Comment.
    if (slot < memoryCapacity) return "Channel " + channelNumberText(slot);
    if (slot < firstSpecialSlot + specialSlotCount)
        return specialRowLabels[slot - firstSpecialSlot];
    if (slot == callSlot) return "CALL";
    if (slot == vfoSlot) return "VFO";
    if (slot < firstDtmfSlot + dtmfMemoryCount) return "DTMF " + integerText(slot - firstDtmfSlot);
    return "Comment";
}

}  // namespace zr
