// UTF-16 text, as some spreadsheet programs save "Unicode text", into the table's single-byte
// characters (Latin-1), piece by piece: a code unit or a surrogate pair split between two pieces
// is joined.
#pragma once

#include <string>
#include <string_view>

namespace zr {

class Utf16ToTableText {
public:
    explicit Utf16ToTableText(bool bigEndian) : bigEndian_(bigEndian) {}
    // Appends the characters of the next piece to out: one beyond Latin-1, and a surrogate that
    // has no partner, as '?', which no table field accepts. The byte-order mark is the caller's.
    void decode(std::string_view bytes, std::string& out);
    // Ends the text: a code unit or a surrogate pair cut off at the end appends a '?'.
    void finish(std::string& out);

private:
    void take(char16_t unit, std::string& out);

    bool bigEndian_;
    int heldByte_ = -1;           // the first byte of a code unit, until its second comes
    char16_t highSurrogate_ = 0;  // the first half of a pair, until its second comes
};

}  // namespace zr
