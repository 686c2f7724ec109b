#include "core/table_differences.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/control_bytes.h"
#include "core/frequency_text.h"
#include "core/number_text.h"
#include "core/reference_tables.h"
#include "core/settings_bindings.h"
#include "core/slot_names.h"
#include "core/utf8_text.h"

namespace zr {
namespace {

// The fields one item covers: a run, or a flag and the index it switches (tone on, tone index).
using ItemRuns = std::array<FieldRun, 2>;

constexpr FieldRun one(int fieldNo) {
    return {fieldNo, 1};
}

int lastFieldOf(const ItemRuns& runs) {
    int last = runs[0].first + runs[0].length - 1;
    if (runs[1].length > 0) last = std::max(last, runs[1].first + runs[1].length - 1);
    return last;
}

// One side of an item in words. With `full` the text also shows what the short form leaves
// out, for two sides whose short forms read the same (both tones off, kept at other values).
using ItemText = std::string (*)(const ChannelTable&, int slot, const ItemRuns&, bool full);

struct Item {
    const char* label;  // empty when the text names itself ("code 123", "empty")
    ItemRuns runs;
    ItemText text;
};

std::string codeText(int value) {
    return "code " + integerText(value);
}

std::string orCode(std::string text, int value) {
    return text.empty() ? codeText(value) : text;
}

int firstByte(const ChannelTable& table, int slot, const ItemRuns& runs) {
    return table.at(slot, runs[0].first);
}

std::string onOffText(const ChannelTable& table, int slot, const ItemRuns& runs, bool) {
    const int value = firstByte(table, slot, runs);
    if (value == 0) return "off";
    if (value == 1) return "on";
    return codeText(value);
}

std::string stepText(const ChannelTable& table, int slot, const ItemRuns& runs, bool) {
    const int code = firstByte(table, slot, runs);
    return orCode(stepCodeText(code), code);
}

// The memory editor's Simplex, Plus Shift and Minus Shift.
std::string shiftText(const ChannelTable& table, int slot, const ItemRuns& runs, bool) {
    constexpr std::array<const char*, 3> shifts = {"none", "plus", "minus"};
    const int code = firstByte(table, slot, runs);
    return code < static_cast<int>(shifts.size()) ? shifts[static_cast<size_t>(code)]
                                                  : codeText(code);
}

std::string receiveFrequencyText(const ChannelTable& table, int slot, const ItemRuns&, bool) {
    return frequencyText(table, slot);
}

std::string transmitFrequencyText(const ChannelTable& table, int slot, const ItemRuns& runs, bool) {
    const auto hz = readNumber(table, slot, runs[0]);
    return hz && *hz != 0 ? frequencyDisplayText(*hz / 1'000'000) : "none";
}

std::string offsetText(const ChannelTable& table, int slot, const ItemRuns& runs, bool) {
    const auto hz = readNumber(table, slot, runs[0]);
    return hz ? offsetDisplayText(*hz / 1'000'000) : "none";
}

// Tone, CTCSS or DCS: the frequency or code when switched on, "none" when off.
template <std::string (*textOf)(int)>
std::string selectiveCallText(const ChannelTable& table, int slot, const ItemRuns& runs,
                              bool full) {
    const auto index = readSmallNumber(table, slot, runs[1]);
    const std::string value = index ? orCode(textOf(*index), *index) : "none";
    const int on = firstByte(table, slot, runs);
    if (on == 1) return value;
    std::string text = on == 0 ? "none" : codeText(on);
    if (full) text += " (" + value + " stored)";
    return text;
}

std::string storedText(const ChannelTable& table, int slot, FieldRun run) {
    return utf8FromTableText(escapeControlBytes(readText(table, slot, run)));
}

std::string nameText(const ChannelTable& table, int slot, const ItemRuns& runs, bool) {
    const std::string name = storedText(table, slot, runs[0]);
    return name.empty() ? "none" : name;
}

std::string dtmfText(const ChannelTable& table, int slot, const ItemRuns& runs, bool) {
    const std::string code = storedText(table, slot, runs[0]);
    return code.empty() ? "empty" : "code " + code;
}

std::string transmitPowerText(const ChannelTable& table, int slot, const ItemRuns& runs, bool) {
    const int code = firstByte(table, slot, runs);
    return orCode(vfoTxPowerText(code), code);
}

// As the report writes the range: "136MHz - 173MHz".
std::string programVfoText(const ChannelTable& table, int slot, const ItemRuns& runs, bool) {
    auto limit = [&](FieldRun run) {
        const auto mhz = readSmallNumber(table, slot, run);
        return mhz ? integerText(*mhz) + "MHz" : std::string("none");
    };
    return limit(runs[0]) + " - " + limit(runs[1]);
}

// clang-format off
// The fields of a channel slot in field order; a transfer carries a prefix of them (see
// lastCarriedField).
const auto channelItems = std::to_array<Item>({
    {"receive frequency",  {field::rxFrequency},                     receiveFrequencyText},
    {"step",               {one(field::stepCode)},                   stepText},
    {"shift",              {one(field::shift)},                      shiftText},
    {"reverse",            {one(field::reverse)},                    onOffText},
    {"tone",               {one(field::toneOn), field::toneIndex},   selectiveCallText<toneText>},
    {"CTCSS",              {one(field::ctcssOn), field::ctcssIndex}, selectiveCallText<toneText>},
    {"DCS",                {one(field::dcsOn), field::dcsIndex},     selectiveCallText<dcsCodeText>},
    {"offset",             {field::offset},                          offsetText},
    {"FM narrow",          {one(field::narrowFm)},                   onOffText},
    {"beat shift",         {one(field::beatShift)},                  onOffText},
    {"transmit frequency", {field::txFrequency},                     transmitFrequencyText},
    {"transmit step",      {one(field::txStepCode)},                 stepText},
    {"lock out",           {one(field::lockout)},                    onOffText},
});
const Item nameItem{"name", {field::name}, nameText};

// Slot 209 beside DTMF memory 0: what the PC and PV commands carry.
const auto vfoExtraItems = std::to_array<Item>({
    {"transmit power", {one(field::vfoTxPower)},                       transmitPowerText},
    {"Program VFO",    {field::pvfoLowerLimit, field::pvfoUpperLimit}, programVfoText},
});
const Item dtmfItem{"", {field::dtmfCode}, dtmfText};
// clang-format on

// The last channel field a transfer carries: the ME payload ends with the lock-out, the CA
// payload with the transmit step, the VF payload with the beat shift.
int lastCarriedField(int slot) {
    if (slot == callSlot) return field::txStepCode;
    if (slot == vfoSlot) return field::beatShift;
    return field::lockout;
}

// A slot with an empty marker in its receive frequency goes to the radio as an empty channel,
// and an empty channel read from the radio is all empty markers.
bool holdsChannel(const ChannelTable& table, int slot) {
    for (int i = 0; i < field::rxFrequency.length; ++i)
        if (table.at(slot, field::rxFrequency.first + i) == EMPTY_BYTE) return false;
    return true;
}

// The last resort when two different byte runs read the same in words.
std::string storedBytesText(const ChannelTable& table, int slot, const ItemRuns& runs) {
    std::string text = " (stored";
    for (const FieldRun& run : runs)
        for (int i = 0; i < run.length; ++i)
            text += " " + integerText(table.at(slot, run.first + i));
    return text + ")";
}

std::string settingLabel(const SettingControl& control) {
    if (*control.caption != '\0') return control.caption;
    std::string frame = control.frame;  // the brightness slider has only its frame's caption
    std::erase(frame, '&');
    return frame;
}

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
            return onOffText(table, control.slot, runs, false);
        case SettingKind::InvertedCheck:  // 0 = ticked
            return value == 0 ? "on" : value == 1 ? "off" : codeText(value);
        case SettingKind::List:
            return orCode(listEntry(control.list(), value), value);
        case SettingKind::Options: {
            const bool known = value < static_cast<int>(control.options.size()) &&
                               control.options[static_cast<size_t>(value)] != nullptr;
            return known ? control.options[static_cast<size_t>(value)] : codeText(value);
        }
        case SettingKind::PfKey: {
            const int index = value * 16 + table.at(control.slot, control.field + 1);
            return orCode(listEntry(control.list(), index), index);
        }
        case SettingKind::Brightness: {
            const int level = value * 10 + table.at(control.slot, control.field + 1);
            return level == 0 ? "off" : integerText(level);
        }
        case SettingKind::PowerOnMessage: {
            const std::string message = storedText(table, control.slot, runs[0]);
            return message.empty() ? "none" : message;
        }
    }
    return codeText(value);
}

