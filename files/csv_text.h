// Comma-separated text: quoting a field, and splitting text into records whose quoted fields
// may hold commas, quotes and line breaks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zr {

struct CsvRecord {
    int line;  // the line the record starts on, counted from 1
    std::vector<std::string> fields;
};

// The field as it must stand in a record: quoted when it holds a comma, a quote or a line break.
std::string quoted(const std::string& field);
// Splits text into records; a UTF-8 byte-order mark at the start is dropped, empty lines skipped.
std::vector<CsvRecord> parseCsv(std::string_view text);
// The text without leading and trailing spaces and tabs.
std::string trimmed(const std::string& s);

}  // namespace zr
