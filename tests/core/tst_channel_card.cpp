/*
 * Checks the channel card, the table-like listing that channelCard builds from a ChannelTable and
 * a channel count, and its text form from channelCardTextLines. Each test starts from freshTable
 * (model 7 defaults), encodes channels into chosen slots, builds the card and compares rows found
 * by their first cell. The tests pin down the cells of each kind of channel and the columns chosen
 * by the channel count. They also cover the row order and skipped slots, rows for bytes the codec
 * refuses, translation through the optional third argument of channelCard, and column alignment in
 * text.
 */
#include <QTest>

#include <string>
#include <vector>

#include "core/band_values.h"
#include "core/channel.h"
#include "core/channel_card.h"
#include "core/channel_card_text.h"
#include "core/channel_defaults.h"
#include "core/channel_table.h"

using namespace zr;

namespace {

// Every test uses this model; its band comes from applyModelBand and its defaults from
// resetToModelDefaults.
constexpr int model = 7;

// The band is filled first because resetToModelDefaults takes it. The fresh table holds a CALL
// channel: usedSlotsOnlyInGridOrder expects a CALL row without encoding one, and has to empty that
// slot to drop the row.
ChannelTable freshTable() {
    BandValues band;
    applyModelBand(model, band);
    ChannelTable table;
    resetToModelDefaults(table, model, band);
    return table;
}

// 145.500 MHz simplex, 12.5 kHz step, wide FM, no tone, no name.
Channel plainChannel() {
    // txStepCode is set to the same code as stepCode.
    Channel c;
    c.rxHz = 145'500'000;
    c.stepCode = 3;
    c.toneIndex = 8;
    c.ctcssIndex = 8;
    c.offsetHz = 600'000;
    c.txStepCode = 3;
    return c;
}

QStringList qLines(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines) out << QString::fromStdString(line);
    return out;
}

// The row whose first cell is label; empty when the card has none.
QStringList rowOf(const ChannelCard& card, const QString& label) {
    // The first row with the label is returned. The empty list when there is none makes a QCOMPARE
    // failure show the missing row against the expected cells.
    for (const auto& row : card.rows)
        if (!row.empty() && QString::fromStdString(row.front()) == label) return qLines(row);
    return {};
}

QStringList labels(const ChannelCard& card) {
    QStringList out;
    // The first cell of each row, in the card's own order.
    for (const auto& row : card.rows) out << QString::fromStdString(row.front());
    return out;
}

}  // namespace

// Registering Channel lets it be a QTest data column.
Q_DECLARE_METATYPE(zr::Channel)

class TstChannelCard : public QObject {
    Q_OBJECT
private slots:
    void row_data();
    void row();
    void refusedSlotStillListed();
    void headings_data();
    void headings();
    void usedSlotsOnlyInGridOrder_data();
    void usedSlotsOnlyInGridOrder();
    void wordsInTheReadersLanguage();
    void textLinesAligned();
};

