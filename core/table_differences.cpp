/*
 * Turns two channel tables into plain-word difference lines, one per channel field, VFO item, DTMF
 * memory or menu setting whose stored bytes differ. tableDifferences walks the slots in a fixed
 * order through one Comparison, which holds both tables and the side names and collects lines
 * until takeLines hands them out. Each item is checked byte for byte first. Only items that differ
 * are put into words, by a ChannelItem or SlotItem text function or by settingText. compare then
 * moves to a fuller text, and then to the stored bytes, while the two sides still read the same.
 * Channel fields come from a decoded Channel when the slot decodes, else from the raw stored
 * fields, so values no channel can hold still show as codes.
 */
#include "core/table_differences.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/channel.h"
#include "core/control_bytes.h"
#include "core/frequency_text.h"
#include "core/number_text.h"
#include "core/reference_tables.h"
#include "core/settings_bindings.h"
#include "core/slot_names.h"
#include "core/utf8_text.h"

namespace zr {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The wording for any code the lookups do not name: 7 gives "code 7".
std::string codeText(int value) {
    return "code " + integerText(value);
}

// An empty lookup result means the code has no name, so the number is shown instead; a non-empty
// text passes through unchanged.
std::string orCode(std::string text, int value) {
    return text.empty() ? codeText(value) : text;
}

// Only 0 and 1 are words; any other stored value, say 2, reads "code 2", so it is still visible in
// the line.
std::string onOffText(int code) {
    if (code == 0) return "off";
    if (code == 1) return "on";
    return codeText(code);
}

std::string stepText(int code) {
    return orCode(stepCodeText(code), code);
}

// Escapes the control bytes of the single-byte table text first, then widens the result to UTF-8
// for the lines.
std::string shownText(const std::string& tableText) {
    return utf8FromTableText(escapeControlBytes(tableText));
}

// The last resort when two different byte runs read the same in words.
std::string storedBytesText(const Bytes& bytes) {
    // Each byte in decimal: bytes 1 and 2 give " (stored 1 2)", appended to the side's text.
    std::string text = " (stored";
    for (std::uint8_t b : bytes) text += " " + integerText(b);
    return text + ")";
}

// One side of a channel slot as the lines say it: flags and codes as numbers, so that a slot
// no channel can be shows what it holds ("code 7").
struct ChannelFields {
    std::string receive;  // MHz
    int step = 0;
    int shift = 0;
    int reverse = 0;
    // Tone, CTCSS and DCS: the switch, and the index kept whether it is on or not.
    std::array<int, 3> selectiveCallOn{};
    // An empty optional means the slot keeps no index for that call kind, and the text then says
    // "none".
    std::array<std::optional<int>, 3> selectiveCallIndex;
    // Absent reads "none" in the offset line.
    std::optional<double> offsetHz;
    int narrowFm = 0;
    int beatShift = 0;
    std::optional<double> txHz;  // 0 when not split
    int txStep = 0;
    int lockout = 0;
    std::string name;
};

ChannelFields fieldsOf(const Channel& c) {
    ChannelFields f;
    // Hz to MHz before formatting: 145500000 Hz is passed on as 145.5.
    f.receive = frequencyDisplayText(static_cast<double>(c.rxHz) / 1'000'000);
    f.step = c.stepCode;
    f.shift = static_cast<int>(c.shift);
    f.reverse = c.reverse;
    // At most one switch is 1, the one matching the channel's tone mode; the three indices below
    // are kept whatever the mode.
    f.selectiveCallOn = {c.toneMode == ToneMode::Tone, c.toneMode == ToneMode::Ctcss,
                         c.toneMode == ToneMode::Dcs};
    f.selectiveCallIndex = {c.toneIndex, c.ctcssIndex, c.dcsIndex};
    f.offsetHz = static_cast<double>(c.offsetHz);
    f.narrowFm = c.narrowFm;
    f.beatShift = c.beatShift;
    f.txHz = static_cast<double>(c.txHz);
    // What a slot keeps for nothing, the empty byte, is what the lines show for it.
    f.txStep = c.txStepCode.value_or(EMPTY_BYTE);
    // A missing lock-out likewise becomes EMPTY_BYTE, which onOffText shows as a code unless it is
    // 0 or 1.
    f.lockout = c.lockout ? int(*c.lockout) : EMPTY_BYTE;
    f.name = shownText(c.name);
    return f;
}

// Prefers the decoded channel. When decodeChannel gives nothing, the raw stored fields are read,
// so values no channel can hold still appear as codes instead of being dropped.
ChannelFields fieldsOf(const ChannelTable& table, int slot) {
    if (const auto channel = decodeChannel(table, slot)) return fieldsOf(*channel);
    const StoredChannel s = readStoredChannel(table, slot);
    ChannelFields f;
    // With no decoded Hz value to convert, the receive text comes straight from the table.
    f.receive = frequencyText(table, slot);
    f.step = s.stepCode;
    f.shift = s.shift;
    f.reverse = s.reverse;
    f.selectiveCallOn = {s.toneOn, s.ctcssOn, s.dcsOn};
    f.selectiveCallIndex = {s.toneIndex, s.ctcssIndex, s.dcsIndex};
    f.offsetHz = s.offsetHz;
    f.narrowFm = s.narrowFm;
    f.beatShift = s.beatShift;
    f.txHz = s.txHz;
    f.txStep = s.txStepCode;
    f.lockout = s.lockout;
    f.name = shownText(s.name);
    return f;
}

// One side of a channel field in words. With `full` the text also shows what the short form
// leaves out, for two sides whose short forms read the same (both tones off, kept at other
// values).
using FieldText = std::string (*)(const ChannelFields&, bool full);

// Pairs a line label with the field that bounds what a transfer carries, and with the function
// that puts the field into words.
struct ChannelItem {
    const char* label;
    ChannelField field;
    FieldText text;
};

// The memory editor's Simplex, Plus Shift and Minus Shift.
std::string shiftText(int code) {
    // Indexed by the stored shift code; codes 3 and up fall back to "code N".
    constexpr std::array<const char*, 3> shifts = {"none", "plus", "minus"};
    return code < static_cast<int>(shifts.size()) ? shifts[static_cast<size_t>(code)]
                                                  : codeText(code);
}

// Tone, CTCSS or DCS: the frequency or code when switched on, "none" when off.
template <int which, std::string (*textOf)(int)>
std::string selectiveCallText(const ChannelFields& f, bool full) {
    const auto index = f.selectiveCallIndex[which];
    // The stored index is put into words even when the switch is off, so the full form can show
    // it.
    const std::string value = index ? orCode(textOf(*index), *index) : "none";
    const int on = f.selectiveCallOn[which];
    // Switched on: only the value. Off, or an unknown switch code: "none" or "code N". The stored
    // value is added only in the full form, as "none (<value> stored)".
    if (on == 1) return value;
    std::string text = on == 0 ? "none" : codeText(on);
    if (full) text += " (" + value + " stored)";
    return text;
}

// clang-format off
// The fields of a channel slot in field order; a transfer carries a prefix of them (see
// lastCarriedField).
const auto channelItems = std::to_array<ChannelItem>({
    {"receive frequency",  ChannelField::RxFrequency,
     [](const ChannelFields& f, bool) { return f.receive; }},
    {"step",               ChannelField::Step,
     [](const ChannelFields& f, bool) { return stepText(f.step); }},
    {"shift",              ChannelField::Shift,
     [](const ChannelFields& f, bool) { return shiftText(f.shift); }},
    {"reverse",            ChannelField::Reverse,
     [](const ChannelFields& f, bool) { return onOffText(f.reverse); }},
    {"tone",               ChannelField::Tone,     selectiveCallText<0, toneText>},
    {"CTCSS",              ChannelField::Ctcss,    selectiveCallText<1, toneText>},
    {"DCS",                ChannelField::Dcs,      selectiveCallText<2, dcsCodeText>},
    {"offset",             ChannelField::Offset,
     [](const ChannelFields& f, bool) -> std::string {
         // The offset is kept in Hz and divided by a million for offsetDisplayText.
         return f.offsetHz ? offsetDisplayText(*f.offsetHz / 1'000'000) : "none";
     }},
    {"FM narrow",          ChannelField::NarrowFm,
     [](const ChannelFields& f, bool) { return onOffText(f.narrowFm); }},
    {"beat shift",         ChannelField::BeatShift,
     [](const ChannelFields& f, bool) { return onOffText(f.beatShift); }},
    {"transmit frequency", ChannelField::TxFrequency,
     [](const ChannelFields& f, bool) -> std::string {
         // A zero transmit frequency means not split, so it reads "none" like an absent one.
         return f.txHz && *f.txHz != 0 ? frequencyDisplayText(*f.txHz / 1'000'000) : "none";
     }},
    {"transmit step",      ChannelField::TxStep,
     [](const ChannelFields& f, bool) { return stepText(f.txStep); }},
    {"lock out",           ChannelField::Lockout,
     [](const ChannelFields& f, bool) { return onOffText(f.lockout); }},
});
// Kept out of channelItems because names are compared only when withName is set. An empty name
// reads "none".
const ChannelItem nameItem{"name", ChannelField::Name, [](const ChannelFields& f, bool) {
    return f.name.empty() ? std::string("none") : f.name;
}};
// clang-format on

// The last channel field a transfer carries: the ME payload ends with the lock-out, the CA
// payload with the transmit step, the VF payload with the beat shift.
ChannelField lastCarriedField(int slot) {
    // Every slot other than CALL and VFO runs through to the lock-out.
    if (slot == callSlot) return ChannelField::TxStep;
    if (slot == vfoSlot) return ChannelField::BeatShift;
    return ChannelField::Lockout;
}

// Items of the slots beside the channels: a run, or two (the Program VFO's limits).
using ItemRuns = std::array<FieldRun, 2>;
using SlotText = std::string (*)(const ChannelTable&, int slot, const ItemRuns&);

struct SlotItem {
    const char* label;  // empty when the text names itself ("code 123", "empty")
    ItemRuns runs;
    SlotText text;
};

// A run of the single field fieldNo.
constexpr FieldRun one(int fieldNo) {
    return {fieldNo, 1};
}

// Joins the bytes of both runs in order, for the byte comparison and for the stored-bytes
// fallback.
Bytes runBytes(const ChannelTable& table, int slot, const ItemRuns& runs) {
    Bytes bytes;
    for (const FieldRun& run : runs)
        for (int i = 0; i < run.length; ++i) bytes.push_back(table.at(slot, run.first + i));
    return bytes;
}

std::string storedText(const ChannelTable& table, int slot, FieldRun run) {
    return shownText(readText(table, slot, run));
}

std::string dtmfText(const ChannelTable& table, int slot, const ItemRuns& runs) {
    // An empty stored code reads "empty", otherwise "code " followed by the stored text.
    const std::string code = storedText(table, slot, runs[0]);
    return code.empty() ? "empty" : "code " + code;
}

std::string transmitPowerText(const ChannelTable& table, int slot, const ItemRuns& runs) {
    // Only the first field of the run holds the power code.
    const int code = table.at(slot, runs[0].first);
    return orCode(vfoTxPowerText(code), code);
}

// As the report writes the range: "136MHz - 173MHz".
std::string programVfoText(const ChannelTable& table, int slot, const ItemRuns& runs) {
    // Each limit is a small number read from its own run. An unreadable limit reads "none", so a
    // half-set range shows as "136MHz - none".
    auto limit = [&](FieldRun run) {
        const auto mhz = readSmallNumber(table, slot, run);
        return mhz ? integerText(*mhz) + "MHz" : std::string("none");
    };
    return limit(runs[0]) + " - " + limit(runs[1]);
}

// clang-format off
// Slot 209 beside DTMF memory 0: what the PC and PV commands carry.
const auto vfoExtraItems = std::to_array<SlotItem>({
    {"transmit power", {one(field::vfoTxPower)},                       transmitPowerText},
    {"Program VFO",    {field::pvfoLowerLimit, field::pvfoUpperLimit}, programVfoText},
});
// With no label, add writes the slot name straight before the text: "DTMF 3: empty in the file,
// code 12 in the radio".
const SlotItem dtmfItem{"", {field::dtmfCode}, dtmfText};
// clang-format on

std::string settingLabel(const SettingControl& control) {
    // A control with a caption uses it; otherwise the frame's caption is used, with every '&'
    // removed.
    if (*control.caption != '\0') return control.caption;
    std::string frame = control.frame;  // the brightness slider has only its frame's caption
    std::erase(frame, '&');
    return frame;
}

// PfKey and Brightness span two fields and the power-on message its full length; every other
// setting is one field. These runs decide whether a setting differs and which bytes a same-text
// line shows.
ItemRuns settingRuns(const SettingControl& control) {
    switch (control.kind) {
        case SettingKind::PfKey:
        case SettingKind::Brightness:
            return {FieldRun{control.field, 2}};
        case SettingKind::PowerOnMessage:
            return {FieldRun{control.field, field::powerOnMessage.length}};
        default:
            return {one(control.field)};
    }
}

// The setting as the settings tab shows it.
std::string settingText(const ChannelTable& table, const SettingControl& control) {
    const ItemRuns runs = settingRuns(control);
    const int value = table.at(control.slot, control.field);
    switch (control.kind) {
        case SettingKind::Check:
            return onOffText(value);
        case SettingKind::InvertedCheck:  // 0 = ticked
            return value == 0 ? "on" : value == 1 ? "off" : codeText(value);
        case SettingKind::List:
            return orCode(listEntry(control.list(), value), value);
        case SettingKind::Options: {
            // A value past the end of the options, or at a null entry, has no name and reads as a
            // code.
            const bool known = value < static_cast<int>(control.options.size()) &&
                               control.options[static_cast<size_t>(value)] != nullptr;
            return known ? control.options[static_cast<size_t>(value)] : codeText(value);
        }
        case SettingKind::PfKey: {
            // The key's two fields form one list index, the first times 16 plus the second: 2 and
            // 5 give 37.
            const int index = value * 16 + table.at(control.slot, control.field + 1);
            return orCode(listEntry(control.list(), index), index);
        }
        case SettingKind::Brightness: {
            // The two fields are tens and units: 1 and 5 give level 15, and a combined 0 reads
            // "off".
            const int level = value * 10 + table.at(control.slot, control.field + 1);
            return level == 0 ? "off" : integerText(level);
        }
        case SettingKind::PowerOnMessage: {
            const std::string message = storedText(table, control.slot, runs[0]);
            return message.empty() ? "none" : message;
        }
    }
    // For a kind that none of the cases above handle.
    return codeText(value);
}

class Comparison {
public:
    // Keeps references only, so both tables and the sides must outlive the Comparison.
    Comparison(const ChannelTable& first, const ChannelTable& second, const DifferenceSides& sides)
        : first_(first), second_(second), sides_(sides) {}

