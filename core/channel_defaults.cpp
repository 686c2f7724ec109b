/*
 * Writes the model's starting contents of a channel table. resetChannelTable fills every byte with
 * EMPTY_BYTE and then sets the system and menu defaults. The VFO and CALL writers then put a
 * channel into their own slots from the band's default frequency and the model's step and offset.
 * The reset would wipe what those writers put down, so resetToModelDefaults runs it first.
 */
#include "core/channel_defaults.h"

#include <optional>

namespace zr {
namespace {

// The part the VFO and CALL defaults share: everything but step, offset and the last fields.
void writeChannelBase(ChannelTable& table, int slot, const BandValues& band) {
    writeDigits(table, slot, field::rxFrequency,
                static_cast<std::uint64_t>(band.defaultFreqMHz) * 1'000'000);
    for (int f : {field::shift, field::reverse, field::toneOn, field::ctcssOn, field::dcsOn})
        table.at(slot, f) = 0;
    writeDigits(table, slot, field::toneIndex, 8);  // 88.5Hz
    writeDigits(table, slot, field::ctcssIndex, 8);
    writeDigits(table, slot, field::dcsIndex, 0);  // 023
    table.at(slot, field::narrowFm) = 0;
    table.at(slot, field::beatShift) = 0;
    writeDigits(table, slot, field::txFrequency, 0);
}

}  // namespace

std::optional<StepAndOffset> stepAndOffsetForModel(int modelCode) {
    // Model 7 starts at step code 0 with 600 kHz for both offsets; 8 to 11 and 15 start at code 3
    // with 600 kHz (VFO) and 12.5 MHz (CALL); 12 to 14 start at code 6 with 5 MHz and 25 MHz.
    if (modelCode == 7) return StepAndOffset{0, 600'000, 600'000};
    if ((modelCode >= 8 && modelCode <= 11) || modelCode == 15)
        return StepAndOffset{3, 600'000, 12'500'000};
    if (modelCode >= 12 && modelCode <= 14) return StepAndOffset{6, 5'000'000, 25'000'000};
    // For any other model the writers set no step or offset, so those fields keep the EMPTY_BYTE
    // the reset left.
    return std::nullopt;
}

void resetChannelTable(ChannelTable& table, int modelCode) {
    table.fill(EMPTY_BYTE);

    table.at(systemSlot, field::keyLock) = 0;
    writeDigits(table, systemSlot, field::brightness, 31);
    table.at(systemSlot, field::channelCount) = 100;
    table.at(systemSlot, field::displayProtect) = 0;
    table.at(systemSlot, field::modelCode) = static_cast<std::uint8_t>(modelCode);

    // Each menu field from sMeterSquelch through priorityScan starts at 0 before the few below get
    // their own values.
    for (int f = field::sMeterSquelch; f <= field::priorityScan; ++f) table.at(menuSlot, f) = 0;
    table.at(menuSlot, field::timeOutTimer) = 2;  // 10min
    table.at(menuSlot, field::keyBeep) = 1;
    table.at(menuSlot, field::dtmfPause) = 2;  // 500ms
    // Each programmable key gets a high byte of 0 and a low byte from this list, in key order.
    const int pfDefaults[4] = {6, 4, 3, 5};    // MHz, MR, VFO, CALL
    for (int key = 0; key < 4; ++key) {
        table.at(menuSlot, field::pfKeyHigh(key)) = 0;
        table.at(menuSlot, field::pfKeyLow(key)) = static_cast<std::uint8_t>(pfDefaults[key]);
    }
}

void writeVfoDefaults(ChannelTable& table, int modelCode, const BandValues& band) {
    writeChannelBase(table, vfoSlot, band);
    if (const auto so = stepAndOffsetForModel(modelCode)) {
        table.at(vfoSlot, field::stepCode) = static_cast<std::uint8_t>(so->stepCode);
        writeDigits(table, vfoSlot, field::offset, so->vfoOffsetHz);
    }
    // The VFO keeps no transmit step, so the field holds EMPTY_BYTE, the byte that Channel reads
    // as no value.
    table.at(vfoSlot, field::txStepCode) = EMPTY_BYTE;
    table.at(vfoSlot, field::lockout) = 0;
    writeText(table, vfoSlot, field::name, "");

    table.at(systemSlot, field::vfoTxPower) = 0;  // High
    writeDigits(table, systemSlot, field::pvfoLowerLimit,
                static_cast<std::uint64_t>(band.pvfoLimitLowMHz));
    writeDigits(table, systemSlot, field::pvfoUpperLimit,
                static_cast<std::uint64_t>(band.pvfoLimitHighMHz));
}

void writeCallDefaults(ChannelTable& table, int modelCode, const BandValues& band) {
    writeChannelBase(table, callSlot, band);
    if (const auto so = stepAndOffsetForModel(modelCode)) {
        table.at(callSlot, field::stepCode) = static_cast<std::uint8_t>(so->stepCode);
        writeDigits(table, callSlot, field::offset, so->callOffsetHz);
    }
    table.at(callSlot, field::txStepCode) = 0;
    // CALL keeps no lock-out, so the field holds EMPTY_BYTE, while its transmit step is 0.
    table.at(callSlot, field::lockout) = EMPTY_BYTE;
    writeText(table, callSlot, field::name, "");
}

void resetToModelDefaults(ChannelTable& table, int modelCode, const BandValues& band) {
    resetChannelTable(table, modelCode);
    writeVfoDefaults(table, modelCode, band);
    writeCallDefaults(table, modelCode, band);
}

}  // namespace zr
