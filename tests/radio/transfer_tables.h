// Tables with varied content for transfer tests: every kind of field the radio link carries.
#pragma once

#include <algorithm>

#include "core/channel_table.h"
#include "tests/radio/transfer_test_support.h"

namespace zr::test {

// A table of model 7 whose memory channels 0..filled-1 (every third one left empty), scan
// edges, PR, DTMF memories, menu and power-on message all hold something, prepared so that a
// read gives back exactly this table: names only with 100 channels, CALL lock-out 0.
inline ChannelTable variedTable(int channelCount, int filled = 200) {
    // Starts from the model-7 start-up table so that every slot not touched below keeps that
    // model's defaults.
    ChannelTable table = modelTable(7);
    // Fills one slot from the seed k, so each field cycles through its own range. For k = 1: RX
    // 144012500, step 1, shift 1, reverse 1, toneOn+1 set, tone 1, CTCSS 5, DCS 7, offset 605000,
    // narrow 0, beat 0, TX 146025000 (since 1 % 4 == 1), TX step 4, lock-out 0.
    const auto setChannel = [&table](int slot, int k) {
        // Clears the slot first, so the fields below are the only non-zero ones apart from what
        // writeText and writeDigits put there.
        table.fillSlot(slot, 0);
        writeDigits(table, slot, field::rxFrequency, 144000000 + 12500ULL * k);
        table.at(slot, field::stepCode) = static_cast<std::uint8_t>(k % 11);
        table.at(slot, field::shift) = static_cast<std::uint8_t>(k % 3);
        table.at(slot, field::reverse) = static_cast<std::uint8_t>(k % 2);
        // Exactly one of the three tone switches starting at toneOn is set, chosen by k % 3.
        table.at(slot, field::toneOn + k % 3) = 1;
        writeDigits(table, slot, field::toneIndex, k % 42);
        writeDigits(table, slot, field::ctcssIndex, (k * 5) % 42);
        writeDigits(table, slot, field::dcsIndex, (k * 7) % 104);
        writeDigits(table, slot, field::offset, 600000 + 5000ULL * k);
        table.at(slot, field::narrowFm) = static_cast<std::uint8_t>((k / 2) % 2);
        table.at(slot, field::beatShift) = static_cast<std::uint8_t>((k / 3) % 2);
        // Only seeds with k % 4 == 1 get a TX frequency; the others leave it zeroed.
        if (k % 4 == 1) writeDigits(table, slot, field::txFrequency, 146000000 + 25000ULL * k);
        table.at(slot, field::txStepCode) = static_cast<std::uint8_t>((k + 3) % 11);
        // Lock-out is 1 only for multiples of 5, so k = 7 (the CALL seed below) gives 0.
        table.at(slot, field::lockout) = static_cast<std::uint8_t>(k % 5 == 0);
        writeText(table, slot, field::name, "");
    };
    static const char* const names[] = {"", "A", "REPT\xC4", "ABCDEF", "a b#", "Q"};
    // With 100 channels and the default filled of 200 this walks slots 0..99; skipping every slot
    // with slot % 3 == 2 leaves 67 of them filled.
    for (int slot = 0; slot < std::min(channelCount, filled); ++slot) {
        if (slot % 3 == 2) continue;
        setChannel(slot, slot);
        // Names are written only for a 100-channel table; for other counts the slots keep the
        // empty name from setChannel.
        if (channelCount == 100) writeText(table, slot, field::name, names[slot % 6]);
    }
    for (int k = 0; k < specialSlotCount; ++k) {
        if (k == 3) continue;  // U1 stays empty
        // Seeds 200 + k keep the edge slots distinct from every memory channel seed.
        setChannel(firstSpecialSlot + k, 200 + k);
        if (channelCount == 100) writeText(table, firstSpecialSlot + k, field::name, "EDGE");
    }
    setChannel(callSlot, 7);
    writeText(table, callSlot, field::name, "");
    // The VFO slot is not cleared, so only its shift and tone index differ from the model
    // defaults.
    table.at(vfoSlot, field::shift) = 2;
    writeDigits(table, vfoSlot, field::toneIndex, 12);
    static const char* const codes[] = {"", "0123456789ABCD*#", "911", "A B", "5"};
    // The DTMF memories cycle through the five codes, so memories 0 and 5 both get the empty code.
    for (int k = 0; k < dtmfMemoryCount; ++k) {
        writeText(table, firstDtmfSlot + k, field::dtmfCode, codes[k % 5]);
    }
    table.at(systemSlot, field::vfoTxPower) = 2;
    writeDigits(table, systemSlot, field::pvfoLowerLimit, 140);
    writeDigits(table, systemSlot, field::pvfoUpperLimit, 150);
    table.at(systemSlot, field::keyLock) = 1;
    writeDigits(table, systemSlot, field::brightness, 17);
    // Every menu field from sMeterSquelch through micKeyLock gets its own index modulo 2, so
    // neighbouring fields alternate between 0 and 1.
    for (int f = field::sMeterSquelch; f <= field::micKeyLock; ++f) {
        table.at(menuSlot, f) = static_cast<std::uint8_t>(f % 2);
    }
    table.at(menuSlot, field::pfKeyHigh(0)) = 1;
    table.at(menuSlot, field::pfKeyLow(0)) = 2;  // function 18
    table.at(menuSlot, field::pfKeyLow(3)) = 0xB;
    table.at(menuSlot, field::dataSpeed) = 1;
    table.at(menuSlot, field::priorityScan) = 1;
    writeText(table, menuSlot, field::powerOnMessage, "HI 640");
    writeText(table, commentSlot, field::comment, "never sent");
    // The channel count goes into the system slot last, as a single byte, so the values 100 and
    // 200 fit.
    table.at(systemSlot, field::channelCount) = static_cast<std::uint8_t>(channelCount);
    return table;
}

}  // namespace zr::test