    void compareChannel(int slot, bool withName) {
        const bool inFirst = slotHoldsChannel(first_, slot);
        const bool inSecond = slotHoldsChannel(second_, slot);
        // A slot empty on both sides is skipped, as the fields of an empty channel are not
        // compared. An identical FIELD_COUNT-byte record is skipped without decoding either side.
        if ((!inFirst && !inSecond) || sameSlot(slot)) return;
        const std::string name = slotName(slot);
        const ChannelFields a = fieldsOf(first_, slot);
        const ChannelFields b = fieldsOf(second_, slot);
        // Held on one side only: a single line of the receive frequency against "empty", and no
        // field lines.
        if (inFirst != inSecond) {
            add(name, "", inFirst ? a.receive : "empty", inSecond ? b.receive : "empty");
            return;
        }
        auto compareField = [&](const ChannelItem& item) {
            compare(name, item.label, storedBytes(first_, slot, item.field),
                    storedBytes(second_, slot, item.field),
                    [&](bool second, bool full) { return item.text(second ? b : a, full); });
        };
        // Fields beyond what this slot's transfer carries are left out. This relies on
        // channelItems being in ChannelField order.
        for (const ChannelItem& item : channelItems)
            if (item.field <= lastCarriedField(slot)) compareField(item);
        if (withName) compareField(nameItem);
    }

