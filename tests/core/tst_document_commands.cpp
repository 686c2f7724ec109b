// The channel document's commands without a window, one row per command and case: the table it
// starts from, what the command reports, the table after it, the undo step it leaves, and that one
// Undo gives the table back.
#include <QRegularExpression>
#include <QTest>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/band_values.h"
#include "core/channel_document.h"
#include "core/grid_rows.h"
#include "tests/files/sample_tables.h"

using namespace zr;

namespace {

// The DTMF code occupies the first codeFields bytes of its slot. DTMF expectations touch only
// these, so the settings that share slots 209 and 210 after the codes are never part of an
// expected change.
constexpr int codeFields = field::dtmfCode.length;

// A memory channel of a fixture, as the editor stores one: simplex, no tone, a 600 kHz offset.
struct Ch {
    // A table slot index, not a grid row; for memory channels, grid row r names slot r - 1.
    int slot;
    std::uint64_t hertz;
    const char* name = "";
};

// The whole slot is set to 0 before the writes, so every field the fixture does not write holds 0
// and not EMPTY_BYTE.
void putChannel(ChannelTable& table, const Ch& ch) {
    table.fillSlot(ch.slot, 0);
    writeDigits(table, ch.slot, field::rxFrequency, ch.hertz);
    writeDigits(table, ch.slot, field::toneIndex, 8);
    writeDigits(table, ch.slot, field::ctcssIndex, 8);
    writeDigits(table, ch.slot, field::offset, 600'000);
    writeText(table, ch.slot, field::name, ch.name);
}

// Model 7 after New with the channels given and DTMF memories 0..3 holding "100".."103", as if
// opened from a file: saved, no steps. Every other channel is empty; slots 209 and 210 hold the
// model's settings past the DTMF codes.
ChannelDocument documentWith(const std::vector<Ch>& channels, int channelCount = 100) {
    // The model and band are set before the sample table replaces the table, and the channel count
    // is applied after it. The channels and DTMF codes are written straight into table(), so none
    // of them is a step. markSaved followed by resetHistory makes this state the unchanged
    // baseline that Undo must return to.
    ChannelDocument document;
    document.values().modelCode = 7;
    applyModelBand(7, document.values().band);
    document.table() = defaultSampleTable();
    document.setChannelCount(channelCount);
    for (const Ch& ch : channels) putChannel(document.table(), ch);
    for (int m = 0; m < 4; ++m)
        writeText(document.table(), firstDtmfSlot + m, field::dtmfCode, std::to_string(100 + m));
    document.markSaved();
    document.resetHistory();
    return document;
}

// The first byte where two tables differ, for a failure to point at; empty when they agree.
QString firstDifference(const ChannelTable& got, const ChannelTable& expected) {
    // Scans slot by slot, then field by field. Comparing the result with an empty QString lets a
    // failing QCOMPARE print where the tables differ instead of only that they differ.
    for (int s = 0; s < SLOT_COUNT; ++s)
        for (int f = 0; f < FIELD_COUNT; ++f)
            if (got.at(s, f) != expected.at(s, f))
                return QString("slot %1 field %2 is %3, expected %4")
                    .arg(s)
                    .arg(f)
                    .arg(got.at(s, f))
                    .arg(expected.at(s, f));
    return {};
}

// Joins the slots as "1,2,3", so a failing comparison shows both lists in full.
QString slotList(const std::vector<int>& chosen) {
    QStringList texts;
    for (int s : chosen) texts << QString::number(s);
    return texts.join(',');
}

// Inclusive at both ends; when first is greater than last, the list is empty.
std::vector<int> slotRange(int first, int last) {
    std::vector<int> numbers;
    for (int s = first; s <= last; ++s) numbers.push_back(s);
    return numbers;
}

// What a command reported, whichever command it was.
struct Reported {
    // When a case leaves this unset, commands() skips the comparison of changed slots; noSlots (an
    // empty list) is a different case that must match.
    std::optional<std::vector<int>> changed;  // nothing for Sort, which names no slots
    // Every field defaults to zero or Done, so a case lists only the fields its command reports,
    // and the others must stay at their defaults.
    int leftOut = 0;
    int runLength = 0;
    int lastRow = 0;
    ChannelMove move = ChannelMove::Done;
    int refused = 0;
};

// Each overload copies only what its outcome type carries, so a command's report never fills
// fields that belong to other kinds of command.
Reported reportOf(const EditOutcome& outcome) {
    return {.changed = outcome.changedSlots,
            .leftOut = outcome.leftOut,
            .runLength = outcome.runLength,
            .lastRow = outcome.lastRow};
}
Reported reportOf(const MoveResult& result) {
    return {.changed = result.changedSlots, .move = result.move};
}
Reported reportOf(const ChangeOutcome& outcome) {
    // Only the number of refused slots is compared, not which slots they were.
    return {.changed = outcome.changedSlots, .refused = int(outcome.refused.size())};
}

using Command = std::function<Reported(ChannelDocument&)>;

// Each Command captures its arguments by value and runs later against the document that commands()
// builds for the case.
Command cut(SlotArea area, int first, int last) {
    return [=](ChannelDocument& d) { return reportOf(d.cut({area, first, last})); };
}
Command deleteRows(SlotArea area, int first, int last) {
    return [=](ChannelDocument& d) { return reportOf(d.deleteRows({area, first, last})); };
}
// Copies rows (no step), then pastes at a row of a list.
Command copyThenPaste(RowRange copied, SlotArea area, int row) {
    // Copy is no step, so the Paste that follows is the only step; a case that pastes expects an
    // undo depth of 1.
    return [=](ChannelDocument& d) {
        d.copy(copied);
        return reportOf(d.paste(area, row));
    };
}
// Memory rows dragged in from another window that holds the same table, dropped at a row.
Command dropOf(RowRange dragged, int row) {
    return [=](ChannelDocument& d) {
        std::vector<SlotBytes> run;
        // Each dragged row becomes a slot through memGridSlot and the document's current channel
        // count, and that slot's bytes are taken whole, as another window showing the same table
        // would send them.
        for (int r = dragged.first; r <= dragged.last; ++r)
            run.push_back(slotBytesOf(d.table(), memGridSlot(r, d.values().channelCount)));
        return reportOf(d.dropChannels(run, row));
    };
}
// Memory rows dragged within the grid to a row.
Command moveTo(RowRange rows, int row) {
    return [=](ChannelDocument& d) { return reportOf(d.moveRows(rows, row)); };
}
Command insertAt(int row) {
    return [=](ChannelDocument& d) { return reportOf(d.insertChannel(row)); };
}
Command removeAt(int row) {
    return [=](ChannelDocument& d) { return reportOf(d.removeChannel(row)); };
}
Command sortBy(SortKey key) {
    // sortChannels gives nothing to report, so the result is all defaults and Sort cases leave
    // changed unset.
    return [=](ChannelDocument& d) {
        d.sortChannels(key);
        return Reported{};
    };
}
Command change(std::vector<int> chosen, ChannelChange what) {
    return [=](ChannelDocument& d) { return reportOf(d.changeChannels(chosen, what)); };
}
// The document's table edited elsewhere (the memory map) and handed back.
Command replaceWith(std::function<void(ChannelTable&)> edit, const char* step) {
    return [=](ChannelDocument& d) {
        // The edit is made on a copy; replaceTable then receives the whole table, and the case
        // expects only the slots whose bytes differ to be reported.
        ChannelTable edited = d.table();
        edit(edited);
        return reportOf(d.replaceTable(edited, step));
    };
}

// Imports channels from a list or a file, placed by mode; a refused import reports refused 1.
Reported reportOf(const ImportOutcome& outcome) {
    // An import reports leftOut as the number of rows in the plan's leftOut list, and refused as 1
    // when the plan holds a refusal.
    return {.changed = outcome.changedSlots,
            .leftOut = int(outcome.plan.leftOut.size()),
            .refused = outcome.plan.refusal ? 1 : 0};
}
// Builds the channel with the same tone, CTCSS and offset values that putChannel writes, so
// imported and fixture channels differ only in frequency and name.
ImportedChannel importedRow(int row, int location, std::uint64_t hertz, const char* name) {
    Channel c;
    c.rxHz = hertz;
    c.toneIndex = c.ctcssIndex = 8;
    c.offsetHz = 600'000;
    c.name = name;
    return {.row = row, .location = location, .channel = c};
}
// Kept static so the command and storedRows read the same two rows: RPT at location 7 and CLUB at
// location 8.
const std::vector<ImportedChannel>& importedRows() {
    static const std::vector<ImportedChannel> rows = {importedRow(2, 7, 146'940'000, "RPT"),
                                                      importedRow(3, 8, 147'000'000, "CLUB")};
    return rows;
}
// With at unset, placement comes from the mode alone. In the Replace case the rows land at their
// locations, slots 7 and 8.
Command importRows(MergeMode mode, std::optional<int> at) {
    return [=](ChannelDocument& d) {
        return reportOf(d.importChannels(importedRows(), mode, at, "Import CSV"));
    };
}

// The table before a command, made into the one expected after it.
using Expect = std::function<void(ChannelTable&)>;

// Leaves the expected table equal to the starting table.
Expect unchanged() {
    return [](ChannelTable&) {};
}
// Each {from, to}: slot `to` holds what slot `from` held before (all of it, or a DTMF code).
Expect moved(std::vector<std::pair<int, int>> fromTo, int fields = FIELD_COUNT) {
    // Copies from a snapshot taken before any change, so overlapping pairs read original bytes.
    // For example, {0,1},{1,2},{2,3} gives slot 2 what slot 1 held, not slot 0's bytes already
    // copied into slot 1. With fields set to codeFields, only a DTMF code moves.
    return [=](ChannelTable& t) {
        const ChannelTable before = t;
        for (const auto& [from, to] : fromTo)
            for (int f = 0; f < fields; ++f) t.at(to, f) = before.at(from, f);
    };
}
// Sets the first `fields` bytes of each listed slot to EMPTY_BYTE; with codeFields, this empties a
// DTMF code and keeps the settings after it.
Expect emptied(std::vector<int> chosen, int fields = FIELD_COUNT) {
    return [=](ChannelTable& t) {
        for (int s : chosen)
            for (int f = 0; f < fields; ++f) t.at(s, f) = EMPTY_BYTE;
    };
}
Expect setByte(int slot, int fieldNo, int value) {
    return [=](ChannelTable& t) { t.at(slot, fieldNo) = std::uint8_t(value); };
}
// The imported rows, in order, at the given slots.
Expect storedRows(std::vector<int> targets) {
    return [=](ChannelTable& t) {
        for (std::size_t i = 0; i < targets.size(); ++i)
            encodeChannel(importedRows()[i].channel, t, targets[i]);
    };
}
// Steps run in order, and the order matters. In "move 2 channels down", moved must copy slots 0
// and 1 before emptied clears them, or the copies would be empty.
Expect all(std::vector<Expect> steps) {
    return [=](ChannelTable& t) {
        for (const Expect& step : steps) step(t);
    };
}

// Each builder sets one flag and leaves every other member of ChannelChange at its default, so a
// case changes one property only.
ChannelChange narrowFm() {
    ChannelChange c;
    c.narrowFm = true;
    return c;
}
ChannelChange lockOut() {
    ChannelChange c;
    c.lockOut = true;
    return c;
}

// One case: the starting channels, the command, what it must report, how the table must change,
// and the undo step it must leave.
struct CommandCase {
    const char* name;
    std::vector<Ch> channels;
    Command command;
    Reported reported;
    Expect expect;
    // The undo/redo half of commands() runs only when this is non-empty.
    const char* step;  // empty: the command is no step
    // Passed to documentWith; 200 makes memory rows past 100 name channels instead of special
    // slots.
    int channelCount = 100;
};

// Built once in a static. The Ch fixtures are local values copied into each case's channel list,
// so the cases do not depend on them after construction.
const std::vector<CommandCase>& commandCases() {
    using enum SlotArea;
    // four has no name; last sits at slot 99, the last channel of 100, so an insert that would
    // push it off is refused; l0 and pr sit in the special slots L0 and PR.
    const Ch zero{0, 145'000'000, "ZERO"}, one{1, 145'500'000, "ONE"}, two{2, 144'800'000, "TWO"},
        three{3, 146'520'000, "THREE"}, four{4, 145'525'000}, last{99, 146'000'000, "LAST"},
        l0{firstSpecialSlot, 144'000'000, "EDGE"}, pr{priorityChannelSlot, 145'550'000, "PRIO"};
    // Slots 0 through 4 all hold a channel, with no empty row among them.
    const std::vector<Ch> five{zero, one, two, three, four};
    // An empty expected list: the command must report that it changed no slots, which is checked,
    // unlike an unset optional.
    const std::vector<int> noSlots;
    // With 100 channels, memory row r is slot r - 1 for rows 1..100, row 101 is L0 at slot 200,
    // and row 107 is PR at slot 206; DTMF row r is slot 208 + r. With 200 channels, rows 100 and
    // 101 are slots 99 and 100. A run that reaches the last channel stops there and counts the
    // rest as left out. For example, pasting 5 at row 98 writes slots 97..99 and reports 2 left
    // out.
    static const std::vector<CommandCase> cases = {
        // Cut and Delete.
        {"cut a run, an empty row in it",
         {zero, one, three},
         cut(Memory, 2, 4),
         {.changed = std::vector{1, 2, 3}},
         emptied({1, 3}),
         "Cut"},
        {"cut a run with no channel",
         {zero},
         cut(Memory, 5, 7),
         {.changed = noSlots},
         unchanged(),
         ""},
        {"cut the VFO", {zero}, cut(Vfo, 1, 1), {.changed = noSlots}, unchanged(), ""},
        {"cut CALL", {zero}, cut(Call, 1, 1), {.changed = noSlots}, unchanged(), ""},
        {"delete the VFO", {zero}, deleteRows(Vfo, 1, 1), {.changed = noSlots}, unchanged(), ""},
        {"delete CALL", {zero}, deleteRows(Call, 1, 1), {.changed = noSlots}, unchanged(), ""},
        // DTMF memories 0 and 1 share slots 209 and 210 with the settings after their codes.
        {"cut DTMF memories 0 and 1",
         {},
         cut(Dtmf, 1, 2),
         {.changed = std::vector{209, 210}},
         emptied({209, 210}, codeFields),
         "Cut"},
        {"delete DTMF memories 1 and 2",
         {},
         deleteRows(Dtmf, 2, 3),
         {.changed = std::vector{210, 211}},
         emptied({210, 211}, codeFields),
         "Delete"},
        {"delete PR",
         {pr},
         deleteRows(Memory, 107, 107),
         {.changed = std::vector{206}},
         emptied({206}),
         "Delete"},
        {"delete a run of empty rows",
         {zero},
         deleteRows(Memory, 10, 12),
         {.changed = std::vector{9, 10, 11}},
         unchanged(),
         ""},

        // Paste.
        {"paste 5 channels at channel 97 of 100",
         five,
         copyThenPaste({Memory, 1, 5}, Memory, 98),
         {.changed = std::vector{97, 98, 99}, .leftOut = 2, .runLength = 5, .lastRow = 100},
         moved({{0, 97}, {1, 98}, {2, 99}}),
         "Paste"},
        {"paste 3 channels at channel 99 of 200 runs on past 99",
         {zero, one, two},
         copyThenPaste({Memory, 1, 3}, Memory, 100),
         {.changed = std::vector{99, 100, 101}, .runLength = 3, .lastRow = 200},
         moved({{0, 99}, {1, 100}, {2, 101}}),
         "Paste",
         200},
        {"paste a run on L0 writes L0 only",
         {zero, one, two},
         copyThenPaste({Memory, 1, 3}, Memory, 101),
         {.changed = std::vector{200}, .runLength = 3, .lastRow = 101},
         moved({{0, 200}}),
         "Paste"},
        {"paste a run on the VFO",
         {zero, one},
         copyThenPaste({Memory, 1, 2}, Vfo, 1),
         {.changed = std::vector{vfoSlot}, .runLength = 2, .lastRow = 1},
         moved({{0, vfoSlot}}),
         "Paste"},
        {"paste a run on CALL",
         {zero, one},
         copyThenPaste({Memory, 1, 2}, Call, 1),
         {.changed = std::vector{callSlot}, .runLength = 2, .lastRow = 1},
         moved({{0, callSlot}}),
         "Paste"},
        // The VFO and CALL always hold a channel: a run starting on an empty row gives them its
        // first channel, never the empty row.
        {"paste a run starting empty on the VFO",
         {one},
         copyThenPaste({Memory, 1, 2}, Vfo, 1),
         {.changed = std::vector{vfoSlot}, .runLength = 2, .lastRow = 1},
         moved({{1, vfoSlot}}),
         "Paste"},
        {"paste a run starting empty on CALL",
         {two},
         copyThenPaste({Memory, 1, 3}, Call, 1),
         {.changed = std::vector{callSlot}, .runLength = 3, .lastRow = 1},
         moved({{2, callSlot}}),
         "Paste"},
        {"paste a run starting empty on PR empties it",
         {one, pr},
         copyThenPaste({Memory, 1, 2}, Memory, 107),
         {.changed = std::vector{206}, .runLength = 2, .lastRow = 107},
         emptied({206}),
         "Paste"},
        {"paste channels into the DTMF list",
         {zero},
         copyThenPaste({Memory, 1, 1}, Dtmf, 1),
         {.changed = noSlots},
         unchanged(),
         ""},
        {"paste DTMF memories into a channel",
         {zero},
         copyThenPaste({Dtmf, 1, 2}, Memory, 5),
         {.changed = noSlots},
         unchanged(),
         ""},
        {"paste DTMF memories into the VFO",
         {},
         copyThenPaste({Dtmf, 1, 1}, Vfo, 1),
         {.changed = noSlots},
         unchanged(),
         ""},
        {"paste 3 DTMF memories at memory 8",
         {},
         copyThenPaste({Dtmf, 1, 3}, Dtmf, 9),
         {.changed = std::vector{217, 218}, .leftOut = 1, .runLength = 3, .lastRow = 10},
         moved({{209, 217}, {210, 218}}, codeFields),
         "Paste"},
        {"paste a DTMF memory over memory 1 keeps the settings",
         {},
         copyThenPaste({Dtmf, 4, 4}, Dtmf, 2),
         {.changed = std::vector{210}, .runLength = 1, .lastRow = 10},
         moved({{212, 210}}, codeFields),
         "Paste"},
        {"paste a channel over itself",
         {zero},
         copyThenPaste({Memory, 1, 1}, Memory, 1),
         {.changed = std::vector{0}, .runLength = 1, .lastRow = 100},
         unchanged(),
         ""},

        // Channels dragged in from another window, and dragged within the grid.
        {"drop 3 channels at channel 10",
         five,
         dropOf({Memory, 1, 3}, 11),
         {.changed = std::vector{10, 11, 12}, .runLength = 3, .lastRow = 100},
         moved({{0, 10}, {1, 11}, {2, 12}}),
         "Drop"},
        {"drop 5 channels at channel 97 of 100",
         five,
         dropOf({Memory, 1, 5}, 98),
         {.changed = std::vector{97, 98, 99}, .leftOut = 2, .runLength = 5, .lastRow = 100},
         moved({{0, 97}, {1, 98}, {2, 99}}),
         "Drop"},
        {"drop a run on L0 writes L0 only",
         {zero, one, two},
         dropOf({Memory, 1, 3}, 101),
         {.changed = std::vector{200}, .runLength = 3, .lastRow = 101},
         moved({{0, 200}}),
         "Drop"},
        {"move 2 channels down",
         five,
         moveTo({Memory, 1, 2}, 7),
         {.changed = std::vector{0, 1, 6, 7}, .runLength = 2, .lastRow = 100},
         all({moved({{0, 6}, {1, 7}}), emptied({0, 1})}),
         "Move"},
        {"move down onto its own rows",
         five,
         moveTo({Memory, 1, 3}, 2),
         {.changed = std::vector{0, 1, 2, 3}, .runLength = 3, .lastRow = 100},
         all({moved({{0, 1}, {1, 2}, {2, 3}}), emptied({0})}),
         "Move"},
        {"move up onto its own rows",
         five,
         moveTo({Memory, 3, 5}, 2),
         {.changed = std::vector{1, 2, 3, 4}, .runLength = 3, .lastRow = 100},
         all({moved({{2, 1}, {3, 2}, {4, 3}}), emptied({4})}),
         "Move"},
        {"move 3 channels past 99 of 200",
         {zero, one, two},
         moveTo({Memory, 1, 3}, 100),
         {.changed = std::vector{0, 1, 2, 99, 100, 101}, .runLength = 3, .lastRow = 200},
         all({moved({{0, 99}, {1, 100}, {2, 101}}), emptied({0, 1, 2})}),
         "Move",
         200},
        {"move a channel onto PR",
         {zero},
         moveTo({Memory, 1, 1}, 107),
         {.changed = std::vector{0, 206}, .runLength = 1, .lastRow = 107},
         all({moved({{0, 206}}), emptied({0})}),
         "Move"},
        {"move that does not fit moves nothing",
         five,
         moveTo({Memory, 1, 5}, 98),
         {.changed = noSlots, .leftOut = 2, .runLength = 5, .lastRow = 100},
         unchanged(),
         ""},
        {"move of a run onto PR moves nothing",
         {zero, one},
         moveTo({Memory, 1, 2}, 107),
         {.changed = noSlots, .leftOut = 1, .runLength = 2, .lastRow = 107},
         unchanged(),
         ""},
        {"move onto itself",
         {zero},
         moveTo({Memory, 1, 2}, 1),
         {.changed = noSlots},
         unchanged(),
         ""},
        {"move of empty rows",
         {zero},
         moveTo({Memory, 5, 6}, 1),
         {.changed = noSlots},
         unchanged(),
         ""},

        // Insert Empty Channel and Remove Channel.
        {"insert at channel 01",
         {zero, one, two, l0},
         insertAt(2),
         {.changed = slotRange(1, 99)},
         all({moved({{1, 2}, {2, 3}}), emptied({1})}),
         "Insert Empty Channel"},
        {"insert at L0",
         {zero, l0},
         insertAt(101),
         {.changed = noSlots, .move = ChannelMove::NotAChannel},
         unchanged(),
         ""},
        {"insert with the last channel in use",
         {zero, one, last},
         insertAt(2),
         {.changed = noSlots, .move = ChannelMove::LastNotEmpty},
         unchanged(),
         ""},
        {"remove channel 01",
         {zero, one, two, last, l0},
         removeAt(2),
         {.changed = slotRange(1, 99)},
         all({moved({{2, 1}, {99, 98}}), emptied({2, 99})}),
         "Remove Channel"},
        {"remove PR",
         {zero, pr},
         removeAt(107),
         {.changed = noSlots, .move = ChannelMove::NotAChannel},
         unchanged(),
         ""},

        // Sort: channels 00..99 only; the hidden channel 150 and L0 keep their places.
        {"sort by frequency",
         {{0, 146'520'000, "ZULU"},
          {1, 145'000'000, "ALFA"},
          {3, 144'000'000, "MIKE"},
          {150, 143'000'000, "AAAA"},
          l0},
         sortBy(SortKey::Frequency),
         {},
         all({moved({{3, 0}, {1, 1}, {0, 2}}), emptied({3})}),
         "Sort"},
        {"sort by name",
         {{0, 146'520'000, "ZULU"},
          {1, 145'000'000, "ALFA"},
          {3, 144'000'000, "MIKE"},
          {150, 143'000'000, "AAAA"},
          l0},
         sortBy(SortKey::Name),
         {},
         all({moved({{1, 0}, {3, 1}, {0, 2}}), emptied({3})}),
         "Sort"},
        {"sort what is sorted", {zero, one}, sortBy(SortKey::Frequency), {}, unchanged(), ""},

        // Change Selected Channels: an empty channel among the chosen is left alone.
        {"change channel 00, an empty 01 and L0 to narrow FM",
         {zero, l0},
         change({0, 1, firstSpecialSlot}, narrowFm()),
         {.changed = std::vector{0, firstSpecialSlot}},
         all({setByte(0, field::narrowFm, 1), setByte(firstSpecialSlot, field::narrowFm, 1)}),
         "Change Selected Channels"},
        {"lock out channel 00 and L0: L0 refuses",
         {zero, l0},
         change({0, firstSpecialSlot}, lockOut()),
         {.changed = std::vector{0}, .refused = 1},
         setByte(0, field::lockout, 1),
         "Change Selected Channels"},
        {"lock out L0 alone",
         {l0},
         change({firstSpecialSlot}, lockOut()),
         {.changed = noSlots, .refused = 1},
         unchanged(),
         ""},

        // A table edited elsewhere.
        {"memory map changes channel 05",
         {zero},
         replaceWith([](ChannelTable& t) { t.at(5, 0) = 1; }, "Memory Map"),
         {.changed = std::vector{5}},
         setByte(5, 0, 1),
         "Memory Map"},
        {"memory map changes nothing",
         {zero},
         replaceWith([](ChannelTable&) {}, "Memory Map"),
         {.changed = noSlots},
         unchanged(),
         ""},

        // Imports: one step, however many channels move.
        {"import at the rows' Locations",
         {zero},
         importRows(MergeMode::Replace, std::nullopt),
         {.changed = std::vector{7, 8}},
         storedRows({7, 8}),
         "Import CSV"},
        {"import filling the empty channels around the used ones",
         {zero, one, three},
         importRows(MergeMode::Fill, std::nullopt),
         {.changed = std::vector{2, 4}},
         storedRows({2, 4}),
         "Import CSV"},
        {"import inserted at channel 02",
         five,
         importRows(MergeMode::Insert, 2),
         {.changed = std::vector{2, 3, 4, 5, 6}},
         all({moved({{2, 4}, {3, 5}, {4, 6}}), storedRows({2, 3})}),
         "Import CSV"},
        {"import into the last channel: the second row is left out",
         {},
         importRows(MergeMode::Fill, 99),
         {.changed = std::vector{99}, .leftOut = 1},
         storedRows({99}),
         "Import CSV"},
        {"import that would push channel 99 off is refused",
         {zero, last},
         importRows(MergeMode::Insert, 50),
         {.changed = noSlots, .refused = 1},
         unchanged(),
         ""},
    };
    // Returns a reference to the static list, so commands_data and commands index the same cases.
    return cases;
}

// What Copy takes: the slots the run holds in order, all of a channel or a DTMF memory's code.
struct CopyCase {
    // takes is what copy() returns, kind is the clipboard kind it must hold afterwards, and run
    // lists the slots whose bytes the clipboard must hold, in order.
    const char* name;
    RowRange rows;
    bool takes;
    int kind;
    std::vector<int> run;
};

const std::vector<CopyCase>& copyCases() {
    using enum SlotArea;
    // The two clipboard kinds a copy can leave: whole channels, or DTMF codes.
    constexpr int channel = ChannelClipboard::Channel, dtmf = ChannelClipboard::Dtmf;
    // Rows 106..120 give the run {205, 206}, so the run stops at PR. A copy of rows that hold no
    // channel takes nothing and leaves {0} from the earlier copy of channel 00.
    static const std::vector<CopyCase> cases = {
        {"memory rows with no channel", {Memory, 5, 8}, false, channel, {0}},
        {"memory rows with an empty one among them", {Memory, 1, 3}, true, channel, {0, 1, 2}},
        {"memory rows past PR", {Memory, 106, 120}, true, channel, {205, 206}},
        {"the VFO", {Vfo, 1, 1}, true, channel, {vfoSlot}},
        {"CALL", {Call, 1, 1}, true, channel, {callSlot}},
        {"DTMF memories 0 and 1", {Dtmf, 1, 2}, true, dtmf, {209, 210}},
        {"an empty DTMF memory", {Dtmf, 9, 9}, true, dtmf, {217}},
    };
    return cases;
}

}  // namespace

class TestDocumentCommands : public QObject {
    Q_OBJECT

private slots:
    // Each row carries only the case's index, and commands() looks up the case itself from the
    // same static list.
    void commands_data() {
        QTest::addColumn<int>("index");
        const auto& cases = commandCases();
        for (std::size_t i = 0; i < cases.size(); ++i) QTest::newRow(cases[i].name) << int(i);
    }
    // Builds the document, derives the expected table from the starting one, runs the command, and
    // compares each report field, the table and the undo step. For a recorded step, one Undo must
    // give back the starting table with the document unchanged and nothing further to undo, and
    // Redo must give the expected table again.
    void commands() {
        QFETCH(int, index);
        const CommandCase& c = commandCases()[std::size_t(index)];
        ChannelDocument document = documentWith(c.channels, c.channelCount);
        const ChannelTable before = document.table();
        ChannelTable expected = before;
        c.expect(expected);

        const Reported got = c.command(document);
        // The changed lists are compared as text, so a failure shows both lists.
        if (c.reported.changed) QCOMPARE(slotList(*got.changed), slotList(*c.reported.changed));
        QCOMPARE(got.leftOut, c.reported.leftOut);
        QCOMPARE(got.runLength, c.reported.runLength);
        QCOMPARE(got.lastRow, c.reported.lastRow);
        QCOMPARE(int(got.move), int(c.reported.move));
        QCOMPARE(got.refused, c.reported.refused);
        QCOMPARE(firstDifference(document.table(), expected), QString());
        QCOMPARE(QString::fromStdString(document.history().undoName()), QString(c.step));
        // Testing the first character tells whether the step name is empty; an empty name means
        // the command must leave no step at all.
        QCOMPARE(document.history().undoDepth(), std::size_t(*c.step ? 1 : 0));
        if (!*c.step) return;

        QVERIFY(document.undo());
        QCOMPARE(firstDifference(document.table(), before), QString());
        QVERIFY(!document.isChanged());
        QVERIFY(!document.history().canUndo());
        QVERIFY(document.redo());
        QCOMPARE(firstDifference(document.table(), expected), QString());
    }

