// The exchange sort over the memory grid's texts: the orders it leaves (it is not stable), keys
// by character code, and which rows it rewrote.
#include <QtTest>

#include "core/channel_sort.h"

using namespace zr;

namespace {

constexpr int identityField = 30;  // each slot carries its original row here

// "145.000|NAME" per row; "" is a blank row.
std::vector<SortRow> rowsOf(const QStringList& texts) {
    std::vector<SortRow> rows;
    for (const QString& text : texts) {
        // A missing part reads as empty through QStringList::value, so "145.000" has no name and
        // "" is blank in both fields.
        const QStringList parts = text.split('|');
        rows.push_back(
            {parts.value(0).toLatin1().toStdString(), parts.value(1).toLatin1().toStdString()});
    }
    return rows;
}

}  // namespace

class TestChannelSort : public QObject {
    Q_OBJECT
private slots:
    void orders_data() {
        QTest::addColumn<bool>("byName");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<int>>("from");  // original row of each row after the sort
        // Sorted, the 145 rows 2 and 4 keep their order but the 146 rows 3 and 1 turn round, so
        // equal keys can change places.
        QTest::newRow("equal frequencies change places")
            << false << QStringList{"146.000", "145.000", "146.000", "145.000"}
            << QList<int>{2, 4, 3, 1};
        QTest::newRow("blank row between two channels")
            << false << QStringList{"146.000", "", "145.000"} << QList<int>{3, 1, 2};
        QTest::newRow("name without frequency after the frequencies")
            << false << QStringList{"|NAME", "145.000", ""} << QList<int>{2, 1, 3};
        QTest::newRow("unnamed channels reverse, blanks last")
            << true << QStringList{"145.000", "", "146.000", "147.000"} << QList<int>{4, 3, 1, 2};
        // Space, '-', '/', digits and letters follow their character codes, and a prefix sorts
        // before what extends it: " SP", "-X", "/Z", "9A", "AB", "ABC", "ALPHA".
        QTest::newRow("names by character code")
            << true << QStringList{"1|ALPHA", "1|9A", "1|/Z", "1|-X", "1| SP", "1|ABC", "1|AB"}
            << QList<int>{5, 4, 3, 2, 7, 6, 1};
        // 'Z' (0x5A) comes before 'b' (0x62), and the Latin-1 character 0xC4 after both.
        QTest::newRow("upper before lower, Latin-1 after both")
            << true << QStringList{QString::fromLatin1("1|\xC4"), "1|b", "1|Z"}
            << QList<int>{3, 2, 1};
        QTest::newRow("named first, then frequencies only")
            << true << QStringList{"145.000", "146.000|B", "|A"} << QList<int>{3, 2, 1};
    }
    void orders() {
        QFETCH(bool, byName);
        QFETCH(QStringList, rows);
        QFETCH(QList<int>, from);
        std::vector<SortRow> texts = rowsOf(rows);
        const std::vector<SortRow> before = texts;
        ChannelTable table;
        // Each slot's identity byte is its 1-based row, so after the sort row r's byte names the
        // row it came from, and the texts are then checked to have moved with it.
        for (int i = 0; i < rows.size(); ++i) table.at(i, identityField) = std::uint8_t(i + 1);

        sortMemoryChannels(byName ? SortKey::Name : SortKey::Frequency, texts, table);

        for (int r = 0; r < from.size(); ++r) {
            QCOMPARE(int(table.at(r, identityField)), from[r]);
            QCOMPARE(texts[r].frequency, before[from[r] - 1].frequency);
            QCOMPARE(texts[r].name, before[from[r] - 1].name);
        }
    }

    void wholeSlotsMoveAndOnlyExchangedRowsAreReported() {
        std::vector<SortRow> texts =
            rowsOf({"146.000", "145.000", "146.000", "145.000", "147.000"});
        ChannelTable table;
        // Slot 0 holds its field numbers as bytes, with lockout set to 1, so any field left behind
        // by an exchange would show.
        for (int f = 0; f < FIELD_COUNT; ++f) table.at(0, f) = std::uint8_t(f);
        table.at(0, field::lockout) = 1;
        table.at(150, 0) = 7;  // beyond the rows: untouched
        const ChannelTable slot0 = table;

        const std::vector<int> touched = sortMemoryChannels(SortKey::Frequency, texts, table);

        QCOMPARE(touched, (std::vector<int>{1, 2, 4}));
        // Every field of slot 0 now reads at slot 3: whole slots move, not just the columns the
        // texts show.
        for (int f = 0; f < FIELD_COUNT; ++f) QCOMPARE(table.at(3, f), slot0.at(0, f));
        QCOMPARE(int(table.at(150, 0)), 7);
    }
};

QTEST_APPLESS_MAIN(TestChannelSort)
#include "tst_channel_sort.moc"