    void compareVfoExtras() {
        // The VFO extras are stored in systemSlot but named after the VFO slot in the lines.
        for (const SlotItem& item : vfoExtraItems)
            compareSlotItem(slotName(vfoSlot), systemSlot, item);
    }

    void compareDtmf(int slot) { compareSlotItem(slotName(slot), slot, dtmfItem); }

    void compareSetting(const SettingControl& control) {
        const ItemRuns runs = settingRuns(control);
        // Equal bytes end here, before any byte vectors or texts are built.
        if (sameRuns(control.slot, runs)) return;
        compare("Menu", settingLabel(control), runBytes(first_, control.slot, runs),
                runBytes(second_, control.slot, runs),
                [&](bool second, bool) { return settingText(second ? second_ : first_, control); });
    }

    // Moves the lines out and leaves the list in a moved-from state, so it belongs at the end,
    // called once.
    std::vector<std::string> takeLines() { return std::move(lines_); }

private:
    bool sameSlot(int slot) const {
        // Each slot is FIELD_COUNT consecutive bytes of bytes(), so slot 3 starts at 3 *
        // FIELD_COUNT.
        const auto begin = static_cast<std::ptrdiff_t>(slot) * FIELD_COUNT;
        return std::equal(first_.bytes().begin() + begin,
                          first_.bytes().begin() + begin + FIELD_COUNT,
                          second_.bytes().begin() + begin);
    }

