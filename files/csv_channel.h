// One channel as a row of a CSV channel list carries it. An import reads a row into a checked
// channel and stores that into its slot; an export reads a slot into one and writes its row.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/band_values.h"
#include "core/channel_table.h"
#include "core/imported_channel.h"
#include "files/csv_text.h"

namespace zr {

constexpr int csvDefaultToneIndex = 8;  // 88.5Hz, what the radio's own defaults use

enum class CsvToneMode { None, Tone, Tsql, Dcs };  // Tone column "", "Tone", "TSQL", "DTCS"

// Frequencies in whole hertz. A channel is split when txHz is not 0; it then has no shift and
// no offset, as in the table.
struct CsvChannel {
    int slot = 0;  // memory channel 0..199, or 200..206 for L0 .. PR
    double rxHz = 0;
    int shift = 0;  // 0 none, 1 plus, 2 minus
    double offsetHz = 0;
    double txHz = 0;
    CsvToneMode toneMode = CsvToneMode::None;
    int toneIndex = csvDefaultToneIndex;   // into the tone list
    int ctcssIndex = csvDefaultToneIndex;  // into the tone list
    int dcsIndex = 0;                      // into the DCS code list
    bool narrow = false;
    int stepCode = 0;
    bool skip = false;  // scan lock-out, memory channels only
    std::string name;

    bool operator==(const CsvChannel&) const = default;
};

// What one row of an import says: a channel, or why the row is skipped.
struct CsvRowReading {
    std::optional<CsvChannel> channel;
    // Why the row is skipped (the radio cannot hold it, or it has no frequency), and the short
    // reason a report sums such rows up by ("zero frequency").
    std::optional<std::string> skipReason;
    std::string_view skipKind;
    std::string note;          // a remark on an accepted row (a name that was cut)
    bool nameLeftOut = false;  // the row names its channel, but the radio keeps no names
};

// The short reason of a row's note ("name cut"), for a report's summary.
constexpr std::string_view csvNameCutKind = "name cut to six characters";

// Checks a row against the model, its band and the channels in use; touches no table. Without
// names (radioKeepsNames) the Name column is not read.
CsvRowReading readCsvRow(const CsvRow& row, int modelCode, const BandValues& band,
                         int channelCount);

// Writes the channel into its slot. What the format cannot carry keeps what the slot held:
// reverse (a split channel has none), beat shift, and the transmit step of a channel that was
// split already, as long as the model has that step. Without names (radioKeepsNames) the slot
// keeps its name as well, hidden until 100 channels are chosen again.
void storeCsvChannel(const CsvChannel& channel, ChannelTable& table, int modelCode,
                     int channelCount);

// The row's channel as an import carries it, from the given line of the file.
ImportedChannel importedOfCsv(const CsvChannel& channel, int line);

// The channel a slot holds; nothing for an empty slot.
std::optional<CsvChannel> readCsvChannel(const ChannelTable& table, int slot);

// The header's column names, and a channel's fields in the same order.
const std::vector<std::string>& csvChannelColumns();
std::vector<std::string> csvChannelFields(const CsvChannel& channel);

// The settings the format cannot carry that are on in a slot ("reverse", "beat shift").
std::vector<std::string> settingsCsvCannotCarry(const ChannelTable& table, int slot);

// Cleans a channel name to what the radio shows: upper case letters, digits, space, '-' and '/',
// at most six characters, no trailing space. Returns false when a character cannot be shown.
bool cleanChannelName(const std::string& name, std::string& cleaned);

}  // namespace zr
