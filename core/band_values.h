// The band values of a model: its frequency limits, Program VFO range and offset limit.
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

// Sets maxOffsetMHz, then the band values of the model's row. A code without band values
// (the hidden rows 0..6, the radio's 16 and 17) leaves everything else as it was.
void applyModelBand(int modelCode, BandValues& band);

}  // namespace zr
