// The summary of writing several radios: one row per port, as aligned text for a terminal and
// as CSV for a shop's records. The words are the program's own and stay in English, so that
// scripts and spreadsheets can rely on them.
#pragma once

#include <string>
#include <vector>

#include "core/fleet_result.h"

namespace zr {

// Columns Port, Device, Model, Market, Result, Time ("18.4 s"); each line ends with '\n'.
std::string fleetSummaryText(const std::vector<FleetRow>& rows);
// The same columns, the time as seconds ("18.4"), fields quoted where they must be, CR LF
// line ends as spreadsheets expect.
std::string fleetSummaryCsv(const std::vector<FleetRow>& rows);

}  // namespace zr
