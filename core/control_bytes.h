// Text that came from a radio or a file may hold control bytes (ESC, DEL, ...) that a terminal
// would act on. Wherever such text is shown (the report, the CSV export, messages quoting a name)
// each control byte is written as "\x1B", uppercase hex; the .ZR file keeps the bytes themselves.
#pragma once

#include <string>
#include <string_view>

namespace zr {

// 0x00..0x1F and 0x7F.
constexpr bool isControlByte(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// Control bytes as "\xHH". A backslash that would read as such an escape (the text "\x1B")
// becomes "\x5C", so that readControlEscapes gives back exactly the text that went in.
std::string escapeControlBytes(std::string_view text);

// The reverse: "\xHH" (either case) of a control byte or of a backslash becomes that byte; any
// other backslash stays as it is ("\x41" is four characters).
std::string readControlEscapes(std::string_view text);

}  // namespace zr
