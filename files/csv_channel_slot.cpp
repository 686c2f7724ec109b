// The table side of a CSV channel: storing one into its slot and reading one from a slot.
#include "files/csv_channel.h"

#include <array>
#include <cstdint>
#include <utility>

#include "core/channel.h"
#include "core/reference_tables.h"

namespace zr {
namespace {

// Flags a channel has that no CSV column carries.
constexpr std::array<std::pair<int, const char*>, 2> kUncarriedFlags = {{
    {field::reverse, "reverse"},
    {field::beatShift, "beat shift"},
}};

// What the format cannot carry, as a slot keeps it when a channel is stored into it.
struct KeptSettings {
    std::uint8_t reverse;
    std::uint8_t beatShift;
    std::uint8_t txStepCode;
    std::array<std::uint8_t, field::name.length> name;  // for a radio that keeps no names
};

KeptSettings keptSettings(const ChannelTable& table, const CsvChannel& channel, int modelCode) {
    const int slot = channel.slot;
    const bool wasSet = readNumber(table, slot, field::rxFrequency).has_value();
    const auto keptFlag = [&](int f) {
        const std::uint8_t v = table.at(slot, f);
        return wasSet && v <= 1 ? v : std::uint8_t(0);
    };
    const bool split = channel.txHz != 0;
    const bool wasSplit = wasSet && readNumber(table, slot, field::txFrequency).value_or(0) != 0;
    const std::uint8_t oldTxStep = table.at(slot, field::txStepCode);
    const bool keepTxStep =
        wasSplit && stepPositionFromCode(stepListForModel(modelCode), oldTxStep).has_value();

    KeptSettings kept;
    kept.reverse = split ? std::uint8_t(0) : keptFlag(field::reverse);
    kept.beatShift = keptFlag(field::beatShift);
    kept.txStepCode = !split       ? std::uint8_t(0)
                      : keepTxStep ? oldTxStep
                                   : static_cast<std::uint8_t>(channel.stepCode);
    for (int i = 0; i < field::name.length; ++i)
        kept.name[size_t(i)] = table.at(slot, field::name.first + i);
    return kept;
}

// An index read from the table, or the fallback when the list has no such entry.
int listIndexOr(std::optional<int> index, int listSize, int fallback) {
    return index && *index >= 0 && *index < listSize ? *index : fallback;
}

}  // namespace

void storeCsvChannel(const CsvChannel& channel, ChannelTable& table, int modelCode,
                     int channelCount) {
    const int slot = channel.slot;
    const KeptSettings kept = keptSettings(table, channel, modelCode);
    Channel stored;
    stored.rxHz = static_cast<std::uint64_t>(channel.rxHz);
    stored.stepCode = channel.stepCode;
    stored.shift = static_cast<Shift>(channel.shift);
    stored.reverse = kept.reverse == 1;
    stored.toneMode = channel.toneMode == CsvToneMode::Tone   ? ToneMode::Tone
                      : channel.toneMode == CsvToneMode::Tsql ? ToneMode::Ctcss
                      : channel.toneMode == CsvToneMode::Dcs  ? ToneMode::Dcs
                                                              : ToneMode::None;
    stored.toneIndex = channel.toneIndex;
    stored.ctcssIndex = channel.ctcssIndex;
    stored.dcsIndex = channel.dcsIndex;
    stored.offsetHz = static_cast<std::uint64_t>(channel.offsetHz);
    stored.narrowFm = channel.narrow;
    stored.beatShift = kept.beatShift == 1;
    stored.txHz = static_cast<std::uint64_t>(channel.txHz);
    stored.txStepCode = kept.txStepCode;
    stored.lockout = channel.skip;
    stored.name = channel.name;
    encodeChannel(stored, table, slot);
    if (!radioKeepsNames(channelCount)) {
        // The name stays hidden in the slot, byte for byte, until 100 channels are chosen again.
        for (int i = 0; i < field::name.length; ++i)
            table.at(slot, field::name.first + i) = kept.name[size_t(i)];
    }
}

std::optional<CsvChannel> readCsvChannel(const ChannelTable& table, int slot) {
    const auto rx = readNumber(table, slot, field::rxFrequency);
    if (!rx) return std::nullopt;
    CsvChannel channel;
    channel.slot = slot;
    channel.rxHz = *rx;
    const std::uint8_t shift = table.at(slot, field::shift);
    channel.shift = shift == 1 || shift == 2 ? shift : 0;
    channel.offsetHz = readNumber(table, slot, field::offset).value_or(0);
    channel.txHz = readNumber(table, slot, field::txFrequency).value_or(0);
    if (table.at(slot, field::toneOn) == 1) {
        channel.toneMode = CsvToneMode::Tone;
    } else if (table.at(slot, field::ctcssOn) == 1) {
        channel.toneMode = CsvToneMode::Tsql;
    } else if (table.at(slot, field::dcsOn) == 1) {
        channel.toneMode = CsvToneMode::Dcs;
    }
    channel.toneIndex =
        listIndexOr(readSmallNumber(table, slot, field::toneIndex), toneCount, csvDefaultToneIndex);
    channel.ctcssIndex = listIndexOr(readSmallNumber(table, slot, field::ctcssIndex), toneCount,
                                     csvDefaultToneIndex);
    channel.dcsIndex = listIndexOr(readSmallNumber(table, slot, field::dcsIndex), dcsCodeCount, 0);
    const std::uint8_t narrow = table.at(slot, field::narrowFm);
    channel.narrow = narrow != 0 && narrow != EMPTY_BYTE;
    channel.stepCode = table.at(slot, field::stepCode);
    channel.skip = slot < memoryCapacity && table.at(slot, field::lockout) == 1;
    channel.name = readText(table, slot, field::name);
    return channel;
}

std::vector<std::string> settingsCsvCannotCarry(const ChannelTable& table, int slot) {
    std::vector<std::string> lost;
    for (const auto& [f, name] : kUncarriedFlags)
        if (table.at(slot, f) == 1) lost.push_back(name);
    return lost;
}

}  // namespace zr
