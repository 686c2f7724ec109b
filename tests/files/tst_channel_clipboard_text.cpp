// Channels as clipboard text: tab-separated rows that spreadsheets take, read back into the rows a
// paste points at with the checks of a CSV import.
#include <QTest>

#include "core/band_values.h"
#include "core/channel_defaults.h"
#include "core/channel_table.h"
#include "files/channel_clipboard_text.h"
#include "files/csv_channel.h"
#include "files/csv_text.h"

using namespace zr;

namespace {

constexpr int model = 7;  // 136..174 MHz

// Returns model 7's band values, which every paste in these tests is checked against.
BandValues band() {
    BandValues values;
    applyModelBand(model, values);
    return values;
}

// Fills only slots 5, 6 and 7, each at 146 MHz plus 12.5 kHz times its slot; slot 5, for example,
// gets 146,062,500 Hz. Slot 6 is locked out, slot 7 is narrow FM, and every other slot keeps the
// model's reset state.
ChannelTable tableWithChannels() {
    ChannelTable table;
    resetToModelDefaults(table, model, band());
    for (int slot : {5, 6, 7}) {
        // Every byte of the slot starts as EMPTY_BYTE, so any field not written below holds that
        // value.
        table.fillSlot(slot, EMPTY_BYTE);
        writeDigits(table, slot, field::rxFrequency, 146000000 + 12500 * std::uint64_t(slot));
        writeText(table, slot, field::name, "CH" + std::to_string(slot));
        for (auto f : {field::stepCode, field::shift, field::reverse, field::toneOn, field::ctcssOn,
                       field::dcsOn, field::beatShift, field::txStepCode})
            table.at(slot, f) = 0;
        writeDigits(table, slot, field::toneIndex, 8);
        writeDigits(table, slot, field::ctcssIndex, 8);
        writeDigits(table, slot, field::dcsIndex, 0);
        writeDigits(table, slot, field::offset, 600000);
        writeDigits(table, slot, field::txFrequency, 0);
        table.at(slot, field::lockout) = slot == 6;
        table.at(slot, field::narrowFm) = slot == 7;
    }
    return table;
}

// Returns count consecutive slots starting at first; for example, slotsFrom(4, 4) gives 4, 5, 6
// and 7.
std::vector<int> slotsFrom(int first, int count) {
    std::vector<int> run;
    for (int i = 0; i < count; ++i) run.push_back(first + i);
    return run;
}

}  // namespace

class TstChannelClipboardText : public QObject {
    Q_OBJECT
private slots:
    void tabSeparatedFieldsQuoteWhatTheyMust() {
        const std::vector<std::string> fields = {"a", "b\tc", "d,e", "f\"g", ""};
        const std::string line = csvLine(fields, '\t');
        // Fields holding the separator, a comma or a quote are quoted, inner quotes are doubled,
        // the empty last field adds nothing after its tab, and the line ends in CR LF.
        QCOMPARE(line, std::string("a\t\"b\tc\"\t\"d,e\"\t\"f\"\"g\"\t\r\n"));
        const std::vector<CsvRecord> records = parseCsv(line, '\t');
        QCOMPARE(records.size(), size_t(1));
        // Parsing the line with the same separator must give back the five fields exactly, the
        // empty one included.
        QVERIFY(records[0].fields == fields);
        // Commas stay commas.
        QCOMPARE(csvLine(fields), std::string("a,b\tc,\"d,e\",\"f\"\"g\",\r\n"));
    }

    // The rows land where the paste points, whatever Location they name, and carry what an
    // export carries.
    void pasteMovesTheRunToItsTargets() {
        const ChannelTable source = tableWithChannels();
        // Slot 4 is empty and writes no line, so the text holds the header and three channel
        // lines.
        const std::string text = channelsClipboardText(source, slotsFrom(4, 4));  // 4 is empty
        QCOMPARE(std::count(text.begin(), text.end(), '\n'), 4L);  // header and three channels
        ChannelTable target = tableWithChannels();
        const ClipboardPaste result =
            pasteChannelsText(text, slotsFrom(40, 10), target, model, band(), 100);
        QVERIFY(!result.refused);
        QCOMPARE(result.pasted, 3);
        QVERIFY(result.problems.empty());
        for (int i = 0; i < 3; ++i) {
            auto expected = readCsvChannel(source, 5 + i);
            QVERIFY(expected);
            // The slot is moved to the target, so every other carried field must match the
            // exported channel.
            expected->slot = 40 + i;
            QCOMPARE(readCsvChannel(target, 40 + i), expected);
        }
        // Target 43 got no row, so it stays empty.
        QVERIFY(!readCsvChannel(target, 43));
    }

