#include "files/csv_text.h"

namespace zr {

std::string quoted(const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string out = "\"";
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::vector<CsvRecord> parseCsv(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<CsvRecord> records;
    CsvRecord current{1, {}};
    std::string field;
    bool inQuotes = false;
    bool fieldStarted = false;
    int line = 1;
    auto endCsvRecord = [&] {
        if (fieldStarted || !current.fields.empty()) current.fields.push_back(field);
        if (!current.fields.empty()) records.push_back(current);
        current = CsvRecord{line, {}};
        field.clear();
        fieldStarted = false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inQuotes) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                if (c == '\n') ++line;
                field += c;
            }
        } else if (c == '"') {
            inQuotes = true;
            fieldStarted = true;
        } else if (c == ',') {
            current.fields.push_back(field);
            field.clear();
            fieldStarted = true;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++line;
            endCsvRecord();
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    endCsvRecord();
    return records;
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::string csvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + quoted(fields[i]);
    return line + "\r\n";
}

CsvColumns columnsOfHeader(const CsvRecord& header) {
    CsvColumns columns;
    for (size_t i = 0; i < header.fields.size(); ++i) columns[trimmed(header.fields[i])] = i;
    return columns;
}

std::string CsvRow::operator[](const std::string& column) const {
    const auto it = columns_.find(column);
    if (it == columns_.end() || it->second >= record_.fields.size()) return "";
    return trimmed(record_.fields[it->second]);
}

}  // namespace zr
