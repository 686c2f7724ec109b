// The memory channels of another data file as the rows of an import: each used channel is a row,
// its Location its channel number. Only what the target's model and band can hold comes along;
// the rest is named with the reason, in the words a CSV import uses for the same fault.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/band_values.h"
#include "core/channel_merge.h"
#include "core/channel_table.h"
#include "core/imported_channel.h"

namespace zr {

// The memory channels in use (0..channelCount-1) that hold a receive frequency.
std::vector<int> usedMemoryChannels(const ChannelTable& table, int channelCount);

struct SkippedSourceChannel {
    int row = 0;
    int location = 0;
    std::string reason;  // "frequency 440.000 MHz is outside the band 136-174 MHz"
};

struct SourceChannels {
    std::vector<ImportedChannel> channels;  // row k is the k-th channel taken, from 1
    std::vector<SkippedSourceChannel> skipped;
    bool namesLeftOut = false;  // a channel taken had a name the target keeps no room for
};

// The target holds targetChannelCount channels of the given model and band. chosen lists the
// source channels to take (all used ones when not given). A name comes along only when both the
// source and the target keep names (radioKeepsNames).
SourceChannels channelsOfSource(const ChannelTable& source, int sourceChannelCount, int modelCode,
                                const BandValues& band, int targetChannelCount,
                                const std::optional<std::vector<int>>& chosen = std::nullopt);

// "row 3 (Location 7): frequency 440.000 MHz is outside the band 136-174 MHz; skipped", after a
// line for the whole file when the names stay out.
std::vector<std::string> skippedSourceLines(const SourceChannels& source,
                                            const MergeTextOf& textOf = {});

}  // namespace zr
