// The table's names, codes and comment are single-byte (Latin-1) characters; printed lines and
// difference lines are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace zr {

std::string utf8FromTableText(std::string_view tableBytes);

}  // namespace zr
