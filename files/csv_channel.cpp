// The row side of a CSV channel: checking a row into a channel, and a channel's fields.
#include "files/csv_channel.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "core/channel_rules.h"
#include "core/control_bytes.h"
#include "core/number_text.h"
#include "core/reference_tables.h"
#include "files/csv_import_report.h"

namespace zr {
namespace {

// Why a row is skipped: the message, and the short reason a summary sums rows up by.
struct RowSkip {
    std::string_view kind;
    std::string text;
};
using Reason = std::optional<RowSkip>;

Reason skip(std::string_view kind, std::string text) {
    return RowSkip{kind, std::move(text)};
}

// A field of the row as a message quotes it.
std::string shown(const CsvRow& row, const char* column) {
    return shownField(row[column]);
}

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

// A plain decimal number (digits with at most one point), the whole text. A number too large
// for a double reads as infinity, which every range check refuses; one too small to tell from 0
// reads as 0. Neither is ever taken for some other number.
std::optional<double> decimalValue(const std::string& text) {
    if (text.empty()) return std::nullopt;
    int points = 0;
    bool nonZeroBeforePoint = false;
    for (char c : text) {
        if (c == '.') {
            ++points;
        } else if (!std::isdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        } else if (points == 0 && c != '0') {
            nonZeroBeforePoint = true;
        }
    }
    if (points > 1 || text == ".") return std::nullopt;
    // from_chars wants a digit before the point; a final point adds nothing.
    std::string padded;
    std::string_view number = text;
    if (text.front() == '.') number = padded = "0" + text;
    if (number.back() == '.') number.remove_suffix(1);
    double value = 0;
    const char* last = number.data() + number.size();
    const auto [end, error] = std::from_chars(number.data(), last, value);
    if (error == std::errc::result_out_of_range)
        return nonZeroBeforePoint ? std::numeric_limits<double>::infinity() : 0.0;
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

// The tone list in hertz, the DCS codes and the steps as numbers, worked out once: an import
// looks them up for every row.
const std::array<double, toneCount>& toneHz() {
    static const std::array<double, toneCount> values = [] {
        std::array<double, toneCount> hz{};
        for (int i = 0; i < toneCount; ++i) hz[size_t(i)] = readLeadingNumber(toneText(i));
        return hz;
    }();
    return values;
}

const std::array<double, dcsCodeCount>& dcsCodeValues() {
    static const std::array<double, dcsCodeCount> values = [] {
        std::array<double, dcsCodeCount> codes{};
        for (int i = 0; i < dcsCodeCount; ++i)
            codes[size_t(i)] = readLeadingNumber(dcsCodeText(i));  // "023" is 23
        return codes;
    }();
    return values;
}

const std::array<int, stepCodeCount>& stepUnits() {
    static const std::array<int, stepCodeCount> values = [] {
        std::array<int, stepCodeCount> units{};
        for (int code = 0; code < stepCodeCount; ++code)
            units[size_t(code)] = stepUnitsOfCode(code);
        return units;
    }();
    return values;
}

std::optional<int> toneIndexOf(const std::string& text) {
    const auto value = decimalValue(text);
    if (!value) return std::nullopt;
    for (int i = 0; i < toneCount; ++i)
        if (std::fabs(toneHz()[size_t(i)] - *value) < 0.001) return i;
    return std::nullopt;
}

// One to three digits: 23 and 023 are the same code.
std::optional<int> dcsIndexOf(const std::string& text) {
    if (text.empty() || text.size() > 3 || text.find('.') != std::string::npos) return std::nullopt;
    const auto value = decimalValue(text);
    if (!value) return std::nullopt;
    for (int i = 0; i < dcsCodeCount; ++i)
        if (dcsCodeValues()[size_t(i)] == *value) return i;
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

// Hertz for the channel rules; a number no band holds stays outside every band.
std::uint64_t ruleHz(double hz) {
    constexpr double beyondEveryBand = 1e18;
    return hz >= 0 && hz < beyondEveryBand ? std::uint64_t(hz) : std::uint64_t(beyondEveryBand);
}

// Frequency, Duplex and Offset: the receive frequency, and a shift with its offset or the
// transmit frequency of a split channel. The values are taken as the row gives them, off their
// step or not, and a shift may take the channel outside the band: a row carries a channel as
// it was stored, and only what the model cannot hold is refused.
Reason readFrequencies(const CsvRow& row, const BandValues& band, CsvChannel& channel) {
    const auto rxMHz = decimalValue(row["Frequency"]);
    if (!rxMHz)
        return skip("frequency not a number",
                    "frequency \"" + shown(row, "Frequency") + "\" is not a number");
    channel.rxHz = hzOfFrequency(*rxMHz);
    if (!inBand(ruleHz(channel.rxHz), band))
        return skip("frequency outside the band", outsideBandReason(shown(row, "Frequency"), band));

    const std::string duplex = row["Duplex"];
    const auto offsetMHz =
        row["Offset"].empty() ? std::optional<double>(0) : decimalValue(row["Offset"]);
    if (!offsetMHz)
        return skip("offset not a number",
                    "offset \"" + shown(row, "Offset") + "\" is not a number");
    if (duplex == "split") {
        channel.txHz = hzOfFrequency(*offsetMHz);
        if (!inBand(ruleHz(channel.txHz), band))
            return skip("transmit frequency outside the band",
                        splitOutsideBandReason(shown(row, "Offset")));
        return std::nullopt;
    }
    if (duplex != "+" && duplex != "-" && !duplex.empty())
        return skip("duplex not supported",
                    "duplex \"" + shownField(duplex) + "\" is not supported");
    channel.shift = duplex == "+" ? 1 : duplex == "-" ? 2 : 0;
    channel.offsetHz = std::round(*offsetMHz * hzPerMHz);
    if (offsetAboveLimit(*offsetMHz, band))
        return skip("offset too large", offsetAboveLimitReason(shown(row, "Offset"), band));
    return std::nullopt;
}

// Tone, rToneFreq, cToneFreq, DtcsCode and DtcsPolarity. The tones and the code of a mode that is
// not chosen still travel when the radio has them.
Reason readTones(const CsvRow& row, CsvChannel& channel) {
    const auto mode = toneModeOf(row["Tone"]);
    if (!mode)
        return skip("tone mode not supported",
                    "tone mode \"" + shown(row, "Tone") + "\" is not supported");
    channel.toneMode = *mode;
    const auto toneIdx = toneIndexOf(row["rToneFreq"]);
    const auto ctcssIdx = toneIndexOf(row["cToneFreq"]);
    const auto dcsIdx = dcsIndexOf(row["DtcsCode"]);
    if (*mode == CsvToneMode::Tone && !toneIdx)
        return skip("tone not available",
                    "tone " + shown(row, "rToneFreq") + " Hz is not available");
    if (*mode == CsvToneMode::Tsql && !ctcssIdx)
        return skip("tone not available",
                    "tone " + shown(row, "cToneFreq") + " Hz is not available");
    if (*mode == CsvToneMode::Dcs) {
        if (!dcsIdx)
            return skip("DCS code not available",
                        "DCS code " + shown(row, "DtcsCode") + " is not available");
        const std::string polarity = row["DtcsPolarity"];
        if (!polarity.empty() && polarity != "NN")
            return skip("DCS polarity not supported",
                        "DCS polarity " + shownField(polarity) + " is not supported");
    }
    channel.toneIndex = toneIdx.value_or(csvDefaultToneIndex);
    channel.ctcssIndex = ctcssIdx.value_or(csvDefaultToneIndex);
    channel.dcsIndex = dcsIdx.value_or(0);
    return std::nullopt;
}

Reason readMode(const CsvRow& row, CsvChannel& channel) {
    const std::string mode = row["Mode"];
    if (!mode.empty() && mode != "FM" && mode != "NFM")
        return skip("mode not supported", "mode \"" + shownField(mode) + "\" is not supported");
    channel.narrow = mode == "NFM";
    return std::nullopt;
}

// TStep in kHz; without one the channel gets step code 0.
Reason readStep(const CsvRow& row, int modelCode, CsvChannel& channel) {
    const std::string text = row["TStep"];
    if (text.empty()) return std::nullopt;
    const auto kHz = decimalValue(text);
    std::optional<int> found;
    for (int code = 0; kHz && code < stepCodeCount; ++code)
        if (std::fabs(stepUnits()[size_t(code)] / 100.0 - *kHz) < 0.001 &&
            stepOfModel(code, modelCode).value)
            found = code;
    if (!found)
        return skip("step not available",
                    "step " + shownField(text) + " kHz is not available on this model");
    channel.stepCode = *found;
    return std::nullopt;
}

Reason readName(const CsvRow& row, CsvChannel& channel, std::string& note) {
    // The export writes control bytes as \x1B; they come back as the bytes they were.
    const std::string name = readControlEscapes(row["Name"]);
    if (!cleanChannelName(name, channel.name))
        return skip("name the radio cannot show",
                    "name \"" + shownField(name) + "\" has characters the radio cannot show");
    if (name.size() > 6) note = "name \"" + shownField(name) + "\" cut to \"" + channel.name + "\"";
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
        // ASCII only: the C library's toupper follows the locale, and in a Turkish one 'i' does
        // not become 'I'.
        const unsigned char u =
            static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        const bool allowed =
            (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' ' || u == '-' || u == '/';
        if (!allowed) return false;
        if (cleaned.size() < 6) cleaned += static_cast<char>(u);
    }
    // A cut that ends on a space leaves no trailing space, which no export would carry.
    while (!cleaned.empty() && cleaned.back() == ' ') cleaned.pop_back();
    return true;
}

CsvRowReading readCsvRow(const CsvRow& row, int modelCode, const BandValues& band,
                         int channelCount) {
    CsvRowReading reading;
    const auto slot = locationSlot(row["Location"], channelCount);
    Reason reason;
    const std::string frequency = row["Frequency"];
    if (!slot) {
        reason = skip("location not in use",
                      "location \"" + shown(row, "Location") + "\" is not a channel in use (0-" +
                          integerText(channelCount - 1) + ", L0-PR or 200-206)");
    } else if (frequency.empty()) {
        reason = skip("empty frequency", "frequency is empty");
    } else if (decimalValue(frequency) == 0.0) {
        reason = skip("zero frequency", "frequency " + shownField(frequency) + " is zero");
    }
    if (reason) {
        reading.skipReason = std::move(reason->text);
        reading.skipKind = reason->kind;
        return reading;
    }

    CsvChannel channel;
    channel.slot = *slot;
    channel.skip = *slot < memoryCapacity && row["Skip"] == "S";
    reason = readFrequencies(row, band, channel);
    if (!reason) reason = readTones(row, channel);
    if (!reason) reason = readMode(row, channel);
    if (!reason) reason = readStep(row, modelCode, channel);
    if (radioKeepsNames(channelCount)) {
        if (!reason) reason = readName(row, channel, reading.note);
    } else {
        reading.nameLeftOut = !trimmed(row["Name"]).empty();
    }
    if (reason) {
        reading.skipReason = std::move(reason->text);
        reading.skipKind = reason->kind;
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
            escapeControlBytes(channel.name),  // a file shown in a terminal stays harmless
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
