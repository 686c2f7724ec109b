#include "files/channel_csv.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>

#include "core/number_text.h"
#include "core/reference_tables.h"
#include "files/csv_text.h"

namespace zr {
namespace {

const std::vector<std::string> kHeader = {
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE"};

constexpr double hzPerMHz = 1'000'000;
constexpr int defaultToneIndex = 8;  // 88.5Hz, what the radio's own defaults use

std::string channelLabel(int slot) {
    if (slot >= firstSpecialSlot) return specialRowLabels[size_t(slot - firstSpecialSlot)];
    std::string n = integerText(slot);
    return n.size() < 2 ? "0" + n : n;
}

// "88.5Hz" -> "88.5"
std::string toneValueText(int index) {
    std::string text = toneText(index);
    if (text.empty()) text = toneText(defaultToneIndex);
    return text.substr(0, text.size() - 2);
}

std::string mhzText(std::optional<double> hz) {
    return fixedDecimalsText(hz.value_or(0) / hzPerMHz, 6);
}

// A plain decimal number (digits with at most one point), the whole text.
std::optional<double> decimalValue(const std::string& text) {
    if (text.empty()) return std::nullopt;
    int points = 0;
    for (char c : text) {
        if (c == '.') {
            ++points;
        } else if (!std::isdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
    }
    if (points > 1 || text == ".") return std::nullopt;
    return readLeadingNumber(text);
}

std::optional<int> toneIndexOf(const std::string& text) {
    const auto value = decimalValue(text);
    if (!value) return std::nullopt;
    for (int i = 0; i < toneCount; ++i)
        if (std::fabs(readLeadingNumber(toneText(i)) - *value) < 0.001) return i;
    return std::nullopt;
}

std::optional<int> dcsIndexOf(const std::string& text) {
    if (text.empty() || text.size() > 3 || !decimalValue(text) ||
        text.find('.') != std::string::npos)
        return std::nullopt;
    const std::string code = std::string(3 - text.size(), '0') + text;
    for (int i = 0; i < dcsCodeCount; ++i)
        if (dcsCodeText(i) == code) return i;
    return std::nullopt;
}

std::optional<int> locationSlot(const std::string& text, int channelCount) {
    for (int i = 0; i < specialSlotCount; ++i)
        if (text == specialRowLabels[size_t(i)]) return firstSpecialSlot + i;
    const auto value = decimalValue(text);
    if (!value || text.find('.') != std::string::npos) return std::nullopt;
    const int n = *value > 1000 ? -1 : static_cast<int>(*value);
    if ((n >= 0 && n < channelCount) ||
        (n >= firstSpecialSlot && n < firstSpecialSlot + specialSlotCount))
        return n;
    return std::nullopt;
}

// The fields of one CSV row, looked up by header name; missing columns read as empty.
class RowView {
public:
    RowView(const std::map<std::string, size_t>& columns, const CsvRecord& record)
        : columns_(columns), record_(record) {}
    std::string operator[](const std::string& name) const {
        const auto it = columns_.find(name);
        if (it == columns_.end() || it->second >= record_.fields.size()) return "";
        return trimmed(record_.fields[it->second]);
    }

private:
    const std::map<std::string, size_t>& columns_;
    const CsvRecord& record_;
};

// Writes a row into its slot, or leaves the slot alone and returns why the radio cannot hold it.
std::optional<std::string> buildSlot(const RowView& row, int slot, ChannelTable& table,
                                     int modelCode, const BandValues& band, std::string& note) {
    const auto inBand = [&](double hz) {
        return hz >= band.bandLowMHz * hzPerMHz && hz < band.bandHighMHz * hzPerMHz;
    };
    const auto rxMHz = decimalValue(row["Frequency"]);
    if (!rxMHz) return "frequency \"" + row["Frequency"] + "\" is not a number";
    const double rxHz = std::round(*rxMHz * hzPerMHz / 10) * 10;
    if (!inBand(rxHz))
        return "frequency " + row["Frequency"] + " MHz is outside the band " +
               integerText(band.bandLowMHz) + "-" + integerText(band.bandHighMHz) + " MHz";

    const std::string duplex = row["Duplex"];
    int shift = 0;
    double offsetHz = 0;
    double txHz = 0;
    const auto offsetMHz =
        row["Offset"].empty() ? std::optional<double>(0) : decimalValue(row["Offset"]);
    if (!offsetMHz) return "offset \"" + row["Offset"] + "\" is not a number";
    if (duplex == "split") {
        txHz = std::round(*offsetMHz * hzPerMHz / 10) * 10;
        if (!inBand(txHz))
            return "transmit frequency " + row["Offset"] + " MHz is outside the band";
    } else if (duplex == "+" || duplex == "-" || duplex.empty()) {
        shift = duplex == "+" ? 1 : duplex == "-" ? 2 : 0;
        offsetHz = std::round(*offsetMHz * hzPerMHz);
        if (static_cast<float>(*offsetMHz) > band.maxOffsetMHz)
            return "offset " + row["Offset"] + " MHz is above " +
                   shortestNumberText(band.maxOffsetMHz) + " MHz";
    } else {
        return "duplex \"" + duplex + "\" is not supported";
    }

    const std::string toneMode = row["Tone"];
    if (!toneMode.empty() && toneMode != "Tone" && toneMode != "TSQL" && toneMode != "DTCS")
        return "tone mode \"" + toneMode + "\" is not supported";
    const auto toneIdx = toneIndexOf(row["rToneFreq"]);
    const auto ctcssIdx = toneIndexOf(row["cToneFreq"]);
    const auto dcsIdx = dcsIndexOf(row["DtcsCode"]);
    if (toneMode == "Tone" && !toneIdx) return "tone " + row["rToneFreq"] + " Hz is not available";
    if (toneMode == "TSQL" && !ctcssIdx) return "tone " + row["cToneFreq"] + " Hz is not available";
    if (toneMode == "DTCS") {
        if (!dcsIdx) return "DCS code " + row["DtcsCode"] + " is not available";
        const std::string polarity = row["DtcsPolarity"];
        if (!polarity.empty() && polarity != "NN")
            return "DCS polarity " + polarity + " is not supported";
    }

    const std::string mode = row["Mode"];
    if (!mode.empty() && mode != "FM" && mode != "NFM")
        return "mode \"" + mode + "\" is not supported";

    const StepList list = stepListForModel(modelCode);
    int stepCode = 0;
    if (!row["TStep"].empty()) {
        const auto kHz = decimalValue(row["TStep"]);
        std::optional<int> found;
        for (int code = 0; kHz && code < stepCodeCount; ++code)
            if (std::fabs(stepUnitsOfCode(code) / 100.0 - *kHz) < 0.001 &&
                stepPositionFromCode(list, code))
                found = code;
        if (!found) return "step " + row["TStep"] + " kHz is not available on this model";
        stepCode = *found;
    }

    std::string name;
    if (!cleanChannelName(row["Name"], name))
        return "name \"" + row["Name"] + "\" has characters the radio cannot show";
    if (trimmed(row["Name"]).size() > 6)
        note = "name \"" + row["Name"] + "\" cut to \"" + name + "\"";

    // Settings the format does not carry stay as the slot held them.
    const bool wasSet = readNumber(table, slot, field::rxFrequency).has_value();
    const auto kept = [&](int f) {
        const std::uint8_t v = table.at(slot, f);
        return wasSet && v <= 1 ? v : std::uint8_t(0);
    };
    const bool wasSplit = wasSet && readNumber(table, slot, field::txFrequency).value_or(0) != 0;
    const std::uint8_t oldTxStep = table.at(slot, field::txStepCode);
    const std::uint8_t reverse = txHz != 0 ? 0 : kept(field::reverse);
    const std::uint8_t beatShift = kept(field::beatShift);

    table.fillSlot(slot, EMPTY_BYTE);
    writeDigits(table, slot, field::rxFrequency, static_cast<std::uint64_t>(rxHz));
    table.at(slot, field::stepCode) = static_cast<std::uint8_t>(stepCode);
    table.at(slot, field::shift) = static_cast<std::uint8_t>(shift);
    table.at(slot, field::reverse) = reverse;
    table.at(slot, field::toneOn) = toneMode == "Tone";
    table.at(slot, field::ctcssOn) = toneMode == "TSQL";
    table.at(slot, field::dcsOn) = toneMode == "DTCS";
    writeDigits(table, slot, field::toneIndex, std::uint64_t(toneIdx.value_or(defaultToneIndex)));
    writeDigits(table, slot, field::ctcssIndex, std::uint64_t(ctcssIdx.value_or(defaultToneIndex)));
    writeDigits(table, slot, field::dcsIndex, std::uint64_t(dcsIdx.value_or(0)));
    writeDigits(table, slot, field::offset, static_cast<std::uint64_t>(offsetHz));
    table.at(slot, field::narrowFm) = mode == "NFM";
    table.at(slot, field::beatShift) = beatShift;
    writeDigits(table, slot, field::txFrequency, static_cast<std::uint64_t>(txHz));
    std::uint8_t txStep = 0;
    if (txHz != 0)
        txStep =
            wasSplit && stepPositionFromCode(list, oldTxStep) ? oldTxStep : std::uint8_t(stepCode);
    table.at(slot, field::txStepCode) = txStep;
    table.at(slot, field::lockout) = slot < memoryCapacity && row["Skip"] == "S";
    writeText(table, slot, field::name, name);
    return std::nullopt;
}

}  // namespace

bool cleanChannelName(const std::string& name, std::string& cleaned) {
    cleaned.clear();
    for (char c : trimmed(name)) {
        const unsigned char u =
            static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c)));
        const bool allowed =
            (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' ' || u == '-' || u == '/';
        if (!allowed) return false;
        if (cleaned.size() < 6) cleaned += static_cast<char>(u);
    }
    return true;
}

CsvExport exportChannelsCsv(const ChannelTable& table, int channelCount) {
    CsvExport out;
    for (size_t i = 0; i < kHeader.size(); ++i) out.text += (i ? "," : "") + kHeader[i];
    out.text += "\r\n";

    std::vector<int> slots;
    for (int s = 0; s < std::min(channelCount, memoryCapacity); ++s) slots.push_back(s);
    for (int s = firstSpecialSlot; s < firstSpecialSlot + specialSlotCount; ++s) slots.push_back(s);

    for (int slot : slots) {
        const auto rx = readNumber(table, slot, field::rxFrequency);
        if (!rx) continue;
        const double tx = readNumber(table, slot, field::txFrequency).value_or(0);
        const std::uint8_t shift = table.at(slot, field::shift);
        std::string duplex = tx != 0 ? "split" : shift == 1 ? "+" : shift == 2 ? "-" : "";
        std::string tone;
        if (table.at(slot, field::toneOn) == 1) {
            tone = "Tone";
        } else if (table.at(slot, field::ctcssOn) == 1) {
            tone = "TSQL";
        } else if (table.at(slot, field::dcsOn) == 1) {
            tone = "DTCS";
        }
        std::string dcs = dcsCodeText(readSmallNumber(table, slot, field::dcsIndex).value_or(-1));
        if (dcs.empty()) dcs = dcsCodeText(0);
        const int step = stepUnitsOfCode(table.at(slot, field::stepCode));

        const std::vector<std::string> fields = {
            integerText(slot),
            readText(table, slot, field::name),
            mhzText(rx),
            duplex,
            tx != 0 ? mhzText(tx) : mhzText(readNumber(table, slot, field::offset)),
            tone,
            toneValueText(readSmallNumber(table, slot, field::toneIndex).value_or(-1)),
            toneValueText(readSmallNumber(table, slot, field::ctcssIndex).value_or(-1)),
            dcs,
            "NN",
            dcs,
            "Tone->Tone",
            table.at(slot, field::narrowFm) != 0 && table.at(slot, field::narrowFm) != EMPTY_BYTE
                ? "NFM"
                : "FM",
            step > 0 ? fixedDecimalsText(step / 100.0, 2) : "",
            slot < memoryCapacity && table.at(slot, field::lockout) == 1 ? "S" : "",
            "",
            "",
            "",
            "",
            "",
            ""};
        for (size_t i = 0; i < fields.size(); ++i) out.text += (i ? "," : "") + quoted(fields[i]);
        out.text += "\r\n";

        std::vector<std::string> lost;
        if (table.at(slot, field::reverse) == 1) lost.push_back("reverse");
        if (table.at(slot, field::beatShift) == 1) lost.push_back("beat shift");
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
    std::map<std::string, size_t> columns;
    for (size_t i = 0; i < records[0].fields.size(); ++i)
        columns[trimmed(records[0].fields[i])] = i;
    for (const char* required : {"Location", "Frequency"}) {
        if (!columns.count(required)) {
            result.problems.push_back("line " + integerText(records[0].line) + ": no \"" +
                                      required + "\" column in the header");
            return result;
        }
    }

    for (size_t r = 1; r < records.size(); ++r) {
        const RowView row(columns, records[r]);
        const std::string where = "line " + integerText(records[r].line) + ": ";
        const auto slot = locationSlot(row["Location"], channelCount);
        if (!slot) {
            result.problems.push_back(
                where + "location \"" + row["Location"] + "\" is not a channel in use (0-" +
                integerText(channelCount - 1) + ", L0-PR or 200-206); skipped");
            ++result.skipped;
            continue;
        }
        const auto frequency = decimalValue(row["Frequency"]);
        if (row["Frequency"].empty() || (frequency && *frequency == 0))
            continue;  // an empty channel
        std::string note;
        if (const auto reason = buildSlot(row, *slot, table, modelCode, band, note)) {
            result.problems.push_back(where + *reason + "; skipped");
            ++result.skipped;
            continue;
        }
        ++result.imported;
        if (!note.empty()) result.problems.push_back(where + note);
    }
    return result;
}

}  // namespace zr
