// The values the main window keeps beside the channel table: the model, the channel count, the
// port, the file, and the band values of the model.
#pragma once

#include <string>

#include "core/band_values.h"

namespace zr {

constexpr int defaultModelCode = 7;
constexpr int defaultComPort = 1;
constexpr const char* untitledFileName = "Untitled";

struct MainValues {
    int modelCode = defaultModelCode;  // 0..15; a radio may also report 16 or 17
    int channelCount = 100;            // 100 or 200
    int comPort = defaultComPort;      // 1..10
    std::string currentFileName = untitledFileName;
    int displayProtectFlag = 0;
    BandValues band;
};

}  // namespace zr
