/*
 * Builds the import report: row lines are kept word for word until csvListedRowLines are listed,
 * and after that each further row only adds to a count kept per reason and per skipped-or-imported
 * kind; lines() then adds one summary line per count, largest first, and the file lines last.
 */
#include "files/csv_import_report.h"

#include <algorithm>

#include "core/control_bytes.h"
#include "core/number_text.h"

namespace zr {

std::string shownField(std::string_view field) {
    if (field.size() <= csvShownFieldLength) return escapeControlBytes(field);
    return escapeControlBytes(field.substr(0, csvShownFieldLength)) + "...";
}

std::string groupedCount(long long count) {
    const std::string digits = integerText(count < 0 ? -count : count);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits after it: 999980 has
        // six digits, so the only comma goes before index 3, giving "999,980".
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return count < 0 ? "-" + text : text;
}

void CsvImportReport::rowSkipped(int line, std::string_view text, std::string_view reason) {
    // Once the listing is full, the row's text is dropped and only its reason is counted, so
    // memory grows with the number of reasons, not of rows.
    if (!listing()) return countUnlisted(reason, true);
    listed_.push_back("line " + integerText(line) + ": " + std::string(text) + "; skipped");
}

void CsvImportReport::rowNoted(int line, std::string_view text, std::string_view reason) {
    if (!listing()) return countUnlisted(reason, false);
    listed_.push_back("line " + integerText(line) + ": " + std::string(text));
}

void CsvImportReport::countUnlisted(std::string_view reason, bool skipped) {
    const auto it = std::find_if(unlisted_.begin(), unlisted_.end(), [&](const Unlisted& u) {
        return u.skipped == skipped && u.reason == reason;
    });
    if (it != unlisted_.end()) {
        ++it->rows;
    } else {
        unlisted_.push_back({std::string(reason), skipped, 1});
    }
}

std::vector<std::string> CsvImportReport::lines() const {
    std::vector<std::string> lines = listed_;
    std::vector<Unlisted> summed = unlisted_;
    // The stable sort keeps reasons with equal counts in the order they were first met.
    std::stable_sort(summed.begin(), summed.end(),
                     [](const Unlisted& a, const Unlisted& b) { return a.rows > b.rows; });
    for (const Unlisted& u : summed)
        lines.push_back("and " + groupedCount(u.rows) + " more " + (u.rows == 1 ? "row" : "rows") +
                        (u.skipped ? " skipped: " : " imported: ") + u.reason);
    lines.insert(lines.end(), fileLines_.begin(), fileLines_.end());
    return lines;
}

}  // namespace zr
