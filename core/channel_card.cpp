/*
 * Builds the channel card from a channel table: channelCard picks the columns and their translated
 * headings, then walks the memory slots, the special slots and CALL, skipping any whose receive
 * frequency is unset. A slot that decodeChannel accepts is read by fieldsOf from the Channel. Any
 * other slot goes through storedFieldsOf, which reads the bytes as readStoredChannel gives them.
 * Both fill the same CardFields, so cellOf turns either kind into row cells the same way, and all
 * table text passes through shownText on its way to UTF-8.
 */
#include "core/channel_card.h"

#include <optional>

#include "core/channel.h"
#include "core/control_bytes.h"
#include "core/frequency_text.h"
#include "core/number_text.h"
#include "core/reference_tables.h"
#include "core/slot_names.h"
#include "core/tr_noop.h"
#include "core/utf8_text.h"

namespace zr {
namespace {

// Shared by the Tone heading and the Tone cell label, so both go through words with the same
// marked text.
constexpr const char* toneWord = ZR_TR_NOOP("ChannelCard", "Tone");

const char* headingOf(CardColumn column) {
    switch (column) {
        case CardColumn::Channel:
            return ZR_TR_NOOP("ChannelCard", "Ch");
        case CardColumn::Name:
            return ZR_TR_NOOP("ChannelCard", "Name");
        case CardColumn::Receive:
            return ZR_TR_NOOP("ChannelCard", "Receive");
        case CardColumn::Transmit:
            return ZR_TR_NOOP("ChannelCard", "Transmit");
        case CardColumn::Tone:
            return toneWord;
        case CardColumn::Step:
            return ZR_TR_NOOP("ChannelCard", "Step");
        case CardColumn::Mode:
            return ZR_TR_NOOP("ChannelCard", "Mode");
        case CardColumn::Lockout:
            return ZR_TR_NOOP("ChannelCard", "Lock Out");
    }
    // Reached only for a value outside the enumeration, since every CardColumn case returns above.
    return "";
}

std::string mhzText(double hz) {
    return frequencyDisplayText(hz / 1'000'000);
}

// At least three decimals, so that "0.600" and "5.000" read as the MHz the receive column has;
// an odd offset keeps every digit it has.
std::string offsetText(double hz) {
    const double mhz = hz / 1'000'000;
    const std::string text = shortestNumberText(mhz);
    const auto point = text.find('.');
    // Counts the digits after the point of the shortest text; a text without a point counts 0.
    const size_t decimals = point == std::string::npos ? 0 : text.size() - point - 1;
    // For example 5'000'000 Hz gives a text with no point, so decimals is 0 and it comes out as
    // "5.000", while 1'234'567 Hz has six decimals and keeps all of them.
    return decimals < 3 ? fixedDecimalsText(mhz, 3) : text;
}

// A name, and any other text from the table, in the card's UTF-8 with control bytes escaped.
std::string shownText(const std::string& tableText) {
    // Control bytes are escaped while the text is still in the table's encoding, before the
    // conversion to UTF-8.
    return utf8FromTableText(escapeControlBytes(tableText));
}

// What the card shows of a slot, whether the codec takes it or not.
struct CardFields {
    std::string receive;
    std::string transmit;
    std::vector<std::string> tones;
    int stepCode = 0;
    bool narrowFm = false;
    bool lockout = false;
    std::string name;
};

std::string shiftText(char sign, double offsetHz, bool reverse) {
    // For example '+', 600'000 and reverse give "+0.600 R".
    return sign + offsetText(offsetHz) + (reverse ? " R" : "");
}

std::string toneCell(const char* mode, const std::string& value) {
    // An empty value, as when no index could be read, leaves only the mode word, such as "DCS".
    return value.empty() ? std::string(mode) : std::string(mode) + " " + value;
}

CardFields fieldsOf(const Channel& c, const CardWords& words) {
    CardFields f;
    f.receive = mhzText(static_cast<double>(c.rxHz));
    // A split channel shows its transmit frequency even when a shift is set; with neither, the
    // transmit cell stays empty.
    if (c.split())
        f.transmit = mhzText(static_cast<double>(c.txHz));
    else if (c.shift != Shift::None)
        f.transmit = shiftText(c.shift == Shift::Plus ? '+' : '-', static_cast<double>(c.offsetHz),
                               c.reverse);
    switch (c.toneMode) {
        case ToneMode::Tone:
            // Only the Tone label goes through words; "CTCSS" and "DCS" are shown as they stand.
            f.tones.push_back(toneCell(words(toneWord).c_str(), toneText(c.toneIndex)));
            break;
        case ToneMode::Ctcss:
            f.tones.push_back(toneCell("CTCSS", toneText(c.ctcssIndex)));
            break;
        case ToneMode::Dcs:
            f.tones.push_back(toneCell("DCS", dcsCodeText(c.dcsIndex)));
            break;
        case ToneMode::None:
            break;
    }
    f.stepCode = c.stepCode;
    f.narrowFm = c.narrowFm;
    // CALL keeps no lock-out, so its missing value shows as off.
    f.lockout = c.lockout.value_or(false);
    f.name = shownText(c.name);
    return f;
}

// A slot no channel can be (a damaged file, stray bytes from a radio), read as the report reads
// it: a flag counts when it is 1, and every tone switched on shows.
CardFields storedFieldsOf(const ChannelTable& table, int slot, const CardWords& words) {
    const StoredChannel s = readStoredChannel(table, slot);
    CardFields f;
    f.receive = frequencyText(table, slot);
    // A stored transmit frequency above zero counts as split, as split() does for a Channel; a
    // missing or zero one falls through to the shift byte, where only 1 and 2 show a sign.
    if (s.txHz && *s.txHz > 0)
        f.transmit = mhzText(*s.txHz);
    else if (s.shift == 1 || s.shift == 2)
        f.transmit = shiftText(s.shift == 1 ? '+' : '-', s.offsetHz.value_or(0), s.reverse == 1);
    // An index that did not read as a number gives an empty value, so toneCell shows only the mode
    // word.
    auto indexed = [](const std::optional<int>& index, std::string (*textOf)(int)) {
        return index ? textOf(*index) : std::string();
    };
    // Unlike fieldsOf, each switch at 1 adds its own cell, so a slot with two or three tones on
    // shows them all, joined with commas.
    if (s.toneOn == 1)
        f.tones.push_back(toneCell(words(toneWord).c_str(), indexed(s.toneIndex, toneText)));
    if (s.ctcssOn == 1) f.tones.push_back(toneCell("CTCSS", indexed(s.ctcssIndex, toneText)));
    if (s.dcsOn == 1) f.tones.push_back(toneCell("DCS", indexed(s.dcsIndex, dcsCodeText)));
    // The step byte goes to stepCodeText as it stands, even outside the step list.
    f.stepCode = s.stepCode;
    f.narrowFm = s.narrowFm == 1;
    f.lockout = s.lockout == 1;
    f.name = shownText(s.name);
    return f;
}

std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& text : texts) out += (out.empty() ? "" : ", ") + text;
    return out;
}

