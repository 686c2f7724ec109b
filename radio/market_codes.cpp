/*
 * Maps the three-letter market code a radio reports to a model code through a fixed table, and
 * judges whether writing a given model to that radio may go ahead. Lookup is a linear,
 * case-sensitive scan in which the first matching entry wins.
 */
#include "radio/market_codes.h"

#include <array>

namespace zr {
namespace {

struct MarketEntry {
    std::string_view code;
    int modelCode;
};

// MM4 and MMA both map to 11, so one model can be reported under two codes.
constexpr std::array<MarketEntry, 12> marketTable = {{
    {"MKF", 7},
    {"MED", 8},
    {"MM8", 9},
    {"MM9", 10},
    {"MM4", 11},
    {"MMA", 11},
    {"MC1", 12},
    {"MC0", 13},
    {"MC2", 14},
    {"MC3", 15},
    {"MC4", 16},
    {"MCA", 17},
}};

// The three general-market 640 variants may be written to one another after a warning.
bool isGeneralMarket640(int modelCode) {
    // Covers MM8, MM9, MM4 and MMA.
    return modelCode >= 9 && modelCode <= 11;
}

}  // namespace

std::optional<int> modelCodeOfMarket(std::string_view marketCode) {
    for (const auto& entry : marketTable) {
        if (entry.code == marketCode) return entry.modelCode;
    }
    return std::nullopt;
}

MarketCheck checkMarketForWrite(std::string_view marketCode, int modelCode) {
    const auto radioModel = modelCodeOfMarket(marketCode);
    if (!radioModel) return MarketCheck::Unknown;
    if (*radioModel == modelCode) return MarketCheck::Accept;
    // A radio reporting MM8 (9) with model 11 selected gets Warn; MKF (7) with model 11 selected
    // gets Refuse.
    if (isGeneralMarket640(*radioModel) && isGeneralMarket640(modelCode)) return MarketCheck::Warn;
    return MarketCheck::Refuse;
}

}  // namespace zr
