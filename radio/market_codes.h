// The market codes a radio reports in its TY reply, the model code each stands for, and the
// check that decides whether the selected model may be written to the connected radio.
#pragma once

#include <optional>
#include <string_view>

namespace zr {

// Model code of a market code, compared as an exact three-character text (case included);
// nothing for a code the program does not know.
std::optional<int> modelCodeOfMarket(std::string_view marketCode);

enum class MarketCheck {
    Accept,   // the radio is of the selected model
    Warn,     // a sister general-market model: ask before writing
    Refuse,   // another model: nothing may be written
    Unknown,  // a code not in the table: the reply does not fit
};
MarketCheck checkMarketForWrite(std::string_view marketCode, int modelCode);

}  // namespace zr
