// Channel lists saved by spreadsheet programs in other languages: German and other locales
// separate fields by semicolons, since the comma is their decimal sign ("146,520000"), and
// "Unicode text" is separated by tabs. The header line tells which.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "files/csv_text.h"

namespace zr {

// Finds the header line, the first line that is neither empty nor a comment, in the start of a
// file that grows piece by piece, looking at each character once.
class CsvHeaderSearch {
public:
    // start is the text given before, longer by what came since. The header line without its
    // line break, once that line break has come.
    std::optional<std::string_view> find(std::string_view start);

private:
    size_t lineStart_ = 0;
    size_t searched_ = 0;
};

// A comma, unless the header line has none outside quotes; then a semicolon or a tab, whichever
// it has more of (a comma when it has neither: one column, which no channel list has).
char separatorOfHeader(std::string_view header);

// Only a file separated by semicolons can have numbers with a decimal comma.
constexpr bool separatorAllowsDecimalComma(char separator) {
    return separator == ';';
}

// The number columns of a record (Frequency, Offset, the tones, TStep) with a decimal comma in
// place of the point: "146,52" becomes "146.52" (decimalCommaAsPoint's rule). Any other field,
// one with a point or with more than one comma, is left as it is, for the row check to refuse.
void takeDecimalCommas(CsvRecord& record, const CsvColumns& columns);

}  // namespace zr