    // Copy changes nothing and is no step; what it takes replaces the clipboard, and a run with
    // nothing to take leaves the clipboard as it was (here channel 00).
    void copy_data() {
        // Same index scheme as commands_data.
        QTest::addColumn<int>("index");
        const auto& cases = copyCases();
        for (std::size_t i = 0; i < cases.size(); ++i) QTest::newRow(cases[i].name) << int(i);
    }
    void copy() {
        QFETCH(int, index);
        const CopyCase& c = copyCases()[std::size_t(index)];
        ChannelDocument document = documentWith(
            {{0, 145'000'000, "ZERO"}, {2, 144'800'000, "TWO"}, {206, 145'550'000, "PRIO"}});
        // Copies channel 00 first, so a copy that takes nothing can be recognised by the clipboard
        // still holding slot 0.
        QVERIFY(document.copy({SlotArea::Memory, 1, 1}));
        const ChannelTable before = document.table();

        QCOMPARE(document.copy(c.rows), c.takes);
        QVERIFY(document.table() == before);
        QVERIFY(!document.history().canUndo());
        const ChannelClipboard& clip = document.clipboard();
        QCOMPARE(clip.clipKind, c.kind);
        QCOMPARE(clip.runLength(), int(c.run.size()));
        for (std::size_t i = 0; i < c.run.size(); ++i) {
            SlotBytes expected = slotBytesOf(before, c.run[i]);
            // A DTMF clipboard row holds only the code; the bytes after it are EMPTY_BYTE, so the
            // settings in slots 209 and 210 are not carried.
            if (c.kind == ChannelClipboard::Dtmf)
                std::fill(expected.begin() + codeFields, expected.end(), EMPTY_BYTE);
            QVERIFY2(clip.run[i] == expected, qPrintable(QString("run row %1").arg(i + 1)));
        }
    }

