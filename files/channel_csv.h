// Channel lists as CSV, in the column layout that the common multi-radio programmers exchange:
// Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,...
// Memory channel n is Location n; the scan edges and the priority channel are Locations 200..206
// (L0, U0, L1, U1, L2, U2, PR), and the labels themselves are accepted on import.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/band_values.h"
#include "core/channel_table.h"
#include "files/csv_channel.h"
#include "files/csv_file_text.h"
#include "files/csv_import_report.h"
#include "files/csv_separator.h"
#include "files/csv_text.h"

namespace zr {

struct CsvExport {
    std::string text;
    // Settings the format cannot carry, one line per channel that has any (reverse, beat shift).
    std::vector<std::string> notExported;
};

// The memory channels in use (0 .. channelCount - 1) and the special rows, empty ones left out.
CsvExport exportChannelsCsv(const ChannelTable& table, int channelCount);

struct CsvImport {
    // The file is no channel list (not text, a field or line beyond the bounds of csv_limits.h, no
    // header line with the Location and Frequency columns): the table was left alone, and
    // problems says why in one line.
    bool refused = false;
    int imported = 0;  // locations stored, each counted once however many rows named it
    int skipped = 0;   // rows not stored, rows that a later row for their location replaced too
    // "line N: ..." for the rows that were skipped, and why, and remarks on rows that were not;
    // after csvListedRowLines of them the rest summed up by reason; first a line for the whole
    // file when a 200-channel radio leaves the names out, last one for a quote never closed.
    std::vector<std::string> problems;
};

// Reads a CSV channel list piece by piece, then stores every valid row into its slot. Of two rows
// for one location the later wins; the earlier is reported as skipped. A row the selected model
// cannot hold, or one without a frequency, is skipped and reported. Slots the file does not
// mention and settings the format cannot carry (reverse, beat shift, the transmit step of a split
// channel) keep what they held. Nothing reaches the table before finish(), so a file that is
// refused, or that could not be read to its end, changes nothing.
//
// The start of the file (up to csvLongestRecord characters) is held until it shows that the file
// is text and which separator its header line uses: a comma, or a semicolon or tab in a header
// without commas (csv_separator.h). Past that the importer holds one record at a time, within the
// bounds of csv_limits.h, whatever the file.
class CsvImporter {
public:
    CsvImporter(int modelCode, const BandValues& band, int channelCount);
    // The next piece of the file as it is: UTF-8, or UTF-16 after its byte-order mark (see
    // CsvFileText). Names reach the table as single-byte characters; a row whose name has any
    // other is refused.
    void readUtf8(std::string_view bytes);
    // The next piece of the file, in the table's single-byte characters.
    void read(std::string_view text);
    // True as soon as the file shows that it is no channel list (its first characters, a bound
    // crossed or the header): the rest need not be read.
    bool refused() const { return refusal_.has_value(); }
    // Ends the file and stores what it holds, unless it was refused.
    CsvImport finish(ChannelTable& table);
    // Ends the file and gives the rows it would store, in the order of their lines, for an
    // import that places them itself (core/channel_merge.h); imported counts them.
    CsvImport finishRows(std::vector<ImportedChannel>& channels);

private:
    struct Winner {
        CsvChannel channel;
        int line;
    };
    // Holds the start of the file until it tells what the file is; ending: the file ended.
    void readStart(std::string_view text, bool ending);
    void readRecords(std::string_view text);
    // Refuses the file once the reader has stopped at one of its bounds.
    bool refuseOverLimit();
    void takeRecord(const CsvRecord& record);
    void takeRow(const CsvRecord& record);

    int modelCode_;
    BandValues band_;
    int channelCount_;
    CsvFileText fileText_;
    std::string decoded_;  // a piece of the file in table characters, its room kept
    std::string start_;
    bool startIsText_ = false;
    CsvHeaderSearch headerSearch_;
    std::optional<CsvReader> reader_;  // once the start has shown the separator
    bool decimalComma_ = false;
    std::optional<CsvColumns> columns_;
    std::optional<std::string> refusal_;
    std::array<std::optional<Winner>, firstSpecialSlot + specialSlotCount> winners_;
    CsvImportReport report_;
    int skipped_ = 0;
    bool namesLeftOut_ = false;
};

// The whole file at once, through a CsvImporter.
CsvImport importChannelsCsv(const std::string& csvText, ChannelTable& table, int modelCode,
                            const BandValues& band, int channelCount);

}  // namespace zr
