// Where an import's channels land: one row per case with the channels in use, the rows' Locations,
// the mode and start channel, and the memory as it reads afterwards ("A3" the channel that was at
// 3, "R2" the import's second row, "-" an empty channel), with the report's lines.
#include <QTest>

#include <algorithm>

#include <optional>
#include <string>
#include <vector>

#include "core/channel_merge.h"
#include "core/channel_moves.h"

using namespace zr;

namespace {

// Passed to mergeChannels as the count of memory channels and bounding allBut; the report texts in
// the cases quote it as "the 100 memory channels".
constexpr int channelCount = 100;

// Channels in use tell themselves apart by frequency: a table channel by 145 MHz plus its slot in
// kHz, an imported row by 146 MHz plus its row number in kHz.
constexpr std::uint64_t tableHz = 145'000'000;
// memoryText tells the two apart by rxHz >= rowHz; slots stay below 100, so a table channel never
// reaches 146 MHz.
constexpr std::uint64_t rowHz = 146'000'000;

// Test channels differ only in rxHz; both tone indexes get the same fixed value for every channel,
// so nothing but the frequency tells one from another.
Channel channelAt(std::uint64_t hz) {
    Channel c;
    c.rxHz = hz;
    c.toneIndex = c.ctcssIndex = 8;
    return c;
}

// Slots not listed stay as a fresh ChannelTable holds them, which the cases expect memoryText to
// show as "-".
ChannelTable tableWith(const std::vector<int>& used) {
    ChannelTable table;
    for (int slot : used)
        encodeChannel(channelAt(tableHz + std::uint64_t(slot) * 1000), table, slot);
    return table;
}

// Rows are numbered from 1 in list order and each carries that number in its frequency: {2, 5}
// gives row 1 at Location 2 on 146.001 MHz and row 2 at Location 5 on 146.002 MHz.
std::vector<ImportedChannel> rowsAt(const std::vector<int>& locations) {
    std::vector<ImportedChannel> rows;
    int row = 1;
    for (int location : locations) {
        rows.push_back({.row = row,
                        .location = location,
                        .channel = channelAt(rowHz + std::uint64_t(row) * 1000)});
        ++row;
    }
    return rows;
}

// Slots first..last as "A3 R1 -".
QString memoryText(const ChannelTable& table, int first, int last) {
    QStringList cells;
    for (int slot = first; slot <= last; ++slot) {
        if (isEmptyChannel(table, slot)) {
            cells << "-";
            continue;
        }
        const std::uint64_t hz = channelOfSlot(table, slot).rxHz;
        // Dividing the distance from the base by 1000 gives back the row or slot: 146,002,000 Hz
        // gives (146,002,000 - 146,000,000) / 1000 = 2, "R2", and 145,003,000 Hz gives "A3".
        cells << (hz >= rowHz ? QString("R%1").arg((hz - rowHz) / 1000)
                              : QString("A%1").arg((hz - tableHz) / 1000));
    }
    return cells.join(' ');
}

// Both ends are included: range(0, 4) gives the five slots 0 to 4.
std::vector<int> range(int first, int last) {
    std::vector<int> numbers;
    for (int s = first; s <= last; ++s) numbers.push_back(s);
    return numbers;
}

// Every slot from 0 to channelCount - 1 not named in free: allBut({97, 99}) uses 98 slots and
// leaves only 97 and 99 empty.
std::vector<int> allBut(std::vector<int> free) {
    std::vector<int> used;
    for (int s = 0; s < channelCount; ++s)
        if (std::find(free.begin(), free.end(), s) == free.end()) used.push_back(s);
    return used;
}

struct MergeCase {
    const char* name;
    std::vector<int> used;
    std::vector<int> locations;
    MergeMode mode;
    // The start channel; nullopt when the case gives none.
    std::optional<int> at;
    int first;  // the slots memoryText shows
    int last;
    // The expected memoryText over first..last, one cell per slot.
    const char* memoryAfter;
    // The expected mergeReportLines in order; a refusal gives a single line.
    std::vector<std::string> report;
};

// Built once on first call and shared by merge_data and merge through an index. In the fill case
// over {0, 1, 3} the rows take the empty channels 2, 4 and 5 in row order whatever their
// Locations, giving "A0 A1 R1 A3 R2 R3 -".
const std::vector<MergeCase>& mergeCases() {
    using enum MergeMode;
    // Each case: name; used channels; the rows' Locations; mode, start; the slots shown; how
    // they read after; the report.
    // clang-format off
    static const std::vector<MergeCase> cases = {
        {"replace puts each row at its Location, over what was there",
         {1, 2}, {2, 5}, Replace, std::nullopt, 0, 6,
         "- A1 R1 - - R2 -", {}},
        {"replace leaves out a Location beyond the channels in use",
         {}, {3, 150}, Replace, std::nullopt, 2, 4,
         "- R1 -", {"row 2 (Location 150): not one of the 100 memory channels"}},
        {"fill goes around the used channels, in the rows' order",
         {0, 1, 3}, {40, 3, 7}, Fill, std::nullopt, 0, 6,
         "A0 A1 R1 A3 R2 R3 -",
         {"row 1 (Location 40) -> channel 02", "row 2 (Location 3) -> channel 04",
          "row 3 (Location 7) -> channel 05"}},
        {"fill from a channel leaves the empty ones before it",
         {5, 6}, {4, 5, 6}, Fill, 3, 2, 9,
         "- R1 R2 A5 A6 R3 - -",
         {"row 1 (Location 4) -> channel 03", "row 2 (Location 5) -> channel 04",
          "row 3 (Location 6) -> channel 07"}},
        {"fill with too few empty channels names the rows left out",
         allBut({97, 99}), {97, 98, 40}, Fill, std::nullopt, 96, 99,
         "A96 R1 A98 R2",
         {"row 3 (Location 40): no empty channel left", "row 2 (Location 98) -> channel 99"}},
        {"fill puts a scan edge row at its own slot",
         {0}, {200, 9}, Fill, std::nullopt, 0, 2,
         "A0 R2 -", {"row 2 (Location 9) -> channel 01"}},
        {"insert in the middle moves the channels below down",
         range(0, 4), {10, 11}, Insert, 2, 0, 7,
         "A0 A1 R1 R2 A2 A3 A4 -",
         {"row 1 (Location 10) -> channel 02", "row 2 (Location 11) -> channel 03"}},
        {"insert at the first channel when none is given",
         {0, 1}, {0}, Insert, std::nullopt, 0, 3,
         "R1 A0 A1 -", {}},
        {"insert where only empty channels fall off the end",
         {0, 95}, {1, 2, 3}, Insert, 95, 94, 99,
         "- R1 R2 R3 A95 -",
         {"row 1 (Location 1) -> channel 95", "row 2 (Location 2) -> channel 96",
          "row 3 (Location 3) -> channel 97"}},
        {"insert past the last channel leaves the rows that find none",
         {0}, {1, 2, 3}, Insert, 98, 97, 99,
         "- R1 R2",
         {"row 3 (Location 3): no channel left after channel 99",
          "row 1 (Location 1) -> channel 98", "row 2 (Location 2) -> channel 99"}},
        {"insert that would push used channels off is refused, nothing changed",
         {90, 97, 98}, {1, 2, 3}, Insert, 90, 89, 99,
         "- A90 - - - - - - A97 A98 -",
         {"Nothing imported: inserting 3 channel(s) at channel 90 would push 2 used channel(s) "
          "off the end of the 100 memory channels, the first of them channel 97."}},
        {"a start channel beyond the channels in use is refused",
         {}, {1}, Fill, 100, 0, 1,
         "- -", {"Nothing imported: channel 100 is not one of the 100 memory channels."}},
    };
    // clang-format on
    return cases;
}

}  // namespace