    // Most of these agree: told without gathering their bytes.
    bool sameRuns(int slot, const ItemRuns& runs) const {
        for (const FieldRun& run : runs)
            for (int i = 0; i < run.length; ++i)
                if (first_.at(slot, run.first + i) != second_.at(slot, run.first + i)) return false;
        return true;
    }

    void compareSlotItem(const std::string& name, int slot, const SlotItem& item) {
        if (sameRuns(slot, item.runs)) return;
        compare(name, item.label, runBytes(first_, slot, item.runs),
                runBytes(second_, slot, item.runs), [&](bool second, bool) {
                    return item.text(second ? second_ : first_, slot, item.runs);
                });
    }

    // An item whose bytes differ, in words; in full words when the short ones read the same,
    // and with the bytes themselves when even those do. textOf(second, full) says one side.
    template <class TextOf>
    void compare(std::string_view name, std::string_view label, const Bytes& firstBytes,
                 const Bytes& secondBytes, const TextOf& textOf) {
        // For channel fields this is the only byte check, since compareChannel calls compare for
        // every carried field.
        if (firstBytes == secondBytes) return;
        std::string a = textOf(false, false);
        std::string b = textOf(true, false);
        if (a == b) {
            a = textOf(false, true);
            b = textOf(true, true);
        }
        // When even the full texts tie, the bytes settle it, as in "x (stored 3)" against "x
        // (stored 4)".
        if (a == b) {
            a += storedBytesText(firstBytes);
            b += storedBytesText(secondBytes);
        }
        add(name, label, a, b);
    }

