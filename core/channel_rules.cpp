/*
 * Applies the channel rules to hertz values by turning them into MHz text, running the
 * frequency_entry checks and reading the checked text back as hertz. Each rule returns a Ruled
 * value: the accepted value, or nothing and a reason in the user's words.
 */
#include "core/channel_rules.h"

#include "core/frequency_entry.h"
#include "core/number_text.h"
#include "core/reference_tables.h"

namespace zr {
namespace {

constexpr double hzPerMHz = 1'000'000.0;

std::string mhzText(double hz) {
    return frequencyDisplayText(hz / hzPerMHz);
}

// Hertz of an MHz text on the 10 Hz grid the frequency digits are written with.
std::uint64_t hzOfText(const std::string& mhz) {
    // Rounds half-even in units of 10 Hz, then scales up: "145.5125" gives 14,551,250 units, which
    // is 145,512,500 Hz.
    return std::uint64_t(roundHalfEven(readLeadingNumber(mhz) * (hzPerMHz / 10))) * 10;
}

std::string bandText(const BandValues& band) {
    return integerText(band.bandLowMHz) + "-" + integerText(band.bandHighMHz) + " MHz";
}

}  // namespace

Ruled<int> stepOfModel(int stepCode, int modelCode) {
    if (!stepPositionFromCode(stepListForModel(modelCode), stepCode))
        return Ruled<int>::refuse("this model has no " + stepCodeText(stepCode) + " step");
    return Ruled<int>::accept(stepCode);
}

std::uint64_t frequencyRule(std::uint64_t hz, int stepCode, const BandValues& band) {
    const auto checked = checkChannelFrequencyEntry(mhzText(double(hz)), stepUnitsOfCode(stepCode),
                                                    band.bandLowMHz, band.bandHighMHz);
    return hzOfText(checked.text);
}

Ruled<std::uint64_t> frequencyKeptOnStep(std::uint64_t hz, int stepCode, const BandValues& band) {
    const std::uint64_t becomes = frequencyRule(hz, stepCode, band);
    // Any difference, whether the value was pulled inside the band or onto the grid, refuses the
    // change instead of moving the frequency.
    if (becomes != hz) {
        return Ruled<std::uint64_t>::refuse("with the " + stepCodeText(stepCode) + " step " +
                                            mhzText(double(hz)) + " MHz would become " +
                                            mhzText(double(becomes)) + " MHz");
    }
    return Ruled<std::uint64_t>::accept(hz);
}

bool inBand(std::uint64_t hz, const BandValues& band) {
    // The comparison is done in doubles, and the upper edge is outside: for a 136-174 MHz band,
    // 174,000,000 Hz is out.
    return double(hz) >= band.bandLowMHz * hzPerMHz && double(hz) < band.bandHighMHz * hzPerMHz;
}

std::string outsideBandReason(std::string_view asWritten, const BandValues& band) {
    return "frequency " + std::string(asWritten) + " MHz is outside the band " + bandText(band);
}

std::string splitOutsideBandReason(std::string_view asWritten) {
    return "transmit frequency " + std::string(asWritten) + " MHz is outside the band";
}

bool offsetAboveLimit(double mhz, const BandValues& band) {
    return static_cast<float>(mhz) > band.maxOffsetMHz;
}

std::string offsetAboveLimitReason(std::string_view asWritten, const BandValues& band) {
    return "offset " + std::string(asWritten) + " MHz is above " +
           shortestNumberText(band.maxOffsetMHz) + " MHz";
}

// The limit is checked before the grid, so the reason quotes the typed number. An accepted value
// comes from checkOffsetEntry's text, rounded half-even to whole hertz.
Ruled<std::uint64_t> typedOffset(std::string_view typed, const BandValues& band) {
    const double mhz = readLeadingNumber(typed);
    if (offsetAboveLimit(mhz, band))
        return Ruled<std::uint64_t>::refuse(offsetAboveLimitReason(shortestNumberText(mhz), band));
    const std::string onGrid = checkOffsetEntry(typed, band.maxOffsetMHz);
    return Ruled<std::uint64_t>::accept(
        std::uint64_t(roundHalfEven(readLeadingNumber(onGrid) * hzPerMHz)));
}

// Signed, because a Minus shift with an offset larger than the receive frequency gives a negative
// value.
std::int64_t transmitHz(const Channel& c) {
    if (c.split()) return std::int64_t(c.txHz);
    const auto rx = std::int64_t(c.rxHz);
    const auto offset = std::int64_t(c.offsetHz);
    switch (c.shift) {
        case Shift::Plus:
            return rx + offset;
        case Shift::Minus:
            return rx - offset;
        case Shift::None:
            break;
    }
    return rx;
}

Ruled<Channel> transmitsInBand(const Channel& c, const BandValues& band) {
    if (c.split()) {
        if (inBand(c.txHz, band)) return Ruled<Channel>::accept(c);
        return Ruled<Channel>::refuse(splitOutsideBandReason(mhzText(double(c.txHz))));
    }
    // A channel with no shift transmits on its receive frequency, so there is nothing more to
    // check.
    if (c.shift == Shift::None) return Ruled<Channel>::accept(c);
    const std::int64_t tx = transmitHz(c);
    // A negative transmit frequency is refused before it would be cast to unsigned.
    if (tx >= 0 && inBand(std::uint64_t(tx), band)) return Ruled<Channel>::accept(c);
    return Ruled<Channel>::refuse("it would transmit on " + mhzText(double(tx)) +
                                  " MHz, outside the band " + bandText(band));
}

Channel withShift(Channel c, Shift shift) {
    if (c.split()) {
        c.txHz = 0;
        c.txStepCode = 0;
    }
    c.shift = shift;
    return c;
}

Ruled<std::uint64_t> offsetOfChannel(const Channel& c, std::uint64_t offsetHz) {
    if (c.split()) return Ruled<std::uint64_t>::refuse("a split channel has no offset");
    return Ruled<std::uint64_t>::accept(offsetHz);
}

Ruled<bool> reverseOfChannel(const Channel& c, bool on) {
    if (on && c.split()) return Ruled<bool>::refuse("a split channel has no reverse");
    return Ruled<bool>::accept(on);
}

bool toneCodeInList(ToneMode mode, int codeIndex) {
    if (mode == ToneMode::None) return true;
    // Tone and CTCSS share the tone list's size, while DCS uses the DCS code count.
    const int count = mode == ToneMode::Dcs ? dcsCodeCount : toneCount;
    return codeIndex >= 0 && codeIndex < count;
}

Ruled<Channel> withToneMode(Channel c, ToneMode mode, int codeIndex) {
    if (!toneCodeInList(mode, codeIndex)) return Ruled<Channel>::refuse("no such tone or code");
    c.toneMode = mode;
    // Only the index of the chosen mode changes, so switching modes back finds the old codes of
    // the other lists.
    if (mode == ToneMode::Tone) c.toneIndex = codeIndex;
    if (mode == ToneMode::Ctcss) c.ctcssIndex = codeIndex;
    if (mode == ToneMode::Dcs) c.dcsIndex = codeIndex;
    return Ruled<Channel>::accept(c);
}

Ruled<bool> lockoutOfSlot(int slot, bool on) {
    // Every slot from firstSpecialSlot on is a special row.
    if (on && slot >= firstSpecialSlot)
        return Ruled<bool>::refuse("scan edges and PR are never locked out");
    return Ruled<bool>::accept(on);
}

}  // namespace zr
