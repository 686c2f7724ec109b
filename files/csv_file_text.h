// A CSV file's bytes as table text (Latin-1), piece by piece. The file is UTF-8, with or without
// its byte-order mark, or UTF-16 when it starts with the byte-order mark FF FE (little-endian) or
// FE FF (big-endian), as spreadsheet programs save "Unicode text".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/csv_utf16.h"
#include "files/csv_utf8.h"

namespace zr {

class CsvFileText {
public:
    // Appends the table text of the next piece to out.
    void decode(std::string_view bytes, std::string& out);
    // Ends the file: a character cut off at the end appends a '?'.
    void finish(std::string& out);

private:
    // The first byte while it may start a UTF-16 byte-order mark.
    std::string start_;
    bool started_ = false;
    Utf8ToTableText utf8_;
    std::optional<Utf16ToTableText> utf16_;
};

}  // namespace zr
