// Comma-separated text: quoting a field, and splitting text into records whose quoted fields
// may hold commas, quotes and line breaks.
#pragma once

#include <cstddef>
#include <map>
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
// One record as a line: the fields quoted where they must be, joined by commas, ended by CR LF.
std::string csvLine(const std::vector<std::string>& fields);

// Column positions by the trimmed names of a header record; of two equal names the later counts.
using CsvColumns = std::map<std::string, size_t>;
CsvColumns columnsOfHeader(const CsvRecord& header);

// The fields of one record looked up by column name, trimmed; a missing column reads as empty.
class CsvRow {
public:
    CsvRow(const CsvColumns& columns, const CsvRecord& record)
        : columns_(columns), record_(record) {}
    std::string operator[](const std::string& column) const;
    int line() const { return record_.line; }

private:
    const CsvColumns& columns_;
    const CsvRecord& record_;
};

}  // namespace zr
