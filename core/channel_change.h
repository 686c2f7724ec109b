// Changing the same settings on many memory channels at once. Each setting is either left
// unchanged (nothing) or set; what is set goes to every chosen channel that holds one, under the
// channel rules (core/channel_rules), and a setting that cannot go to a channel is listed with
// its reason while the channel takes the others.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/band_values.h"
#include "core/channel.h"
#include "core/channel_table.h"

namespace zr {

struct ChannelChange {
    std::optional<int> stepCode;  // receive step code (field 10)
    // 0 Simplex, 1 Plus Shift, 2 Minus Shift. A split channel given a shift stops being split,
    // as it does in the editor: its transmit frequency and step go.
    std::optional<int> shift;
    std::optional<std::string> offsetText;  // MHz as typed; brought into form by the offset rule
    std::optional<ToneMode> toneMode;
    // With Tone or CTCSS the position in the tone list, with DCS in the DCS code list; the other
    // lists keep their positions, as the editor keeps the lists it does not use.
    int codeIndex = 8;
    std::optional<bool> reverse;
    std::optional<bool> beatShift;
    std::optional<bool> narrowFm;
    std::optional<bool> lockOut;

    bool isEmpty() const {
        return !stepCode && !shift && !offsetText && !toneMode && !reverse && !beatShift &&
               !narrowFm && !lockOut;
    }
};

// A setting one channel could not take, and why: "Reverse", "a split channel has no reverse".
struct RefusedSetting {
    int slot;
    std::string setting;
    std::string reason;
};

struct ChangeOutcome {
    std::vector<int> changedSlots;  // channels whose bytes changed
    std::vector<RefusedSetting> refused;
};

// Applies change to every slot of slots that holds a channel (a memory channel or a special
// row); empty slots are left alone.
ChangeOutcome applyChannelChange(ChannelTable& table, const std::vector<int>& slots,
                                 const ChannelChange& change, int modelCode,
                                 const BandValues& band);

// One line per refused setting: "Channel 12: Reverse: a split channel has no reverse".
std::vector<std::string> refusedLines(const std::vector<RefusedSetting>& refused);

}  // namespace zr
