/*
 * Checks how a typed or stored channel frequency, VFO frequency, offset or Program VFO limit is
 * turned into the text the editor keeps, and the message or note that explains the change. Steps
 * are in 10 Hz units, so 500 is 5 kHz and 0 means no step. The band comes either as whole-MHz
 * limits or from a BandValues filled by applyModelBand. Entry checks return the new text plus a
 * message flag and icon. The Program VFO limit check also rewrites the band it is given, but
 * stored-value notes must leave the band unchanged.
 */
#include <QTest>

#include "core/band_values.h"
#include "core/frequency_entry.h"

using namespace zr;
// These declarations let the enum types serve as data-table columns and be read with QFETCH; the
// data functions do not compile without them.
Q_DECLARE_METATYPE(MessageIcon)
Q_DECLARE_METATYPE(OffRule)

class TstFrequencyEntry : public QObject {
    Q_OBJECT
private slots:
    void channelFrequency_data();
    void channelFrequency();
    void secondCheckChangesNothing();
    void offset_data();
    void offset();
    void vfoFrequency_data();
    void vfoFrequency();
    void vfoLowersUpperLimitToBand();
    void pvfoLimitBoxes();
    void storedValueNotes_data();
    void storedValueNotes();
};

void TstFrequencyEntry::channelFrequency_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("message");

    // The upper band edge itself is outside the band, so 174 with a 5 kHz step falls to 173.995,
    // the highest grid point below it, and raises a message.
    QTest::newRow("band edge") << "174" << 500 << 136 << 174 << "173.995" << true;
    QTest::newRow("above band") << "180" << 500 << 136 << 174 << "173.995" << true;
    QTest::newRow("just below edge") << "173.999" << 500 << 136 << 174 << "173.995" << true;
    QTest::newRow("lower edge") << "136" << 500 << 136 << 174 << "136.000" << false;
    QTest::newRow("below band") << "100" << 500 << 136 << 174 << "136.000" << true;
    QTest::newRow("lone point") << "." << 500 << 136 << 174 << "136.000" << true;
    QTest::newRow("empty") << "" << 500 << 136 << 174 << "136.000" << true;
    QTest::newRow("off grid") << "145.0072" << 500 << 136 << 174 << "145.005" << true;
    // Reading stops at the second point, so 145.1 is taken; it is on the grid and in the band, so
    // there is no message even though text was dropped.
    QTest::newRow("second point") << "145.1.5" << 500 << 136 << 174 << "145.100" << false;
    QTest::newRow("6.25k on grid") << "145.00625" << 625 << 136 << 174 << "145.00625" << false;
    // Off-grid values go down to the grid point below, not to the nearest one: 145.0062 is only 50
    // Hz short of 145.00625, yet it becomes 145.000.
    QTest::newRow("6.25k off grid") << "145.0062" << 625 << 136 << 174 << "145.000" << true;
    // The grid counts whole steps from zero, not from the band edge. 440.000 is not a multiple of
    // 15 kHz, so empty input moves up to 440.010, the first multiple in the band, and 470 at the
    // top lands on 469.980.
    QTest::newRow("15k empty") << "" << 1500 << 440 << 470 << "440.010" << true;
    QTest::newRow("15k top") << "470" << 1500 << 440 << 470 << "469.980" << true;
    QTest::newRow("2.5k") << "145.0025" << 250 << 136 << 174 << "145.0025" << false;
    // No step selected: the band still holds, on a 10 Hz grid.
    QTest::newRow("no step, in band") << "145.1" << 0 << 136 << 174 << "145.100" << false;
    // With no step, only 10 Hz resolution applies, so five decimals survive and the top of the
    // band becomes 173.99999.
    QTest::newRow("no step, 10 Hz") << "145.12345" << 0 << 136 << 174 << "145.12345" << false;
    QTest::newRow("no step, above") << "999.12345" << 0 << 136 << 174 << "173.99999" << true;
    QTest::newRow("no step, edge") << "174" << 0 << 136 << 174 << "173.99999" << true;
    QTest::newRow("no step, below") << "100" << 0 << 136 << 174 << "136.000" << true;
    QTest::newRow("no step, garbage") << ".5.5" << 0 << 136 << 174 << "136.000" << true;
    QTest::newRow("no step, empty") << "" << 0 << 136 << 174 << "136.000" << true;
}

void TstFrequencyEntry::channelFrequency() {
    QFETCH(QString, typed);
    QFETCH(int, step);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QString, shown);
    QFETCH(bool, message);
    const auto r = checkChannelFrequencyEntry(typed.toStdString(), step, low, high);
    QCOMPARE(QString::fromStdString(r.text), shown);
    QCOMPARE(r.roundedMessage, message);
    // In the channel check, a message always carries the exclamation icon and no message carries
    // none; the VFO check pairs them differently.
    QCOMPARE(r.icon, message ? MessageIcon::Exclamation : MessageIcon::None);
}

