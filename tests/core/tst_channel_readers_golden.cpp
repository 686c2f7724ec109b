// The printed report, the difference lines and the status-bar summary of a set of tables, held
// against the text they gave when it was checked in under golden/: the sample tables, the data
// files of the fuzz seed corpus, and a sample table with one byte of a channel slot set to a value
// out of a channel's range in turn. A failure names the first line that differs. When a change of
// these texts is meant, run the test once with ZR640_WRITE_GOLDEN=1 to write the files anew.
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/band_values.h"
#include "core/channel_table.h"
#include "core/main_values.h"
#include "core/report_lines.h"
#include "core/summary_line.h"
#include "core/table_differences.h"
#include "files/data_file.h"
#include "tests/files/sample_tables.h"

using namespace zr;

namespace {

struct Fixture {
    std::string name;
    ChannelTable table;
    MainValues values;
};

MainValues valuesOf(int model, int channelCount, std::string fileName) {
    MainValues values;
    values.modelCode = model;
    values.channelCount = channelCount;
    values.currentFileName = std::move(fileName);
    applyModelBand(model, values.band);
    return values;
}

std::vector<Fixture> sampleFixtures() {
    std::vector<Fixture> fixtures = {
        {"after New", defaultSampleTable(), valuesOf(7, 100, "Untitled")},
        {"200 channels", fullSampleTable(), valuesOf(7, 200, "full.ZR")},
        {"200 channels shown as 100", fullSampleTable(), valuesOf(7, 100, "full.ZR")},
    };
    for (int model : {9, 12, 15})
        fixtures.push_back({"model " + std::to_string(model) + " after New", freshTable(model),
                            valuesOf(model, 100, "Untitled")});
    return fixtures;
}

// Every data file of the seed corpus, in name order, read as the program reads a file; the
// model and channel count as the file holds them.
std::vector<Fixture> corpusFixtures() {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(ZR640_CORPUS_DIR))
        if (entry.path().extension() == ".ZR") paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    std::vector<Fixture> fixtures;
    for (const auto& path : paths) {
        Fixture fixture{path.filename().string(), {}, {}};
        const FileResult result = readTableFile(path.string(), fixture.table);
        if (!result.ok()) {
            fixture.name += " (" + result.message + ")";
            fixture.table = ChannelTable();
        }
        const int model = fixture.table.at(systemSlot, field::modelCode);
        const int count = fixture.table.at(systemSlot, field::channelCount) == 200 ? 200 : 100;
        fixture.values = valuesOf(model <= 15 ? model : 7, count, fixture.name);
        fixtures.push_back(std::move(fixture));
    }
    return fixtures;
}

using Lines = std::vector<std::string>;

void append(Lines& lines, const std::string& heading, const Lines& more) {
    lines.push_back("## " + heading);
    lines.insert(lines.end(), more.begin(), more.end());
}

Lines summaryLines(const ChannelTable& table, const BandValues& band, int slot) {
    const ChannelSummary panels = showChannelSummary(table, slot, band);
    return {std::to_string(slot) + ": " + panels[0] + " | " + panels[1] + " | " + panels[2] +
            " | " + panels[3]};
}

const std::vector<std::pair<const char*, DifferenceScope>> differenceScopes = {
    {"all, 100 channels", {TransferPart::All, 100}},
    {"memory, 200 channels", {TransferPart::Memory, 200}},
    {"menu", {TransferPart::Menu, 100}},
};

// Each fixture against the next one and back, in every scope.
Lines differencesOfNeighbours(const std::vector<Fixture>& fixtures) {
    Lines lines;
    for (std::size_t i = 0; i + 1 < fixtures.size(); ++i) {
        for (const auto& [a, b] : {std::pair{i, i + 1}, std::pair{i + 1, i}}) {
            for (const auto& [scopeName, scope] : differenceScopes) {
                append(lines, fixtures[a].name + " against " + fixtures[b].name + ", " + scopeName,
                       tableDifferences(fixtures[a].table, fixtures[b].table, scope));
            }
        }
    }
    return lines;
}

Lines reportOfEach(const std::vector<Fixture>& fixtures) {
    Lines lines;
    for (const Fixture& f : fixtures) append(lines, f.name, reportLines(f.table, f.values));
    return lines;
}

Lines summaryOfEach(const std::vector<Fixture>& fixtures) {
    Lines lines;
    for (const Fixture& f : fixtures) {
        lines.push_back("## " + f.name);
        for (int slot = 0; slot <= vfoSlot; ++slot) {
            const Lines panels = summaryLines(f.table, f.values.band, slot);
            lines.insert(lines.end(), panels.begin(), panels.end());
        }
    }
    return lines;
}

