// The fixed lists that give meaning to the codes stored in the channel table.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zr {

constexpr int toneCount = 42;
constexpr int dcsCodeCount = 104;

// Fresh arrays on each call; index them with the index read from the table.
std::vector<std::string> toneList();     // "67.0Hz" .. "254.1Hz"
std::vector<std::string> dcsCodeList();  // "023" .. "754"
// The entry, or an empty text for an index outside the list.
std::string toneText(int index);
std::string dcsCodeText(int index);

// Step codes 0..10 (fields 10 and 43); code 10 is the 2.5 kHz step.
constexpr int stepCodeCount = 11;
std::string stepCodeText(int code);  // "5KHz" ... "2.5KHz", empty outside 0..10

// Selection lists show the steps in rising order, so list position and code differ.
enum class StepList { None, A, B };
StepList stepListForModel(int modelCode);
std::vector<std::string> stepListEntries(StepList list);
// Code of a list position, or nothing when the position is outside the list.
std::optional<int> stepCodeFromPosition(StepList list, int position);
// Position of a code in the list, or nothing when the list does not have it.
std::optional<int> stepPositionFromCode(StepList list, int code);
// Step in 10 Hz units: the kHz figure at the start of a step text times 100 (2.5KHz gives 250).
int stepUnitsOfText(const std::string& stepText);
int stepUnitsOfCode(int code);  // 0 for an unknown code

// The sixteen models, indexed by model code. Codes 0..6 are hidden rows without a band.
struct ModelBand {
    int bandLowMHz;
    int bandHighMHz;
    int pvfoLimitLowMHz;
    int pvfoLimitHighMHz;
    int defaultFreqMHz;
    const char* bandLabel;
};
struct ModelRow {
    const char* optionCaption;
    bool shown;
    const char* listName;  // caption and report title
    std::optional<ModelBand> band;
    StepList stepList;
};
constexpr int modelCount = 16;
const std::array<ModelRow, modelCount>& modelTable();
// The row of a model code, or nullptr for a code without a row (the radio's 16 and 17).
const ModelRow* modelRow(int modelCode);
std::string modelListName(int modelCode);  // empty without a row

// Menu value lists; the stored code is the list position.
const std::vector<std::string>& autoPowerOffList();
const std::vector<std::string>& squelchHangTimeList();
const std::vector<std::string>& timeOutTimerList();
const std::vector<std::string>& dtmfPauseList();
const std::vector<std::string>& pfFunctionList();  // 19 functions, the same for PF1..PF4

// Texts of the settings chosen with option buttons.
const std::vector<std::string>& scanResumeTexts();  // codes 0..2
const std::vector<std::string>& callKeyTexts();     // codes 0..1
const std::vector<std::string>& dtmfSpeedTexts();   // codes 0..1
const std::vector<std::string>& dataSpeedTexts();   // codes 0..1
std::string vfoTxPowerText(int code);               // 0 "High", 2 "Low"
// Entry of a list, or an empty text for a code outside it.
std::string listEntry(const std::vector<std::string>& list, int code);

}  // namespace zr
