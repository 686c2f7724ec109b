#include "core/summary_line.h"

#include "core/number_text.h"
#include "core/reference_tables.h"

namespace zr {
namespace {

double mhzOrZero(const ChannelTable& table, int slot, FieldRun run) {
    return readNumber(table, slot, run).value_or(0) / 1'000'000;
}

std::string toneSummary(const ChannelTable& table, int slot) {
    const auto indexOf = [&](FieldRun run) {
        return readSmallNumber(table, slot, run).value_or(-1);
    };
    if (table.at(slot, field::toneOn) == 1) return "T :" + toneText(indexOf(field::toneIndex));
    if (table.at(slot, field::ctcssOn) == 1) return "CT :" + toneText(indexOf(field::ctcssIndex));
    if (table.at(slot, field::dcsOn) == 1) return "DCS :" + dcsCodeText(indexOf(field::dcsIndex));
    return "";
}

}  // namespace

ChannelSummary showChannelSummary(const ChannelTable& table, int slot, const BandValues& band) {
    ChannelSummary panels;
    const std::string txText = fixedDecimalsText(mhzOrZero(table, slot, field::txFrequency), 3);
    if (txText != "0.000") {
        panels[0] = txFrequencyLabel + txText + "MHz";
        panels[1] = "+-";
    } else {
        const std::string offsetText =
            offsetLabel + fixedDecimalsText(mhzOrZero(table, slot, field::offset), 2) + "MHz";
        const std::uint8_t shift = table.at(slot, field::shift);
        if (shift == 1 || shift == 2) {
            panels[0] = offsetText;
            panels[1] = shift == 1 ? "+" : "-";
        }
    }
    panels[2] = toneSummary(table, slot);
    if (slot == vfoSlot) {
        panels[3] = programmableVfoLabel + integerText(band.pvfoLowMHz) + "-" +
                    integerText(band.pvfoHighMHz);
    }
    return panels;
}

}  // namespace zr
