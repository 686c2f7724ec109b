/*
 * Clamps and snaps typed or stored frequencies and offsets, all worked in whole 10 Hz units so
 * that grid arithmetic is exact integer division. The check functions give the text the box shows
 * and say whether the rounding message is due. The note functions run those same checks on a
 * stored value and report why it would move. checkVfoFrequencyEntry may lower band.pvfoHighMHz,
 * and checkPvfoLimitEntry rewrites both Program VFO fields before it rechecks the receive box.
 */
#include "core/frequency_entry.h"

#include "core/number_text.h"

namespace zr {
namespace {

constexpr long long unitsPerMHz = 100'000;  // 10 Hz units

// With no step chosen (a pasted channel or a step code outside the model's list) the band is
// kept all the same, on the 10 Hz grid the rules count in.
long long gridOf(int stepUnits) {
    return stepUnits > 0 ? stepUnits : 1;
}

// The lowest step-grid value at or above whole MHz m.
long long snapUp(long long m, long long s) {
    // Integer division floors, and the step is added back when that fell short. Example: 470 MHz
    // with a 15 kHz step (s = 1500) gives 46,999,500, which is below 47,000,000, so the result is
    // 47,001,000, i.e. 470.010 MHz.
    long long q = (m * unitsPerMHz / s) * s;
    if (q < m * unitsPerMHz) q += s;
    return q;
}

// One step under whole MHz m, brought onto the step grid. For every step that divides a
// megahertz that is the value itself; a 15 kHz step takes it down to the grid at once, where a
// second check would otherwise have moved it (470 -> 469.985 -> 469.980).
long long stepBelow(long long m, long long s) {
    return ((m * unitsPerMHz - s) / s) * s;
}

long long snapDown(double v, long long s) {
    // The value is first rounded to 10 Hz and then floored onto the grid. Example: 145.1234 MHz
    // with a 5 kHz step (s = 500) gives 14,512,340, which floors to 14,512,000, i.e. 145.120 MHz.
    return (roundHalfEven(v * unitsPerMHz) / s) * s;
}

FrequencyEntryResult finish(long long q, bool messageDue, MessageIcon icon) {
    const double mhz = static_cast<double>(q) / unitsPerMHz;
    // The icon is set only when the message is due; otherwise it is None.
    return {frequencyDisplayText(mhz), messageDue, messageDue ? icon : MessageIcon::None};
}

bool differs(long long q, double v) {
    // Exact floating comparison: any value the grid moves, however slightly, makes the message
    // due.
    return static_cast<double>(q) / unitsPerMHz != v;
}

}  // namespace

FrequencyEntryResult checkChannelFrequencyEntry(std::string_view text, int stepUnits,
                                                int bandLowMHz, int bandHighMHz) {
    const long long s = gridOf(stepUnits);
    // An empty box becomes the lowest grid value of the band, and the message is always due.
    if (text.empty()) return finish(snapUp(bandLowMHz, s), true, MessageIcon::Exclamation);

    const double v = readLeadingNumber(text);
    long long q;
    // The band's upper MHz is exclusive. Anything at or above it becomes the last grid value below
    // it, e.g. 469.980 MHz for a 470 MHz top with a 15 kHz step.
    if (v >= bandHighMHz) {
        q = stepBelow(bandHighMHz, s);
    } else if (v >= bandLowMHz) {
        q = snapDown(v, s);
    } else {
        q = snapUp(bandLowMHz, s);
    }
    return finish(q, differs(q, v), MessageIcon::Exclamation);
}

FrequencyEntryResult checkVfoFrequencyEntry(std::string_view text, int stepUnits,
                                            BandValues& band) {
    const long long s = gridOf(stepUnits);
    if (text.empty()) return finish(snapUp(band.pvfoLowMHz, s), true, MessageIcon::Exclamation);

    const double v = readLeadingNumber(text);
    long long q;
    // A value equal to the lower limit snaps onto itself when the grid holds it, so no message
    // follows.
    if (v <= band.pvfoLowMHz) {
        q = snapUp(band.pvfoLowMHz, s);
    } else {
        // The upper limit is clamped to the band and written back into the caller's band.
        if (band.pvfoHighMHz > band.bandHighMHz) band.pvfoHighMHz = band.bandHighMHz;
        const long long pu = band.pvfoHighMHz;
        // The upper limit is inclusive as a whole MHz. With pvfoHighMHz 147, values up to just
        // below 148 MHz are kept, and 148 or more becomes the last grid value under 148.
        q = v >= pu + 1 ? stepBelow(pu + 1, s) : snapDown(v, s);
    }
    return finish(q, differs(q, v), MessageIcon::Information);
}

std::string checkOffsetEntry(std::string_view text, float maxOffsetMHz) {
    std::string result;
    if (text.empty()) {
        result = "0";
    } else {
        const double v = readLeadingNumber(text);
        // The comparison is made in float, against the float limit, not in double.
        if (static_cast<float>(v) > maxOffsetMHz) {
            result = shortestNumberText(maxOffsetMHz);
        } else {
            // Example: 0.63 MHz is 63 tens of kHz; dropped to a multiple of 5 that is 60, i.e.
            // 0.60 MHz.
            const long long q = (roundHalfEven(v * 100) / 5) * 5;  // 10 kHz units
            result = shortestNumberText(static_cast<double>(q) / 100);
        }
    }
    // Any result shorter than five characters, including the "0" of an empty box, is rewritten
    // with exactly two decimals.
    return result.size() < 5 ? fixedDecimalsText(readLeadingNumber(result), 2) : result;
}

PvfoLimitEntryResult checkPvfoLimitEntry(PvfoLimitBox box, std::string_view lowerText,
                                         std::string_view upperText, std::string_view rxText,
                                         int rxStepUnits, BandValues& band) {
    PvfoLimitEntryResult r{std::string(lowerText), std::string(upperText), {}};
    // Only the box the user changed is clamped to the model's limits.
    std::string& changed = box == PvfoLimitBox::Lower ? r.lowerText : r.upperText;
    const double v = readLeadingNumber(changed);
    if (v < band.pvfoLimitLowMHz) {
        changed = integerText(band.pvfoLimitLowMHz);
    } else if (v > band.pvfoLimitHighMHz) {
        changed = integerText(band.pvfoLimitHighMHz);
    }

    // When the limits cross, the other box takes the changed box's value, so the user's latest
    // entry wins.
    if (readLeadingNumber(r.upperText) < readLeadingNumber(r.lowerText)) {
        if (box == PvfoLimitBox::Lower) {
            r.upperText = r.lowerText;
        } else {
            r.lowerText = r.upperText;
        }
    }
    // Both limits are stored as whole MHz, rounding half to even, before the receive box is
    // rechecked against them.
    band.pvfoHighMHz = static_cast<int>(roundHalfEven(readLeadingNumber(r.upperText)));
    band.pvfoLowMHz = static_cast<int>(roundHalfEven(readLeadingNumber(r.lowerText)));
    r.rx = checkVfoFrequencyEntry(rxText, rxStepUnits, band);
    return r;
}

namespace {

// The rule moved the value when its result reads as another number.
bool moves(std::string_view stored, const std::string& becomes) {
    // Numbers are compared, not texts, so "145" and "145.000" count as the same value.
    return readLeadingNumber(becomes) != readLeadingNumber(stored);
}

}  // namespace

std::optional<StoredValueNote> channelFrequencyNote(std::string_view stored, int stepUnits,
                                                    int bandLowMHz, int bandHighMHz) {
    const auto result = checkChannelFrequencyEntry(stored, stepUnits, bandLowMHz, bandHighMHz);
    if (!moves(stored, result.text)) return std::nullopt;
    const double v = readLeadingNumber(stored);
    // A value outside [bandLow, bandHigh) is reported as outside the band; any other move can only
    // come from the step grid.
    const bool outside = v < bandLowMHz || v >= bandHighMHz;
    return StoredValueNote{outside ? OffRule::OutsideBand : OffRule::OffStep, result.text};
}

bool outsideProgramVfo(double mhz, const BandValues& band) {
    // The same clamp as checkVfoFrequencyEntry, done here without writing to band.
    const int high = band.pvfoHighMHz > band.bandHighMHz ? band.bandHighMHz : band.pvfoHighMHz;
    return mhz < band.pvfoLowMHz || mhz >= high + 1;
}

std::optional<StoredValueNote> vfoFrequencyNote(std::string_view stored, int stepUnits,
                                                BandValues band) {
    // band is taken by value, so the clamp inside checkVfoFrequencyEntry never reaches the caller.
    const bool outside = outsideProgramVfo(readLeadingNumber(stored), band);
    const auto result = checkVfoFrequencyEntry(stored, stepUnits, band);
    if (!moves(stored, result.text)) return std::nullopt;
    return StoredValueNote{outside ? OffRule::OutsideProgramVfo : OffRule::OffStep, result.text};
}

std::optional<StoredValueNote> offsetNote(std::string_view stored, float maxOffsetMHz) {
    const std::string result = checkOffsetEntry(stored, maxOffsetMHz);
    if (!moves(stored, result)) return std::nullopt;
    // Uses the same float comparison as checkOffsetEntry, so the reason matches the branch that
    // moved the value.
    const bool above = static_cast<float>(readLeadingNumber(stored)) > maxOffsetMHz;
    return StoredValueNote{above ? OffRule::AboveOffsetLimit : OffRule::OffOffsetGrid, result};
}

}  // namespace zr