    // The comment and the power-on message as they are typed, a character at a time: a run of
    // typing in one box is one step until another box, a save, or an Undo comes between; text
    // equal to what is stored is no step. Script entries: "comment+club" types the characters
    // one by one after what the box holds, "comment=club" stores the text at once, "message..."
    // the same for the power-on message; "undo", "redo" and "save".
    void typing_data() {
        // For example, "a save between" types "club", saves, then types " list": the save ends the
        // first run, so there are 2 steps, and one Undo leaves "club".
        QTest::addColumn<QString>("stored");  // the comment before the script
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("undoName");
        QTest::addColumn<QString>("commentAfterUndo");  // after one Undo
        QTest::newRow("typing") << "" << QStringList{"comment+club"} << 1 << "Comment"
                                << "";
        QTest::newRow("the text stored") << "club" << QStringList{"comment=club"} << 0 << ""
                                         << "club";
        QTest::newRow("the power-on message")
            << "" << QStringList{"message+HELLO"} << 1 << "Power-on Message"
            << "";
        QTest::newRow("the power-on message between")
            << "" << QStringList{"comment+club", "message+HI", "comment+ list"} << 3 << "Comment"
            << "club";
        QTest::newRow("a save between")
            << "" << QStringList{"comment+club", "save", "comment+ list"} << 2 << "Comment"
            << "club";
        QTest::newRow("an Undo between")
            << "" << QStringList{"comment+club", "undo", "comment+list"} << 1 << "Comment"
            << "";
        QTest::newRow("an Undo and a Redo between")
            << "" << QStringList{"comment+club", "undo", "redo", "comment+ list"} << 2 << "Comment"
            << "club";
    }
    // The stored comment is written straight into the table and then made the saved baseline with
    // no step, so the final undo-all loop must end on exactly that table.
    void typing() {
        QFETCH(QString, stored);
        QFETCH(QStringList, script);
        QFETCH(int, steps);
        QFETCH(QString, undoName);
        QFETCH(QString, commentAfterUndo);
        ChannelDocument document = documentWith({});
        writeText(document.table(), commentSlot, field::comment, stored.toStdString());
        document.markSaved();
        document.resetHistory();
        const ChannelTable start = document.table();

        for (const QString& entry : script) {
            if (entry == "undo") {
                QVERIFY(document.undo());
            } else if (entry == "redo") {
                QVERIFY(document.redo());
            } else if (entry == "save") {
                document.markSaved();
            } else {
                const bool comment = entry.startsWith("comment");
                const auto box = [&] {
                    return comment ? document.comment() : document.powerOnMessage();
                };
                const auto store = [&](const std::string& text) {
                    return comment ? document.setComment(text) : document.setPowerOnMessage(text);
                };
                // The first + or = splits the box name from the text; the text after it keeps any
                // leading space, as in " list".
                const qsizetype mark = entry.indexOf(QRegularExpression("[+=]"));
                const std::string text = entry.mid(mark + 1).toStdString();
                if (entry[mark] == '=') {
                    // Storing at once must report a change only when the text differs from what
                    // the box holds, as in "the text stored", which gives 0 steps.
                    const bool differs = text != box();
                    QCOMPARE(store(text), differs);
                } else {
                    // Typing adds one character at a time to whatever the box holds, and every
                    // stored character must report a change.
                    for (char ch : text) QVERIFY(store(box() + ch));
                }
            }
        }
        QCOMPARE(int(document.history().undoDepth()), steps);
        QCOMPARE(QString::fromStdString(document.history().undoName()), undoName);
        // The result of this Undo is not checked; in a row with no steps, the comment simply stays
        // as stored.
        document.undo();
        QCOMPARE(QString::fromStdString(document.comment()), commentAfterUndo);
        // Undoes every remaining step; the table must then match the baseline, so the typing left
        // no change behind.
        while (document.undo()) {
        }
        QCOMPARE(firstDifference(document.table(), start), QString());
    }

