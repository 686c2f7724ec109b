// The grids as views of the table: row and slot mapping and the text of every kind of cell.
#include <QtTest>

#include "core/channel_defaults.h"
#include "ui/main/channel_grids.h"
#include "ui/main/grid_control.h"

using namespace zr;

class TestChannelGrids : public QObject {
    Q_OBJECT

    GridControl mem, vfo, call, dtmf;
    ChannelTable table;
    MainValues values;

    // Builds the grid set by position from the four member grids; fillGrids and refreshGridSlot
    // write their cells through these pointers, so the tests read the results straight from mem,
    // vfo, call and dtmf.
    ChannelGrids grids() { return {&mem, &vfo, &call, &dtmf}; }

    // Each cell test starts from here, so no test depends on the table another left behind. Model
    // and band come from applyModelBand before resetToModelDefaults reads them; the grids get
    // their layout last.
    void layOut(int channelCount) {
        values = MainValues{};
        values.channelCount = channelCount;
        applyModelBand(values.modelCode, values.band);
        resetToModelDefaults(table, values.modelCode, values.band);
        setupMemGrid(mem, channelCount);
        setupBandGrid(vfo);
        setupBandGrid(call);
        setupDtmfGrid(dtmf);
    }

    void setFrequency(int slot, std::uint64_t hertz) {
        writeDigits(table, slot, field::rxFrequency, hertz);
    }

private slots:
    // Rows count from 1 and row 0 is the heading. Past the channels, rows go to the special slots,
    // which start at slot 200 whatever the count: with 100 channels row 101 is slot 200 and row
    // 107 is slot 206. With 200 channels the same PR slot 206 is row 207.
    void rowsAndSlots_data() {
        QTest::addColumn<int>("channelCount");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("slot");
        QTest::newRow("first channel") << 100 << 1 << 0;
        QTest::newRow("last of 100") << 100 << 100 << 99;
        QTest::newRow("L0 after 100") << 100 << 101 << 200;
        QTest::newRow("PR after 100") << 100 << 107 << 206;
        QTest::newRow("last of 200") << 200 << 200 << 199;
        QTest::newRow("PR after 200") << 200 << 207 << 206;
    }
    // Both directions are checked, so each mapping must be the inverse of the other for every row
    // here.
    void rowsAndSlots() {
        QFETCH(int, channelCount);
        QFETCH(int, row);
        QFETCH(int, slot);
        QCOMPARE(memGridSlot(row, channelCount), slot);
        QCOMPARE(memGridRow(slot, channelCount), row);
    }

    // Row 0 is the answer for a slot with no row. Slot 150 lies past 100 channels, and the VFO
    // slot is never in the memory grid. DTMF slots map one to one from row 1, so firstDtmfSlot + 9
    // is row 10.
    void hiddenSlotsHaveNoRow() {
        QCOMPARE(memGridRow(150, 100), 0);
        QCOMPARE(memGridRow(vfoSlot, 200), 0);
        QCOMPARE(dtmfGridRow(firstDtmfSlot + 9), 10);
        QCOMPARE(dtmfGridRow(commentSlot), 0);
    }

