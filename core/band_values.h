// The values the main window keeps beside the channel table, and the band values of a model.
#pragma once

#include <string>

namespace zr {

struct BandValues {
    int bandLowMHz = 0;   // inclusive
    int bandHighMHz = 0;  // exclusive for memory and CALL entries
    int pvfoLimitLowMHz = 0;
    int pvfoLimitHighMHz = 0;
    int pvfoLowMHz = 0;   // current Program VFO range
    int pvfoHighMHz = 0;  // the whole MHz block is included
    int defaultFreqMHz = 0;
    float maxOffsetMHz = 0;  // single precision, as the radio's tool always held it
    std::string bandLabel;
};

constexpr int defaultModelCode = 7;
constexpr int defaultComPort = 1;
constexpr const char* untitledFileName = "Untitled";

struct MainValues {
    int modelCode = defaultModelCode;  // 0..15; a radio may also report 16 or 17
    int channelCount = 100;            // 100 or 200
    int comPort = defaultComPort;      // 1..10
    std::string currentFileName = untitledFileName;
    std::string programFolder;
    int displayProtectFlag = 0;
    int transferMode = 0;
    BandValues band;
};

// Sets maxOffsetMHz, then the band values of the model's row. A code without band values
// (the hidden rows 0..6, the radio's 16 and 17) leaves everything else as it was.
void applyModelBand(int modelCode, BandValues& band);

}  // namespace zr
