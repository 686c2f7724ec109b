/*
 * Builds starting memories for the simulated radio from a table of markets. factoryMemory() looks
 * up a market code and sets the identity, the VFO limits and a home channel. seedChannels() then
 * fills channels, names and assorted settings with deterministic content derived from the channel
 * number. seedChannels finds the band through the memory's market code and uses the first row when
 * the code is not in the table.
 */
#include "radio/sim/radio_seed.h"

#include <array>

namespace zr::sim {
namespace {

// What a radio of each market reports and the band it works on. Codes MC4 and MCA are radios
// the program has no model for; they are given the 144 MHz band.
struct Market {
    const char* code;
    const char* idModel;
    // Band edges seedChannels spreads frequencies over.
    int bandLowMHz;
    int bandHighMHz;
    // Limits reported by both FL and PV in a fresh memory.
    int pvfoLowMHz;
    int pvfoHighMHz;
    // Frequency of the CALL and VFO channels, with stepCode and offsetHz.
    int homeMHz;
    int stepCode;
    qint64 offsetHz;
};

// Row order is the order knownMarketCodes() lists; the first row is the fallback of bandOf().
const std::array<Market, 12> markets = {{
    {"MKF", "640A", 136, 174, 136, 173, 144, 0, 600000},
    {"MED", "640E", 136, 174, 136, 173, 144, 3, 600000},
    {"MM8", "640A", 136, 174, 136, 173, 144, 3, 600000},
    {"MM9", "640A", 136, 174, 136, 173, 144, 3, 600000},
    {"MM4", "640A", 144, 148, 144, 147, 144, 3, 600000},
    {"MMA", "640A", 144, 148, 144, 147, 144, 3, 600000},
    {"MC1", "840A", 400, 430, 400, 429, 410, 6, 5000000},
    {"MC0", "840A", 440, 470, 440, 479, 450, 6, 5000000},
    {"MC2", "740A", 350, 390, 350, 389, 350, 6, 5000000},
    {"MC3", "540A", 245, 246, 245, 246, 245, 3, 600000},
    {"MC4", "640A", 136, 174, 136, 173, 144, 3, 600000},
    {"MCA", "640A", 136, 174, 136, 173, 144, 3, 600000},
}};

// Exact match on the code; nothing for an unknown code.
const Market* marketOf(const QByteArray& code) {
    for (const Market& market : markets) {
        if (code == market.code) return &market;
    }
    return nullptr;
}

// Band edges of the radio, recovered from the FL limits the memory reports.
const Market& bandOf(const RadioMemory& memory) {
    // Found by market code, not by the FL limits.
    const Market* market = marketOf(memory.marketCode);
    return market ? *market : markets[0];
}

// Besides the frequency, step and offset, only the two tone indexes are set (to 8); for MKF rxHz
// is 144,000,000.
RadioChannel homeChannel(const Market& market) {
    RadioChannel channel;
    channel.rxHz = qint64(market.homeMHz) * 1000000;
    channel.step = market.stepCode;
    channel.toneIndex = 8;
    channel.ctcssIndex = 8;
    channel.offsetHz = market.offsetHz;
    return channel;
}

}  // namespace

QStringList knownMarketCodes() {
    QStringList codes;
    for (const Market& market : markets) codes << QString::fromLatin1(market.code);
    return codes;
}

std::optional<RadioMemory> factoryMemory(const QByteArray& marketCode, int channelCount) {
    const Market* market = marketOf(marketCode);
    // Nothing for an unknown code or a count other than 100 or 200.
    if (!market || (channelCount != 100 && channelCount != 200)) return std::nullopt;
    RadioMemory memory;
    memory.marketCode = market->code;
    memory.idModel = market->idModel;
    memory.channelCount = channelCount;
    // FL and PV both take the VFO columns: 136 and 173 for MKF, not the band top of 174.
    memory.flLowMHz = market->pvfoLowMHz;
    memory.flHighMHz = market->pvfoHighMHz;
    memory.pvfoLowMHz = market->pvfoLowMHz;
    memory.pvfoHighMHz = market->pvfoHighMHz;
    memory.call = homeChannel(*market);
    memory.vfo = homeChannel(*market);
    memory.menu.settings[8] = 2;   // time-out timer 10 min
    memory.menu.settings[10] = 1;  // key beep
    memory.menu.settings[14] = 2;  // DTMF pause 500 ms
    memory.menu.pfKeys = {6, 4, 3, 5};
    return memory;
}

void seedChannels(RadioMemory& memory, int count) {
    const Market& market = bandOf(memory);
    const qint64 bandLowHz = qint64(market.bandLowMHz) * 1000000;
    // Whole 12.5 kHz steps across the band, so every frequency is one a radio can hold.
    const qint64 stepsInBand = qint64(market.bandHighMHz - market.bandLowMHz) * 80;
    const auto channelNumber = [&](int k) {
        RadioChannel c;
        // The modulus keeps the frequency below the band top. For MKF, k = 1 gives 136,000,000 +
        // 97 × 12,500 = 137,212,500, and k = 40 gives 3880 % 3040 = 840 steps, so 146,500,000.
        c.rxHz = bandLowHz + (qint64(k) * 97 % stepsInBand) * 12500;
        // Runs through step codes 0 to 10.
        c.step = k % 11;
        c.shift = k % 3;
        c.reverse = k % 5 == 4 ? 1 : 0;
        c.toneOn = k % 4 == 1 ? 1 : 0;
        c.ctcssOn = k % 4 == 2 ? 1 : 0;
        c.dcsOn = k % 4 == 3 ? 1 : 0;
        c.toneIndex = k % 42;
        c.ctcssIndex = (k * 7) % 42;
        c.dcsIndex = (k * 13) % 104;
        c.offsetHz = k % 2 ? 600000 : 5000000;
        c.narrowFm = k % 2;
        c.beatShift = k % 7 == 3 ? 1 : 0;
        // k = 5 is split: tx at 155 steps, 137,937,500 for MKF, with txStep 8.
        if (k % 9 == 5) {  // split: transmit elsewhere in the band
            c.shift = 0;
            c.txHz = bandLowHz + (qint64(k) * 31 % stepsInBand) * 12500;
            c.txStep = (k + 3) % 11;
        }
        c.lockout = k % 6 == 1 ? 1 : 0;
        return c;
    };
    const std::array<QByteArray, 6> names = {"",      "RPT",  "CH", "\xc4RGER",
                                             "A B C", "#*-+/"};  // \xc4: a Latin-1 letter

    // Count is clamped: seeding 300 into a 100-channel memory fills 0 to 99, and a count of 0 or
    // less fills none.
    const int filled = qMin(count, memory.channelCount);
    for (int k = 0; k < filled; ++k) {
        memory.channels[k] = channelNumber(k);
        const QByteArray& base = names[k % names.size()];
        // Names cycle through six bases; an empty base gives no name, and others are cut to 6
        // characters: k = 14 gives "CH14", k = 0 no name.
        memory.names[k] = base.isEmpty() ? QByteArray() : (base + QByteArray::number(k)).left(6);
    }
    // Scan edges in pairs, and a priority channel.
    for (int k = 0; k < 7; ++k) {
        // Numbers 200 to 206 give these slots content unlike any ordinary channel.
        memory.channels[firstSpecialSlot + k] = channelNumber(200 + k);
        memory.names[firstSpecialSlot + k] = "EDGE" + QByteArray::number(k);
    }
    memory.names[firstSpecialSlot + 6] = "PRIO";
    memory.call.toneOn = 1;
    memory.vfo.dcsOn = 1;
    memory.vfo.dcsIndex = 103;
    memory.vfoPower = 2;
    // The four codes repeat across the ten memories.
    const std::array<QByteArray, 4> codes = {"0123456789ABCD#*", "911", "", "  *1 2#"};
    for (int k = 0; k < dtmfMemories; ++k) memory.dtmf[k] = codes[k % codes.size()];
    memory.powerOnMessage = "HELLO";
    memory.menu.settings[0] = 1;
    memory.menu.settings[3] = 2;
    memory.menu.pfKeys = {18, 0, 15, 12};  // two hexadecimal digits: 12, 00, 0F, 0C
    memory.menu.priorityScan = 1;
    memory.keyLock = 1;
    memory.brightness = 7;
}

}  // namespace zr::sim
