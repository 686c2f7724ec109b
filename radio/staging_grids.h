// The cells between the radio and the channel table for the length of one transfer: a read
// fills them from the replies and commits them at the end, a write fills them from the table
// and composes its commands from them. A cell is empty or, normally, one character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zr {

class StagingGrids {
public:
    static constexpr int gridRows = 220;
    static constexpr int gridColumns = 60;
    static constexpr int nameRows = 207;
    static constexpr int nameColumns = 6;

    StagingGrids();

    std::string& cell(int row, int column) { return grid_[row * gridColumns + column]; }
    const std::string& cell(int row, int column) const { return grid_[row * gridColumns + column]; }
    std::string& name(int row, int column) { return names_[row * nameColumns + column]; }
    const std::string& name(int row, int column) const {
        return names_[row * nameColumns + column];
    }

    void clear();
    // Cells first..last of a row joined; empty cells contribute nothing.
    std::string joined(int row, int firstColumn, int lastColumn) const;
    std::string joinedName(int row) const;
    // Puts the characters of text into a row from firstColumn on, one per cell, and empties the
    // cells after it up to lastColumn.
    void spread(int row, int firstColumn, int lastColumn, std::string_view text);
    void spreadName(int row, std::string_view text);

private:
    std::vector<std::string> grid_;
    std::vector<std::string> names_;
};

}  // namespace zr
