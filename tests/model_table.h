// Test tables: a model's table after New, with a few channels put in through the typed channel.
#pragma once

#include <cstdint>
#include <vector>

#include "core/band_values.h"
#include "core/channel.h"
#include "core/channel_defaults.h"

namespace zr::test {

struct Ch {
    int slot;
    std::uint64_t hertz;
    const char* name;
};

inline ChannelTable tableOf(int model, int channelCount, const std::vector<Ch>& channels) {
    BandValues band;
    applyModelBand(model, band);
    ChannelTable table;
    resetToModelDefaults(table, model, band);
    table.at(systemSlot, field::channelCount) = std::uint8_t(channelCount);
    for (const Ch& ch : channels) {
        Channel c;
        c.rxHz = ch.hertz;
        c.toneIndex = c.ctcssIndex = 8;
        c.name = ch.name;
        encodeChannel(c, table, ch.slot);
    }
    return table;
}

}  // namespace zr::test