class Comparison {
public:
    Comparison(const ChannelTable& first, const ChannelTable& second, const DifferenceSides& sides)
        : first_(first), second_(second), sides_(sides) {}

    void compareChannel(int slot, bool withName) {
        const bool inFirst = holdsChannel(first_, slot);
        const bool inSecond = holdsChannel(second_, slot);
        if ((!inFirst && !inSecond) || sameSlot(slot)) return;
        const std::string name = slotName(slot);
        if (inFirst != inSecond) {
            auto presence = [&](const ChannelTable& t, bool held) {
                return held ? frequencyText(t, slot) : std::string("empty");
            };
            add(name, "", presence(first_, inFirst), presence(second_, inSecond));
            return;
        }
        const int last = lastCarriedField(slot);
        for (const Item& item : channelItems)
            if (lastFieldOf(item.runs) <= last) compareItem(name, slot, item);
        if (withName) compareItem(name, slot, nameItem);
    }

    void compareVfoExtras() {
        for (const Item& item : vfoExtraItems) compareItem(slotName(vfoSlot), systemSlot, item);
    }

    void compareDtmf(int slot) { compareItem(slotName(slot), slot, dtmfItem); }

    void compareSetting(const SettingControl& control) {
        const ItemRuns runs = settingRuns(control);
        if (sameRuns(control.slot, runs)) return;
        std::string a = settingText(first_, control);
        std::string b = settingText(second_, control);
        if (a == b) {
            a += storedBytesText(first_, control.slot, runs);
            b += storedBytesText(second_, control.slot, runs);
        }
        add("Menu", settingLabel(control), a, b);
    }

