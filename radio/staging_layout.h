// Where each table field travels inside the channel payload (ME, CA, VF) and the menu payload
// (MU): one character per column, commas in the columns no field uses.
#pragma once

#include <vector>

namespace zr {

struct PayloadCell {
    int column;
    int field;
    bool hex;  // one hexadecimal digit on the line; otherwise a decimal digit
};

constexpr int channelPayloadColumns = 60;  // ME; CA carries columns 0..57, VF 0..44
constexpr int callPayloadColumns = 58;
constexpr int vfoPayloadColumns = 45;
constexpr int menuPayloadColumns = 53;

// The data columns in column order; every column not listed is a comma.
const std::vector<PayloadCell>& channelPayloadCells();  // fields 0..44 of a channel slot
const std::vector<PayloadCell>& menuPayloadCells();     // fields 16..44 of slot 210

}  // namespace zr