    // Mode Select leaves the table to no file; one Undo gives back the table with its file, its
    // model and band, and Redo takes them away again. The defaults keep the channel count shown.
    void modeSelectUndoneWithItsFile_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("channelCount");
        QTest::newRow("model 12, 100 channels") << 12 << 100;
        QTest::newRow("model 14, 200 channels") << 14 << 200;
    }
    // adoptFile makes the current table the opened file's saved state. After the reset, the table
    // must equal the model's fresh table except for the channel count byte, which keeps the count
    // the document showed. The reset becomes a step only through the explicit recordStep.
    void modeSelectUndoneWithItsFile() {
        QFETCH(int, model);
        QFETCH(int, channelCount);
        ChannelDocument document = documentWith({{0, 145'000'000, "ZERO"}}, channelCount);
        document.adoptFile(document.table(), "/radios/club.ZR");
        const ChannelTable opened = document.table();
        const BandValues band7 = bandOf(7);

        document.resetToModel(model);
        ChannelTable defaults = freshTable(model);
        defaults.at(systemSlot, field::channelCount) = std::uint8_t(channelCount);
        QCOMPARE(firstDifference(document.table(), defaults), QString());
        QCOMPARE(document.values().currentFileName, std::string(untitledFileName));
        QCOMPARE(document.values().modelCode, model);
        QCOMPARE(document.values().channelCount, channelCount);
        QCOMPARE(document.values().band.bandLowMHz, bandOf(model).bandLowMHz);
        QVERIFY(document.recordStep("Mode Select"));

        QVERIFY(document.undo());
        QCOMPARE(firstDifference(document.table(), opened), QString());
        QCOMPARE(document.values().currentFileName, std::string("/radios/club.ZR"));
        QCOMPARE(document.values().modelCode, 7);
        QCOMPARE(document.values().band.bandLowMHz, band7.bandLowMHz);
        QCOMPARE(document.values().band.bandHighMHz, band7.bandHighMHz);
        // The document counts as unchanged after Undo because it matches the state adoptFile
        // saved.
        QVERIFY(!document.isChanged());

        QVERIFY(document.redo());
        QCOMPARE(document.values().currentFileName, std::string(untitledFileName));
        QCOMPARE(document.values().modelCode, model);
        QCOMPARE(firstDifference(document.table(), defaults), QString());
    }

