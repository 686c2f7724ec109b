// Channel lists as CSV, in the column layout that the common multi-radio programmers exchange:
// Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,...
// Memory channel n is Location n; the scan edges and the priority channel are Locations 200..206
// (L0, U0, L1, U1, L2, U2, PR), and the labels themselves are accepted on import.
#pragma once

#include <string>
#include <vector>

#include "core/band_values.h"
#include "core/channel_table.h"

namespace zr {

struct CsvExport {
    std::string text;
    // Settings the format cannot carry, one line per channel that has any (reverse, beat shift).
    std::vector<std::string> notExported;
};

// The memory channels in use (0 .. channelCount - 1) and the special rows, empty ones left out.
CsvExport exportChannelsCsv(const ChannelTable& table, int channelCount);

struct CsvImport {
    int imported = 0;
    int skipped = 0;
    // "line N: ..." for every row that was skipped, and why, and remarks on rows that were not;
    // first a line for the whole file when a 200-channel radio leaves the names out.
    std::vector<std::string> problems;
};

// Stores every valid row into its slot. A row the selected model cannot hold is skipped and
// reported; slots the file does not mention and settings the format cannot carry (reverse, beat
// shift, the transmit step of a split channel) keep what they held.
CsvImport importChannelsCsv(const std::string& csvText, ChannelTable& table, int modelCode,
                            const BandValues& band, int channelCount);

}  // namespace zr
