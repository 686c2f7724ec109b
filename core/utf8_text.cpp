/*
 * Widens single-byte table text to UTF-8, reading each byte as a Latin-1 code point.
 */
#include "core/utf8_text.h"

namespace zr {

std::string utf8FromTableText(std::string_view tableBytes) {
    std::string text;
    text.reserve(tableBytes.size());
    for (unsigned char c : tableBytes) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            // Bytes 0x80 to 0xFF become two bytes: 0xE9 gives 0xC3 0xA9.
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

}  // namespace zr
