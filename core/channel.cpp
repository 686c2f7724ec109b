/*
 * Converts between the bytes of a channel-table slot and a Channel. decodeChannel is strict: digit
 * runs must hold only 0..9, flags only 0 or 1, the name no gaps, and at most one tone switch may
 * be on. channelOfSlot tries that first and otherwise reads the same bytes leniently through
 * readStoredChannel, filling defaults, so it always yields a Channel. encodeChannel writes every
 * field back. Compile-time checks tie both the codec's run list and the per-field run list to the
 * slot's layout, so a layout change that breaks either fails the build.
 */
#include "core/channel.h"

#include <array>

namespace zr {
namespace {

// The codec's view of a slot, in field order; it must be the channel slot's own layout.
// clang-format off
constexpr auto codecLayout = std::to_array<FieldRun>({
    field::rxFrequency, {field::stepCode, 1}, {field::shift, 1}, {field::reverse, 1},
    {field::toneOn, 1}, {field::ctcssOn, 1}, {field::dcsOn, 1},
    field::toneIndex, field::ctcssIndex, field::dcsIndex, field::offset,
    {field::narrowFm, 1}, {field::beatShift, 1}, field::txFrequency, {field::txStepCode, 1},
    {field::lockout, 1}, field::name,
});
// clang-format on

constexpr bool sameLayout() {
    // The runs are compared pairwise, start and length, so any reordering or resizing of the
    // slot's fields fails the static_assert below.
    if (codecLayout.size() != field::channelFieldRuns.size()) return false;
    for (std::size_t i = 0; i < codecLayout.size(); ++i) {
        if (codecLayout[i].first != field::channelFieldRuns[i].first ||
            codecLayout[i].length != field::channelFieldRuns[i].length)
            return false;
    }
    return true;
}
static_assert(sameLayout(), "the channel codec covers the channel slot field by field");
// The codec's runs must also tile fields 0 to FIELD_COUNT - 1, as runsTile judges it.
static_assert(field::runsTile(codecLayout, 0, FIELD_COUNT - 1));

// decodeChannel rejects larger step codes, and an EMPTY_BYTE transmit step is the only exception
// it allows.
constexpr std::uint8_t maxStepCode = 15;  // one hexadecimal digit on the wire

// Each byte is one decimal digit, most significant first. For example, bytes 1, 4, 5 give 145. Any
// byte above 9 makes the whole run unreadable.
std::optional<std::uint64_t> digits(const ChannelTable& table, int slot, FieldRun run) {
    std::uint64_t value = 0;
    for (int i = 0; i < run.length; ++i) {
        const std::uint8_t b = table.at(slot, run.first + i);
        if (b > 9) return std::nullopt;
        value = value * 10 + b;
    }
    return value;
}

// Only 0 and 1 are accepted; any other byte yields nullopt instead of a guess.
std::optional<bool> flag(const ChannelTable& table, int slot, int fieldNo) {
    const std::uint8_t b = table.at(slot, fieldNo);
    if (b > 1) return std::nullopt;
    return b == 1;
}

// Characters from the run's start, then EMPTY_BYTE to its end; nothing for a gap.
std::optional<std::string> name(const ChannelTable& table, int slot) {
    // EMPTY_BYTE pads the name's end. For example, 'A', 'B', EMPTY_BYTE... gives "AB", an
    // all-EMPTY_BYTE run gives "", and a character after padding yields nullopt.
    std::string text;
    bool ended = false;
    for (int i = 0; i < field::name.length; ++i) {
        const std::uint8_t b = table.at(slot, field::name.first + i);
        if (b == EMPTY_BYTE) {
            ended = true;
        } else if (ended) {
            return std::nullopt;
        } else {
            text += static_cast<char>(b);
        }
    }
    return text;
}

// Two or more switches on at once is rejected. For example, tone and DCS both on sum to 2.
std::optional<ToneMode> toneMode(bool tone, bool ctcss, bool dcs) {
    if (int(tone) + int(ctcss) + int(dcs) > 1) return std::nullopt;
    if (tone) return ToneMode::Tone;
    if (ctcss) return ToneMode::Ctcss;
    if (dcs) return ToneMode::Dcs;
    return ToneMode::None;
}

}  // namespace

// One EMPTY_BYTE anywhere in the receive frequency marks the slot as not holding a channel.
bool slotHoldsChannel(const ChannelTable& table, int slot) {
    for (int i = 0; i < field::rxFrequency.length; ++i) {
        if (table.at(slot, field::rxFrequency.first + i) == EMPTY_BYTE) return false;
    }
    return true;
}

// Every field is read before one combined check, so any invalid byte yields nullopt and never a
// partly filled Channel.
std::optional<Channel> decodeChannel(const ChannelTable& table, int slot) {
    const auto rx = digits(table, slot, field::rxFrequency);
    const auto offset = digits(table, slot, field::offset);
    const auto tx = digits(table, slot, field::txFrequency);
    const auto tone = digits(table, slot, field::toneIndex);
    const auto ctcss = digits(table, slot, field::ctcssIndex);
    const auto dcs = digits(table, slot, field::dcsIndex);
    const auto reverse = flag(table, slot, field::reverse);
    const auto toneOn = flag(table, slot, field::toneOn);
    const auto ctcssOn = flag(table, slot, field::ctcssOn);
    const auto dcsOn = flag(table, slot, field::dcsOn);
    const auto narrow = flag(table, slot, field::narrowFm);
    const auto beatShift = flag(table, slot, field::beatShift);
    // An EMPTY_BYTE lockout counts as valid here and is kept as an absent lockout in the result.
    const std::uint8_t lockoutByte = table.at(slot, field::lockout);
    const auto lockout =
        lockoutByte == EMPTY_BYTE ? std::optional<bool>(false) : flag(table, slot, field::lockout);
    const auto channelName = name(table, slot);
    const std::uint8_t step = table.at(slot, field::stepCode);
    const std::uint8_t txStep = table.at(slot, field::txStepCode);
    const std::uint8_t shift = table.at(slot, field::shift);
    // The transmit step may be EMPTY_BYTE but the step code may not, and shift must not exceed
    // Shift::Minus.
    if (!rx || !offset || !tx || !tone || !ctcss || !dcs || !reverse || !toneOn || !ctcssOn ||
        !dcsOn || !narrow || !beatShift || !lockout || !channelName || step > maxStepCode ||
        (txStep > maxStepCode && txStep != EMPTY_BYTE) ||
        shift > static_cast<std::uint8_t>(Shift::Minus))
        return std::nullopt;
    const auto mode = toneMode(*toneOn, *ctcssOn, *dcsOn);
    if (!mode) return std::nullopt;

    Channel c;
    c.rxHz = *rx;
    c.stepCode = step;
    c.shift = static_cast<Shift>(shift);
    c.reverse = *reverse;
    c.toneMode = *mode;
    c.toneIndex = static_cast<int>(*tone);
    c.ctcssIndex = static_cast<int>(*ctcss);
    c.dcsIndex = static_cast<int>(*dcs);
    c.offsetHz = *offset;
    c.narrowFm = *narrow;
    c.beatShift = *beatShift;
    c.txHz = *tx;
    // An absent transmit step becomes nullopt, which encodeChannel writes back as EMPTY_BYTE, so
    // the byte survives a round trip.
    c.txStepCode = txStep == EMPTY_BYTE ? std::nullopt : std::optional<int>(txStep);
    c.lockout = lockoutByte == EMPTY_BYTE ? std::nullopt : lockout;
    c.name = *channelName;
    return c;
}

// Never fails: a slot the strict decode rejects is read field by field, and each unreadable part
// falls back to a default.
Channel channelOfSlot(const ChannelTable& table, int slot) {
    if (auto decoded = decodeChannel(table, slot)) return *decoded;
    const StoredChannel s = readStoredChannel(table, slot);
    // A missing value, or one of 1e19 or more, becomes 0, keeping the conversion within the range
    // of std::uint64_t.
    const auto hertz = [](std::optional<double> value) {
        return value && *value < 1e19 ? std::uint64_t(*value) : std::uint64_t(0);
    };
    const auto optionalByte = [](std::uint8_t b) {
        return b == EMPTY_BYTE ? std::nullopt : std::optional<int>(b);
    };
    Channel c;
    c.rxHz = hertz(readNumber(table, slot, field::rxFrequency));
    c.stepCode = s.stepCode;
    // Any shift byte other than 1 or 2 is read as no shift.
    c.shift = s.shift == 1 || s.shift == 2 ? static_cast<Shift>(s.shift) : Shift::None;
    c.reverse = s.reverse == 1;
    // When several switches are on, DCS wins over CTCSS, and CTCSS wins over tone, where
    // decodeChannel would reject the slot.
    c.toneMode = s.dcsOn == 1     ? ToneMode::Dcs
                 : s.ctcssOn == 1 ? ToneMode::Ctcss
                 : s.toneOn == 1  ? ToneMode::Tone
                                  : ToneMode::None;
    c.toneIndex = s.toneIndex.value_or(0);
    c.ctcssIndex = s.ctcssIndex.value_or(0);
    c.dcsIndex = s.dcsIndex.value_or(0);
    c.offsetHz = hertz(s.offsetHz);
    c.narrowFm = s.narrowFm == 1;
    c.beatShift = s.beatShift == 1;
    c.txHz = hertz(s.txHz);
    c.txStepCode = optionalByte(s.txStepCode);
    const auto lockout = optionalByte(s.lockout);
    c.lockout = lockout ? std::optional<bool>(*lockout == 1) : std::nullopt;
    c.name = s.name;
    return c;
}

// The three tone switches are derived from the one toneMode, so at most one is written as on, as
// decodeChannel requires. Numeric fields go through writeDigits and names through writeText.
void encodeChannel(const Channel& c, ChannelTable& table, int slot) {
    writeDigits(table, slot, field::rxFrequency, c.rxHz);
    table.at(slot, field::stepCode) = static_cast<std::uint8_t>(c.stepCode);
    table.at(slot, field::shift) = static_cast<std::uint8_t>(c.shift);
    table.at(slot, field::reverse) = c.reverse;
    table.at(slot, field::toneOn) = c.toneMode == ToneMode::Tone;
    table.at(slot, field::ctcssOn) = c.toneMode == ToneMode::Ctcss;
    table.at(slot, field::dcsOn) = c.toneMode == ToneMode::Dcs;
    writeDigits(table, slot, field::toneIndex, static_cast<std::uint64_t>(c.toneIndex));
    writeDigits(table, slot, field::ctcssIndex, static_cast<std::uint64_t>(c.ctcssIndex));
    writeDigits(table, slot, field::dcsIndex, static_cast<std::uint64_t>(c.dcsIndex));
    writeDigits(table, slot, field::offset, c.offsetHz);
    table.at(slot, field::narrowFm) = c.narrowFm;
    table.at(slot, field::beatShift) = c.beatShift;
    writeDigits(table, slot, field::txFrequency, c.txHz);
    table.at(slot, field::txStepCode) =
        c.txStepCode ? static_cast<std::uint8_t>(*c.txStepCode) : EMPTY_BYTE;
    // An absent lockout is stored as EMPTY_BYTE, which decodeChannel reads back as absent.
    table.at(slot, field::lockout) = c.lockout ? std::uint8_t(*c.lockout) : EMPTY_BYTE;
    writeText(table, slot, field::name, c.name);
}

namespace {

// The runs of each ChannelField: a tone setting's switch, then its index.
struct ChannelFieldRuns {
    // The second run defaults to length 0, so a field made of a single run contributes nothing
    // more.
    FieldRun first;
    FieldRun second{0, 0};
};
// clang-format off
constexpr auto channelFieldRuns = std::to_array<ChannelFieldRuns>({
    {field::rxFrequency}, {{field::stepCode, 1}}, {{field::shift, 1}}, {{field::reverse, 1}},
    {{field::toneOn, 1}, field::toneIndex}, {{field::ctcssOn, 1}, field::ctcssIndex},
    {{field::dcsOn, 1}, field::dcsIndex}, {field::offset}, {{field::narrowFm, 1}},
    {{field::beatShift, 1}}, {field::txFrequency}, {{field::txStepCode, 1}}, {{field::lockout, 1}},
    {field::name},
});
// clang-format on
static_assert(channelFieldRuns.size() == static_cast<std::size_t>(ChannelField::Name) + 1);

// Counts how many field runs cover each byte of the slot. Every byte must be owned exactly once,
// or the build fails.
constexpr bool eachByteInOneField() {
    std::array<int, FIELD_COUNT> owners{};
    for (const ChannelFieldRuns& runs : channelFieldRuns) {
        for (const FieldRun& run : {runs.first, runs.second})
            for (int i = 0; i < run.length; ++i) ++owners[static_cast<std::size_t>(run.first + i)];
    }
    for (int owner : owners)
        if (owner != 1) return false;
    return true;
}
static_assert(eachByteInOneField(), "the channel fields share out the slot's bytes");

}  // namespace

// Returns the raw bytes of both runs in order. For example, a tone field gives its switch byte,
// then its index digits.
std::vector<std::uint8_t> storedBytes(const ChannelTable& table, int slot, ChannelField f) {
    const ChannelFieldRuns& runs = channelFieldRuns[static_cast<std::size_t>(f)];
    std::vector<std::uint8_t> bytes;
    for (const FieldRun& run : {runs.first, runs.second})
        for (int i = 0; i < run.length; ++i) bytes.push_back(table.at(slot, run.first + i));
    return bytes;
}

// Copies the bytes without validating them; numbers come back as optionals from readNumber and
// readSmallNumber, so channelOfSlot can default what is unreadable.
StoredChannel readStoredChannel(const ChannelTable& table, int slot) {
    StoredChannel s;
    s.stepCode = table.at(slot, field::stepCode);
    s.shift = table.at(slot, field::shift);
    s.reverse = table.at(slot, field::reverse);
    s.toneOn = table.at(slot, field::toneOn);
    s.ctcssOn = table.at(slot, field::ctcssOn);
    s.dcsOn = table.at(slot, field::dcsOn);
    s.toneIndex = readSmallNumber(table, slot, field::toneIndex);
    s.ctcssIndex = readSmallNumber(table, slot, field::ctcssIndex);
    s.dcsIndex = readSmallNumber(table, slot, field::dcsIndex);
    s.offsetHz = readNumber(table, slot, field::offset);
    s.narrowFm = table.at(slot, field::narrowFm);
    s.beatShift = table.at(slot, field::beatShift);
    s.txHz = readNumber(table, slot, field::txFrequency);
    s.txStepCode = table.at(slot, field::txStepCode);
    s.lockout = table.at(slot, field::lockout);
    s.name = readText(table, slot, field::name);
    return s;
}

}  // namespace zr