// One channel in a fresh table, and its row: Ch, Name, Receive, Transmit, Tone, Step, Mode,
// Lock Out (no Name column with 200 channels).
void TstChannelCard::row_data() {
    QTest::addColumn<Channel>("channel");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("channelCount");
    QTest::addColumn<QStringList>("cells");

    const Channel plain = plainChannel();
    // Each row starts from a copy of plain and applies one lambda to it.
    auto with = [&](auto change) {
        Channel c = plain;
        change(c);
        return c;
    };
    // With 100 channels the label has two digits, and a row has eight cells.
    QTest::newRow("simplex, unnamed")
        << plain << 7 << 100 << QStringList{"07", "", "145.500", "", "", "12.5KHz", "FM", ""};
    QTest::newRow("named") << with([](Channel& c) { c.name = "HOME"; }) << 7 << 100
                           << QStringList{"07", "HOME", "145.500", "", "", "12.5KHz", "FM", ""};
    // A split row shows txHz in the Transmit cell instead of a shift, even with Plus set.
    // Frequencies keep digits beyond three decimals: 145'612'500 Hz prints as 145.6125.
    QTest::newRow("split: the transmit frequency") << with([](Channel& c) {
        c.rxHz = 145'612'500;
        c.txHz = 144'012'500;
        c.shift = Shift::Plus;  // a split channel transmits on its own frequency
    }) << 12 << 100 << QStringList{"12", "", "145.6125", "144.0125", "", "12.5KHz", "FM", ""};
    QTest::newRow("plus shift") << with([](Channel& c) {
        c.shift = Shift::Plus;
    }) << 3 << 100 << QStringList{"03", "", "145.500", "+0.600", "", "12.5KHz", "FM", ""};
    QTest::newRow("minus shift, five megahertz") << with([](Channel& c) {
        c.shift = Shift::Minus;
        c.offsetHz = 5'000'000;
    }) << 3 << 100 << QStringList{"03", "", "145.500", "-5.000", "", "12.5KHz", "FM", ""};
    // Offsets print with at least three decimals and more when needed: 1'012'500 Hz gives -1.0125.
    QTest::newRow("odd offset keeps its digits") << with([](Channel& c) {
        c.shift = Shift::Minus;
        c.offsetHz = 1'012'500;
    }) << 3 << 100 << QStringList{"03", "", "145.500", "-1.0125", "", "12.5KHz", "FM", ""};
    // Reverse appends " R" to the shift cell.
    QTest::newRow("reverse") << with([](Channel& c) {
        c.shift = Shift::Plus;
        c.reverse = true;
    }) << 3 << 100 << QStringList{"03", "", "145.500", "+0.600 R", "", "12.5KHz", "FM", ""};
    QTest::newRow("tone") << with([](Channel& c) {
        c.toneMode = ToneMode::Tone;
    }) << 0 << 100 << QStringList{"00", "", "145.500", "", "Tone 88.5Hz", "12.5KHz", "FM", ""};
    QTest::newRow("CTCSS") << with([](Channel& c) {
        c.toneMode = ToneMode::Ctcss;
        c.ctcssIndex = 12;
    }) << 0 << 100 << QStringList{"00", "", "145.500", "", "CTCSS 100.0Hz", "12.5KHz", "FM", ""};
    QTest::newRow("DCS") << with([](Channel& c) {
        c.toneMode = ToneMode::Dcs;
        c.dcsIndex = 103;
    }) << 0 << 100 << QStringList{"00", "", "145.500", "", "DCS 754", "12.5KHz", "FM", ""};
    QTest::newRow("narrow, 5 kHz step") << with([](Channel& c) {
        c.narrowFm = true;
        c.stepCode = 0;
    }) << 0 << 100 << QStringList{"00", "", "145.500", "", "", "5KHz", "FMN", ""};
    QTest::newRow("locked out") << with([](Channel& c) { c.lockout = true; }) << 99 << 100
                                << QStringList{"99", "", "145.500", "", "", "12.5KHz", "FM", "L"};
    // With 200 channels the label has three digits and there is no Name cell, so the name GONE
    // does not appear; the row has seven cells.
    QTest::newRow("channel 150 of 200, no names")
        << with([](Channel& c) { c.name = "GONE"; }) << 150 << 200
        << QStringList{"150", "145.500", "", "", "12.5KHz", "FM", ""};
    // firstSpecialSlot is labelled L0, and firstSpecialSlot + 6 is labelled PR.
    QTest::newRow("scan edge") << with([](Channel& c) { c.name = "EDGE"; }) << firstSpecialSlot
                               << 100
                               << QStringList{"L0", "EDGE", "145.500", "", "", "12.5KHz", "FM", ""};
    QTest::newRow("priority channel")
        << with([](Channel& c) { c.lockout = true; }) << firstSpecialSlot + 6 << 200
        << QStringList{"PR", "145.500", "", "", "12.5KHz", "FM", "L"};
    // With lockout empty, the Lock Out cell is blank. The Step cell shows stepCode (12.5KHz) and
    // ignores txStepCode 0.
    QTest::newRow("CALL, which keeps no lock-out") << with([](Channel& c) {
        c.lockout = std::nullopt;
        c.txStepCode = 0;
        c.narrowFm = true;
    }) << callSlot << 100 << QStringList{"CALL", "", "145.500", "", "", "12.5KHz", "FMN", ""};
}

void TstChannelCard::row() {
    QFETCH(Channel, channel);
    QFETCH(int, slot);
    QFETCH(int, channelCount);
    QFETCH(QStringList, cells);
    ChannelTable table = freshTable();
    encodeChannel(channel, table, slot);
    // The expected cells then describe a channel the codec accepts.
    QVERIFY(decodeChannel(table, slot).has_value());
    const ChannelCard card = channelCard(table, channelCount);
    QCOMPARE(rowOf(card, cells.front()), cells);
}

// Bytes the codec refuses (a flag of 5, two tone modes at once) still give their row, read the
// way the report reads such a slot.
void TstChannelCard::refusedSlotStillListed() {
    ChannelTable table = freshTable();
    Channel c = plainChannel();
    c.name = "ODD";
    c.shift = Shift::Minus;
    encodeChannel(c, table, 20);
    // A narrowFm byte of 5 still reads as wide FM in the Mode cell. toneOn and dcsOn together
    // produce both tones, joined by a comma. The lockout byte 1 gives L.
    table.at(20, field::narrowFm) = 5;
    table.at(20, field::toneOn) = 1;
    table.at(20, field::dcsOn) = 1;
    table.at(20, field::lockout) = 1;
    QVERIFY(!decodeChannel(table, 20).has_value());
    QCOMPARE(rowOf(channelCard(table, 100), "20"),
             (QStringList{"20", "ODD", "145.500", "-0.600", "Tone 88.5Hz, DCS 023", "12.5KHz", "FM",
                          "L"}));
}

