#include "core/channel_change.h"

#include <array>

#include "core/channel_rules.h"
#include "core/frequency_text.h"
#include "core/number_text.h"
#include "core/slot_names.h"

namespace zr {
namespace {

// One slot's change: the channel under the rules, and the fields of the settings it took. Only
// those fields are written, so a slot holding bytes no channel has keeps the rest as they are.
class SlotChange {
public:
    SlotChange(const ChannelTable& table, int slot, const ChannelChange& change, int modelCode,
               const BandValues& band, std::vector<RefusedSetting>& refused)
        : channel_(channelOfSlot(table, slot)),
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
        if (c_.beatShift) take(channel_.beatShift, *c_.beatShift, field::beatShift);
        if (c_.narrowFm) take(channel_.narrowFm, *c_.narrowFm, field::narrowFm);
        applyLockOut();
    }

    // Writes the fields of the settings taken.
    void writeTo(ChannelTable& table) const {
        ChannelTable encoded;
        encodeChannel(channel_, encoded, slot_);
        for (const FieldRun& run : taken_) {
            for (int f = run.first; f < run.first + run.length; ++f)
                table.at(slot_, f) = encoded.at(slot_, f);
        }
    }

private:
    void refuse(const char* setting, std::string reason) {
        refused_.push_back({slot_, setting, std::move(reason)});
    }
    template <typename T>
    void take(T& member, T value, int fieldNo) {
        member = value;
        taken_.push_back({fieldNo, 1});
    }

    // The editor brings the receive frequency onto the chosen step at OK; for many channels at
    // once a frequency is never moved behind the user's back, so a step it is not on is refused.
    void applyStep() {
        if (!c_.stepCode) return;
        const auto step = stepOfModel(*c_.stepCode, modelCode_);
        if (!step.value) return refuse("Step", step.reason);
        const auto kept = frequencyKeptOnStep(channel_.rxHz, *step.value, band_);
        if (!kept.value) return refuse("Step", kept.reason);
        take(channel_.stepCode, *step.value, field::stepCode);
    }

    void applyShiftAndOffset() {
        if (!c_.shift && !c_.offsetText) return;
        // The editor hides the offset of a split channel; a shift ends the split first.
        if (!c_.shift) {
            const auto own = offsetOfChannel(channel_, channel_.offsetHz);
            if (!own.value) return refuse("Offset", own.reason);
        }
        Channel next = c_.shift ? withShift(channel_, static_cast<Shift>(*c_.shift)) : channel_;
        if (c_.offsetText) {
            const auto offset = typedOffset(*c_.offsetText, band_);
            if (!offset.value) return refuse("Offset", offset.reason);
            next.offsetHz = *offset.value;
        } else if (channel_.split()) {
            next.offsetHz = 0;  // a split channel stores no offset
        }
        // Where the radio would transmit must lie in the band, or the channel cannot be used.
        const auto usable = transmitsInBand(next, band_);
        if (!usable.value) return refuse(c_.offsetText ? "Offset" : "Shift", usable.reason);
        if (channel_.split()) {  // as the editor stores a channel no longer split
            taken_.push_back(field::txFrequency);
            taken_.push_back({field::txStepCode, 1});
        }
        if (c_.shift) taken_.push_back({field::shift, 1});
        taken_.push_back(field::offset);
        channel_ = next;
    }

    void applyReverse() {
        if (!c_.reverse) return;
        const auto reverse = reverseOfChannel(channel_, *c_.reverse);
        if (!reverse.value) return refuse("Reverse", reverse.reason);
        take(channel_.reverse, *reverse.value, field::reverse);
    }

    // At most one of Tone, CTCSS and DCS is on, as the editor's check boxes allow.
    void applyTone() {
        if (!c_.toneMode) return;
        const auto toned = withToneMode(channel_, *c_.toneMode, c_.codeIndex);
        if (!toned.value) return refuse("Tone", toned.reason);
        channel_ = *toned.value;
        for (int f : {field::toneOn, field::ctcssOn, field::dcsOn}) taken_.push_back({f, 1});
        if (channel_.toneMode == ToneMode::Tone) taken_.push_back(field::toneIndex);
        if (channel_.toneMode == ToneMode::Ctcss) taken_.push_back(field::ctcssIndex);
        if (channel_.toneMode == ToneMode::Dcs) taken_.push_back(field::dcsIndex);
    }

    void applyLockOut() {
        if (!c_.lockOut) return;
        if (slot_ >= firstSpecialSlot) {  // the editor keeps it off on these rows
            const auto lockout = lockoutOfSlot(slot_, *c_.lockOut);
            if (!lockout.value) refuse("Lock Out", lockout.reason);
            return;
        }
        taken_.push_back({field::lockout, 1});
        channel_.lockout = *c_.lockOut;
    }

    Channel channel_;
    int slot_;
    const ChannelChange& c_;
    int modelCode_;
    const BandValues& band_;
    std::vector<RefusedSetting>& refused_;
    std::vector<FieldRun> taken_;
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
        SlotChange slotChange(table, slot, change, modelCode, band, outcome.refused);
        slotChange.apply();
        slotChange.writeTo(table);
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
