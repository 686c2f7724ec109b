// Radio memories to start a simulated radio with: a radio as it leaves the factory for one
// market, and varied content for tests and demonstrations.
#pragma once

#include "radio/sim/radio_memory.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace zr::sim {

// The market codes a radio can report, in the order a user would list them.
QStringList knownMarketCodes();

// A radio of this market with all channels empty and the factory settings, or nothing for a
// market code no radio carries. channelCount is 100 or 200.
std::optional<RadioMemory> factoryMemory(const QByteArray& marketCode, int channelCount);

// Fills memory channels 0..count-1 (at most the radio's channel count) with varied content:
// frequencies across the band, every step code, shifts, tones, CTCSS, DCS, split and
// locked-out channels, names of up to six characters (some empty, some with Latin-1
// letters). Also sets the scan edges, the priority channel, DTMF memories, the power-on
// message and a few menu settings, so that every command carries something.
void seedChannels(RadioMemory& memory, int count);

}  // namespace zr::sim
