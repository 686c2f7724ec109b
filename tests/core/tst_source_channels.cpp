// The memory channels of another data file as an import's rows: which come along, with or without
// their names, and the reason for each the target's model and band refuse.
#include <QTest>

#include <optional>
#include <string>
#include <vector>

#include "core/channel_rules.h"
#include "core/source_channels.h"

using namespace zr;

namespace {

// Builds a simplex channel on the given frequency with both tone indexes at 8 and an optional
// name; every other member keeps Channel's defaults.
Channel channelAt(std::uint64_t hz, const char* name = "") {
    Channel c;
    c.rxHz = hz;
    c.toneIndex = c.ctcssIndex = 8;
    c.name = name;
    return c;
}

// A transmit frequency apart from the receive one makes a split channel, and the band check covers
// both, as the 180 MHz case shows.
Channel split(std::uint64_t rxHz, std::uint64_t txHz) {
    Channel c = channelAt(rxHz);
    c.txHz = txHz;
    return c;
}

// A step code that model 7 has no step for (one of the codes a slot can hold beyond its list).
int stepModel7Lacks() {
    // Tries codes 0 to 15 in order and returns -1 when model 7 has a step for all of them.
    for (int code = 0; code < 16; ++code)
        if (!stepOfModel(code, 7).value) return code;
    return -1;
}

Channel withStep(Channel c, int stepCode) {
    c.stepCode = stepCode;
    return c;
}

// One import: source and target channel counts, the source slots to encode, an optional choice of
// locations, and the rows and report lines expected.
struct SourceCase {
    const char* name;
    int sourceCount;
    int targetCount;
    std::vector<std::pair<int, Channel>> source;
    // nullopt takes every channel the source shows; a list keeps only those locations, in the
    // list's order.
    std::optional<std::vector<int>> chosen;
    QStringList taken;     // "row 1: 03 RPT"
    QStringList skipped;   // the report's lines
    int damagedSlot = -1;  // a source slot given a shift byte no channel has
};

const std::vector<SourceCase>& sourceCases() {
    // Built once, so the data function and the test function index the same vector.
    static const std::vector<SourceCase> cases = {
        {"100 channels into 100: names come along",
         100,
         100,
         {{3, channelAt(146'030'000, "RPT")}, {5, channelAt(146'050'000, "CLUB")}},
         std::nullopt,
         {"row 1: 3 RPT", "row 2: 5 CLUB"},
         {}},
        {"100 channels into 200: names stay out, said once",
         100,
         200,
         {{3, channelAt(146'030'000, "RPT")}, {5, channelAt(146'050'000, "CLUB")}},
         std::nullopt,
         {"row 1: 3 ", "row 2: 5 "},
         {"Channel names are not imported: a 200-channel radio keeps no names."}},
        {"200 channels into 100: the hidden names stay hidden",
         200,
         100,
         {{3, channelAt(146'030'000, "OLD")}, {150, channelAt(146'150'000)}},
         std::nullopt,
         {"row 1: 3 ", "row 2: 150 "},
         {}},
        {"a 100-channel file's channels past 99 are no part of it",
         100,
         100,
         {{3, channelAt(146'030'000)}, {150, channelAt(146'150'000)}},
         std::nullopt,
         {"row 1: 3 "},
         {}},
        {"only the chosen channels, numbered in their order",
         100,
         100,
         {{3, channelAt(146'030'000)}, {5, channelAt(146'050'000)}, {7, channelAt(146'070'000)}},
         std::vector<int>{3, 7},
         {"row 1: 3 ", "row 2: 7 "},
         {}},
        {"what the band or the model refuses is named with the reason",
         100,
         100,
         {{1, channelAt(420'000'000)},
          {2, split(146'000'000, 180'000'000)},
          {3, withStep(channelAt(146'030'000), stepModel7Lacks())},
          {4, channelAt(146'040'000, "OK")}},
         std::nullopt,
         {"row 4: 4 OK"},
         {"row 1 (Location 1): frequency 420.000 MHz is outside the band 136-174 MHz; skipped",
          "row 2 (Location 2): transmit frequency 180.000 MHz is outside the band; skipped",
          QString::fromStdString("row 3 (Location 3): " + stepOfModel(stepModel7Lacks(), 7).reason +
                                 "; skipped")}},
        {"a channel whose bytes no channel has is named",
         100,
         100,
         {{2, channelAt(146'020'000)}, {4, channelAt(146'040'000)}},
         std::nullopt,
         {"row 2: 4 "},
         {"row 1 (Location 2): the channel holds bytes no channel has; skipped"},
         2},
    };
    return cases;
}

}  // namespace

class TestSourceChannels : public QObject {
    Q_OBJECT

private slots:
    // Rows carry only an index, so SourceCase needs no metatype declaration.
    void sourceChannels_data() {
        QTest::addColumn<int>("index");
        const auto& cases = sourceCases();
        for (std::size_t i = 0; i < cases.size(); ++i) QTest::newRow(cases[i].name) << int(i);
    }
    void sourceChannels() {
        QFETCH(int, index);
        const SourceCase& c = sourceCases()[std::size_t(index)];
        // Fails early if model 7 has a step for every code, since the refusal case depends on one
        // it lacks.
        QVERIFY(stepModel7Lacks() >= 0);
        ChannelTable source;
        for (const auto& [slot, channel] : c.source) encodeChannel(channel, source, slot);
        // The shift byte is overwritten after encoding, so the rest of the channel is whole and
        // only this byte is out of range.
        if (c.damagedSlot >= 0) source.at(c.damagedSlot, field::shift) = 7;
        BandValues band;
        // Model 7's band, named 136-174 MHz in the refusals, is what the frequencies are checked
        // against.
        applyModelBand(7, band);
        // Row numbers count the source channels in order, taken or skipped. In the refusal case
        // the taken channel is row 4, and in the damaged case it is row 2.
        const SourceChannels rows =
            channelsOfSource(source, c.sourceCount, 7, band, c.targetCount, c.chosen);
        QStringList taken;
        for (const ImportedChannel& row : rows.channels) {
            // The location prints without zero padding, so slot 3 reads as 3.
            taken << QString("row %1: %2 %3")
                         .arg(row.row)
                         .arg(row.location)
                         .arg(QString::fromStdString(row.channel.name));
            QVERIFY(!row.fromList);  // a data file carries every setting
        }
        QCOMPARE(taken, c.taken);
        QStringList skipped;
        for (const std::string& line : skippedSourceLines(rows))
            skipped << QString::fromStdString(line);
        QCOMPARE(skipped, c.skipped);
    }
};

QTEST_MAIN(TestSourceChannels)
#include "tst_source_channels.moc"
