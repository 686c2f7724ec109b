// The program's own clipboard for the Edit commands: one whole slot of the channel table with the
// grid texts it showed, so a paste rewrites the cells without working them out again. It lives as
// long as the main window and is never cleared.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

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
};

}  // namespace zr
