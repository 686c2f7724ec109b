/*
 * Builds the channel tables the tests share, starting from a model's band values and its reset
 * defaults. fullSampleTable then overwrites every channel row and special row, every DTMF memory,
 * the power-on message and the comment with values drawn from a std::mt19937 seeded with a
 * constant. The standard fixes that generator's sequence, so the table's bytes are the same on
 * every call and on every platform.
 */
#include "tests/files/sample_tables.h"

#include <cstdint>
#include <random>
#include <string>

#include "core/band_values.h"
#include "core/channel_defaults.h"

namespace zr {
namespace {

constexpr int sampleModel = 7;

void fillChannel(ChannelTable& table, int slot, std::mt19937& random) {
    // Each call takes one number from the generator, so the order of the picks below decides every
    // field's value; moving, adding or dropping a pick changes the whole sample that follows.
    auto pick = [&](std::uint32_t count) { return random() % count; };
    // The receive frequency sits on a 5 kHz grid starting at 144 MHz: pick 100 gives 144,500,000
    // Hz, and the highest pick, 799, gives 147,995,000 Hz.
    const std::uint64_t rx = 144'000'000ull + 5'000ull * pick(800);
    writeDigits(table, slot, field::rxFrequency, rx);
    table.at(slot, field::stepCode) = static_cast<std::uint8_t>(pick(11));
    table.at(slot, field::shift) = static_cast<std::uint8_t>(pick(3));
    table.at(slot, field::reverse) = static_cast<std::uint8_t>(pick(2));
    // Exactly one of the three flags is set, or none of them when the pick is 0.
    const int tone = static_cast<int>(pick(4));  // none, tone, CTCSS, DCS
    table.at(slot, field::toneOn) = tone == 1;
    table.at(slot, field::ctcssOn) = tone == 2;
    table.at(slot, field::dcsOn) = tone == 3;
    writeDigits(table, slot, field::toneIndex, pick(42));
    writeDigits(table, slot, field::ctcssIndex, pick(42));
    writeDigits(table, slot, field::dcsIndex, pick(104));
    writeDigits(table, slot, field::offset, 100'000ull * pick(60));
    table.at(slot, field::narrowFm) = static_cast<std::uint8_t>(pick(2));
    table.at(slot, field::beatShift) = static_cast<std::uint8_t>(pick(2));
    // About one row in five is split, transmitting 5 MHz above receive; every other row stores 0
    // as its transmit frequency.
    const bool split = pick(5) == 0;
    writeDigits(table, slot, field::txFrequency, split ? rx + 5'000'000ull : 0);
    table.at(slot, field::txStepCode) = static_cast<std::uint8_t>(pick(11));
    table.at(slot, field::lockout) = static_cast<std::uint8_t>(pick(2));
    std::string name;
    // A name holds from 0 to 6 upper-case letters.
    const int nameLength = static_cast<int>(pick(7));
    for (int i = 0; i < nameLength; ++i) name += static_cast<char>('A' + pick(26));
    writeText(table, slot, field::name, name);
}

}  // namespace

BandValues bandOf(int model) {
    BandValues band;
    applyModelBand(model, band);
    return band;
}

ChannelTable freshTable(int model) {
    ChannelTable table;
    resetToModelDefaults(table, model, bandOf(model));
    return table;
}

ChannelTable defaultSampleTable() {
    return freshTable(sampleModel);
}

ChannelTable fullSampleTable() {
    ChannelTable table = defaultSampleTable();
    std::mt19937 random(640);
    table.at(systemSlot, field::channelCount) = 200;
    // One pass covers the regular rows and the special rows after them, so the special rows
    // continue the same random sequence.
    for (int slot = 0; slot < firstSpecialSlot + specialSlotCount; ++slot)
        fillChannel(table, slot, random);
    const std::string dtmfKeys = "0123456789ABCD #*";
    for (int k = 0; k < dtmfMemoryCount; ++k) {
        std::string code;
        // Each DTMF code has 1 to 16 keys, drawn from the key string above.
        const int length = 1 + static_cast<int>(random() % 16);
        for (int i = 0; i < length; ++i) code += dtmfKeys[random() % dtmfKeys.size()];
        writeText(table, firstDtmfSlot + k, field::dtmfCode, code);
    }
    writeText(table, menuSlot, field::powerOnMessage, "QM640A");
    writeText(table, commentSlot, field::comment,
              "Club repeaters and simplex, checked before the field day ");
    return table;
}

}  // namespace zr
