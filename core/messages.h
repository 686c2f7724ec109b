// The program's numbered message texts, spelled exactly as the radio's users have always seen
// them, and the title every message box carries.
#pragma once

#include <initializer_list>
#include <string>

namespace zr {

constexpr const char* messageTitle = "ZR-640";

// Text of a numbered message 101..135; empty for a number without a text.
std::string messageText(int id);
// Several messages joined with CR LF, as the two-line messages are shown.
std::string messageLines(std::initializer_list<int> ids);

}  // namespace zr
