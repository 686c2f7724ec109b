/*
 * Builds the fleet summary from FleetRow values in two forms that share one field list. Each row
 * becomes six strings: port, device, model, market, result text and time, after a line of the
 * fixed headings. The text form measures the widest entry of each column over all lines, headings
 * included, and pads to it. The CSV form renames the last heading "Seconds", drops the unit and
 * leaves quoting and line ends to csvLine.
 */
#include "files/fleet_summary.h"

#include <algorithm>
#include <array>

#include "core/number_text.h"
#include "files/csv_text.h"

namespace zr {
namespace {

constexpr std::array<const char*, 6> headings = {"Port",   "Device", "Model",
                                                 "Market", "Result", "Time"};

// One decimal in both forms, so the terminal and the CSV show the same rounded seconds; only the
// text form appends " s".
std::string secondsText(double seconds) {
    return fixedDecimalsText(seconds, 1);
}

std::vector<std::string> fields(const FleetRow& row, const std::string& time) {
    return {row.port, row.device, row.model, row.market, fleetResultText(row), time};
}

}  // namespace

std::string fleetSummaryText(const std::vector<FleetRow>& rows) {
    std::vector<std::vector<std::string>> lines;
    lines.emplace_back(headings.begin(), headings.end());
    for (const FleetRow& row : rows) lines.push_back(fields(row, secondsText(row.seconds) + " s"));
    std::array<std::size_t, headings.size()> widths{};
    for (const auto& line : lines)
        for (std::size_t c = 0; c < widths.size(); ++c)
            widths[c] = std::max(widths[c], line[c].size());
    std::string text;
    for (const auto& line : lines) {
        std::string out;
        // Text columns to the left, the time to the right so that its digits line up.
        for (std::size_t c = 0; c + 1 < widths.size(); ++c)
            out += line[c] + std::string(widths[c] - line[c].size() + 2, ' ');
        // The last column gets no trailing spaces; with a widest time of "18.4 s" (6), "9.0 s" (5)
        // is preceded by one space.
        out += std::string(widths.back() - line.back().size(), ' ') + line.back();
        text += out + '\n';
    }
    return text;
}

std::string fleetSummaryCsv(const std::vector<FleetRow>& rows) {
    std::vector<std::string> heading(headings.begin(), headings.end());
    heading.back() = "Seconds";
    std::string text = csvLine(heading);
    for (const FleetRow& row : rows) text += csvLine(fields(row, secondsText(row.seconds)));
    return text;
}

}  // namespace zr
