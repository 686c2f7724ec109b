/*
 * Turns control bytes into four-character "\xHH" escapes for display and reads them back. Both
 * directions use escapedByteAt, so only escapes of a control byte or of a backslash count as
 * escapes. A literal backslash that would start such an escape is itself escaped, which keeps the
 * round trip exact.
 */
#include "core/control_bytes.h"

namespace zr {
namespace {

constexpr char backslash = '\\';

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The byte an escape at text[i] stands for: a control byte or a backslash; -1 when none starts
// there.
int escapedByteAt(std::string_view text, std::size_t i) {
    // An escape needs all four characters inside the text. Writing the test as i + 3 >= size
    // rejects a short tail such as a closing "\x1".
    if (i + 3 >= text.size() || text[i] != backslash || text[i + 1] != 'x') return -1;
    const int high = hexValue(text[i + 2]);
    const int low = hexValue(text[i + 3]);
    if (high < 0 || low < 0) return -1;
    const int byte = high * 16 + low;
    return isControlByte(static_cast<unsigned char>(byte)) || byte == backslash ? byte : -1;
}

void appendEscape(std::string& out, unsigned char c) {
    constexpr char digits[] = "0123456789ABCDEF";
    out += backslash;
    out += 'x';
    out += digits[c >> 4];
    out += digits[c & 0x0F];
}

}  // namespace

std::string escapeControlBytes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Example: the four typed characters "\x1B" come out as "\x5Cx1B". Reading back decodes
        // "\x5C" to a backslash and copies "x1B" unchanged, which gives the input again.
        if (isControlByte(c) || escapedByteAt(text, i) >= 0)
            appendEscape(out, c);
        else
            out += text[i];
    }
    return out;
}

std::string readControlEscapes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const int byte = escapedByteAt(text, i); byte >= 0) {
            out += static_cast<char>(byte);
            // Together with the loop's ++i, this skips all four characters of the escape.
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace zr