    // A file taken in is the document from then on: saved, no step to undo or redo, its channel
    // count (only 200 means 200) and its model; the clipboard stays.
    void adoptFileStartsAfresh_data() {
        QTest::addColumn<int>("countByte");
        QTest::addColumn<int>("channelCount");
        QTest::newRow("100 channels") << 100 << 100;
        QTest::newRow("200 channels") << 200 << 200;
        QTest::newRow("a damaged count") << 150 << 100;
    }
    // First builds a history with both an undo and a redo step (a cut, then a comment change that
    // is undone), so adoptFile has both to clear.
    void adoptFileStartsAfresh() {
        QFETCH(int, countByte);
        QFETCH(int, channelCount);
        ChannelDocument document = documentWith({{0, 145'000'000, "ZERO"}});
        QVERIFY(document.cut({SlotArea::Memory, 1, 1}).recorded);
        QVERIFY(document.setComment("x"));
        QVERIFY(document.undo());
        QVERIFY(document.history().canUndo() && document.history().canRedo());

        ChannelTable file = freshTable(12);
        // The count byte drives channelCount: 150 is not 200, so the document shows 100.
        file.at(systemSlot, field::channelCount) = std::uint8_t(countByte);
        writeDigits(file, 5, field::rxFrequency, 430'000'000);
        document.adoptFile(file, "/radios/uhf.ZR");
        QVERIFY(document.table() == file);
        QVERIFY(!document.isChanged());
        QVERIFY(!document.history().canUndo());
        QVERIFY(!document.history().canRedo());
        QVERIFY(!document.undo());
        QCOMPARE(document.values().currentFileName, std::string("/radios/uhf.ZR"));
        QCOMPARE(document.values().channelCount, channelCount);
        // The model comes from the adopted table, which freshTable(12) built.
        QCOMPARE(document.values().modelCode, 12);
        QCOMPARE(document.values().band.bandLowMHz, bandOf(12).bandLowMHz);

        // What was cut before can still be pasted, as one step from the file's table.
        QVERIFY(document.paste(SlotArea::Memory, 2).recorded);
        QCOMPARE(document.history().undoName(), std::string("Paste"));
        QVERIFY(document.undo());
        QVERIFY(document.table() == file);
    }

