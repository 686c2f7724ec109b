/*
 * Converts channels and the menu to and from the fixed-width, comma-separated text of the line,
 * and slots to and from their three-character designators. Each payload is described by a table of
 * Items. A struct is first flattened into a qint64 array in table order; compose() then writes it,
 * or parse() reads it back against the same table. The shorter channel forms use a prefix of the
 * channel table, so channelItems, channelValues and channelOfValues must agree member for member.
 */
#include "radio/sim/radio_memory.h"

#include <span>

namespace zr::sim {
namespace {

// One comma-separated item of a payload: its width in digits and its base.
struct Item {
    // Count of characters, padded with leading zeros.
    int width;
    int base;  // 10 or 16
};
using Items = std::span<const Item>;

// Widths in line order, one per member of RadioChannel.
constexpr std::array<Item, 16> channelItems = {{
    {10, 10},  // rxHz
    {1, 16},   // step
    {1, 10},   // shift
    {1, 10},   // reverse
    {1, 10},   // toneOn
    {1, 10},   // ctcssOn
    {1, 10},   // dcsOn
    {2, 10},   // toneIndex
    {2, 10},   // ctcssIndex
    {3, 10},   // dcsIndex
    {8, 10},   // offsetHz
    {1, 10},   // narrowFm
    {1, 10},   // beatShift
    {10, 10},  // txHz
    {1, 16},   // txStep
    {1, 10},   // lockout
}};

// 18 one-digit settings, 4 PF keys of two hexadecimal digits, 3 one-digit settings.
constexpr std::array<Item, 25> menuItems = [] {
    // Items 18 to 21 are two hexadecimal digits and the rest one decimal digit: 18 + 8 + 3
    // characters plus 24 commas give the 53 of menuPayloadLength.
    std::array<Item, 25> items{};
    for (int k = 0; k < 25; ++k) items[k] = (k >= 18 && k < 22) ? Item{2, 16} : Item{1, 10};
    return items;
}();

// The order here must match channelItems, and shorter forms keep only the first entries.
std::array<qint64, 16> channelValues(const RadioChannel& c) {
    return {c.rxHz,      c.step,      c.shift,      c.reverse,  c.toneOn,   c.ctcssOn,
            c.dcsOn,     c.toneIndex, c.ctcssIndex, c.dcsIndex, c.offsetHz, c.narrowFm,
            c.beatShift, c.txHz,      c.txStep,     c.lockout};
}

// Only the three frequency items need 64 bits; the others are at most three digits, so the int
// casts keep their values.
RadioChannel channelOfValues(const std::array<qint64, 16>& v) {
    RadioChannel c;
    c.rxHz = v[0];
    c.step = int(v[1]);
    c.shift = int(v[2]);
    c.reverse = int(v[3]);
    c.toneOn = int(v[4]);
    c.ctcssOn = int(v[5]);
    c.dcsOn = int(v[6]);
    c.toneIndex = int(v[7]);
    c.ctcssIndex = int(v[8]);
    c.dcsIndex = int(v[9]);
    c.offsetHz = v[10];
    c.narrowFm = int(v[11]);
    c.beatShift = int(v[12]);
    c.txHz = v[13];
    c.txStep = int(v[14]);
    c.lockout = int(v[15]);
    return c;
}

// Index layout: 0 to 17 settings, 18 to 21 PF keys, 22 to 24 the last three settings.
std::array<qint64, 25> menuValues(const RadioMenu& m) {
    std::array<qint64, 25> v{};
    for (int k = 0; k < 18; ++k) v[k] = m.settings[k];
    for (int k = 0; k < 4; ++k) v[18 + k] = m.pfKeys[k];
    v[22] = m.dataSpeed;
    v[23] = m.autoBrightness;
    v[24] = m.priorityScan;
    return v;
}

RadioMenu menuOfValues(const std::array<qint64, 25>& v) {
    RadioMenu m;
    for (int k = 0; k < 18; ++k) m.settings[k] = int(v[k]);
    for (int k = 0; k < 4; ++k) m.pfKeys[k] = int(v[18 + k]);
    m.dataSpeed = int(v[22]);
    m.autoBrightness = int(v[23]);
    m.priorityScan = int(v[24]);
    return m;
}

// Widths plus the commas between them. The memory form has 45 digits and 15 commas, giving 60; the
// first 15 items give 44 + 14 = 58, and the first 13 give 33 + 12 = 45.
int textLength(Items items) {
    int length = 0;
    for (const auto& item : items) length += item.width;
    return length + int(items.size()) - 1;
}

// Values wider than their item are cut to their last digits, as a fixed-width field would.
QByteArray compose(std::span<const qint64> values, Items items) {
    // For example, rxHz 144000000 at width 10 gives "0144000000", step 11 in base 16 gives "B",
    // and 12345678901 keeps "2345678901".
    QByteArray text;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k > 0) text += ',';
        text += QByteArray::number(values[k], items[k].base)
                    .toUpper()
                    .rightJustified(items[k].width, '0')
                    .right(items[k].width);
    }
    return text;
}