    // "Channel 12: step 5KHz in the file, 12.5KHz in the radio"
    void add(std::string_view name, std::string_view label, const std::string& firstText,
             const std::string& secondText) {
        std::string line;
        line.reserve(name.size() + label.size() + firstText.size() + secondText.size() +
                     sides_.first.size() + sides_.second.size() + 6);
        line.append(name).append(": ");
        if (!label.empty()) line.append(label).append(" ");
        line.append(firstText).append(" ").append(sides_.first).append(", ");
        line.append(secondText).append(" ").append(sides_.second);
        lines_.push_back(std::move(line));
    }

    const ChannelTable& first_;
    const ChannelTable& second_;
    const DifferenceSides& sides_;
    std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> tableDifferences(const ChannelTable& first, const ChannelTable& second,
                                          const DifferenceScope& scope,
                                          const DifferenceSides& sides) {
    Comparison comparison(first, second, sides);
    // A menu-only scope skips every memory slot, and a memory-only scope skips the settings below.
    if (scope.part != TransferPart::Menu) {
        // Only a 100-channel radio keeps names (the MN command).
        const bool withNames = scope.channelCount == 100;
        // Clamped so that a negative or oversized count never walks past the memory slots. Names
        // depend on the unclamped count being exactly 100.
        const int channels = std::clamp(scope.channelCount, 0, memoryCapacity);
        // The order of these calls is the order of the lines: channels, special slots, VFO and its
        // extras, CALL, then the DTMF memories.
        for (int slot = 0; slot < channels; ++slot) comparison.compareChannel(slot, withNames);
        for (int i = 0; i < specialSlotCount; ++i)
            comparison.compareChannel(firstSpecialSlot + i, withNames);
        // VFO and CALL never compare names, whatever the channel count.
        comparison.compareChannel(vfoSlot, false);
        comparison.compareVfoExtras();
        comparison.compareChannel(callSlot, false);
        for (int k = 0; k < dtmfMemoryCount; ++k) comparison.compareDtmf(firstDtmfSlot + k);
    }
    if (scope.part != TransferPart::Memory)
        for (const SettingControl& control : settingControls()) comparison.compareSetting(control);
    return comparison.takeLines();
}

std::vector<std::string> radioDifferences(const ChannelTable& file, int fileChannelCount,
                                          const ChannelTable& radio, int radioChannelCount,
                                          TransferPart part) {
    std::vector<std::string> lines;
    // The count line comes first, and only when memory is in scope. The channels then compared are
    // the radio's count, so a 100-channel file against a 200-channel radio compares 200.
    if (part != TransferPart::Menu && radioChannelCount != fileChannelCount) {
        lines.push_back("Memory channels: " + integerText(fileChannelCount) + " in the file, " +
                        integerText(radioChannelCount) + " in the radio");
    }
    const DifferenceScope scope{.part = part, .channelCount = radioChannelCount};
    // Uses the default sides, "in the file" and "in the radio", with the file as the first table
    // and the radio as the second.
    for (std::string& line : tableDifferences(file, radio, scope)) lines.push_back(std::move(line));
    return lines;
}

std::string writeNotKeptHeading(std::size_t differenceCount) {
    // A count of 3 ends the heading with "in 3 place(s):".
    return "The write failed: read back, the radio differs from the file in " +
           std::to_string(differenceCount) + " place(s):";
}

}  // namespace zr
