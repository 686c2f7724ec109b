// The row side of a CSV channel: checking a row into a channel, and a channel's fields.
#include "files/csv_channel.h"

#include <array>
#include <cctype>
#include <cmath>
#include <utility>

#include "core/number_text.h"
#include "core/reference_tables.h"

namespace zr {
namespace {

using Reason = std::optional<std::string>;

constexpr double hzPerMHz = 1'000'000;

constexpr std::array<std::pair<CsvToneMode, const char*>, 4> kToneModeTexts = {{
    {CsvToneMode::None, ""},
    {CsvToneMode::Tone, "Tone"},
    {CsvToneMode::Tsql, "TSQL"},
    {CsvToneMode::Dcs, "DTCS"},
}};

std::string toneModeText(CsvToneMode mode) {
    for (const auto& [m, text] : kToneModeTexts)
        if (m == mode) return text;
    return "";
}

std::optional<CsvToneMode> toneModeOf(const std::string& text) {
    for (const auto& [mode, t] : kToneModeTexts)
        if (text == t) return mode;
    return std::nullopt;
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

// The table's frequency digits hold whole hertz; a row's MHz are taken to the nearest 10 Hz.
double hzOfFrequency(double mhz) {
    return std::round(mhz * hzPerMHz / 10) * 10;
}

bool inBand(double hz, const BandValues& band) {
    return hz >= band.bandLowMHz * hzPerMHz && hz < band.bandHighMHz * hzPerMHz;
}

// Frequency, Duplex and Offset: the receive frequency, and a shift with its offset or the
// transmit frequency of a split channel.
Reason readFrequencies(const CsvRow& row, const BandValues& band, CsvChannel& channel) {
    const auto rxMHz = decimalValue(row["Frequency"]);
    if (!rxMHz) return "frequency \"" + row["Frequency"] + "\" is not a number";
    channel.rxHz = hzOfFrequency(*rxMHz);
    if (!inBand(channel.rxHz, band))
        return "frequency " + row["Frequency"] + " MHz is outside the band " +
               integerText(band.bandLowMHz) + "-" + integerText(band.bandHighMHz) + " MHz";

    const std::string duplex = row["Duplex"];
    const auto offsetMHz =
        row["Offset"].empty() ? std::optional<double>(0) : decimalValue(row["Offset"]);
    if (!offsetMHz) return "offset \"" + row["Offset"] + "\" is not a number";
    if (duplex == "split") {
        channel.txHz = hzOfFrequency(*offsetMHz);
        if (!inBand(channel.txHz, band))
            return "transmit frequency " + row["Offset"] + " MHz is outside the band";
        return std::nullopt;
    }
    if (duplex != "+" && duplex != "-" && !duplex.empty())
        return "duplex \"" + duplex + "\" is not supported";
    channel.shift = duplex == "+" ? 1 : duplex == "-" ? 2 : 0;
    channel.offsetHz = std::round(*offsetMHz * hzPerMHz);
    if (static_cast<float>(*offsetMHz) > band.maxOffsetMHz)
        return "offset " + row["Offset"] + " MHz is above " +
               shortestNumberText(band.maxOffsetMHz) + " MHz";
    return std::nullopt;
}

// Tone, rToneFreq, cToneFreq, DtcsCode and DtcsPolarity. The tones and the code of a mode that is
// not chosen still travel when the radio has them.
Reason readTones(const CsvRow& row, CsvChannel& channel) {
    const auto mode = toneModeOf(row["Tone"]);
    if (!mode) return "tone mode \"" + row["Tone"] + "\" is not supported";
    channel.toneMode = *mode;
    const auto toneIdx = toneIndexOf(row["rToneFreq"]);
    const auto ctcssIdx = toneIndexOf(row["cToneFreq"]);
    const auto dcsIdx = dcsIndexOf(row["DtcsCode"]);
    if (*mode == CsvToneMode::Tone && !toneIdx)
        return "tone " + row["rToneFreq"] + " Hz is not available";
    if (*mode == CsvToneMode::Tsql && !ctcssIdx)
        return "tone " + row["cToneFreq"] + " Hz is not available";
    if (*mode == CsvToneMode::Dcs) {
        if (!dcsIdx) return "DCS code " + row["DtcsCode"] + " is not available";
        const std::string polarity = row["DtcsPolarity"];
        if (!polarity.empty() && polarity != "NN")
            return "DCS polarity " + polarity + " is not supported";
    }
    channel.toneIndex = toneIdx.value_or(csvDefaultToneIndex);
    channel.ctcssIndex = ctcssIdx.value_or(csvDefaultToneIndex);
    channel.dcsIndex = dcsIdx.value_or(0);
    return std::nullopt;
}

Reason readMode(const CsvRow& row, CsvChannel& channel) {
    const std::string mode = row["Mode"];
    if (!mode.empty() && mode != "FM" && mode != "NFM")
        return "mode \"" + mode + "\" is not supported";
    channel.narrow = mode == "NFM";
    return std::nullopt;
}

// TStep in kHz; without one the channel gets step code 0.
Reason readStep(const CsvRow& row, StepList list, CsvChannel& channel) {
    const std::string text = row["TStep"];
    if (text.empty()) return std::nullopt;
    const auto kHz = decimalValue(text);
    std::optional<int> found;
    for (int code = 0; kHz && code < stepCodeCount; ++code)
        if (std::fabs(stepUnitsOfCode(code) / 100.0 - *kHz) < 0.001 &&
            stepPositionFromCode(list, code))
            found = code;
    if (!found) return "step " + text + " kHz is not available on this model";
    channel.stepCode = *found;
    return std::nullopt;
}

Reason readName(const CsvRow& row, CsvChannel& channel, std::string& note) {
    const std::string name = row["Name"];
    if (!cleanChannelName(name, channel.name))
        return "name \"" + name + "\" has characters the radio cannot show";
    if (name.size() > 6) note = "name \"" + name + "\" cut to \"" + channel.name + "\"";
    return std::nullopt;
}

std::string mhzText(double hz) {
    return fixedDecimalsText(hz / hzPerMHz, 6);
}

// "88.5Hz" -> "88.5"
std::string toneValueText(int index) {
    const std::string text = toneText(index);
    return text.substr(0, text.size() - 2);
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

CsvRowReading readCsvRow(const CsvRow& row, int modelCode, const BandValues& band,
                         int channelCount) {
    CsvRowReading reading;
    const auto slot = locationSlot(row["Location"], channelCount);
    if (!slot) {
        reading.skipReason = "location \"" + row["Location"] + "\" is not a channel in use (0-" +
                             integerText(channelCount - 1) + ", L0-PR or 200-206)";
        return reading;
    }
    const auto frequency = decimalValue(row["Frequency"]);
    if (row["Frequency"].empty() || (frequency && *frequency == 0)) return reading;

    CsvChannel channel;
    channel.slot = *slot;
    channel.skip = *slot < memoryCapacity && row["Skip"] == "S";
    Reason reason = readFrequencies(row, band, channel);
    if (!reason) reason = readTones(row, channel);
    if (!reason) reason = readMode(row, channel);
    if (!reason) reason = readStep(row, stepListForModel(modelCode), channel);
    if (radioKeepsNames(channelCount)) {
        if (!reason) reason = readName(row, channel, reading.note);
    } else {
        reading.nameLeftOut = !trimmed(row["Name"]).empty();
    }
    if (reason) {
        reading.skipReason = reason;
    } else {
        reading.channel = channel;
    }
    return reading;
}

const std::vector<std::string>& csvChannelColumns() {
    static const std::vector<std::string> columns = {
        "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
        "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
        "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE"};
    return columns;
}

std::vector<std::string> csvChannelFields(const CsvChannel& channel) {
    const bool split = channel.txHz != 0;
    const std::string duplex = split                ? "split"
                               : channel.shift == 1 ? "+"
                               : channel.shift == 2 ? "-"
                                                    : "";
    const std::string dcs = dcsCodeText(channel.dcsIndex);
    const int stepUnits = stepUnitsOfCode(channel.stepCode);
    // Polarity, receive code and cross mode follow from what the radio has; the D-STAR,
    // power and comment columns stay empty.
    return {integerText(channel.slot),
            channel.name,
            mhzText(channel.rxHz),
            duplex,
            mhzText(split ? channel.txHz : channel.offsetHz),
            toneModeText(channel.toneMode),
            toneValueText(channel.toneIndex),
            toneValueText(channel.ctcssIndex),
            dcs,
            "NN",
            dcs,
            "Tone->Tone",
            channel.narrow ? "NFM" : "FM",
            stepUnits > 0 ? fixedDecimalsText(stepUnits / 100.0, 2) : "",
            channel.skip ? "S" : "",
            "",
            "",
            "",
            "",
            "",
            ""};
}

}  // namespace zr
