/*
 * Builds the four summary panels of a slot from its table bytes. A channel that decodes is read
 * through decodeChannel, any other slot through its raw stored fields, and both reduce to the same
 * SummaryFields.
 */
#include "core/summary_line.h"

#include "core/channel.h"
#include "core/number_text.h"
#include "core/reference_tables.h"

namespace zr {
namespace {

// What the panels show of a slot.
struct SummaryFields {
    double txHz = 0;  // 0 when not split
    double offsetHz = 0;
    const char* shiftSign = "";  // "+", "-", or "" for none
    std::string tone;
};

SummaryFields fieldsOf(const Channel& c) {
    SummaryFields f;
    f.txHz = static_cast<double>(c.txHz);
    f.offsetHz = static_cast<double>(c.offsetHz);
    if (c.shift == Shift::Plus) f.shiftSign = "+";
    if (c.shift == Shift::Minus) f.shiftSign = "-";
    switch (c.toneMode) {
        case ToneMode::Tone:
            f.tone = "T :" + toneText(c.toneIndex);
            break;
        case ToneMode::Ctcss:
            f.tone = "CT :" + toneText(c.ctcssIndex);
            break;
        case ToneMode::Dcs:
            f.tone = "DCS :" + dcsCodeText(c.dcsIndex);
            break;
        case ToneMode::None:
            break;
    }
    return f;
}

// A slot no channel can be: a missing number reads as 0, a missing index as -1 (no text), and of
// several tone switches on the first wins.
SummaryFields fieldsOf(const StoredChannel& s) {
    SummaryFields f;
    f.txHz = s.txHz.value_or(0);
    f.offsetHz = s.offsetHz.value_or(0);
    // Only stored shift codes 1 and 2 give a sign; any other value shows no shift.
    if (s.shift == 1) f.shiftSign = "+";
    if (s.shift == 2) f.shiftSign = "-";
    if (s.toneOn == 1)
        f.tone = "T :" + toneText(s.toneIndex.value_or(-1));
    else if (s.ctcssOn == 1)
        f.tone = "CT :" + toneText(s.ctcssIndex.value_or(-1));
    else if (s.dcsOn == 1)
        f.tone = "DCS :" + dcsCodeText(s.dcsIndex.value_or(-1));
    return f;
}

SummaryFields fieldsOf(const ChannelTable& table, int slot) {
    if (const auto channel = decodeChannel(table, slot)) return fieldsOf(*channel);
    return fieldsOf(readStoredChannel(table, slot));
}

}  // namespace

ChannelSummary showChannelSummary(const ChannelTable& table, int slot, const BandValues& band) {
    const SummaryFields f = fieldsOf(table, slot);
    ChannelSummary panels;
    const std::string txText = fixedDecimalsText(f.txHz / 1'000'000, 3);
    // Split is judged on the text rounded to three decimals. A transmit frequency of 145,500,000
    // Hz shows 145.500MHz with a +- sign, and one under 500 Hz counts as none. A split hides the
    // offset even when a shift is set.
    if (txText != "0.000") {
        panels[0] = txFrequencyLabel + txText + "MHz";
        panels[1] = "+-";
    } else if (*f.shiftSign != '\0') {
        // The offset shows two decimals, so 600,000 Hz reads as 0.60MHz. With neither split nor
        // shift, panels 0 and 1 are left as built.
        panels[0] = offsetLabel + fixedDecimalsText(f.offsetHz / 1'000'000, 2) + "MHz";
        panels[1] = f.shiftSign;
    }
    panels[2] = f.tone;
    // Only the VFO slot shows the Program VFO range, as whole numbers joined by a dash.
    if (slot == vfoSlot) {
        panels[3] = programmableVfoLabel + integerText(band.pvfoLowMHz) + "-" +
                    integerText(band.pvfoHighMHz);
    }
    return panels;
}

}  // namespace zr
