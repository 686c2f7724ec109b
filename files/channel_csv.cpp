#include "files/channel_csv.h"

#include <algorithm>

#include "core/number_text.h"
#include "files/csv_channel.h"
#include "files/csv_text.h"

namespace zr {
namespace {

constexpr const char* namesNotImported =
    "Channel names are not imported: a 200-channel radio keeps no names.";

std::string channelLabel(int slot) {
    if (slot >= firstSpecialSlot) return specialRowLabels[size_t(slot - firstSpecialSlot)];
    std::string n = integerText(slot);
    return n.size() < 2 ? "0" + n : n;
}

// The memory channels in use, then the special rows.
std::vector<int> exportedSlots(int channelCount) {
    std::vector<int> slots;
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
            for (size_t i = 0; i < lost.size(); ++i) line += (i ? ", " : " ") + lost[i];
            out.notExported.push_back(line + " not exported");
        }
    }
    return out;
}

CsvImport importChannelsCsv(const std::string& csvText, ChannelTable& table, int modelCode,
                            const BandValues& band, int channelCount) {
    CsvImport result;
    std::vector<CsvRecord> records = parseCsv(csvText);
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [](const CsvRecord& r) {
                                     return !r.fields.empty() &&
                                            trimmed(r.fields[0]).starts_with("#");
                                 }),
                  records.end());
    if (records.empty()) {
        result.problems.push_back("line 1: the file holds no header line");
        return result;
    }
    const CsvColumns columns = columnsOfHeader(records[0]);
    for (const char* required : {"Location", "Frequency"}) {
        if (!columns.count(required)) {
            result.problems.push_back("line " + integerText(records[0].line) + ": no \"" +
                                      required + "\" column in the header");
            return result;
        }
    }

    bool namesLeftOut = false;
    for (size_t r = 1; r < records.size(); ++r) {
        const CsvRow row(columns, records[r]);
        const std::string where = "line " + integerText(row.line()) + ": ";
        const CsvRowReading reading = readCsvRow(row, modelCode, band, channelCount);
        if (reading.skipReason) {
            result.problems.push_back(where + *reading.skipReason + "; skipped");
            ++result.skipped;
        } else if (reading.channel) {
            storeCsvChannel(*reading.channel, table, modelCode, channelCount);
            ++result.imported;
            namesLeftOut = namesLeftOut || reading.nameLeftOut;
            if (!reading.note.empty()) result.problems.push_back(where + reading.note);
        }  // else an empty channel: nothing to store
    }
    // Said once for the file, ahead of the rows.
    if (namesLeftOut) result.problems.insert(result.problems.begin(), namesNotImported);
    return result;
}

}  // namespace zr
