/*
 * Reads and writes runs of fields in table slots. A digit run holds one decimal digit per byte and
 * a text run one character per byte, with EMPTY_BYTE marking a byte that holds nothing.
 */
#include "core/channel_table.h"

#include "core/number_text.h"

namespace zr {

void ChannelTable::fillSlot(int slot, std::uint8_t value) {
    for (int f = 0; f < FIELD_COUNT; ++f) at(slot, f) = value;
}

std::optional<std::string> readDigitText(const ChannelTable& table, int slot, FieldRun run) {
    std::string text;
    for (int i = 0; i < run.length; ++i) {
        const std::uint8_t b = table.at(slot, run.first + i);
        // A single empty byte makes the whole number absent, not a shorter number.
        if (b == EMPTY_BYTE) return std::nullopt;
        text += integerText(b);
    }
    return text;
}

std::optional<double> readNumber(const ChannelTable& table, int slot, FieldRun run) {
    const auto text = readDigitText(table, slot, run);
    if (!text) return std::nullopt;
    return readLeadingNumber(*text);
}

std::optional<int> readSmallNumber(const ChannelTable& table, int slot, FieldRun run) {
    const auto value = readNumber(table, slot, run);
    // Values above 1e9 give nothing, which keeps the cast within int range.
    if (!value || *value > 1e9) return std::nullopt;
    return static_cast<int>(*value);
}

void writeDigits(ChannelTable& table, int slot, FieldRun run, std::uint64_t value) {
    // Fills the run from its last byte, so the low digits always land. 12345 in a three-byte run
    // is stored as 3, 4, 5, and the higher digits are dropped.
    for (int i = run.length - 1; i >= 0; --i) {
        table.at(slot, run.first + i) = static_cast<std::uint8_t>(value % 10);
        value /= 10;
    }
}

std::string readText(const ChannelTable& table, int slot, FieldRun run) {
    std::string text;
    for (int i = 0; i < run.length; ++i) {
        const std::uint8_t b = table.at(slot, run.first + i);
        // Empty bytes are skipped wherever they fall, so a gap in the middle of a run closes up.
        if (b != EMPTY_BYTE) text += static_cast<char>(b);
    }
    return text;
}

void writeText(ChannelTable& table, int slot, FieldRun run, std::string_view text) {
    for (int i = 0; i < run.length; ++i) {
        // Text longer than the run is cut off, and shorter text is padded with EMPTY_BYTE.
        table.at(slot, run.first + i) =
            i < static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[i]) : EMPTY_BYTE;
    }
}

void takeSnapshot(const ChannelTable& table, ChannelTable& tableSnapshot) {
    tableSnapshot = table;
}

bool isDataChanged(const ChannelTable& table, const ChannelTable& tableSnapshot) {
    // Compares every byte of both tables, so any field write counts as a change, even one that
    // restores a value.
    return table.bytes() != tableSnapshot.bytes();
}

}  // namespace zr
