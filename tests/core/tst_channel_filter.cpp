// The filter over the memory grid: which slots a text shows, and the grid rows it leaves.
#include <QTest>

#include "core/channel.h"
#include "core/channel_filter.h"
#include "core/channel_find.h"
#include "core/grid_rows.h"

using namespace zr;

namespace {

constexpr int toneIndex885 = 8;    // 88.5Hz
constexpr int toneIndex1000 = 12;  // 100.0Hz
constexpr int dcsIndex023 = 0;

// Unlike the edits tests, this helper builds a Channel and stores it through encodeChannel.
void putChannel(ChannelTable& table, int slot, std::uint64_t hertz, const char* name,
                ToneMode toneMode = ToneMode::None, int index = 0, bool narrow = false) {
    Channel channel;
    channel.rxHz = hertz;
    channel.name = name;
    channel.toneMode = toneMode;
    // Lists that are not chosen keep their default indexes. The "88.5" row then finds only slot 1,
    // so the filter reads only the index of the active mode.
    channel.toneIndex = toneMode == ToneMode::Tone ? index : toneIndex885;
    channel.ctcssIndex = toneMode == ToneMode::Ctcss ? index : toneIndex885;
    channel.dcsIndex = toneMode == ToneMode::Dcs ? index : dcsIndex023;
    channel.narrowFm = narrow;
    encodeChannel(channel, table, slot);
}

// A table with a channel of each kind the filter tells apart.
ChannelTable sampleTable() {
    ChannelTable table;
    putChannel(table, 0, 145'500'000, "HOME");
    putChannel(table, 1, 145'575'000, "", ToneMode::Ctcss, toneIndex885, true);
    putChannel(table, 2, 433'000'000, "UHF", ToneMode::Dcs, dcsIndex023);
    putChannel(table, 3, 144'800'000, "REPEAT", ToneMode::Tone, toneIndex1000, true);
    writeText(table, 5, field::name, "GHOST");  // a name left in an empty channel
    putChannel(table, 99, 146'520'000, "CALL");
    // With 100 channels slot 150 is past the last row and is shown only with 200.
    putChannel(table, 150, 145'550'000, "HIDDEN");  // beyond a 100-channel radio's last
    putChannel(table, 201, 145'590'000, "EDGE");    // U0
    putChannel(table, 206, 147'000'000, "PRIO");    // PR
    return table;
}

QList<int> listOf(const ShownSlots& shown) {
    return QList<int>(shown.begin(), shown.end());
}

}  // namespace

// Each test sets a text on a ChannelFilter and checks the slots it shows, what apply reports, and
// how grid rows map through the shown list.
class TstChannelFilter : public QObject {
    Q_OBJECT
private slots:
    void shownSlots_data();
    void shownSlots();
    void applySaysWhenTheRowsChange();
    void rowsMapThroughTheShownSlots();
};

void TstChannelFilter::shownSlots_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("channelCount");
    QTest::addColumn<QList<int>>("shown");  // empty with allShown: every grid row
    QTest::addColumn<bool>("allShown");
    const QList<int> none;
    QTest::newRow("empty text: every row") << "" << 100 << none << true;
    QTest::newRow("spaces: every row") << "   " << 200 << none << true;
    QTest::newRow("name part, any case") << "ome" << 100 << QList<int>{0} << false;
    QTest::newRow("name with spaces around") << " repeat " << 100 << QList<int>{3} << false;
    // 145.500 (slot 0), 145.575 (slot 1) and 145.590 (U0) begin with 145.5. Slot 150 is hidden,
    // and PR at 147.000 does not match.
    QTest::newRow("frequency prefix, scan edge too")
        << "145.5" << 100 << QList<int>{0, 1, 201} << false;
    QTest::newRow("frequency prefix with a decimal comma")
        << "145,5" << 100 << QList<int>{0, 1, 201} << false;
    QTest::newRow("with 200 channels the hidden one shows")
        << "145.5" << 200 << QList<int>{0, 1, 150, 201} << false;
    QTest::newRow("longer prefix") << "145.57" << 100 << QList<int>{1} << false;
    QTest::newRow("not a prefix") << "45.5" << 100 << none << false;
    // Every channel stores index 8 in its tone fields, yet only slot 1 has CTCSS on, so only it
    // matches.
    QTest::newRow("CTCSS tone") << "88.5" << 100 << QList<int>{1} << false;
    QTest::newRow("tone with a decimal comma") << "88,5" << 100 << QList<int>{1} << false;
    QTest::newRow("tone with its unit") << "88.5hz" << 100 << QList<int>{1} << false;
    QTest::newRow("tone with its kind") << "ct : 88" << 100 << QList<int>{1} << false;
    QTest::newRow("Tone tone") << "100" << 100 << QList<int>{3} << false;
    QTest::newRow("kind of tone") << "tone" << 100 << QList<int>{3} << false;
    QTest::newRow("CTCSS kind") << "CTCSS" << 100 << QList<int>{1} << false;
    QTest::newRow("DCS code") << "023" << 100 << QList<int>{2} << false;
    QTest::newRow("DCS kind with code") << "dcs:02" << 100 << QList<int>{2} << false;
    // "fm" matches every channel that is not narrow: 0, 2, 99, U0 and PR. Slot 150 stays hidden
    // with 100 channels.
    QTest::newRow("wide FM") << "fm" << 100 << QList<int>{0, 2, 99, 201, 206} << false;
    QTest::newRow("narrow as the list prints it") << "FMN" << 100 << QList<int>{1, 3} << false;
    QTest::newRow("narrow as a letter") << "n" << 100 << QList<int>{1, 3} << false;
    QTest::newRow("name of an empty channel") << "GHOST" << 100 << none << false;
    QTest::newRow("a comma and a point") << "145,5.5" << 100 << none << false;
    QTest::newRow("nothing matches") << "xyz" << 100 << none << false;
}

