/*
 * Checks the four strings showChannelSummary gives for one slot: a frequency or offset text, the
 * shift sign, the tone text and the Program VFO range. Each SummaryCase writes only the fields it
 * sets into slot 12 of a fresh table, and the strings are compared by position against model 7's
 * band.
 */
#include <QTest>

#include "core/band_values.h"
#include "core/channel_table.h"
#include "core/summary_line.h"

using namespace zr;

// One channel described by the fields the summary reads; -1 leaves a field empty.
struct SummaryCase {
    long long txHz = -1;
    long long offsetHz = -1;
    int shift = 255;
    // 255 in a switch byte is neither 0 nor 1. The dcs 099 case leaves toneOn and ctcssOn at 255
    // and still gets DCS, so 255 does not count as on.
    int toneOn = 255, ctcssOn = 255, dcsOn = 255;
    int toneIndex = -1, ctcssIndex = -1, dcsIndex = -1;
};
Q_DECLARE_METATYPE(SummaryCase)

class TstSummaryLine : public QObject {
    Q_OBJECT
private slots:
    void panels_data();
    void panels();
    void programVfoRangeOnlyForVfo();
};

void TstSummaryLine::panels_data() {
    QTest::addColumn<SummaryCase>("c");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("empty channel") << SummaryCase{} << QStringList{"", "", "", ""};
    // A non-zero transmit frequency makes a split: the first string shows it, and the shift string
    // becomes +-.
    QTest::newRow("split hides the shift")
        << SummaryCase{.txHz = 145500000, .offsetHz = 600000, .shift = 1}
        << QStringList{"Tx Frequency: 145.500MHz", "+-", "", ""};
    // txHz 0 means no split, so the offset shows with two decimals and the sign follows shift.
    QTest::newRow("plus shift") << SummaryCase{.txHz = 0, .offsetHz = 600000, .shift = 1}
                                << QStringList{"Offset :0.60MHz", "+", "", ""};
    QTest::newRow("minus shift") << SummaryCase{.txHz = 0, .offsetHz = 5000000, .shift = 2}
                                 << QStringList{"Offset :5.00MHz", "-", "", ""};
    QTest::newRow("no shift hides offset")
        << SummaryCase{.txHz = 0, .offsetHz = 600000, .shift = 0} << QStringList{"", "", "", ""};
    // With tone and DCS both on, only the tone is shown.
    QTest::newRow("tone wins over dcs")
        << SummaryCase{.toneOn = 1, .dcsOn = 1, .toneIndex = 8, .dcsIndex = 103}
        << QStringList{"", "", "T :88.5Hz", ""};
    QTest::newRow("ctcss") << SummaryCase{.toneOn = 0, .ctcssOn = 1, .ctcssIndex = 41}
                           << QStringList{"", "", "CT :254.1Hz", ""};
    QTest::newRow("dcs 103") << SummaryCase{.toneOn = 0, .ctcssOn = 0, .dcsOn = 1, .dcsIndex = 103}
                             << QStringList{"", "", "DCS :754", ""};
    QTest::newRow("dcs 099") << SummaryCase{.dcsOn = 1, .dcsIndex = 99}
                             << QStringList{"", "", "DCS :731", ""};
}

void TstSummaryLine::panels() {
    QFETCH(SummaryCase, c);
    QFETCH(QStringList, expected);
    const int slot = 12;
    ChannelTable table;
    if (c.txHz >= 0) writeDigits(table, slot, field::txFrequency, std::uint64_t(c.txHz));
    if (c.offsetHz >= 0) writeDigits(table, slot, field::offset, std::uint64_t(c.offsetHz));
    table.at(slot, field::shift) = std::uint8_t(c.shift);
    table.at(slot, field::toneOn) = std::uint8_t(c.toneOn);
    table.at(slot, field::ctcssOn) = std::uint8_t(c.ctcssOn);
    table.at(slot, field::dcsOn) = std::uint8_t(c.dcsOn);
    if (c.toneIndex >= 0) writeDigits(table, slot, field::toneIndex, std::uint64_t(c.toneIndex));
    if (c.ctcssIndex >= 0) writeDigits(table, slot, field::ctcssIndex, std::uint64_t(c.ctcssIndex));
    if (c.dcsIndex >= 0) writeDigits(table, slot, field::dcsIndex, std::uint64_t(c.dcsIndex));

    BandValues band;
    applyModelBand(7, band);
    const ChannelSummary got = showChannelSummary(table, slot, band);
    // Each of the four strings is checked by position.
    for (int i = 0; i < 4; ++i) QCOMPARE(QString::fromStdString(got[size_t(i)]), expected[i]);
}

// The range string appears for the VFO slot only; CALL gets an empty fourth string from the same
// table.
void TstSummaryLine::programVfoRangeOnlyForVfo() {
    ChannelTable table;
    BandValues band;
    applyModelBand(7, band);
    QCOMPARE(showChannelSummary(table, vfoSlot, band)[3],
             std::string("Programmable VFO : 136-173"));
    QCOMPARE(showChannelSummary(table, callSlot, band)[3], std::string());
}

QTEST_APPLESS_MAIN(TstSummaryLine)
#include "tst_summary_line.moc"