class TestChannelMerge : public QObject {
    Q_OBJECT

private slots:
    // Each test row carries only an index into mergeCases, so the data column needs no type beyond
    // int.
    void merge_data() {
        QTest::addColumn<int>("index");
        const auto& cases = mergeCases();
        for (std::size_t i = 0; i < cases.size(); ++i) QTest::newRow(cases[i].name) << int(i);
    }
    void merge() {
        QFETCH(int, index);
        const MergeCase& c = mergeCases()[std::size_t(index)];
        ChannelTable table = tableWith(c.used);
        // mergeChannels writes into table, so the copy taken first is what a refusal must leave it
        // equal to.
        const ChannelTable before = table;
        const MergePlan plan =
            mergeChannels(table, 7, channelCount, rowsAt(c.locations), c.mode, c.at);
        QCOMPARE(memoryText(table, c.first, c.last), QString(c.memoryAfter));
        QCOMPARE(mergeReportLines(plan), c.report);
        if (plan.refusal) QVERIFY(table == before);
        // Every row is placed or left out, never lost.
        QCOMPARE(plan.placements.size() + plan.leftOut.size(),
                 plan.refusal ? std::size_t(0) : c.locations.size());
    }

    // The window gives the texts in the user's language; the numbers go where its words put them.
    void reportInTheCallersWords() {
        // Channel 0 is taken, so under Fill the single row at Location 5 goes to channel 01.
        ChannelTable table = tableWith({0});
        const MergePlan plan =
            mergeChannels(table, 7, channelCount, rowsAt({5}), MergeMode::Fill, std::nullopt);
        // The callback gives the same template for any text it is asked for; %1 is the row, %2 the
        // Location and %3 the channel, so each number lands where the template puts it, not in the
        // English order.
        const auto lines = mergeReportLines(
            plan, [](const char*) { return std::string("Kanal %3 <- Zeile %1 (%2)"); });
        QCOMPARE(lines, std::vector<std::string>{"Kanal 01 <- Zeile 1 (5)"});
    }

    // Only the exact lower-case words are accepted: "Fill" and the empty text give nullopt.
    void modesAsTheCommandLineSpellsThem() {
        QCOMPARE(mergeModeOfText("replace"), std::optional(MergeMode::Replace));
        QCOMPARE(mergeModeOfText("fill"), std::optional(MergeMode::Fill));
        QCOMPARE(mergeModeOfText("insert"), std::optional(MergeMode::Insert));
        QCOMPARE(mergeModeOfText("Fill"), std::nullopt);
        QCOMPARE(mergeModeOfText(""), std::nullopt);
    }
};

QTEST_MAIN(TestChannelMerge)
#include "tst_channel_merge.moc"