void TstChannelFilter::shownSlots() {
    QFETCH(QString, text);
    QFETCH(int, channelCount);
    QFETCH(QList<int>, shown);
    QFETCH(bool, allShown);
    const ChannelTable table = sampleTable();
    ChannelFilter filter;
    filter.setText(text.toStdString());
    // The filter is off only for blank text, and then the expected rows are the whole grid order.
    QCOMPARE(filter.isOn(), !allShown);
    const QList<int> expected = allShown ? listOf(memGridOrder(channelCount)) : shown;
    QCOMPARE(listOf(filter.shownSlots(table, channelCount)), expected);
    filter.apply(table, channelCount);
    // After apply, an off filter has no shown list, and shown() returns null.
    QCOMPARE(filter.shown() == nullptr, allShown);
}

void TstChannelFilter::applySaysWhenTheRowsChange() {
    ChannelTable table = sampleTable();
    ChannelFilter filter;
    // apply returns true only when the shown rows change. Off before and off now gives false.
    QVERIFY(!filter.apply(table, 100));  // off, and off before
    filter.setText("145.5");
    QVERIFY(filter.apply(table, 100));
    // Slots 0, 1 and U0 are shown, but U0 is not counted as a memory channel, so the count is 2.
    QCOMPARE(filter.shownChannelCount(), 2);  // U0 is no memory channel
    QVERIFY(!filter.apply(table, 100));
    // A channel stops matching, another starts.
    putChannel(table, 0, 146'000'000, "HOME");
    QVERIFY(filter.apply(table, 100));
    QCOMPARE(listOf(*filter.shown()), (QList<int>{1, 201}));
    putChannel(table, 40, 145'500'000, "NEW");
    QVERIFY(filter.apply(table, 100));
    QCOMPARE(listOf(*filter.shown()), (QList<int>{1, 40, 201}));
    // A text that shows the same rows changes nothing.
    filter.setText(" 145.5");
    QVERIFY(!filter.apply(table, 100));
    filter.setText("");
    QVERIFY(filter.apply(table, 100));
    QVERIFY(!filter.shown());
}

// Rows of a filtered grid stand for the slots listed; the labels stay the channels' own.
void TstChannelFilter::rowsMapThroughTheShownSlots() {
    const ShownSlots shown = {3, 40, 150, 201};
    QCOMPARE(memGridRowCount(200, &shown), 4);
    // With a list, rows count from 1 and row n stands for the list's nth slot, so row 2 is slot 40
    // and slot 150 is row 3.
    QCOMPARE(memGridSlot(2, 200, &shown), 40);
    QCOMPARE(memGridRow(150, 200, &shown), 3);
    // Slot 41 is not in the list, so it has no row and gives 0.
    QCOMPARE(memGridRow(41, 200, &shown), 0);
    QCOMPARE(memGridLabel(1, 200, &shown), std::string("03"));
    QCOMPARE(memGridLabel(4, 200, &shown), std::string("U0"));
    QVERIFY(!isSpecialRow(3, 200, &shown));
    // Row 4 is U0, a special row. Row 3 is slot 150, an ordinary channel.
    QVERIFY(isSpecialRow(4, 200, &shown));
    // Without a list, as the grid always was.
    QCOMPARE(memGridSlot(101, 100), 200);
    QCOMPARE(memGridRow(201, 100), 102);
}

QTEST_APPLESS_MAIN(TstChannelFilter)
#include "tst_channel_filter.moc"
