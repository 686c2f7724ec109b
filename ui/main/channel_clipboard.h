// The program's own clipboard for the Edit commands: a run of whole slots of the channel table
// (one, or every row of a selection) with the grid texts they showed, so a paste rewrites the
// cells without working them out again. It lives as long as the main window and is never
// cleared.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "core/channel_table.h"

namespace zr {

struct ChannelClipboard {
    enum Kind { Nothing = 0, Channel = 1, Dtmf = 2 };

    int clipKind = Nothing;
    // Fields 0..50 of the copied slot; a DTMF copy writes only 0..15.
    std::array<std::uint8_t, FIELD_COUNT> clipBytes{};
    QString markText;   // lock-out mark cell of a memory row
    QString valueText;  // frequency cell, or the code cell of a DTMF row
    QString nameText;   // name cell of a memory row

    // The rows of a run after the first, which the fields above hold.
    struct Row {
        std::array<std::uint8_t, FIELD_COUNT> bytes{};
        QString markText, valueText, nameText;
    };
    std::vector<Row> moreRows;
    int runLength() const { return 1 + int(moreRows.size()); }

    // The text the last Copy put on the system clipboard, or found there. System clipboard text
    // that differs from it was copied later, by another program or another copy of this one.
    QString systemText;
};

}  // namespace zr
