/*
 * Keeps each grid as one flat row-major vector of strings, so cell (row, column) is element row *
 * columns + column; the join and spread helpers turn part of a row into one string and back.
 */
#include "radio/staging_grids.h"

#include <algorithm>

namespace zr {

// Every cell starts empty.
StagingGrids::StagingGrids() : grid_(gridRows * gridColumns), names_(nameRows * nameColumns) {}

void StagingGrids::clear() {
    for (auto& c : grid_) c.clear();
    for (auto& c : names_) c.clear();
}

std::string StagingGrids::joined(int row, int firstColumn, int lastColumn) const {
    std::string text;
    for (int c = firstColumn; c <= lastColumn; ++c) text += cell(row, c);
    return text;
}

std::string StagingGrids::joinedName(int row) const {
    std::string text;
    for (int c = 0; c < nameColumns; ++c) text += name(row, c);
    return text;
}

void StagingGrids::spread(int row, int firstColumn, int lastColumn, std::string_view text) {
    for (int c = firstColumn; c <= lastColumn; ++c) {
        const auto i = static_cast<std::size_t>(c - firstColumn);
        // One character per cell; characters of text past lastColumn are dropped, and cells past
        // the end of text are emptied.
        cell(row, c) = i < text.size() ? std::string(1, text[i]) : std::string();
    }
}

void StagingGrids::spreadName(int row, std::string_view text) {
    for (int c = 0; c < nameColumns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        name(row, c) = i < text.size() ? std::string(1, text[i]) : std::string();
    }
}

}  // namespace zr