// Lower-case hex is accepted on input, though compose() writes upper case.
int digitValue(char c, int base) {
    if (c >= '0' && c <= '9') return c - '0';
    if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The length check comes first, so the character reads that follow stay within the text. Only the
// first items.size() values are written, and callers pass a zeroed array.
bool parse(const QByteArray& text, Items items, std::span<qint64> values) {
    if (text.size() != textLength(items)) return false;
    int at = 0;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k > 0 && text[at++] != ',') return false;
        qint64 value = 0;
        for (int i = 0; i < items[k].width; ++i) {
            const int digit = digitValue(text[at++], items[k].base);
            if (digit < 0) return false;
            value = value * items[k].base + digit;
        }
        values[k] = value;
    }
    return true;
}

// The last return covers a value outside the enumerators.
int itemCount(ChannelForm form) {
    switch (form) {
        case ChannelForm::Memory:
            return 16;
        case ChannelForm::Call:
            return 15;
        case ChannelForm::Vfo:
            return 13;
    }
    return 16;
}

Items itemsOf(ChannelForm form) {
    return Items(channelItems).first(std::size_t(itemCount(form)));
}

// In slot order 200 to 206. The leading space keeps each tag apart from the numeric ones, which
// must be all digits.
const std::array<const char*, 7> specialTags = {" L0", " U0", " L1", " U1", " L2", " U2", " PR"};

}  // namespace

int payloadLength(ChannelForm form) {
    return textLength(itemsOf(form));
}

QByteArray channelPayload(const RadioChannel& channel, ChannelForm form) {
    return compose(channelValues(channel), itemsOf(form));
}

// Items a shorter form does not carry come back as 0.
std::optional<RadioChannel> parseChannelPayload(const QByteArray& text, ChannelForm form) {
    std::array<qint64, 16> values{};
    if (!parse(text, itemsOf(form), values)) return std::nullopt;
    return channelOfValues(values);
}

QByteArray menuPayload(const RadioMenu& menu) {
    return compose(menuValues(menu), menuItems);
}

std::optional<RadioMenu> parseMenuPayload(const QByteArray& text) {
    std::array<qint64, 25> values{};
    if (!parse(text, menuItems, values)) return std::nullopt;
    return menuOfValues(values);
}

QByteArray channelTagOfSlot(int slot) {
    // Any other slot is zero-padded, as in 7 to "007".
    if (slot >= firstSpecialSlot && slot < memorySlots) return specialTags[slot - firstSpecialSlot];
    return QByteArray::number(slot).rightJustified(3, '0');
}

// Numeric tags 200 and above are refused, so the special slots are reached only by their own tags:
// "200" gives nothing, " L0" gives 200.
std::optional<int> slotOfChannelTag(const QByteArray& tag) {
    for (int k = 0; k < int(specialTags.size()); ++k) {
        if (tag == specialTags[k]) return firstSpecialSlot + k;
    }
    if (tag.size() != 3) return std::nullopt;
    int slot = 0;
    for (char c : tag) {
        if (c < '0' || c > '9') return std::nullopt;
        slot = slot * 10 + (c - '0');
    }
    if (slot >= firstSpecialSlot) return std::nullopt;
    return slot;
}

}  // namespace zr::sim
