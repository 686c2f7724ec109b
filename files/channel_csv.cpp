/*
 * Writes a channel table as CSV text and reads CSV text back into one. The export walks the memory
 * slots in use, then the special rows, writing a line for each stored channel and a remark for
 * settings the format drops. CsvImporter takes the file in pieces through read or readUtf8. It
 * holds the start until the text shows it is text and which separator its header uses. After that,
 * a CsvReader turns text into records: the first record that is not a comment is the header, and
 * each later row is checked and kept by slot in winners_. finishRows or finish ends the file; only
 * finish writes to the table.
 */
#include "files/channel_csv.h"

#include <algorithm>

#include "core/number_text.h"
#include "files/csv_binary_check.h"
#include "files/csv_limits.h"

namespace zr {
namespace {

constexpr const char* namesNotImported =
    "Channel names are not imported: a 200-channel radio keeps no names.";

// Memory numbers are padded to two digits (slot 7 gives "07", 12 stays "12"); a special slot gives
// its label by its offset from firstSpecialSlot.
std::string channelLabel(int slot) {
    if (slot >= firstSpecialSlot) return specialRowLabels[size_t(slot - firstSpecialSlot)];
    std::string n = integerText(slot);
    return n.size() < 2 ? "0" + n : n;
}

// A location as a message names it: 7, PR.
std::string locationLabel(int slot) {
    if (slot >= firstSpecialSlot) return specialRowLabels[size_t(slot - firstSpecialSlot)];
    return integerText(slot);
}

// The memory channels in use, then the special rows.
std::vector<int> exportedSlots(int channelCount) {
    std::vector<int> slots;
    // Memory slots stop at memoryCapacity even when channelCount is larger; every special slot
    // follows, and the export drops the empty ones.
    for (int s = 0; s < std::min(channelCount, memoryCapacity); ++s) slots.push_back(s);
    for (int s = firstSpecialSlot; s < firstSpecialSlot + specialSlotCount; ++s) slots.push_back(s);
    return slots;
}

}  // namespace

CsvExport exportChannelsCsv(const ChannelTable& table, int channelCount) {
    CsvExport out;
    out.text = csvLine(csvChannelColumns());
    for (int slot : exportedSlots(channelCount)) {
        const auto channel = readCsvChannel(table, slot);
        if (!channel) continue;
        out.text += csvLine(csvChannelFields(*channel));

        const std::vector<std::string> lost = settingsCsvCannotCarry(table, slot);
        if (!lost.empty()) {
            std::string line = "channel " + channelLabel(slot) + ":";
            // With lost = {"reverse", "beat shift"} and slot 7 this builds "channel 07: reverse,
            // beat shift not exported".
            for (size_t i = 0; i < lost.size(); ++i) line += (i ? ", " : " ") + lost[i];
            out.notExported.push_back(line + " not exported");
        }
    }
    return out;
}

CsvImporter::CsvImporter(int modelCode, const BandValues& band, int channelCount)
    : modelCode_(modelCode), band_(band), channelCount_(channelCount) {}

void CsvImporter::read(std::string_view text) {
    // Once refused, later pieces are dropped; until a reader exists, a piece goes to readStart
    // instead.
    if (refused()) return;
    if (!reader_) return readStart(text, false);
    readRecords(text);
}

void CsvImporter::readUtf8(std::string_view bytes) {
    decoded_.clear();
    fileText_.decode(bytes, decoded_);
    read(decoded_);
}

void CsvImporter::readStart(std::string_view text, bool ending) {
    // Fills start_ no further than csvLongestRecord; what is left of the piece is read after the
    // reader has been made.
    const size_t taken = std::min(text.size(), csvLongestRecord - start_.size());
    start_.append(text.substr(0, taken));
    text.remove_prefix(taken);
    if (!startIsText_) {
        // Waits for csvSniffedLength characters unless the file has ended, so a shorter file is
        // sniffed on all it holds.
        if (start_.size() < csvSniffedLength && !ending) return;
        if (auto reason = notTextReason(std::string_view(start_).substr(0, csvSniffedLength))) {
            refusal_ = std::move(*reason);
            start_ = std::string();
            return;
        }
        startIsText_ = true;
    }
    const std::optional<std::string_view> header = headerSearch_.find(start_);
    // When no header has been found yet, buffering goes on until the buffer is full or the file
    // ends; then a comma is taken as the separator.
    if (!header && start_.size() < csvLongestRecord && !ending) return;
    const char separator = header ? separatorOfHeader(*header) : ',';
    reader_.emplace(separator);
    decimalComma_ = separatorAllowsDecimalComma(separator);
    // start_ is emptied before its records are read; from now on reader_ is set, so later pieces
    // go straight to readRecords.
    const std::string start = std::move(start_);
    start_ = std::string();
    readRecords(start);
    if (!refused()) readRecords(text);
}

void CsvImporter::readRecords(std::string_view text) {
    // A NUL byte is never text: what stands before it is read, so that a file reads the same in
    // pieces of any size, and then the file is refused.
    const size_t nul = text.find('\0');
    reader_->read(text.substr(0, nul), [this](const CsvRecord& record) { takeRecord(record); });
    // A bound the reader crossed is reported ahead of the NUL, and a refusal from the header or an
    // earlier piece stands as it is.
    if (refused() || refuseOverLimit()) return;
    if (nul != std::string_view::npos)
        refusal_ = "line " + integerText(reader_->line()) + ": a NUL byte: this is not a text file";
}

bool CsvImporter::refuseOverLimit() {
    if (!reader_->overLimit()) return false;
    refusal_ = *reader_->overLimit() + "; this is not a channel list";
    return true;
}

void CsvImporter::takeRecord(const CsvRecord& record) {
    if (refused() || isCsvCommentLine(record)) return;
    if (columns_) {
        // Only a separator that allows decimal commas gets this pass, and it works on a copy,
        // leaving the record as the reader gave it.
        if (!decimalComma_) return takeRow(record);
        CsvRecord withPoints = record;
        takeDecimalCommas(withPoints, *columns_);
        return takeRow(withPoints);
    }
    // The first record that is not a comment is the header; a header without Location or Frequency
    // refuses the whole file with that header's line.
    columns_ = columnsOfHeader(record);
    for (const char* required : {"Location", "Frequency"}) {
        if (!columns_->count(required)) {
            refusal_ = "line " + integerText(record.line) + ": no \"" + required +
                       "\" column in the header";
            return;
        }
    }
}

void CsvImporter::takeRow(const CsvRecord& record) {
    const CsvRow row(*columns_, record);
    CsvRowReading reading = readCsvRow(row, modelCode_, band_, channelCount_);
    if (!reading.channel) {
        report_.rowSkipped(record.line, reading.skipReason.value_or(""), reading.skipKind);
        ++skipped_;
        return;
    }
    namesLeftOut_ = namesLeftOut_ || reading.nameLeftOut;
    if (!reading.note.empty()) report_.rowNoted(record.line, reading.note, csvNameCutKind);
    std::optional<Winner>& winner = winners_.at(size_t(reading.channel->slot));
    if (winner) {
        report_.rowSkipped(winner->line,
                           "location " + locationLabel(reading.channel->slot) +
                               " comes again on line " + integerText(record.line) + ", which wins",
                           "duplicate Location");
        ++skipped_;
    }
    winner = Winner{std::move(*reading.channel), record.line};
}

CsvImport CsvImporter::finish(ChannelTable& table) {
    std::vector<ImportedChannel> channels;
    CsvImport result = finishRows(channels);
    for (const ImportedChannel& channel : channels)
        storeImportedChannel(channel, table, channel.location, modelCode_, channelCount_);
    return result;
}

CsvImport CsvImporter::finishRows(std::vector<ImportedChannel>& channels) {
    CsvImport result;
    decoded_.clear();
    // Whatever the decoder still holds from the last piece is decoded and read before the file is
    // ended.
    fileText_.finish(decoded_);
    read(decoded_);
    // A file that ended before its start filled never made a reader; ending forces the sniffing
    // and the separator choice here.
    if (!refused() && !reader_) readStart({}, true);  // a file shorter than its start
    if (!refused()) {
        reader_->finish([this](const CsvRecord& record) { takeRecord(record); });
        if (!refused()) refuseOverLimit();
    }
    const CsvOpenQuote* openQuote =
        reader_ && reader_->openQuote() ? &*reader_->openQuote() : nullptr;
    if (!refused() && !columns_) {
        refusal_ = openQuote ? "line " + integerText(openQuote->quoteLine) +
                                   ": the quote that opens here is never closed, so the file "
                                   "has no header line"
                             : std::string("line 1: the file holds no header line");
    }
    if (refused()) {
        result.refused = true;
        result.problems.push_back(*refusal_);
        return result;
    }

    if (openQuote) {
        const int first = openQuote->recordLine;
        const int last = std::max(first, openQuote->lastLine);
        report_.fileLine("line " + integerText(openQuote->quoteLine) +
                         ": the quote that opens here is never closed; " +
                         (last == first ? "line " + integerText(first)
                                        : "lines " + integerText(first) + "-" + integerText(last)) +
                         " skipped");
        skipped_ += last - first + 1;
    }
    for (const std::optional<Winner>& winner : winners_) {
        if (!winner) continue;
        channels.push_back(importedOfCsv(winner->channel, winner->line));
        ++result.imported;
    }
    // winners come out in slot order; the stable sort puts them in row order, and rows that
    // compare equal keep their slot order.
    std::stable_sort(
        channels.begin(), channels.end(),
        [](const ImportedChannel& a, const ImportedChannel& b) { return a.row < b.row; });
    result.skipped = skipped_;
    result.problems = report_.lines();
    // Said once for the file, ahead of the rows.
    if (namesLeftOut_) result.problems.insert(result.problems.begin(), namesNotImported);
    return result;
}

CsvImport importChannelsCsv(const std::string& csvText, ChannelTable& table, int modelCode,
                            const BandValues& band, int channelCount) {
    CsvImporter importer(modelCode, band, channelCount);
    importer.read(csvText);
    return importer.finish(table);
}

}  // namespace zr