// One byte of a channel slot set to a value a channel may or may not hold.
struct Poke {
    std::string name;
    int slot;
    ChannelTable table;
};

// A memory channel, CALL and the VFO of the 200-channel sample, each byte in turn set to: the
// flag values, a flag of 2 and of 7, a digit above 9, a step above 15, and EMPTY_BYTE.
const ChannelTable& pokeBase() {
    static const ChannelTable table = fullSampleTable();
    return table;
}
const MainValues& pokeValues() {
    static const MainValues values = valuesOf(7, 200, "full.ZR");
    return values;
}
constexpr int pokedSlots[] = {5, callSlot, vfoSlot};
constexpr std::uint8_t pokeValuesInTurn[] = {0, 1, 2, 7, 12, 16, EMPTY_BYTE};

// The pokes of one byte, in value order, leaving out the value it holds already.
std::vector<Poke> pokesOf(int slot, int fieldNo) {
    std::vector<Poke> pokes;
    for (std::uint8_t value : pokeValuesInTurn) {
        if (pokeBase().at(slot, fieldNo) == value) continue;
        Poke poke{"slot " + std::to_string(slot) + " field " + std::to_string(fieldNo) + " = " +
                      std::to_string(value),
                  slot, pokeBase()};
        poke.table.at(slot, fieldNo) = value;
        pokes.push_back(std::move(poke));
    }
    return pokes;
}

void forEachPokedByte(const std::function<void(const std::vector<Poke>&)>& visit) {
    for (int slot : pokedSlots)
        for (int fieldNo = 0; fieldNo < FIELD_COUNT; ++fieldNo) visit(pokesOf(slot, fieldNo));
}

// The report lines that differ from the unpoked report, by position; the whole report when
// the line count changed.
Lines reportOfPokes() {
    const Lines base = reportLines(pokeBase(), pokeValues());
    Lines lines;
    append(lines, "unpoked", base);
    forEachPokedByte([&](const std::vector<Poke>& pokes) {
        for (const Poke& poke : pokes) {
            const Lines report = reportLines(poke.table, pokeValues());
            Lines changed;
            if (report.size() != base.size()) {
                changed = report;
            } else {
                for (std::size_t i = 0; i < report.size(); ++i)
                    if (report[i] != base[i])
                        changed.push_back("line " + std::to_string(i) + ": " + report[i]);
            }
            append(lines, poke.name, changed);
        }
    });
    return lines;
}

Lines summaryOfPokes() {
    Lines lines;
    forEachPokedByte([&](const std::vector<Poke>& pokes) {
        for (const Poke& poke : pokes)
            append(lines, poke.name, summaryLines(poke.table, pokeValues().band, poke.slot));
    });
    return lines;
}

// Two slots whose different bytes read the same in words.
Lines differencesOfLookalikes() {
    struct Lookalike {
        const char* name;
        std::vector<std::pair<int, std::uint8_t>> first, second;  // field, value
    };
    constexpr int slot = 5;
    using namespace field;
    const int index1 = toneIndex.first + 1;
    const int offset1 = offset.first + 1;
    const int rx1 = rxFrequency.first + 1;
    // clang-format off
    const std::vector<Lookalike> lookalikes = {
        {"tone index 1 23 and 12 3",
         {{toneOn, 1}, {toneIndex.first, 1}, {index1, 23}},
         {{toneOn, 1}, {toneIndex.first, 12}, {index1, 3}}},
        {"tone off, other indexes",
         {{toneOn, 0}, {toneIndex.first, 0}, {index1, 5}},
         {{toneOn, 0}, {toneIndex.first, 1}, {index1, 2}}},
        {"DCS switch 7, other indexes",
         {{dcsOn, 7}, {dcsIndex.first, 0}},
         {{dcsOn, 7}, {dcsIndex.first, 1}}},
        {"offset 1 23 and 12 3",
         {{offset.first, 1}, {offset1, 23}},
         {{offset.first, 12}, {offset1, 3}}},
        {"name with a gap",
         {{name.first, 'A'}, {name.first + 1, EMPTY_BYTE}, {name.first + 2, 'B'}},
         {{name.first, 'A'}, {name.first + 1, 'B'}, {name.first + 2, EMPTY_BYTE}}},
        {"receive 1 45 and 14 5",
         {{rxFrequency.first, 1}, {rx1, 45}},
         {{rxFrequency.first, 14}, {rx1, 5}}},
    };
    // clang-format on
    Lines lines;
    for (const Lookalike& l : lookalikes) {
        ChannelTable first = pokeBase();
        ChannelTable second = pokeBase();
        for (const auto& [fieldNo, value] : l.first) first.at(slot, fieldNo) = value;
        for (const auto& [fieldNo, value] : l.second) second.at(slot, fieldNo) = value;
        append(lines, l.name, tableDifferences(first, second, {TransferPart::Memory, 100}));
    }
    return lines;
}

