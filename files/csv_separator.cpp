/*
 * Works out a file's layout from its header line. The header search walks the growing start of the
 * file line by line, passing over empty lines, comment lines and a leading byte-order mark. The
 * separator comes from counting the candidate characters outside quotes. Once the columns are
 * known, decimal commas in number columns become points.
 */
#include "files/csv_separator.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/number_text.h"

namespace zr {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// The lines an import passes over before its header, as it reads them.
bool isEmptyOrComment(std::string_view line) {
    const size_t first = line.find_first_not_of(" \t");
    return line.empty() || (first != std::string_view::npos && line[first] == '#');
}

}  // namespace

std::optional<std::string_view> CsvHeaderSearch::find(std::string_view start) {
    for (;;) {
        // searched_ resumes the scan where the last call stopped, so each character is looked at
        // once, while lineStart_ stays at the start of the unfinished line.
        const size_t end = start.find_first_of("\r\n", searched_);
        if (end == std::string_view::npos) {
            searched_ = start.size();
            return std::nullopt;
        }
        std::string_view line = start.substr(lineStart_, end - lineStart_);
        if (lineStart_ == 0 && line.starts_with(byteOrderMark))
            line.remove_prefix(byteOrderMark.size());
        if (!isEmptyOrComment(line)) return line;
        // For a CR LF pair the next line starts at the LF, giving an empty line that
        // isEmptyOrComment passes over.
        lineStart_ = searched_ = end + 1;
    }
}

char separatorOfHeader(std::string_view header) {
    size_t commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (const char c : header) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        commas += c == ',';
        semicolons += c == ';';
        tabs += c == '\t';
    }
    if (commas > 0 || (semicolons == 0 && tabs == 0)) return ',';
    return semicolons >= tabs ? ';' : '\t';
}

void takeDecimalCommas(CsvRecord& record, const CsvColumns& columns) {
    static constexpr std::array<std::string_view, 5> numberColumns = {
        "Frequency", "Offset", "rToneFreq", "cToneFreq", "TStep"};
    for (const std::string_view column : numberColumns) {
        const auto it = columns.find(column);
        if (it == columns.end() || it->second >= record.fields.size()) continue;
        std::string& field = record.fields[it->second];
        if (const auto point = decimalCommaAsPoint(trimmed(field))) field = *point;
    }
}

}  // namespace zr
