// The rules that turn a typed frequency, offset or Program VFO limit into a value the model
// accepts. They never refuse: they clamp, snap to the step grid, and say when the rounding
// message is due. The editors call them and show the message.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/band_values.h"

namespace zr {

enum class MessageIcon { None, Critical, Exclamation, Question, Information };

struct FrequencyEntryResult {
    std::string text;             // what the box shows afterwards
    bool roundedMessage = false;  // message 103 is due
    MessageIcon icon = MessageIcon::None;
};

// Receive or transmit frequency of the memory and CALL editors. stepUnits is the step in 10 Hz
// units; with no step (0) the band is kept the same way on a 10 Hz grid.
FrequencyEntryResult checkChannelFrequencyEntry(std::string_view text, int stepUnits,
                                                int bandLowMHz, int bandHighMHz);

// Receive frequency of the VFO editor, kept inside the Program VFO range (with no step on a
// 10 Hz grid, as above). May lower band.pvfoHighMHz to band.bandHighMHz.
FrequencyEntryResult checkVfoFrequencyEntry(std::string_view text, int stepUnits, BandValues& band);

// Offset of all three editors: at most maxOffsetMHz, on a 50 kHz grid, two decimals.
std::string checkOffsetEntry(std::string_view text, float maxOffsetMHz);

// The VFO editor's Program VFO limit boxes. `box` names the box the user changed.
enum class PvfoLimitBox { Lower, Upper };
struct PvfoLimitEntryResult {
    std::string lowerText;
    std::string upperText;
    FrequencyEntryResult rx;  // the receive box brought into the new range
};
PvfoLimitEntryResult checkPvfoLimitEntry(PvfoLimitBox box, std::string_view lowerText,
                                         std::string_view upperText, std::string_view rxText,
                                         int rxStepUnits, BandValues& band);

// What a rule would make of a value the table already holds. A radio can hold such a value (the
// step was changed after the frequency was set); the editors keep it as it is until the user
// changes the box or its step, and show this beside the box instead.
enum class OffRule { OffStep, OutsideBand, OutsideProgramVfo, OffOffsetGrid, AboveOffsetLimit };
struct StoredValueNote {
    OffRule reason;
    std::string becomes;  // what the box would show after the rule
};
// Nothing when the rule keeps the value.
std::optional<StoredValueNote> channelFrequencyNote(std::string_view stored, int stepUnits,
                                                    int bandLowMHz, int bandHighMHz);
std::optional<StoredValueNote> vfoFrequencyNote(std::string_view stored, int stepUnits,
                                                BandValues band);
std::optional<StoredValueNote> offsetNote(std::string_view stored, float maxOffsetMHz);

// Whether the VFO rule would move mhz for the Program VFO range alone, step aside.
bool outsideProgramVfo(double mhz, const BandValues& band);

}  // namespace zr
