// What differs between two channel tables, in plain words: one line per channel field, DTMF
// memory, VFO item or menu setting that differs. Slots are named as the grids name them
// ("Channel 00".."Channel 199", L0..PR, VFO, CALL, "DTMF 0".."DTMF 9"), menu settings by their
// captions on the settings tab ("Menu: Key Beep on in the file, off in the radio"). A channel or
// DTMF memory held on one side only is one line. Compare-with-radio, verify after a write,
// compare-with-file and the command line all print these lines.
#pragma once

#include <string>
#include <vector>

#include "core/channel_table.h"
#include "core/tr_noop.h"
#include "core/transfer_mode.h"

namespace zr {

// How the two sides are called in the lines: "145.500 in the file, 145.525 in the radio".
struct DifferenceSides {
    std::string first = "in the file";
    std::string second = "in the radio";
};

struct DifferenceScope {
    TransferPart part = TransferPart::All;  // memory part, menu part or both
    int channelCount = 200;                 // memory channels 0..channelCount-1 are compared;
                                            // with 100 the names count too, as the radio keeps them
};

// Empty when the tables agree in everything the scope covers. Only what a radio transfer
// carries is compared: the comment, the channel count, the model code, the display protect
// flag, the fields of an empty channel and names on a 200-channel radio are left out.
std::vector<std::string> tableDifferences(const ChannelTable& first, const ChannelTable& second,
                                          const DifferenceScope& scope,
                                          const DifferenceSides& sides = {});

// What differs between a file and the radio read into a copy of it, sides "in the file" and
// "in the radio". A radio with another channel count holds other channels: that is the first
// line ("Memory channels: 100 in the file, 200 in the radio"), then the channels the radio has
// are compared.
std::vector<std::string> radioDifferences(const ChannelTable& file, int fileChannelCount,
                                          const ChannelTable& radio, int radioChannelCount,
                                          TransferPart part);

// What the desktop program and the command line say around those lines.
inline constexpr const char* radioSameText =
    ZR_TR_NOOP("Compare", "The radio holds the same as the file.");
// The heading of a write whose read-back differs: the write counts as failed.
std::string writeNotKeptHeading(std::size_t differenceCount);

}  // namespace zr
