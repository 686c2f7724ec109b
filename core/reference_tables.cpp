/*
 * Holds the fixed tables that stored codes index into: tones, DCS codes, step texts, the sixteen
 * model rows with their bands, and the menu value lists. The lookups by code check the range and
 * return an empty text, nullptr or nothing for a code outside a table. Step codes and their
 * positions in a model's selection list are converted here, because list A shows the 2.5 kHz step
 * first while list B leaves it out. Step texts are also turned into 10 Hz units.
 */
#include "core/reference_tables.h"

#include <cmath>

#include "core/number_text.h"
#include "core/tr_noop.h"

namespace zr {
namespace {

// Forty-two entries in rising order. A tone index read from the table is a position here, so
// reordering the list changes what stored channels mean.
constexpr std::array<const char*, toneCount> kTones = {
    "67.0Hz",  "69.3Hz",  "71.9Hz",  "74.4Hz",  "77.0Hz",  "79.7Hz",  "82.5Hz",
    "85.4Hz",  "88.5Hz",  "91.5Hz",  "94.8Hz",  "97.4Hz",  "100.0Hz", "103.5Hz",
    "107.2Hz", "110.9Hz", "114.8Hz", "118.8Hz", "123.0Hz", "127.3Hz", "131.8Hz",
    "136.5Hz", "141.3Hz", "146.2Hz", "151.4Hz", "156.7Hz", "162.2Hz", "167.9Hz",
    "173.8Hz", "179.9Hz", "186.2Hz", "192.8Hz", "203.5Hz", "206.5Hz", "210.7Hz",
    "218.1Hz", "225.7Hz", "229.1Hz", "233.6Hz", "241.8Hz", "250.3Hz", "254.1Hz",
};

// 104 codes, indexed by the stored DCS index in the same way as the tones; the texts keep their
// leading zeros.
constexpr std::array<const char*, dcsCodeCount> kDcsCodes = {
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053",  //
    "054", "065", "071", "072", "073", "074", "114", "115", "116", "122",  //
    "125", "131", "132", "134", "143", "145", "152", "155", "156", "162",  //
    "165", "172", "174", "205", "212", "223", "225", "226", "243", "244",  //
    "245", "246", "251", "252", "255", "261", "263", "265", "266", "271",  //
    "274", "306", "311", "315", "325", "331", "332", "343", "346", "351",  //
    "356", "364", "365", "371", "411", "412", "413", "423", "431", "432",  //
    "445", "446", "452", "454", "455", "462", "464", "465", "466", "503",  //
    "506", "516", "523", "526", "532", "546", "565", "606", "612", "624",  //
    "627", "631", "632", "654", "662", "664", "703", "712", "723", "731",  //
    "732", "734", "743", "754",
};

// Indexed by step code. Codes 0..9 rise from 5 kHz to 100 kHz, and code 10, kept last, is 2.5 kHz,
// which is why the selection lists reorder them.
constexpr std::array<const char*, stepCodeCount> kStepTexts = {
    "5KHz",  "6.25KHz", "10KHz", "12.5KHz", "15KHz",  "20KHz",
    "25KHz", "30KHz",   "50KHz", "100KHz",  "2.5KHz",
};
constexpr int kStepCode2500Hz = 10;

// The bands of the models that have one, named after their limits.
// clang-format off
constexpr ModelBand kBand136To174{.bandLowMHz = 136, .bandHighMHz = 174, .pvfoLimitLowMHz = 136, .pvfoLimitHighMHz = 173, .defaultFreqMHz = 144, .bandLabel = "144MHz"};
constexpr ModelBand kBand144To148{.bandLowMHz = 144, .bandHighMHz = 148, .pvfoLimitLowMHz = 144, .pvfoLimitHighMHz = 147, .defaultFreqMHz = 144, .bandLabel = "144MHz"};
constexpr ModelBand kBand400To430{.bandLowMHz = 400, .bandHighMHz = 430, .pvfoLimitLowMHz = 400, .pvfoLimitHighMHz = 429, .defaultFreqMHz = 410, .bandLabel = "430MHz"};
// Its program VFO upper limit lies above the band's 470 MHz, as in the radio.
constexpr ModelBand kBand440To470{.bandLowMHz = 440, .bandHighMHz = 470, .pvfoLimitLowMHz = 440, .pvfoLimitHighMHz = 479, .defaultFreqMHz = 450, .bandLabel = "430MHz"};
constexpr ModelBand kBand350To390{.bandLowMHz = 350, .bandHighMHz = 390, .pvfoLimitLowMHz = 350, .pvfoLimitHighMHz = 389, .defaultFreqMHz = 350, .bandLabel = "350MHz"};
constexpr ModelBand kBand245To246{.bandLowMHz = 245, .bandHighMHz = 246, .pvfoLimitLowMHz = 245, .pvfoLimitHighMHz = 246, .defaultFreqMHz = 245, .bandLabel = "245MHz"};

// Row position is the model code. Codes 0..6 are hidden and have no band and no step list. Codes
// 7..11 and 15 use step list A, and codes 12..14 use list B.
const std::array<ModelRow, modelCount> kModels = {{
    {.optionCaption = "QH-Z2A(U.S.A/Canada)",         .shown = false, .listName = "QH-Z2A",     .band = std::nullopt,  .stepList = StepList::None},
    {.optionCaption = "QH-Z2E(Europe)",               .shown = false, .listName = "QH-Z2E",     .band = std::nullopt,  .stepList = StepList::None},
    {.optionCaption = "QH-Z2(Japan)",                 .shown = false, .listName = "QH-Z2",      .band = std::nullopt,  .stepList = StepList::None},
    {.optionCaption = "QH-Z2A(General market)",       .shown = false, .listName = "QH-Z2A",     .band = std::nullopt,  .stepList = StepList::None},
    {.optionCaption = "QH-Z4E(Europe)",               .shown = false, .listName = "QH-Z4E",     .band = std::nullopt,  .stepList = StepList::None},
    {.optionCaption = "QH-Z4(Japan)",                 .shown = false, .listName = "QH-Z4",      .band = std::nullopt,  .stepList = StepList::None},
    {.optionCaption = "QH-Z4A(General market)",       .shown = false, .listName = "QH-Z4A",     .band = std::nullopt,  .stepList = StepList::None},
    {.optionCaption = ZR_TR_NOOP("Models", "QM-640A-1(U.S.A/Canada)"),      .shown = true,  .listName = "QM-640A -1", .band = kBand136To174, .stepList = StepList::A},
    {.optionCaption = ZR_TR_NOOP("Models", "QM-640E(Europe)"),              .shown = true,  .listName = "QM-640E",    .band = kBand136To174, .stepList = StepList::A},
    {.optionCaption = ZR_TR_NOOP("Models", "QM-640A-2(General market)-M2"), .shown = true,  .listName = "QM-640A -2", .band = kBand136To174, .stepList = StepList::A},
    {.optionCaption = ZR_TR_NOOP("Models", "QM-640A-3(General market)-M3"), .shown = true,  .listName = "QM-640A -3", .band = kBand136To174, .stepList = StepList::A},
    {.optionCaption = ZR_TR_NOOP("Models", "QM-640A-4(General market)-M4"), .shown = true,  .listName = "QM-640A -4", .band = kBand144To148, .stepList = StepList::A},
    {.optionCaption = ZR_TR_NOOP("Models", "QM-840A-1(General market)-C"),  .shown = true,  .listName = "QM-840A -1", .band = kBand400To430, .stepList = StepList::B},
    {.optionCaption = ZR_TR_NOOP("Models", "QM-840A-2(General market)-C2"), .shown = true,  .listName = "QM-840A -2", .band = kBand440To470, .stepList = StepList::B},
    {.optionCaption = "QM-740(350-390MHz)",         .shown = true,  .listName = "QM-740",     .band = kBand350To390, .stepList = StepList::B},
    {.optionCaption = "QM-540(245-246MHz)",         .shown = true,  .listName = "QM-540",     .band = kBand245To246, .stepList = StepList::A},
}};
// clang-format on

std::vector<std::string> toStrings(const auto& texts) {
    // Copies each const char* into a std::string, so every caller gets its own vector.
    return {texts.begin(), texts.end()};
}

}  // namespace

std::vector<std::string> toneList() {
    return toStrings(kTones);
}
std::vector<std::string> dcsCodeList() {
    return toStrings(kDcsCodes);
}

std::string toneText(int index) {
    // The range checks here and in the lookups below turn a code outside the list into an empty
    // text instead of reading past the array.
    return index >= 0 && index < toneCount ? kTones[index] : "";
}

std::string dcsCodeText(int index) {
    return index >= 0 && index < dcsCodeCount ? kDcsCodes[index] : "";
}

std::string stepCodeText(int code) {
    return code >= 0 && code < stepCodeCount ? kStepTexts[code] : "";
}

StepList stepListForModel(int modelCode) {
    const ModelRow* row = modelRow(modelCode);
    // A code without a row, such as the 16 or 17 a radio may report, gets no step list.
    return row ? row->stepList : StepList::None;
}

std::vector<std::string> stepListEntries(StepList list) {
    std::vector<std::string> entries;
    if (list == StepList::None) return entries;
    // List A starts with 2.5 kHz and then has codes 0..9 in order, eleven entries in all. List B
    // has only the ten codes 0..9.
    if (list == StepList::A) entries.push_back(kStepTexts[kStepCode2500Hz]);
    for (int code = 0; code < kStepCode2500Hz; ++code) entries.push_back(kStepTexts[code]);
    return entries;
}

std::optional<int> stepCodeFromPosition(StepList list, int position) {
    switch (list) {
        case StepList::A:
            if (position < 0 || position > 10) return std::nullopt;
            // Worked: in list A, position 0 is code 10 (2.5KHz) and position 3 is code 2 (10KHz).
            // In list B, position and code are the same.
            return position == 0 ? kStepCode2500Hz : position - 1;
        case StepList::B:
            if (position < 0 || position > 9) return std::nullopt;
            return position;
        case StepList::None:
            break;
    }
    return std::nullopt;
}

std::optional<int> stepPositionFromCode(StepList list, int code) {
    switch (list) {
        case StepList::A:
            // The inverse of stepCodeFromPosition: code 10 is position 0 in list A and has no
            // position in list B.
            if (code == kStepCode2500Hz) return 0;
            if (code >= 0 && code < kStepCode2500Hz) return code + 1;
            return std::nullopt;
        case StepList::B:
            if (code >= 0 && code < kStepCode2500Hz) return code;
            return std::nullopt;
        case StepList::None:
            break;
    }
    return std::nullopt;
}

int stepUnitsOfText(const std::string& stepText) {
    // Worked: "12.5KHz" reads as 12.5, and times 100 gives 1250; "6.25KHz" gives 625. An empty
    // text gives 0.
    return static_cast<int>(roundHalfEven(readLeadingNumber(stepText) * 100));
}

int stepUnitsOfCode(int code) {
    // A code outside 0..10 has an empty text, which reads as 0 units.
    return stepUnitsOfText(stepCodeText(code));
}

const std::array<ModelRow, modelCount>& modelTable() {
    return kModels;
}

const ModelRow* modelRow(int modelCode) {
    // Points into the static table, so the pointer stays valid for the whole run; any code outside
    // 0..15 gives nullptr.
    return modelCode >= 0 && modelCode < modelCount ? &kModels[modelCode] : nullptr;
}

std::string modelListName(int modelCode) {
    const ModelRow* row = modelRow(modelCode);
    return row ? row->listName : "";
}

const std::vector<std::string>& autoPowerOffList() {
    // Only the OFF entry is marked for translation; the durations stay as written. The code stored
    // in the table is the position in this list.
    static const std::vector<std::string> list = {
        ZR_TR_NOOP("Settings", "OFF"), "30min", "60min", "90min", "120min", "180min"};
    return list;
}

const std::vector<std::string>& squelchHangTimeList() {
    static const std::vector<std::string> list = {ZR_TR_NOOP("Settings", "OFF"), "125ms", "250ms",
                                                  "500ms"};
    return list;
}

const std::vector<std::string>& timeOutTimerList() {
    // This list has no OFF entry, so code 0 is 3min.
    static const std::vector<std::string> list = {"3min", "5min", "10min"};
    return list;
}

const std::vector<std::string>& dtmfPauseList() {
    static const std::vector<std::string> list = {"100ms",  "250ms",  "500ms", "750ms",
                                                  "1000ms", "1500ms", "2000ms"};
    return list;
}

const std::vector<std::string>& pfFunctionList() {
    // Nineteen functions. The report reads a key's index as its high menu field times 16 plus its
    // low field.
    static const std::vector<std::string> list = {
        "MONI", "ENTER", "1750", "VFO",   "MR",  "CALL",   "MHz",  "REV",  "SQL", "M>V",
        "M.IN", "C.IN",  "MENU", "SHIFT", "LOW", "BRIGHT", "LOCK", "TONE", "STEP"};
    return list;
}

const std::vector<std::string>& scanResumeTexts() {
    static const std::vector<std::string> list = {"Time-Operated Mode", "Carrier-Operated Mode",
                                                  "Seek Mode"};
    return list;
}

const std::vector<std::string>& callKeyTexts() {
    static const std::vector<std::string> list = {"CALL", "1750Hz Tone"};
    return list;
}

const std::vector<std::string>& dtmfSpeedTexts() {
    static const std::vector<std::string> list = {"Fast", "Slow"};
    return list;
}

const std::vector<std::string>& dataSpeedTexts() {
    static const std::vector<std::string> list = {"1200bps", "9600bps"};
    return list;
}

std::string vfoTxPowerText(int code) {
    // Only codes 0 and 2 have a text; code 1 and any other code give an empty text.
    if (code == 0) return "High";
    if (code == 2) return "Low";
    return "";
}

std::string listEntry(const std::vector<std::string>& list, int code) {
    // The signed code is checked before it is converted to size_t, so a negative code gives an
    // empty text instead of a huge index.
    return code >= 0 && code < static_cast<int>(list.size()) ? list[static_cast<size_t>(code)] : "";
}

}  // namespace zr
