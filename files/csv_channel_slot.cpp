// The table side of a CSV channel: storing one into its slot and reading one from a slot.
#include "files/csv_channel.h"

#include <array>
#include <cstdint>

#include "core/channel.h"
#include "core/channel_rules.h"
#include "core/reference_tables.h"

namespace zr {
namespace {

// A CSV channel's values in the table's terms, and back. What the format cannot carry (reverse,
// beat shift, transmit step, VFO and CALL extras) is the caller's.
Channel channelOf(const CsvChannel& channel) {
    Channel c;
    c.rxHz = static_cast<std::uint64_t>(channel.rxHz);
    c.stepCode = channel.stepCode;
    c.shift = static_cast<Shift>(channel.shift);
    c.toneMode = channel.toneMode == CsvToneMode::Tone   ? ToneMode::Tone
                 : channel.toneMode == CsvToneMode::Tsql ? ToneMode::Ctcss
                 : channel.toneMode == CsvToneMode::Dcs  ? ToneMode::Dcs
                                                         : ToneMode::None;
    c.toneIndex = channel.toneIndex;
    c.ctcssIndex = channel.ctcssIndex;
    c.dcsIndex = channel.dcsIndex;
    c.offsetHz = static_cast<std::uint64_t>(channel.offsetHz);
    c.narrowFm = channel.narrow;
    c.txHz = static_cast<std::uint64_t>(channel.txHz);
    c.lockout = channel.skip;
    c.name = channel.name;
    return c;
}

// An index read from the table, or the fallback when the list has no such entry.
int listIndexOr(std::optional<int> index, int listSize, int fallback) {
    return index && *index >= 0 && *index < listSize ? *index : fallback;
}

CsvChannel csvChannelOf(const Channel& c, int slot) {
    CsvChannel channel;
    channel.slot = slot;
    channel.rxHz = double(c.rxHz);
    channel.shift = static_cast<int>(c.shift);
    channel.offsetHz = double(c.offsetHz);
    channel.txHz = double(c.txHz);
    channel.toneMode = c.toneMode == ToneMode::Tone    ? CsvToneMode::Tone
                       : c.toneMode == ToneMode::Ctcss ? CsvToneMode::Tsql
                       : c.toneMode == ToneMode::Dcs   ? CsvToneMode::Dcs
                                                       : CsvToneMode::None;
    channel.toneIndex = listIndexOr(c.toneIndex, toneCount, csvDefaultToneIndex);
    channel.ctcssIndex = listIndexOr(c.ctcssIndex, toneCount, csvDefaultToneIndex);
    channel.dcsIndex = listIndexOr(c.dcsIndex, dcsCodeCount, 0);
    channel.narrow = c.narrowFm;
    channel.stepCode = c.stepCode;
    channel.skip = slot < memoryCapacity && c.lockout.value_or(false);
    channel.name = c.name;
    return channel;
}

// A slot holding bytes no channel has, read field by field as exports always read it.
CsvChannel csvChannelOfStored(const StoredChannel& s, int slot, double rxHz) {
    CsvChannel channel;
    channel.slot = slot;
    channel.rxHz = rxHz;
    channel.shift = s.shift == 1 || s.shift == 2 ? s.shift : 0;
    channel.offsetHz = s.offsetHz.value_or(0);
    channel.txHz = s.txHz.value_or(0);
    if (s.toneOn == 1) {
        channel.toneMode = CsvToneMode::Tone;
    } else if (s.ctcssOn == 1) {
        channel.toneMode = CsvToneMode::Tsql;
    } else if (s.dcsOn == 1) {
        channel.toneMode = CsvToneMode::Dcs;
    }
    channel.toneIndex = listIndexOr(s.toneIndex, toneCount, csvDefaultToneIndex);
    channel.ctcssIndex = listIndexOr(s.ctcssIndex, toneCount, csvDefaultToneIndex);
    channel.dcsIndex = listIndexOr(s.dcsIndex, dcsCodeCount, 0);
    channel.narrow = s.narrowFm != 0 && s.narrowFm != EMPTY_BYTE;
    channel.stepCode = s.stepCode;
    channel.skip = slot < memoryCapacity && s.lockout == 1;
    channel.name = s.name;
    return channel;
}

}  // namespace

void storeCsvChannel(const CsvChannel& channel, ChannelTable& table, int modelCode,
                     int channelCount) {
    storeImportedChannel(importedOfCsv(channel, 0), table, channel.slot, modelCode, channelCount);
}

ImportedChannel importedOfCsv(const CsvChannel& channel, int line) {
    return {.row = line, .location = channel.slot, .channel = channelOf(channel), .fromList = true};
}

std::optional<CsvChannel> readCsvChannel(const ChannelTable& table, int slot) {
    const auto rx = readNumber(table, slot, field::rxFrequency);
    if (!rx) return std::nullopt;
    if (const auto decoded = decodeChannel(table, slot)) return csvChannelOf(*decoded, slot);
    return csvChannelOfStored(readStoredChannel(table, slot), slot, *rx);
}

std::vector<std::string> settingsCsvCannotCarry(const ChannelTable& table, int slot) {
    // Flags a channel has that no CSV column carries.
    const Channel c = channelOfSlot(table, slot);
    std::vector<std::string> lost;
    if (c.reverse) lost.push_back("reverse");
    if (c.beatShift) lost.push_back("beat shift");
    return lost;
}

}  // namespace zr
