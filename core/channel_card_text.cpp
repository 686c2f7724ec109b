/*
 * Lays a ChannelCard out as terminal text: the widths are measured first over the headings and
 * every row, and then each line's cells are padded to them.
 */
#include "core/channel_card_text.h"

#include <algorithm>

namespace zr {
namespace {

// Characters, not bytes: a name's "Ä" takes one column on the terminal, two bytes in UTF-8.
size_t columnsOf(const std::string& utf8) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which is one per
    // character.
    return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string lineOf(const std::vector<std::string>& cells, const std::vector<size_t>& widths) {
    std::string line;
    for (size_t i = 0; i < cells.size() && i < widths.size(); ++i) {
        if (i > 0) line += "  ";
        line += cells[i];
        // Every cell passed here was measured into widths, so the width is never below the cell's
        // columns and the subtraction does not wrap.
        line.append(widths[i] - columnsOf(cells[i]), ' ');
    }
    // On an all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, which empties the
    // line.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

}  // namespace

std::vector<std::string> channelCardTextLines(const ChannelCard& card) {
    std::vector<size_t> widths;
    for (const std::string& heading : card.headings) widths.push_back(columnsOf(heading));
    // Cells beyond the number of headings get no width and are left out of the lines.
    for (const auto& row : card.rows)
        for (size_t i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], columnsOf(row[i]));

    std::vector<std::string> lines{lineOf(card.headings, widths)};
    for (const auto& row : card.rows) lines.push_back(lineOf(row, widths));
    return lines;
}

}  // namespace zr