    // 208 rows is the heading plus 200 channels plus 7 special rows, the last being PR at 207.
    // Frequencies keep at least three decimals and drop further trailing zeros: 145.500, 145.0125,
    // 145.00625.
    void memoryGridCells() {
        layOut(200);
        setFrequency(0, 145500000);
        setFrequency(1, 145012500);
        setFrequency(2, 145006250);
        setFrequency(3, 438000000);
        setFrequency(4, 145500000);
        table.at(4, 3) = EMPTY_BYTE;  // one absent digit hides the frequency
        writeText(table, 4, field::name, "AB");
        table.at(5, 45) = 'C';  // a gap inside a name is skipped
        table.at(5, 47) = 'D';
        // A lock-out byte of 1 shows as "*" in column 0 of that channel's row; row 1 here.
        table.at(0, field::lockout) = 1;
        setFrequency(priorityChannelSlot, 146000000);
        table.at(priorityChannelSlot, field::lockout) = 1;
        fillGrids(grids(), table, values);

        QCOMPARE(mem.rows(), 208);
        QCOMPARE(mem.text(1, 1), QString("00"));
        QCOMPARE(mem.text(11, 1), QString("10"));
        QCOMPARE(mem.text(200, 1), QString("199"));
        QCOMPARE(mem.text(201, 1), QString("L0"));
        QCOMPARE(mem.text(207, 1), QString("PR"));
        QCOMPARE(mem.text(1, 2), QString("145.500"));
        QCOMPARE(mem.text(2, 2), QString("145.0125"));
        QCOMPARE(mem.text(3, 2), QString("145.00625"));
        QCOMPARE(mem.text(4, 2), QString("438.000"));
        QCOMPARE(mem.text(5, 2), QString());
        QCOMPARE(mem.text(5, 3), QString("AB"));
        QCOMPARE(mem.text(6, 3), QString("CD"));
        QCOMPARE(mem.text(1, 0), QString("*"));
        QCOMPARE(mem.text(2, 0), QString());
        QCOMPARE(mem.text(207, 2), QString("146.000"));
        QCOMPARE(mem.text(207, 0), QString());  // special rows never get the mark
        QCOMPARE(mem.text(0, 1), QString("ch."));
        QCOMPARE(mem.text(0, 2), QString("Rx(Tx)Freq."));
        QCOMPARE(mem.text(0, 3), QString("Name"));
    }

    // DTMF row 4 is slot firstDtmfSlot + 3, and its number column shows 3. Putting EMPTY_BYTE at
    // byte 1 of that slot drops the 2 from "12#*", so the shown code is "1#*".
    void bandGridsAndDtmf() {
        layOut(100);
        writeText(table, firstDtmfSlot + 3, field::dtmfCode, "12#*");
        table.at(firstDtmfSlot + 3, 1) = EMPTY_BYTE;
        fillGrids(grids(), table, values);
        QCOMPARE(vfo.text(1, 1), QString("144MHz"));
        QCOMPARE(vfo.text(1, 2), QString("144.000"));  // the model's default frequency
        QCOMPARE(call.text(1, 2), QString("144.000"));
        QCOMPARE(call.text(0, 2), QString("Freq."));
        QCOMPARE(dtmf.text(4, 1), QString("3"));
        QCOMPARE(dtmf.text(4, 2), QString("1#*"));
        QCOMPARE(dtmf.text(0, 2), QString("DTMF Code"));
    }

    // After the count falls to 100, refilling shrinks the grid to 108 rows. L0 moves up to row
    // 101, and asking for row 108, which is now past the end, gives empty text.
    void rowCountFollowsChannelCountAndKeepsCells() {
        layOut(200);
        fillGrids(grids(), table, values);
        values.channelCount = 100;
        fillGrids(grids(), table, values);
        QCOMPARE(mem.rows(), 108);
        QCOMPARE(mem.text(101, 1), QString("L0"));
        QCOMPARE(mem.text(108, 1), QString());
    }

    // Slot 7 shows on grid row 8. Slot 150 has no row with 100 channels, so refreshing it must
    // change no cell and must not fail.
    void refreshOneSlot() {
        layOut(100);
        fillGrids(grids(), table, values);
        setFrequency(7, 146520000);
        table.at(7, field::lockout) = 1;
        setFrequency(vfoSlot, 145000000);
        writeText(table, firstDtmfSlot, field::dtmfCode, "99");
        setFrequency(150, 145000000);  // hidden with 100 channels: nothing to rewrite
        for (int slot : {7, vfoSlot, firstDtmfSlot, 150})
            refreshGridSlot(grids(), table, values, slot);
        QCOMPARE(mem.text(8, 2), QString("146.520"));
        QCOMPARE(mem.text(8, 0), QString("*"));
        QCOMPARE(vfo.text(1, 2), QString("145.000"));
        QCOMPARE(dtmf.text(1, 2), QString("99"));
    }

    // With 200 channels the Name heading is blank; it comes back when the count returns to 100.
    void nameHeading() {
        layOut(100);
        applyNameHeading(mem, 200);
        QCOMPARE(mem.text(0, 3), QString());
        applyNameHeading(mem, 100);
        QCOMPARE(mem.text(0, 3), QString("Name"));
    }
};

QTEST_MAIN(TestChannelGrids)
#include "tst_channel_grids.moc"
