// How much of a CSV file the reader holds at once. A channel row is under 200 characters and has
// 21 fields; these bounds are far above any channel list, spreadsheet padding included, and keep
// an import within a few megabytes whatever file is picked. Text beyond them is refused, never cut.
#pragma once

#include <cstddef>

namespace zr {

// Characters of one field.
constexpr std::size_t csvLongestField = 4096;
// Characters of one record, its separators and quoted line breaks included.
constexpr std::size_t csvLongestRecord = 64 * 1024;
// Fields of one record: a line of commas must not become a million empty strings.
constexpr std::size_t csvMostFields = 1024;
// Lines of a file: far beyond any list of 207 locations, and short of what a line number holds.
constexpr int csvMostLines = 100'000'000;

// Characters at the start of a file looked at for signs of binary data.
constexpr std::size_t csvSniffedLength = 1024;

}  // namespace zr