void TstChannelCard::headings_data() {
    QTest::addColumn<int>("channelCount");
    QTest::addColumn<QStringList>("headings");
    QTest::newRow("100 channels keep names")
        << 100
        << QStringList{"Ch", "Name", "Receive", "Transmit", "Tone", "Step", "Mode", "Lock Out"};
    QTest::newRow("200 channels keep none")
        << 200 << QStringList{"Ch", "Receive", "Transmit", "Tone", "Step", "Mode", "Lock Out"};
}

void TstChannelCard::headings() {
    QFETCH(int, channelCount);
    QFETCH(QStringList, headings);
    ChannelTable table = freshTable();
    encodeChannel(plainChannel(), table, 0);
    const ChannelCard card = channelCard(table, channelCount);
    // The headings, the column count and every row's length must all agree, including the
    // seven-column form at 200 channels.
    QCOMPARE(qLines(card.headings), headings);
    QCOMPARE(int(card.columns.size()), int(headings.size()));
    for (const auto& row : card.rows) QCOMPARE(int(row.size()), int(headings.size()));
}

// Empty slots are skipped, channels beyond the channel count too; the scan edges, PR and CALL
// follow the memory channels only when they hold one.
void TstChannelCard::usedSlotsOnlyInGridOrder_data() {
    QTest::addColumn<int>("channelCount");
    QTest::addColumn<bool>("callSet");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("100 channels") << 100 << true
                                  << QStringList{"00", "05", "99", "L0", "PR", "CALL"};
    QTest::newRow("200 channels") << 200 << true << QStringList{"00",  "05", "99", "150",
                                                                "199", "L0", "PR", "CALL"};
    QTest::newRow("CALL empty") << 100 << false << QStringList{"00", "05", "99", "L0", "PR"};
}

void TstChannelCard::usedSlotsOnlyInGridOrder() {
    QFETCH(int, channelCount);
    QFETCH(bool, callSet);
    QFETCH(QStringList, labels);
    ChannelTable table = freshTable();
    // Slots are written in reverse so the row order must come from the slot grid rather than the
    // order of writing. At 100 channels, slots 150 and 199 are dropped.
    for (int slot : {199, 150, 99, 5, 0, firstSpecialSlot, firstSpecialSlot + 6})
        encodeChannel(plainChannel(), table, slot);
    // Filling CALL with EMPTY_BYTE empties it, so its row goes.
    if (!callSet) table.fillSlot(callSlot, EMPTY_BYTE);
    QCOMPARE(::labels(channelCard(table, channelCount)), labels);
}

// The headings and the word "Tone" are the reader's; codes, units and marks are the same in
// every language.
void TstChannelCard::wordsInTheReadersLanguage() {
    ChannelTable table = freshTable();
    Channel tone = plainChannel();
    tone.toneMode = ToneMode::Tone;
    encodeChannel(tone, table, 0);
    Channel dcs = plainChannel();
    dcs.toneMode = ToneMode::Dcs;
    dcs.lockout = true;
    encodeChannel(dcs, table, 1);
    // The translator wraps each English word in angle brackets. Only the headings and the word
    // Tone change; DCS 023, units and L stay as they are.
    const ChannelCard card = channelCard(
        table, 100, [](const char* english) { return "<" + std::string(english) + ">"; });
    QCOMPARE(qLines(card.headings), (QStringList{"<Ch>", "<Name>", "<Receive>", "<Transmit>",
                                                 "<Tone>", "<Step>", "<Mode>", "<Lock Out>"}));
    QCOMPARE(rowOf(card, "00").at(4), "<Tone> 88.5Hz");
    QCOMPARE(rowOf(card, "01"),
             (QStringList{"01", "", "145.500", "", "DCS 023", "12.5KHz", "FM", "L"}));
}

// Columns start at the same character on every line, a name beyond ASCII taking one character.
void TstChannelCard::textLinesAligned() {
    ChannelTable table = freshTable();
    Channel named = plainChannel();
    // The single byte 0xC4 must come out as one character, so the Name column stays as wide as its
    // widest cell plus two spaces.
    named.name = "\xC4RM";  // Latin-1, as the table keeps names
    named.shift = Shift::Minus;
    encodeChannel(named, table, 0);
    Channel split = plainChannel();
    // 439'993'750 Hz prints with five decimals as 439.99375 and sets the Receive column width: 9
    // characters plus two spaces makes 11.
    split.rxHz = 439'993'750;
    split.txHz = 430'012'500;
    split.toneMode = ToneMode::Ctcss;
    split.lockout = true;
    encodeChannel(split, table, 1);
    // Emptying CALL leaves just the heading line and two channel lines.
    table.fillSlot(callSlot, EMPTY_BYTE);

    const QStringList lines = qLines(channelCardTextLines(channelCard(table, 100)));
    const QStringList expected = {
        "Ch  Name  Receive    Transmit  Tone          Step     Mode  Lock Out",
        "00  \u00C4RM   145.500    -0.600                  12.5KHz  FM",
        "01        439.99375  430.0125  CTCSS 88.5Hz  12.5KHz  FM    L",
    };
    QCOMPARE(lines, expected);
}

QTEST_APPLESS_MAIN(TstChannelCard)
#include "tst_channel_card.moc"