    void rowsPastTheLastTargetAreNotPasted() {
        const ChannelTable source = tableWithChannels();
        const std::string text = channelsClipboardText(source, slotsFrom(5, 3));
        ChannelTable target = tableWithChannels();
        const ClipboardPaste result = pasteChannelsText(text, {98, 99}, target, model, band(), 100);
        QCOMPARE(result.pasted, 2);
        QCOMPARE(result.problems,
                 std::vector<std::string>{"line 4: past the last channel row; not pasted"});
    }

    // A 200-channel radio keeps no names: said once, and the rows are pasted all the same.
    void namesStayOutOf200Channels() {
        const ChannelTable source = tableWithChannels();
        const std::string text = channelsClipboardText(source, slotsFrom(5, 2));
        ChannelTable target = tableWithChannels();
        // Pasting into a 200-channel radio reports the dropped names in one problem instead of one
        // per row.
        const ClipboardPaste result =
            pasteChannelsText(text, slotsFrom(150, 2), target, model, band(), 200);
        QCOMPARE(result.pasted, 2);
        QCOMPARE(result.problems.size(), size_t(1));
        QVERIFY(result.problems[0].starts_with("Channel names are not pasted"));
    }

    // A spreadsheet in a European language puts "146,52" in its cells. A field that came as one
    // field can carry it; an unquoted comma in comma-separated rows still separates fields.
    void decimalCommaInAField_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("rxMHz");  // 0: not pasted
        QTest::addColumn<QString>("problem");
        QTest::newRow("tab-separated cell") << "Location\tFrequency\n5\t146,52\n" << 146.52 << "";
        QTest::newRow("tab-separated with an offset")
            << "Location\tFrequency\tDuplex\tOffset\n5\t146,52\t-\t0,6\n"
            << 146.52 << "";
        QTest::newRow("quoted in comma-separated rows") << "Location,Frequency\n5,\"146,52\"\n"
                                                        << 146.52 << "";
        // Unquoted, "146,52" splits into Frequency 146 and Name 52, so the row pastes at 146 MHz
        // with no problem.
        QTest::newRow("unquoted in comma-separated rows: two fields")
            << "Location,Frequency,Name\n5,146,52\n"
            << 146.0 << "";
        // A cell holding both a comma and a point is no number, so the row is skipped with its
        // line.
        QTest::newRow("a comma and a point")
            << "Location\tFrequency\n5\t146,520.5\n"
            << 0.0 << "line 2: frequency \"146,520.5\" is not a number; skipped";
        QTest::newRow("two commas")
            << "Location\tFrequency\n5\t1,146,52\n"
            << 0.0 << "line 2: frequency \"1,146,52\" is not a number; skipped";
    }
    void decimalCommaInAField() {
        QFETCH(QString, text);
        QFETCH(double, rxMHz);
        QFETCH(QString, problem);
        ChannelTable target = tableWithChannels();
        const ClipboardPaste result =
            pasteChannelsText(text.toStdString(), slotsFrom(40, 2), target, model, band(), 100);
        QVERIFY(!result.refused);
        // One row is pasted exactly when the table expects a frequency.
        QCOMPARE(result.pasted, rxMHz > 0 ? 1 : 0);
        QCOMPARE(result.problems.empty() ? QString() : QString::fromStdString(result.problems[0]),
                 problem);
        // The stored frequency is in hertz, so the expected MHz value is multiplied by 1e6.
        if (rxMHz > 0) QCOMPARE(readNumber(target, 40, field::rxFrequency).value(), rxMHz * 1e6);
    }

    void textThatIsNoChannelList_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("words") << "milk\neggs\n";
        QTest::newRow("only comments") << "# nothing\n";
    }
    void textThatIsNoChannelList() {
        QFETCH(QString, text);
        ChannelTable target = tableWithChannels();
        // A copy taken before the paste shows that a refused paste changes nothing in the table.
        const ChannelTable before = target;
        const ClipboardPaste result =
            pasteChannelsText(text.toStdString(), slotsFrom(0, 5), target, model, band(), 100);
        // Each kind of text is refused outright with a single problem, rather than pasting some
        // rows and skipping others.
        QVERIFY(result.refused);
        QCOMPARE(result.pasted, 0);
        QCOMPARE(result.problems.size(), size_t(1));
        QVERIFY(target == before);
    }
};

// Runs the test class without creating any application object.
QTEST_APPLESS_MAIN(TstChannelClipboardText)
#include "tst_channel_clipboard_text.moc"
