// A channel as a value: what the 51 bytes of a channel slot (memory channels, L0 .. PR, CALL,
// VFO) mean, decoded and encoded here and nowhere else. A slot decodes only when every byte is
// one a channel can hold, so encoding what was decoded gives the same bytes back; a slot that
// holds anything else (empty, or bytes out of range) decodes to nothing and is left as it is.
// Whether a channel suits a model and its band is for the channel rules, not for this codec.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/channel_table.h"

namespace zr {

enum class Shift : std::uint8_t { None = 0, Plus = 1, Minus = 2 };
enum class ToneMode : std::uint8_t { None, Tone, Ctcss, Dcs };

struct Channel {
    std::uint64_t rxHz = 0;
    int stepCode = 0;  // 0 .. 15, into the model's step list
    Shift shift = Shift::None;
    bool reverse = false;
    ToneMode toneMode = ToneMode::None;
    int toneIndex = 0;   // 0 .. 99, into the tone list
    int ctcssIndex = 0;  // 0 .. 99, into the tone list
    int dcsIndex = 0;    // 0 .. 999, into the DCS code list
    std::uint64_t offsetHz = 0;
    bool narrowFm = false;
    bool beatShift = false;
    std::uint64_t txHz = 0;  // the transmit frequency of a split channel; 0 when not split
    // The VFO keeps no transmit step and CALL no lock-out: nothing, EMPTY_BYTE in the slot.
    std::optional<int> txStepCode = 0;
    std::optional<bool> lockout = false;
    std::string name;  // up to six characters, none of them EMPTY_BYTE

    bool split() const { return txHz != 0; }
    bool operator==(const Channel&) const = default;
};

// The slot's receive frequency is set (none of its digits is EMPTY_BYTE).
bool slotHoldsChannel(const ChannelTable& table, int slot);

// The channel of a channel slot (0 .. 208); nothing when it is empty or holds a byte no channel
// has (a digit above 9, a flag other than 0 or 1 (EMPTY_BYTE aside where a slot may carry
// nothing), more than one tone mode, a gap in the name).
std::optional<Channel> decodeChannel(const ChannelTable& table, int slot);

// Writes every field of the slot. Numbers wider than their field keep their lowest digits, as
// the table does; a name is cut to six characters.
void encodeChannel(const Channel& channel, ChannelTable& table, int slot);

}  // namespace zr