    std::vector<std::string> takeLines() { return std::move(lines_); }

private:
    bool sameSlot(int slot) const {
        const auto begin = static_cast<std::ptrdiff_t>(slot) * FIELD_COUNT;
        return std::equal(first_.bytes().begin() + begin,
                          first_.bytes().begin() + begin + FIELD_COUNT,
                          second_.bytes().begin() + begin);
    }

    bool sameRuns(int slot, const ItemRuns& runs) const {
        for (const FieldRun& run : runs)
            for (int i = 0; i < run.length; ++i)
                if (first_.at(slot, run.first + i) != second_.at(slot, run.first + i)) return false;
        return true;
    }

    void compareItem(const std::string& name, int slot, const Item& item) {
        if (sameRuns(slot, item.runs)) return;
        std::string a = item.text(first_, slot, item.runs, false);
        std::string b = item.text(second_, slot, item.runs, false);
        if (a == b) {
            a = item.text(first_, slot, item.runs, true);
            b = item.text(second_, slot, item.runs, true);
        }
        if (a == b) {
            a += storedBytesText(first_, slot, item.runs);
            b += storedBytesText(second_, slot, item.runs);
        }
        add(name, item.label, a, b);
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
    if (scope.part != TransferPart::Menu) {
        // Only a 100-channel radio keeps names (the MN command).
        const bool withNames = scope.channelCount == 100;
        const int channels = std::clamp(scope.channelCount, 0, memoryCapacity);
        for (int slot = 0; slot < channels; ++slot) comparison.compareChannel(slot, withNames);
        for (int i = 0; i < specialSlotCount; ++i)
            comparison.compareChannel(firstSpecialSlot + i, withNames);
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
    if (part != TransferPart::Menu && radioChannelCount != fileChannelCount) {
        lines.push_back("Memory channels: " + integerText(fileChannelCount) + " in the file, " +
                        integerText(radioChannelCount) + " in the radio");
    }
    const DifferenceScope scope{.part = part, .channelCount = radioChannelCount};
    for (std::string& line : tableDifferences(file, radio, scope)) lines.push_back(std::move(line));
    return lines;
}

std::string writeNotKeptHeading(std::size_t differenceCount) {
    return "The write failed: read back, the radio differs from the file in " +
           std::to_string(differenceCount) + " place(s):";
}

}  // namespace zr
