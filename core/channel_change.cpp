#include "core/channel_change.h"

#include <array>

#include "core/frequency_entry.h"
#include "core/frequency_text.h"
#include "core/number_text.h"
#include "core/reference_tables.h"
#include "core/slot_names.h"

namespace zr {
namespace {

constexpr double hzPerMHz = 1'000'000.0;

double hertzOf(const ChannelTable& table, int slot, FieldRun run) {
    return readNumber(table, slot, run).value_or(0);
}

bool isSplit(const ChannelTable& table, int slot) {
    return hertzOf(table, slot, field::txFrequency) != 0;
}

std::string mhzText(double hz) {
    return frequencyDisplayText(hz / hzPerMHz);
}

class SlotChange {
public:
    SlotChange(ChannelTable& table, int slot, const ChannelChange& change, int modelCode,
               const BandValues& band, std::vector<RefusedSetting>& refused)
        : t_(table),
          slot_(slot),
          c_(change),
          modelCode_(modelCode),
          band_(band),
          refused_(refused) {}

    void apply() {
        applyStep();
        applyShiftAndOffset();
        applyReverse();
        applyTone();
        if (c_.beatShift) t_.at(slot_, field::beatShift) = *c_.beatShift ? 1 : 0;
        if (c_.narrowFm) t_.at(slot_, field::narrowFm) = *c_.narrowFm ? 1 : 0;
        applyLockOut();
    }

private:
    void refuse(const char* setting, std::string reason) {
        refused_.push_back({slot_, setting, std::move(reason)});
    }

    // The editor brings the receive frequency onto the chosen step at OK; for many channels at
    // once a frequency is never moved behind the user's back, so a step it is not on is refused.
    void applyStep() {
        if (!c_.stepCode) return;
        const StepList list = stepListForModel(modelCode_);
        if (!stepPositionFromCode(list, *c_.stepCode)) {
            refuse("Step", "this model has no " + stepCodeText(*c_.stepCode) + " step");
            return;
        }
        const std::string rx = frequencyText(t_, slot_);
        const auto checked = checkChannelFrequencyEntry(rx, stepUnitsOfCode(*c_.stepCode),
                                                        band_.bandLowMHz, band_.bandHighMHz);
        if (readLeadingNumber(checked.text) != readLeadingNumber(rx)) {
            refuse("Step", "with the " + stepCodeText(*c_.stepCode) + " step " + rx +
                               " MHz would become " + checked.text + " MHz");
            return;
        }
        t_.at(slot_, field::stepCode) = std::uint8_t(*c_.stepCode);
    }

    void applyShiftAndOffset() {
        if (!c_.shift && !c_.offsetText) return;
        const bool splitNow = isSplit(t_, slot_);
        if (!c_.shift && splitNow) {  // the editor hides the offset of a split channel
            refuse("Offset", "a split channel has no offset");
            return;
        }
        const int shift = c_.shift ? *c_.shift : t_.at(slot_, field::shift);
        double offsetHz = hertzOf(t_, slot_, field::offset);
        if (c_.offsetText) {
            const double typed = readLeadingNumber(*c_.offsetText);
            if (static_cast<float>(typed) > band_.maxOffsetMHz) {
                refuse("Offset", "offset " + shortestNumberText(typed) + " MHz is above " +
                                     shortestNumberText(band_.maxOffsetMHz) + " MHz");
                return;
            }
            offsetHz = double(roundHalfEven(
                readLeadingNumber(checkOffsetEntry(*c_.offsetText, band_.maxOffsetMHz)) *
                hzPerMHz));
        } else if (splitNow) {
            offsetHz = 0;  // a split channel stores no offset
        }
        // Where the radio would transmit must lie in the band, or the channel cannot be used.
        if (shift == 1 || shift == 2) {
            const double rxHz = hertzOf(t_, slot_, field::rxFrequency);
            const double txHz = shift == 1 ? rxHz + offsetHz : rxHz - offsetHz;
            if (txHz < band_.bandLowMHz * hzPerMHz || txHz >= band_.bandHighMHz * hzPerMHz) {
                refuse(c_.offsetText ? "Offset" : "Shift",
                       "it would transmit on " + mhzText(txHz) + " MHz, outside the band " +
                           integerText(band_.bandLowMHz) + "-" + integerText(band_.bandHighMHz) +
                           " MHz");
                return;
            }
        }
        if (c_.shift && splitNow) {  // as the editor stores a channel no longer split
            writeDigits(t_, slot_, field::txFrequency, 0);
            t_.at(slot_, field::txStepCode) = 0;
        }
        t_.at(slot_, field::shift) = std::uint8_t(shift);
        writeDigits(t_, slot_, field::offset, std::uint64_t(offsetHz));
    }

