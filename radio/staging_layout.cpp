#include "radio/payload_columns.h"

#include <array>

namespace zr {
namespace {

struct PayloadRun {
    int firstColumn;
    int firstField;
    int count;
    int columnStride;
    bool hex;
};

std::vector<PayloadCell> expand(const PayloadRun* runs, std::size_t n) {
    std::vector<PayloadCell> cells;
    for (std::size_t r = 0; r < n; ++r) {
        for (int i = 0; i < runs[r].count; ++i) {
            cells.push_back({runs[r].firstColumn + i * runs[r].columnStride, runs[r].firstField + i,
                             runs[r].hex});
        }
    }
    return cells;
}

constexpr std::array<PayloadRun, 16> channelRuns = {{
    {0, 0, 10, 1, false},    // rxFrequency
    {11, 10, 1, 1, true},    // stepCode
    {13, 11, 1, 1, false},   // shift
    {15, 12, 1, 1, false},   // reverse
    {17, 13, 1, 1, false},   // toneOn
    {19, 14, 1, 1, false},   // ctcssOn
    {21, 15, 1, 1, false},   // dcsOn
    {23, 16, 2, 1, false},   // toneIndex
    {26, 18, 2, 1, false},   // ctcssIndex
    {29, 20, 3, 1, false},   // dcsIndex
    {33, 23, 8, 1, false},   // offset
    {42, 31, 1, 1, false},   // narrowFm
    {44, 32, 1, 1, false},   // beatShift
    {46, 33, 10, 1, false},  // txFrequency
    {57, 43, 1, 1, true},    // txStepCode
    {59, 44, 1, 1, false},   // lockout
}};

constexpr std::array<PayloadRun, 6> menuRuns = {{
    {0, 16, 18, 2, false},  // S-Meter Squelch .. Mic Key Lock
    {36, 34, 2, 1, true},   // PF1
    {39, 36, 2, 1, true},   // PF2
    {42, 38, 2, 1, true},   // PF3
    {45, 40, 2, 1, true},   // PF4
    {48, 42, 3, 2, false},  // Data Speed, Auto Brightness, Priority Scan
}};

}  // namespace

const std::vector<PayloadCell>& channelPayloadCells() {
    static const std::vector<PayloadCell> cells = expand(channelRuns.data(), channelRuns.size());
    return cells;
}

const std::vector<PayloadCell>& menuPayloadCells() {
    static const std::vector<PayloadCell> cells = expand(menuRuns.data(), menuRuns.size());
    return cells;
}

}  // namespace zr
