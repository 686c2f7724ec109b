// CSV files are UTF-8; the table's characters are single bytes (Latin-1). Decodes a file piece by
// piece, joining a character split between two pieces.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zr {

class Utf8ToTableText {
public:
    // Appends the characters of the next piece to out: one beyond Latin-1, and every byte that
    // is no part of a well-formed character, as '?', which no table field accepts. A byte-order
    // mark at the very start is dropped.
    void decode(std::string_view bytes, std::string& out);
    // Ends the text: a character cut off at the end appends a '?'.
    void finish(std::string& out);

private:
    void append(char32_t character, std::string& out);

    char32_t character_ = 0;
    char32_t smallest_ = 0;  // below this the sequence is too long for its character
    int awaited_ = 0;        // continuation bytes still to come
    bool atStart_ = true;
};

}  // namespace zr
