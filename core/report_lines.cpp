#include "core/report_lines.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/channel.h"
#include "core/control_bytes.h"
#include "core/frequency_text.h"
#include "core/number_text.h"
#include "core/reference_tables.h"
#include "core/utf8_text.h"
#include "core/window_caption.h"

namespace zr {
namespace {

// Names, codes and the comment are single-byte characters; the lines are UTF-8 like the file
// name in the caption. Control bytes a radio or a file put there are shown escaped.
std::string shownText(const std::string& tableText) {
    return utf8FromTableText(escapeControlBytes(tableText));
}

std::string tableText(const ChannelTable& table, int slot, FieldRun run) {
    return shownText(readText(table, slot, run));
}

bool isOn(const ChannelTable& table, int slot, int fieldNo) {
    return table.at(slot, fieldNo) == 1;
}

std::string onOff(bool ticked) {
    return ticked ? "ON" : "OFF";
}

// The "000" / "00" patterns.
std::string zeroPadded(int value, int width) {
    std::string text = integerText(value);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<size_t>(width) - text.size(), '0');
    return text;
}

// Offset in MHz with two decimals, halves rounded up as the "0.00" pattern does; worked on the
// whole hertz so that 0.605 MHz does not fall to 0.60 through binary rounding.
std::string offsetText(long long hertz) {
    const long long hundredths = (hertz + 5'000) / 10'000;
    return fixedDecimalsText(static_cast<double>(hundredths) / 100.0, 2);
}

// What a channel line shows of a slot.
struct ChannelLineFields {
    std::string frequency;  // MHz
    int stepCode = 0;
    bool narrowFm = false;
    const char* shiftSign = "";  // "+", "-", or "" for none
    bool reverse = false;
    std::optional<long long> offsetHz;  // shown when a shift is set
    std::string tones;                  // "T:88.5Hz " for each tone setting switched on
    std::string name;
    bool beatShift = false;
    bool lockout = false;
};

ChannelLineFields fieldsOf(const Channel& c) {
    ChannelLineFields f;
    f.frequency = frequencyDisplayText(static_cast<double>(c.rxHz) / 1'000'000);
    f.stepCode = c.stepCode;
    f.narrowFm = c.narrowFm;
    if (c.shift == Shift::Plus) f.shiftSign = "+";
    if (c.shift == Shift::Minus) f.shiftSign = "-";
    f.reverse = c.reverse;
    if (c.shift != Shift::None) f.offsetHz = static_cast<long long>(c.offsetHz);
    switch (c.toneMode) {
        case ToneMode::Tone:
            f.tones = "T:" + toneText(c.toneIndex) + " ";
            break;
        case ToneMode::Ctcss:
            f.tones = "CT:" + toneText(c.ctcssIndex) + " ";
            break;
        case ToneMode::Dcs:
            f.tones = "DCS:" + dcsCodeText(c.dcsIndex) + " ";
            break;
        case ToneMode::None:
            break;
    }
    f.name = shownText(c.name);
    f.beatShift = c.beatShift;
    f.lockout = c.lockout.value_or(false);
    return f;
}

// A slot no channel can be: a flag counts when it is 1 (FM narrow when it is not 0), any shift
// code but 0 shows the offset, a missing index shows no text, and every tone switched on shows.
ChannelLineFields fieldsOf(const ChannelTable& table, int slot) {
    if (const auto channel = decodeChannel(table, slot)) return fieldsOf(*channel);
    const StoredChannel s = readStoredChannel(table, slot);
    auto indexed = [](const std::optional<int>& index, std::string (*textOf)(int)) -> std::string {
        return index ? textOf(*index) : "";
    };
    ChannelLineFields f;
    f.frequency = frequencyText(table, slot);
    f.stepCode = s.stepCode;
    f.narrowFm = s.narrowFm != 0;
    if (s.shift == 1) f.shiftSign = "+";
    if (s.shift == 2) f.shiftSign = "-";
    f.reverse = s.reverse == 1;
    // A damaged file can join bytes up to 254 into far more digits than an offset has.
    if (s.shift != 0) f.offsetHz = s.offsetHz ? roundHalfEven(*s.offsetHz) : 0;
    if (s.toneOn == 1) f.tones += "T:" + indexed(s.toneIndex, toneText) + " ";
    if (s.ctcssOn == 1) f.tones += "CT:" + indexed(s.ctcssIndex, toneText) + " ";
    if (s.dcsOn == 1) f.tones += "DCS:" + indexed(s.dcsIndex, dcsCodeText) + " ";
    f.name = shownText(s.name);
    f.beatShift = s.beatShift == 1;
    f.lockout = s.lockout == 1;
    return f;
}

// Frequency, step, mode, shift, reverse, offset and the three tone settings: the part every
// channel-like line shares.
std::string channelSettingsText(const ChannelLineFields& f) {
    std::string line = f.frequency + "MHz ";
    line += stepCodeText(f.stepCode) + " ";
    line += f.narrowFm ? "FMN " : "FM ";
    line += f.shiftSign;
    if (f.reverse) line += "R";
    line += " ";
    if (f.offsetHz) line += "Offset:" + offsetText(*f.offsetHz) + " MHz";
    return line + f.tones;
}

std::string beatShiftText(const ChannelLineFields& f) {
    return f.beatShift ? "BS " : "";
}

void addCommentSection(std::vector<std::string>& lines, const ChannelTable& table) {
    // Spaces alone still count as a comment.
    const std::string comment = tableText(table, commentSlot, field::comment);
    if (comment.empty()) return;
    lines.push_back("[Comment]");
    lines.push_back(comment);
    lines.push_back("");
}

void addMemorySection(std::vector<std::string>& lines, const ChannelTable& table,
                      int channelCount) {
    lines.push_back("[Memory Channel]");
    const int shownChannels = std::clamp(channelCount, 0, memoryCapacity);
    // A slot is listed from its first digit on; one missing a later digit shows no frequency.
    auto addSlot = [&](int slot) {
        if (storedBytes(table, slot, ChannelField::RxFrequency).front() != EMPTY_BYTE)
            lines.push_back(memoryChannelReportLine(table, slot));
    };
    for (int slot = 0; slot < shownChannels; ++slot) addSlot(slot);
    for (int i = 0; i < specialSlotCount; ++i) addSlot(firstSpecialSlot + i);
}

void addVfoSection(std::vector<std::string>& lines, const ChannelTable& table,
                   const BandValues& band) {
    lines.push_back("");
    lines.push_back("[VFO]");
    const ChannelLineFields vfo = fieldsOf(table, vfoSlot);
    std::string line = channelSettingsText(vfo);
    const std::string power = vfoTxPowerText(table.at(systemSlot, field::vfoTxPower));
    if (!power.empty()) line += "TX Power:" + power + " ";
    line += beatShiftText(vfo);
    lines.push_back(line);
    lines.push_back("Program VFO : " + integerText(band.pvfoLowMHz) + "MHz" + " - " +
                    integerText(band.pvfoHighMHz) + "MHz");
}

void addCallSection(std::vector<std::string>& lines, const ChannelTable& table) {
    lines.push_back("");
    lines.push_back("[CALL Channel]");
    const ChannelLineFields call = fieldsOf(table, callSlot);
    lines.push_back(channelSettingsText(call) + beatShiftText(call));
}

void addDtmfSection(std::vector<std::string>& lines, const ChannelTable& table) {
    lines.push_back("");
    lines.push_back("[DTMF Memory]");
    for (int k = 0; k < dtmfMemoryCount; ++k) {
        const std::string code = tableText(table, firstDtmfSlot + k, field::dtmfCode);
        if (!code.empty()) lines.push_back(zeroPadded(k, 2) + " " + code);
    }
}

// The menu lines read the table the way the settings tab shows it.
void addMenuSection(std::vector<std::string>& lines, const ChannelTable& table, int channelCount) {
    auto menu = [&](int fieldNo) { return static_cast<int>(table.at(menuSlot, fieldNo)); };
    auto menuOn = [&](int fieldNo) { return onOff(isOn(table, menuSlot, fieldNo)); };
    auto pfKey = [&](int key) {
        return listEntry(pfFunctionList(),
                         menu(field::pfKeyHigh(key)) * 16 + menu(field::pfKeyLow(key)));
    };
    // The slider runs from 0 to 31 and shows a stored value outside that range at its end.
    const int brightness = std::clamp(table.at(systemSlot, field::brightness.first) * 10 +
                                          table.at(systemSlot, field::brightness.first + 1),
                                      0, 31);

    lines.push_back("");
    lines.push_back("[Menu]");
    const std::vector<std::pair<const char*, std::string>> entries = {
        {"Auto Power Off : ", listEntry(autoPowerOffList(), menu(field::autoPowerOff))},
        {"Priority Scan : ", isOn(table, menuSlot, field::priorityScan) ? "On" : "OFF"},
        {"Scan Resume Method : ", listEntry(scanResumeTexts(), menu(field::scanResume))},
        {"Tune Enable : ", menuOn(field::tuneEnable)},
        {"Key Beep : ", menuOn(field::keyBeep)},
        {"Busy Channel Lockout : ", menuOn(field::busyChLockout)},
        {"S-Meter Squelch : ", menuOn(field::sMeterSquelch)},
        {"Squelch Hang Time : ", listEntry(squelchHangTimeList(), menu(field::squelchHangTime))},
        {"Time-out Timer : ", listEntry(timeOutTimerList(), menu(field::timeOutTimer))},
        {"Automatic Repeater Offset : ",
         isOn(table, menuSlot, field::autoRepeaterOffset) ? "On" : "OFF"},
        {"1750Hz Tone Hold : ", menuOn(field::toneHold1750)},
        {"CALL Key : ", callKeyTexts()[menu(field::callKey) == 1 ? 1 : 0]},
        {"DTMF Lock : ", menuOn(field::dtmfLock)},
        {"DTMF Hold : ", menuOn(field::dtmfHold)},
        {"DTMF Monitor : ", menuOn(field::dtmfMonitor)},
        {"DTMF Pause : ", listEntry(dtmfPauseList(), menu(field::dtmfPause))},
        {"DTMF Speed : ", dtmfSpeedTexts()[menu(field::dtmfSpeed) == 1 ? 1 : 0]},
        {"PF1 : ", pfKey(0)},
        {"PF2 : ", pfKey(1)},
        {"PF3 : ", pfKey(2)},
        {"PF4 : ", pfKey(3)},
        {"Brightness : ", brightness == 0 ? std::string("Off") : integerText(brightness)},
        {"Auto Brightness : ", menuOn(field::autoBrightness)},
        {"Power-On Message : ", tableText(table, menuSlot, field::powerOnMessage)},
        {"Key Lock : ", onOff(isOn(table, systemSlot, field::keyLock))},
        // The box is ticked when names are shown, that is when the stored flag is 0.
        {"Memory Name : ", onOff(menu(field::memoryNameHidden) == 0)},
        {"MIC Key Lock : ", menuOn(field::micKeyLock)},
        {"Data Speed : ", dataSpeedTexts()[menu(field::dataSpeed) == 1 ? 1 : 0]},
        {"Channel Quantity : ", integerText(channelCount) + "ch"},
    };
    for (const auto& [label, value] : entries) lines.push_back(label + value);
}

}  // namespace

std::string memoryChannelReportLine(const ChannelTable& table, int slot) {
    const bool special = slot >= firstSpecialSlot && slot < firstSpecialSlot + specialSlotCount;
    std::string line = special ? std::string(" ") + specialRowLabels[slot - firstSpecialSlot]
                               : zeroPadded(slot, 3);
    const ChannelLineFields f = fieldsOf(table, slot);
    line += channelSettingsText(f);
    if (!f.name.empty()) line += "Name:" + f.name + " ";
    line += beatShiftText(f);
    if (f.lockout) line += "*";
    return line;
}

std::vector<std::string> reportLines(const ChannelTable& table, const MainValues& values) {
    std::vector<std::string> lines;
    lines.push_back(
        mainWindowCaption(values.modelCode, escapeControlBytes(values.currentFileName)));
    lines.push_back("");
    addCommentSection(lines, table);
    addMemorySection(lines, table, values.channelCount);
    addVfoSection(lines, table, values.band);
    addCallSection(lines, table);
    addDtmfSection(lines, table);
    addMenuSection(lines, table, values.channelCount);
    return lines;
}

}  // namespace zr