    void applyReverse() {
        if (!c_.reverse) return;
        if (*c_.reverse && isSplit(t_, slot_)) {
            refuse("Reverse", "a split channel has no reverse");
            return;
        }
        t_.at(slot_, field::reverse) = *c_.reverse ? 1 : 0;
    }

    // At most one of Tone, CTCSS and DCS is on, as the editor's check boxes allow.
    void applyTone() {
        if (!c_.toneMode) return;
        const ToneMode mode = *c_.toneMode;
        const int count = mode == ToneMode::Dcs ? dcsCodeCount : toneCount;
        if (mode != ToneMode::Off && (c_.codeIndex < 0 || c_.codeIndex >= count)) {
            refuse("Tone", "no such tone or code");
            return;
        }
        t_.at(slot_, field::toneOn) = mode == ToneMode::Tone ? 1 : 0;
        t_.at(slot_, field::ctcssOn) = mode == ToneMode::Ctcss ? 1 : 0;
        t_.at(slot_, field::dcsOn) = mode == ToneMode::Dcs ? 1 : 0;
        const auto index = std::uint64_t(c_.codeIndex);
        if (mode == ToneMode::Tone) writeDigits(t_, slot_, field::toneIndex, index);
        if (mode == ToneMode::Ctcss) writeDigits(t_, slot_, field::ctcssIndex, index);
        if (mode == ToneMode::Dcs) writeDigits(t_, slot_, field::dcsIndex, index);
    }

    void applyLockOut() {
        if (!c_.lockOut) return;
        if (slot_ >= firstSpecialSlot) {  // the editor keeps it off on these rows
            if (*c_.lockOut) refuse("Lock Out", "scan edges and PR are never locked out");
            return;
        }
        t_.at(slot_, field::lockout) = *c_.lockOut ? 1 : 0;
    }

    ChannelTable& t_;
    int slot_;
    const ChannelChange& c_;
    int modelCode_;
    const BandValues& band_;
    std::vector<RefusedSetting>& refused_;
};

}  // namespace

ChangeOutcome applyChannelChange(ChannelTable& table, const std::vector<int>& slots,
                                 const ChannelChange& change, int modelCode,
                                 const BandValues& band) {
    ChangeOutcome outcome;
    for (int slot : slots) {
        if (slot < 0 || slot >= priorityChannelSlot + 1) continue;
        if (frequencyText(table, slot).empty()) continue;
        std::array<std::uint8_t, FIELD_COUNT> before{};
        for (int f = 0; f < FIELD_COUNT; ++f) before[f] = table.at(slot, f);
        SlotChange(table, slot, change, modelCode, band, outcome.refused).apply();
        for (int f = 0; f < FIELD_COUNT; ++f) {
            if (table.at(slot, f) != before[f]) {
                outcome.changedSlots.push_back(slot);
                break;
            }
        }
    }
    return outcome;
}

std::vector<std::string> refusedLines(const std::vector<RefusedSetting>& refused) {
    std::vector<std::string> lines;
    for (const RefusedSetting& r : refused)
        lines.push_back(slotName(r.slot) + ": " + r.setting + ": " + r.reason);
    return lines;
}

}  // namespace zr
