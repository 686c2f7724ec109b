// Signs that a file picked as a channel list is no text at all (a program, a picture, a device
// such as /dev/zero), told from its first characters so that nothing more of it is read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zr {

// Why a file whose table text starts with `start` (its first csvSniffedLength characters, or all
// of a shorter file) is not a text file; nothing when it may be one. NUL bytes are never text;
// laid out every other byte around ASCII they are UTF-16 without its byte-order mark, which is
// named so that the user can save the file again as UTF-8.
std::optional<std::string> notTextReason(std::string_view start);

}  // namespace zr
