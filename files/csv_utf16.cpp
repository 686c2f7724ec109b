/*
 * Pairs bytes into UTF-16 code units, carrying an odd byte to the next piece in heldByte_. take
 * then turns each unit into one character, holding a high surrogate until the next unit decides
 * what it stands for.
 */
#include "files/csv_utf16.h"

namespace zr {
namespace {

constexpr char replacement = '?';

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

void Utf16ToTableText::decode(std::string_view bytes, std::string& out) {
    out.reserve(out.size() + bytes.size() / 2 + 1);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (heldByte_ < 0) {
            heldByte_ = byte;
            continue;
        }
        const auto first = static_cast<char16_t>(heldByte_);
        heldByte_ = -1;
        // Bytes 0x41 0x00 give 'A' little-endian; big-endian they read as 0x4100, beyond Latin-1,
        // so '?'.
        take(bigEndian_ ? char16_t(first << 8 | byte) : char16_t(byte << 8 | first), out);
    }
}

void Utf16ToTableText::finish(std::string& out) {
    if (highSurrogate_ != 0 || heldByte_ >= 0) out += replacement;
    highSurrogate_ = 0;
    heldByte_ = -1;
}

void Utf16ToTableText::take(char16_t unit, std::string& out) {
    if (highSurrogate_ != 0) {
        highSurrogate_ = 0;
        out += replacement;  // a character past U+FFFF, or a half without its partner
        // A full pair yields one '?' in all; after a lone high half, a unit that is no low half is
        // still taken below.
        if (isLowSurrogate(unit)) return;
    }
    if (isHighSurrogate(unit)) {
        highSurrogate_ = unit;
    } else {
        out += unit <= 0xFF ? static_cast<char>(unit) : replacement;  // a lone low half too
    }
}

}  // namespace zr
