/*
 * Decodes UTF-8 one byte at a time, keeping a partly read sequence in character_, smallest_ and
 * awaited_ so that a character may span pieces. Each finished character, or '?' for a malformed
 * one, passes through append, which drops a byte-order mark only in first place and writes
 * anything above 0xFF as '?'.
 */
#include "files/csv_utf8.h"

namespace zr {
namespace {

constexpr char replacement = '?';
constexpr char32_t byteOrderMark = 0xFEFF;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

void Utf8ToTableText::decode(std::string_view bytes, std::string& out) {
    out.reserve(out.size() + bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (awaited_ > 0) {
            if (isContinuation(byte)) {
                character_ = (character_ << 6) | (byte & 0x3F);
                if (--awaited_ == 0) {
                    // E0 80 80 builds 0, below smallest_ 0x800, so this overlong form gives one
                    // '?' for three bytes.
                    const bool wellFormed = character_ >= smallest_ && character_ <= 0x10FFFF &&
                                            (character_ < 0xD800 || character_ > 0xDFFF);
                    append(wellFormed ? character_ : char32_t(replacement), out);
                }
                continue;
            }
            awaited_ = 0;  // cut short: the byte starts afresh
            append(replacement, out);
        }
        if (byte < 0x80) {
            append(byte, out);
        } else if (byte >= 0xC2 && byte <= 0xDF) {
            character_ = byte & 0x1F;
            smallest_ = 0x80;
            awaited_ = 1;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            character_ = byte & 0x0F;
            smallest_ = 0x800;
            awaited_ = 2;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            character_ = byte & 0x07;
            smallest_ = 0x10000;
            awaited_ = 3;
        } else {
            // Lead bytes 0xC0, 0xC1 and 0xF5 up, and a continuation byte with no lead before it,
            // each give '?'.
            append(replacement, out);
        }
    }
}

void Utf8ToTableText::finish(std::string& out) {
    if (awaited_ > 0) append(replacement, out);
    awaited_ = 0;
}

void Utf8ToTableText::append(char32_t character, std::string& out) {
    const bool first = atStart_;
    atStart_ = false;
    // atStart_ clears on the first character, even a '?', so a later mark is kept and, being above
    // 0xFF, becomes '?'.
    if (first && character == byteOrderMark) return;
    out += character <= 0xFF ? static_cast<char>(character) : replacement;
}

}  // namespace zr