void TstFrequencyEntry::secondCheckChangesNothing() {
    // One check lands on the step grid: checking its result again keeps it, without a message.
    for (const char* typed : {"470", "999", "469.99", "439", ""}) {
        const auto first = checkChannelFrequencyEntry(typed, 1500, 440, 470);
        const auto second = checkChannelFrequencyEntry(first.text, 1500, 440, 470);
        QCOMPARE(second.text, first.text);
        QVERIFY2(!second.roundedMessage, typed);
    }
}

void TstFrequencyEntry::offset_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The second argument of checkOffsetEntry is the 69.95 limit, and the grid is 0.05 MHz. Values
    // go down onto it, so 0.63 becomes 0.60 although 0.65 is nearer, and results show two
    // decimals.
    QTest::newRow("70") << "70"
                        << "69.95";
    QTest::newRow("69.97") << "69.97"
                           << "69.95";
    QTest::newRow("69.95") << "69.95"
                           << "69.95";
    QTest::newRow("0.63") << "0.63"
                          << "0.60";
    QTest::newRow("0.67") << "0.67"
                          << "0.65";
    QTest::newRow("empty") << ""
                           << "0.00";
    QTest::newRow("5") << "5"
                       << "5.00";
    QTest::newRow("12.35") << "12.35"
                           << "12.35";
    QTest::newRow("lone point") << "."
                                << "0.00";
}

void TstFrequencyEntry::offset() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(checkOffsetEntry(typed.toStdString(), 69.95f)), shown);
}

void TstFrequencyEntry::vfoFrequency_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<MessageIcon>("icon");
    // VFO rows use model 7's band, 136 to 174. Clamping or rounding raises an information message,
    // while empty input raises an exclamation.
    QTest::newRow("inside") << "173.5" << 500 << "173.500" << MessageIcon::None;
    QTest::newRow("above") << "174" << 500 << "173.995" << MessageIcon::Information;
    QTest::newRow("lower limit") << "136" << 500 << "136.000" << MessageIcon::None;
    QTest::newRow("below") << "120" << 500 << "136.000" << MessageIcon::Information;
    QTest::newRow("off grid") << "150.0072" << 500 << "150.005" << MessageIcon::Information;
    QTest::newRow("empty") << "" << 500 << "136.000" << MessageIcon::Exclamation;
    QTest::newRow("no step, inside") << "150.12345" << 0 << "150.12345" << MessageIcon::None;
    QTest::newRow("no step, above") << "999.12345" << 0 << "173.99999" << MessageIcon::Information;
    QTest::newRow("no step, below") << "120" << 0 << "136.000" << MessageIcon::Information;
}

void TstFrequencyEntry::vfoFrequency() {
    QFETCH(QString, typed);
    QFETCH(int, step);
    QFETCH(QString, shown);
    QFETCH(MessageIcon, icon);
    BandValues band;
    applyModelBand(7, band);
    const auto r = checkVfoFrequencyEntry(typed.toStdString(), step, band);
    QCOMPARE(QString::fromStdString(r.text), shown);
    QCOMPARE(r.roundedMessage, icon != MessageIcon::None);
    QCOMPARE(r.icon, icon);
}

void TstFrequencyEntry::vfoLowersUpperLimitToBand() {
    BandValues band;
    applyModelBand(13, band);  // Program VFO limit 479 above the band's 470
    // An upper limit of N MHz admits frequencies up to the end of that MHz. With pvfoHighMHz
    // lowered from 479 to 470, the entry 475 becomes 470.975, the last 25 kHz point below 471.
    const auto r = checkVfoFrequencyEntry("475", 2500, band);
    QCOMPARE(band.pvfoHighMHz, 470);
    QCOMPARE(r.text, std::string("470.975"));
}

