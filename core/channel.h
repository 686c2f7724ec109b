// A channel as a value: what the 51 bytes of a channel slot (memory channels, L0 .. PR, CALL,
// VFO) mean, decoded and encoded here and nowhere else. A slot decodes only when every byte is
// one a channel can hold, so encoding what was decoded gives the same bytes back; a slot that
// holds anything else (empty, or bytes out of range) decodes to nothing and is left as it is.
// Whether a channel suits a model and its band is for the channel rules, not for this codec.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// The channel of a slot that holds one (its receive frequency set), for an editor or a change
// that works on whatever the slot holds: decodeChannel's channel, or for bytes no channel has,
// each field as it reads on its own: a digit run with an EMPTY_BYTE as 0, a flag on only when
// 1, the last of Tone, CTCSS and DCS that is on, an index or a step code outside its list as it
// stands, the name's characters without its gaps.
Channel channelOfSlot(const ChannelTable& table, int slot);

// Writes every field of the slot. Numbers wider than their field keep their lowest digits, as
// the table does; a name is cut to six characters.
void encodeChannel(const Channel& channel, ChannelTable& table, int slot);

// The fields of a channel slot as Channel names them, in the order they start in the slot; a
// tone setting is its switch and its index.
enum class ChannelField : std::uint8_t {
    RxFrequency,
    Step,
    Shift,
    Reverse,
    Tone,
    Ctcss,
    Dcs,
    Offset,
    NarrowFm,
    BeatShift,
    TxFrequency,
    TxStep,
    Lockout,
    Name,
};

// The bytes the slot holds for the field, in slot order (a tone setting: its switch, then its
// index), whatever they are: what two slots are compared by.
std::vector<std::uint8_t> storedBytes(const ChannelTable& table, int slot, ChannelField field);

// A slot read field by field as stored, for showing one that decodeChannel refuses (a damaged
// file, stray bytes from a radio) the way such a slot has always been shown: flags and codes as
// their bytes; numbers as the decimal texts of their bytes joined (readNumber), nothing at an
// EMPTY_BYTE; the name with EMPTY_BYTE left out wherever it stands. The receive frequency reads
// as frequencyText reads it.
struct StoredChannel {
    std::uint8_t stepCode = 0;
    std::uint8_t shift = 0;
    std::uint8_t reverse = 0;
    std::uint8_t toneOn = 0;
    std::uint8_t ctcssOn = 0;
    std::uint8_t dcsOn = 0;
    std::optional<int> toneIndex;  // nothing past a small whole number either (readSmallNumber)
    std::optional<int> ctcssIndex;
    std::optional<int> dcsIndex;
    std::optional<double> offsetHz;
    std::uint8_t narrowFm = 0;
    std::uint8_t beatShift = 0;
    std::optional<double> txHz;
    std::uint8_t txStepCode = 0;
    std::uint8_t lockout = 0;
    std::string name;
};
StoredChannel readStoredChannel(const ChannelTable& table, int slot);

}  // namespace zr
