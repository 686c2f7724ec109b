#include "files/channel_clipboard_text.h"

#include <algorithm>

#include "core/number_text.h"
#include "files/csv_channel.h"
#include "files/csv_import_report.h"
#include "files/csv_separator.h"
#include "files/csv_text.h"

namespace zr {
namespace {

constexpr char tab = '\t';

// A spreadsheet's cells come tab-separated; text typed or saved as CSV has commas.
char separatorOf(std::string_view text) {
    const std::string_view firstLine = text.substr(0, text.find_first_of("\r\n"));
    return firstLine.find(tab) != std::string_view::npos ? tab : ',';
}

}  // namespace

std::string channelsClipboardText(const ChannelTable& table, const std::vector<int>& slots) {
    std::string text = csvLine(csvChannelColumns(), tab);
    for (int slot : slots)
        if (const auto channel = readCsvChannel(table, slot))
            text += csvLine(csvChannelFields(*channel), tab);
    return text;
}

ClipboardPaste pasteChannelsText(std::string_view text, const std::vector<int>& targets,
                                 ChannelTable& table, int modelCode, const BandValues& band,
                                 int channelCount) {
    ClipboardPaste result;
    std::vector<CsvRecord> records;
    CsvReader reader(separatorOf(text));
    const auto keep = [&](const CsvRecord& record) {
        if (!isCsvCommentLine(record)) records.push_back(record);
    };
    reader.read(text, keep);
    reader.finish(keep);
    if (reader.overLimit()) {
        result.refused = true;
        result.problems.push_back(*reader.overLimit() + "; this is not a channel list");
        return result;
    }
    if (records.empty()) {
        result.refused = true;
        result.problems.push_back("the clipboard holds no text");
        return result;
    }

    // Without a header the columns stand in the order a channel list is written in.
    CsvColumns columns = columnsOfHeader(records.front());
    const bool hasHeader = columns.count("Frequency") > 0;
    if (hasHeader) {
        records.erase(records.begin());
    } else {
        columns.clear();
        const std::vector<std::string>& names = csvChannelColumns();
        for (size_t i = 0; i < names.size(); ++i) columns[names[i]] = i;
        const bool singleFields = std::all_of(records.begin(), records.end(),
                                              [](const auto& r) { return r.fields.size() < 2; });
        if (singleFields) {
            result.refused = true;
            result.problems.push_back(
                "line 1: no channel list (no header line with a Frequency column, and no "
                "tab- or comma-separated rows)");
            return result;
        }
    }

    // A row goes where the paste puts it: its Location is replaced by the target's, read from a
    // column of its own past every other, so that the import's checks see the target.
    size_t locationColumn = 0;
    for (const auto& [name, index] : columns) locationColumn = std::max(locationColumn, index + 1);
    columns["Location"] = locationColumn;

    CsvImportReport report;
    bool namesLeftOut = false;
    for (size_t i = 0; i < records.size(); ++i) {
        CsvRecord& record = records[i];
        if (i >= targets.size()) {
            const int last = records.back().line;
            report.fileLine((record.line == last
                                 ? "line " + integerText(last)
                                 : "lines " + integerText(record.line) + "-" + integerText(last)) +
                            ": past the last channel row; not pasted");
            break;
        }
        // A field that holds a comma came as one field (tab-separated, or quoted in CSV), so a
        // spreadsheet's decimal comma can be told from a field separator there.
        takeDecimalCommas(record, columns);
        record.fields.resize(std::max(record.fields.size(), locationColumn + 1));
        record.fields[locationColumn] = integerText(targets[i]);
        const CsvRowReading reading =
            readCsvRow(CsvRow(columns, record), modelCode, band, channelCount);
        if (!reading.channel) {
            report.rowSkipped(record.line, reading.skipReason.value_or(""), reading.skipKind);
            continue;
        }
        namesLeftOut = namesLeftOut || reading.nameLeftOut;
        if (!reading.note.empty()) report.rowNoted(record.line, reading.note, csvNameCutKind);
        storeCsvChannel(*reading.channel, table, modelCode, channelCount);
        ++result.pasted;
    }
    result.problems = report.lines();
    if (namesLeftOut)
        result.problems.insert(result.problems.begin(),
                               "Channel names are not pasted: a 200-channel radio keeps no names.");
    return result;
}

}  // namespace zr