// "00".."199", "L0".."PR", "CALL": the memory grid's labels, and the CALL grid's.
std::string rowLabel(int slot) {
    // Slots below memoryCapacity are memory channels and take their channel number; the special
    // slots and CALL take their slot names.
    return slot < memoryCapacity ? channelNumberText(slot) : slotName(slot);
}

std::string cellOf(CardColumn column, const CardFields& f, int slot) {
    switch (column) {
        case CardColumn::Channel:
            return rowLabel(slot);
        case CardColumn::Name:
            return f.name;
        case CardColumn::Receive:
            return f.receive;
        case CardColumn::Transmit:
            return f.transmit;
        case CardColumn::Tone:
            return joined(f.tones);
        case CardColumn::Step:
            return stepCodeText(f.stepCode);
        case CardColumn::Mode:
            return f.narrowFm ? "FMN" : "FM";
        case CardColumn::Lockout:
            return f.lockout ? "L" : "";
    }
    return "";
}

}  // namespace

std::string englishCardWords(const char* english) {
    return english;
}

ChannelCard channelCard(const ChannelTable& table, int channelCount, const CardWords& words) {
    ChannelCard card;
    // A 200-channel radio keeps no names.
    const bool withNames = channelCount != memoryCapacity;
    for (CardColumn column :
         {CardColumn::Channel, CardColumn::Name, CardColumn::Receive, CardColumn::Transmit,
          CardColumn::Tone, CardColumn::Step, CardColumn::Mode, CardColumn::Lockout}) {
        if (column == CardColumn::Name && !withNames) continue;
        card.columns.push_back(column);
        card.headings.push_back(words(headingOf(column)));
    }

    std::vector<int> slots;
    // Memory slots stop at channelCount or memoryCapacity, whichever is lower, and the special
    // slots and CALL follow, so rows keep this order.
    for (int slot = 0; slot < channelCount && slot < memoryCapacity; ++slot) slots.push_back(slot);
    for (int i = 0; i < specialSlotCount; ++i) slots.push_back(firstSpecialSlot + i);
    slots.push_back(callSlot);
    for (int slot : slots) {
        // Only an unset receive frequency drops a slot; every other slot makes a row, decoded or
        // not.
        if (!slotHoldsChannel(table, slot)) continue;
        const std::optional<Channel> channel = decodeChannel(table, slot);
        const CardFields f =
            channel ? fieldsOf(*channel, words) : storedFieldsOf(table, slot, words);
        std::vector<std::string> row;
        // Cells follow card.columns, so a card without Name leaves that cell out of every row as
        // well.
        for (CardColumn column : card.columns) row.push_back(cellOf(column, f, slot));
        card.rows.push_back(std::move(row));
    }
    return card;
}

}  // namespace zr
