#include "files/csv_binary_check.h"

#include <algorithm>

namespace zr {
namespace {

// Every code unit of the start an ASCII character with a zero high byte, in one byte order.
bool looksLikeUtf16(std::string_view start, bool bigEndian) {
    const size_t units = start.size() / 2;
    if (units < 2) return false;
    for (size_t i = 0; i < units; ++i) {
        const char high = start[2 * i + (bigEndian ? 0 : 1)];
        const char low = start[2 * i + (bigEndian ? 1 : 0)];
        if (high != '\0' || low == '\0') return false;
    }
    return true;
}

// C0 control characters other than tab and the line breaks, and DEL: text has next to none.
bool isControl(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && c != '\t' && c != '\n' && c != '\r') || u == 0x7F;
}

}  // namespace

std::optional<std::string> notTextReason(std::string_view start) {
    if (start.find('\0') != std::string_view::npos) {
        if (looksLikeUtf16(start, false) || looksLikeUtf16(start, true))
            return "the file is UTF-16 text without a byte-order mark; save it as UTF-8";
        return "the file holds NUL bytes: it is not a text file";
    }
    // More than one in ten: binary data without NULs, or text in no encoding at all.
    const auto controls = std::count_if(start.begin(), start.end(), isControl);
    if (size_t(controls) * 10 > start.size())
        return "the file holds control characters: it is not a text file";
    return std::nullopt;
}

}  // namespace zr