// Each poke against the unpoked table and back, and against the poke of the value before.
Lines differencesOfPokes() {
    Lines lines;
    forEachPokedByte([&](const std::vector<Poke>& pokes) {
        for (std::size_t i = 0; i < pokes.size(); ++i) {
            const Poke& poke = pokes[i];
            append(lines, "unpoked against " + poke.name,
                   tableDifferences(pokeBase(), poke.table, {TransferPart::All, 100}));
            append(lines, poke.name + " against unpoked",
                   tableDifferences(poke.table, pokeBase(), {TransferPart::Memory, 200}));
            if (i > 0) {
                append(lines, pokes[i - 1].name + " against " + poke.name,
                       tableDifferences(pokes[i - 1].table, poke.table, {TransferPart::All, 100}));
            }
        }
    });
    const Lines lookalikes = differencesOfLookalikes();
    lines.insert(lines.end(), lookalikes.begin(), lookalikes.end());
    return lines;
}

std::string goldenPath(const std::string& name) {
    return std::string(ZR640_GOLDEN_DIR) + "/" + name + ".txt";
}

Lines readGolden(const std::string& path) {
    Lines lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool writeGolden(const std::string& path, const Lines& lines) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << '\n';
    return bool(out);
}

using LinesOf = std::function<Lines()>;

}  // namespace

Q_DECLARE_METATYPE(LinesOf)

class TstChannelReadersGolden : public QObject {
    Q_OBJECT
private slots:
    void sameAsGolden_data();
    void sameAsGolden();
};

void TstChannelReadersGolden::sameAsGolden_data() {
    QTest::addColumn<QString>("golden");
    QTest::addColumn<LinesOf>("linesOf");

    // clang-format off
    QTest::newRow("report, sample tables") << "report.samples"
        << LinesOf([] { return reportOfEach(sampleFixtures()); });
    QTest::newRow("report, seed corpus") << "report.corpus"
        << LinesOf([] { return reportOfEach(corpusFixtures()); });
    QTest::newRow("report, poked bytes") << "report.pokes" << LinesOf(reportOfPokes);
    QTest::newRow("summary, sample tables") << "summary.samples"
        << LinesOf([] { return summaryOfEach(sampleFixtures()); });
    QTest::newRow("summary, seed corpus") << "summary.corpus"
        << LinesOf([] { return summaryOfEach(corpusFixtures()); });
    QTest::newRow("summary, poked bytes") << "summary.pokes" << LinesOf(summaryOfPokes);
    QTest::newRow("differences, sample tables") << "differences.samples"
        << LinesOf([] { return differencesOfNeighbours(sampleFixtures()); });
    QTest::newRow("differences, seed corpus") << "differences.corpus"
        << LinesOf([] { return differencesOfNeighbours(corpusFixtures()); });
    QTest::newRow("differences, poked bytes") << "differences.pokes" << LinesOf(differencesOfPokes);
    // clang-format on
}

void TstChannelReadersGolden::sameAsGolden() {
    QFETCH(QString, golden);
    QFETCH(LinesOf, linesOf);
    const std::string path = goldenPath(golden.toStdString());
    const Lines actual = linesOf();
    if (qEnvironmentVariableIsSet("ZR640_WRITE_GOLDEN")) {
        QVERIFY2(writeGolden(path, actual), path.c_str());
        return;
    }
    const Lines expected = readGolden(path);
    QVERIFY2(!expected.empty(), qPrintable("no golden text in " + QString::fromStdString(path)));
    // The heading above a line names the case it belongs to.
    std::string heading;
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        if (expected[i].starts_with("## ")) heading = expected[i];
        if (actual[i] != expected[i]) {
            QFAIL(qPrintable(QString::fromStdString(path + ":" + std::to_string(i + 1) + " (" +
                                                    heading + ")\n   now: " + actual[i] +
                                                    "\nbefore: " + expected[i])));
        }
    }
    QCOMPARE(actual.size(), expected.size());
}

QTEST_APPLESS_MAIN(TstChannelReadersGolden)
#include "tst_channel_readers_golden.moc"