void TstFrequencyEntry::pvfoLimitBoxes() {
    BandValues band;
    applyModelBand(7, band);

    // The arguments are the edited box, the lower and upper box texts, the receive text, the step
    // and the band. An upper limit of 500 is cut to 173, one under the band top of 174, and the
    // band is updated to match.
    auto r = checkPvfoLimitEntry(PvfoLimitBox::Upper, "136", "500", "145.000", 500, band);
    QCOMPARE(r.upperText, std::string("173"));
    QCOMPARE(r.lowerText, std::string("136"));
    QCOMPARE(band.pvfoHighMHz, 173);

    // Raising the lower box above the upper one drags the upper along, and the receive
    // frequency follows into 150.000 .. 150.995.
    r = checkPvfoLimitEntry(PvfoLimitBox::Lower, "150", "140", "145.000", 500, band);
    QCOMPARE(r.lowerText, std::string("150"));
    QCOMPARE(r.upperText, std::string("150"));
    QCOMPARE(band.pvfoLowMHz, 150);
    QCOMPARE(band.pvfoHighMHz, 150);
    QCOMPARE(r.rx.text, std::string("150.000"));
    QCOMPARE(r.rx.icon, MessageIcon::Information);
    // With both limits at 150 the range ends at 150.995, so a receive frequency of 160 comes down
    // to that last 5 kHz point.
    r = checkPvfoLimitEntry(PvfoLimitBox::Lower, "150", "150", "160", 500, band);
    QCOMPARE(r.rx.text, std::string("150.995"));

    // Lowering the upper box below the lower one drags the lower along; empty reads as 0.
    r = checkPvfoLimitEntry(PvfoLimitBox::Upper, "150", "", "150.5", 500, band);
    // The empty upper box reads as 0 and is raised to the band bottom of 136, which pulls the
    // lower limit down with it; 150.5 then falls to 136.995.
    QCOMPARE(r.upperText, std::string("136"));
    QCOMPARE(r.lowerText, std::string("136"));
    QCOMPARE(r.rx.text, std::string("136.995"));
}

void TstFrequencyEntry::storedValueNotes_data() {
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("noted");
    QTest::addColumn<OffRule>("reason");
    QTest::addColumn<QString>("becomes");

    // The reason column is never compared for rows without a note, because the test returns before
    // reading it.
    const auto none = OffRule::OffStep;
    QTest::newRow("on the step") << "channel"
                                 << "145.500" << 2500 << false << none << "";
    QTest::newRow("off the step") << "channel"
                                  << "137.2125" << 2500 << true << OffRule::OffStep << "137.200";
    QTest::newRow("off 15k") << "channel"
                             << "145.010" << 1500 << true << OffRule::OffStep << "145.005";
    QTest::newRow("hertz, no step") << "channel"
                                    << "145.000014" << 0 << true << OffRule::OffStep << "145.00001";
    QTest::newRow("band top") << "channel"
                              << "174.000" << 500 << true << OffRule::OutsideBand << "173.995";
    QTest::newRow("below band") << "channel"
                                << "120.0025" << 500 << true << OffRule::OutsideBand << "136.000";
    QTest::newRow("vfo inside") << "vfo"
                                << "150.00625" << 625 << false << none << "";
    QTest::newRow("vfo off step") << "vfo"
                                  << "150.00625" << 500 << true << OffRule::OffStep << "150.005";
    // The VFO note uses the Program VFO upper limit, set to 170 below, so 173.5 is noted even
    // though it lies inside the band.
    QTest::newRow("vfo above range")
        << "vfo"
        << "173.5" << 500 << true << OffRule::OutsideProgramVfo << "170.995";
    QTest::newRow("offset on grid") << "offset"
                                    << "0.6" << 0 << false << none << "";
    QTest::newRow("offset off grid") << "offset"
                                     << "0.625" << 0 << true << OffRule::OffOffsetGrid << "0.60";
    QTest::newRow("offset above limit")
        << "offset"
        << "70" << 0 << true << OffRule::AboveOffsetLimit << "69.95";
}

void TstFrequencyEntry::storedValueNotes() {
    QFETCH(QString, rule);
    QFETCH(QString, stored);
    QFETCH(int, step);
    QFETCH(bool, noted);
    QFETCH(OffRule, reason);
    QFETCH(QString, becomes);
    BandValues band;
    applyModelBand(7, band);
    // Lowering the upper limit under the band top lets the vfo rows tell a Program VFO reason
    // apart from a band reason.
    band.pvfoHighMHz = 170;
    const std::string text = stored.toStdString();
    std::optional<StoredValueNote> note;
    if (rule == "channel") note = channelFrequencyNote(text, step, 136, 174);
    if (rule == "vfo") note = vfoFrequencyNote(text, step, band);
    if (rule == "offset") note = offsetNote(text, band.maxOffsetMHz);
    QCOMPARE(note.has_value(), noted);
    QCOMPARE(band.pvfoHighMHz, 170);  // a note changes no range
    if (!note) return;
    QCOMPARE(note->reason, reason);
    QCOMPARE(QString::fromStdString(note->becomes), becomes);
}

QTEST_APPLESS_MAIN(TstFrequencyEntry)
#include "tst_frequency_entry.moc"
