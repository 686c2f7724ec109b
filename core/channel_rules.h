// The rules a channel keeps to, over the typed Channel: the step the model has, the receive
// frequency on its step and in the band, the offset's limit and grid, where the channel
// transmits, what a shift does to a split channel, reverse, the tones and codes, lock-out.
// The channel editors, Change Selected Channels and a CSV import or paste all ask these, so the
// three take and refuse the same channels for the same reasons.
//
// A value the table already holds is kept as it is: only a value the user sets or changes goes
// through a rule. A rule gives the value it accepts, or the reason it does not, in the words
// the user reads. The frequency and offset rules on typed text are core/frequency_entry's, which
// the editors run on their boxes; the rules here on hertz are built on them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/band_values.h"
#include "core/channel.h"

namespace zr {

template <typename T>
struct Ruled {
    std::optional<T> value;
    std::string reason;  // when value is nothing

    static Ruled accept(T v) { return {std::move(v), {}}; }
    static Ruled refuse(std::string why) { return {std::nullopt, std::move(why)}; }
};

// The step the model's list has: "this model has no 2.5KHz step".
Ruled<int> stepOfModel(int stepCode, int modelCode);

// What a change makes of a memory or CALL frequency: inside the band (upper edge excluded) and
// on the step's grid, the highest grid value below the upper edge for a value at or above it
// (a 15 kHz step takes 470 MHz to 469.980 at once). A step code outside the lists keeps the
// 10 Hz grid.
std::uint64_t frequencyRule(std::uint64_t hz, int stepCode, const BandValues& band);

// The receive frequency under a new step, for a change that sets the step but not the
// frequency: a frequency the step would move is never moved behind the user's back.
// "with the 25KHz step 145.5125 MHz would become 145.500 MHz"
Ruled<std::uint64_t> frequencyKeptOnStep(std::uint64_t hz, int stepCode, const BandValues& band);

// The band's own limits, the upper edge excluded. The reasons quote a value as the user wrote
// it (asWritten); a channel list asks for one only for a row it refuses.
bool inBand(std::uint64_t hz, const BandValues& band);
// A receive frequency: "frequency 180 MHz is outside the band 136-174 MHz".
std::string outsideBandReason(std::string_view asWritten, const BandValues& band);
// The transmit frequency of a split channel: "transmit frequency 180 MHz is outside the band".
std::string splitOutsideBandReason(std::string_view asWritten);

// An offset set in MHz, at most the model's limit: "offset 80 MHz is above 69.95 MHz".
bool offsetAboveLimit(double mhz, const BandValues& band);
std::string offsetAboveLimitReason(std::string_view asWritten, const BandValues& band);
// A typed offset within the limit, brought onto the 50 kHz grid, in hertz; the reason above
// quotes the typed number.
Ruled<std::uint64_t> typedOffset(std::string_view typed, const BandValues& band);

// Where the channel transmits: its transmit frequency when split, else the receive frequency
// moved by the offset the way its shift says (reverse aside).
std::int64_t transmitHz(const Channel& channel);

// A channel that transmits outside the band cannot be used: a split one as above, a shifted
// one "it would transmit on 250.500 MHz, outside the band 245-246 MHz".
Ruled<Channel> transmitsInBand(const Channel& channel, const BandValues& band);

// A split channel given a shift stops being split: its transmit frequency goes and its transmit
// step becomes code 0. A channel not split just takes the shift.
Channel withShift(Channel channel, Shift shift);

// The offset of a channel: "a split channel has no offset".
Ruled<std::uint64_t> offsetOfChannel(const Channel& channel, std::uint64_t offsetHz);

// Reverse: "a split channel has no reverse". Off always goes.
Ruled<bool> reverseOfChannel(const Channel& channel, bool on);

// The tone modes are the same for every model: none, Tone, CTCSS or DCS, with a code of the
// tone list (Tone and CTCSS) or the DCS code list. "no such tone or code"
bool toneCodeInList(ToneMode mode, int codeIndex);
// Sets the mode and, unless it is None, the code of its own list; the other lists keep theirs.
Ruled<Channel> withToneMode(Channel channel, ToneMode mode, int codeIndex);

// Lock-out of a slot: "scan edges and PR are never locked out". Off always goes; the special
// rows keep theirs.
Ruled<bool> lockoutOfSlot(int slot, bool on);

}  // namespace zr
