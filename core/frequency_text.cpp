/*
 * Joins the ten receive-frequency digit fields into hertz and shows the result in MHz.
 */
#include "core/frequency_text.h"

#include "core/number_text.h"

namespace zr {

std::string frequencyText(const ChannelTable& table, int slot) {
    std::string digits;
    for (int i = 0; i < field::rxFrequency.length; ++i) {
        const std::uint8_t b = table.at(slot, field::rxFrequency.first + i);
        // Only slots below CALL stop at EMPTY_BYTE; CALL and VFO append that byte's decimal text
        // like a digit.
        if (b == EMPTY_BYTE && slot < callSlot) return "";
        digits += integerText(b);
    }
    return frequencyDisplayText(readLeadingNumber(digits) / 1'000'000);
}

}  // namespace zr