    // A completed read is one step: Undo gives back the table, the model with its band and the
    // channel count the window had before it.
    void aReadIsOneStep() {
        // The read brings a new table and new values together: model 14, 200 channels and that
        // model's band. Undo must restore all three, along with the table.
        ChannelDocument document = documentWith({{0, 145'000'000, "ZERO"}});
        const ChannelTable before = document.table();
        MainValues read = document.values();
        read.modelCode = 14;
        read.channelCount = 200;
        applyModelBand(14, read.band);
        ChannelTable received = freshTable(14);
        received.at(systemSlot, field::channelCount) = 200;
        writeDigits(received, 150, field::rxFrequency, 440'000'000);

        document.adoptRead(received, read, "Read All");
        QVERIFY(document.table() == received);
        QCOMPARE(document.values().channelCount, 200);
        QCOMPARE(document.values().band.bandLowMHz, bandOf(14).bandLowMHz);
        QCOMPARE(document.history().undoName(), std::string("Read All"));
        QVERIFY(document.undo());
        QVERIFY(document.table() == before);
        QCOMPARE(document.values().modelCode, 7);
        QCOMPARE(document.values().channelCount, 100);
        QCOMPARE(document.values().band.bandLowMHz, bandOf(7).bandLowMHz);
    }
};

// Runs the tests without creating any QApplication object.
QTEST_APPLESS_MAIN(TestDocumentCommands)
#include "tst_document_commands.moc"
