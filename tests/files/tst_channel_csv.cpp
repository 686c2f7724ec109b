#include <QTest>

#include "core/band_values.h"
#include "core/channel_defaults.h"
#include "core/channel_table.h"
#include "files/channel_csv.h"

using namespace zr;

namespace {

BandValues bandOf(int model) {
    BandValues band;
    applyModelBand(model, band);
    return band;
}

ChannelTable freshTable(int model) {
    ChannelTable table;
    resetToModelDefaults(table, model, bandOf(model));
    return table;
}

// Every kind of channel the CSV can carry, on model 7 (136..174 MHz, step list A).
void setChannel(ChannelTable& t, int slot, std::uint64_t rxHz, int step, int shift,
                std::uint64_t offsetHz, std::uint64_t txHz, int toneMode, int toneIdx, int ctcssIdx,
                int dcsIdx, bool narrow, bool lockout, const char* name) {
    t.fillSlot(slot, EMPTY_BYTE);
    writeDigits(t, slot, field::rxFrequency, rxHz);
    t.at(slot, field::stepCode) = std::uint8_t(step);
    t.at(slot, field::shift) = std::uint8_t(shift);
    t.at(slot, field::reverse) = 0;
    t.at(slot, field::toneOn) = toneMode == 1;
    t.at(slot, field::ctcssOn) = toneMode == 2;
    t.at(slot, field::dcsOn) = toneMode == 3;
    writeDigits(t, slot, field::toneIndex, std::uint64_t(toneIdx));
    writeDigits(t, slot, field::ctcssIndex, std::uint64_t(ctcssIdx));
    writeDigits(t, slot, field::dcsIndex, std::uint64_t(dcsIdx));
    writeDigits(t, slot, field::offset, offsetHz);
    t.at(slot, field::narrowFm) = narrow;
    t.at(slot, field::beatShift) = 0;
    writeDigits(t, slot, field::txFrequency, txHz);
    t.at(slot, field::txStepCode) = std::uint8_t(txHz ? step : 0);
    t.at(slot, field::lockout) = slot < memoryCapacity && lockout;
    writeText(t, slot, field::name, name);
}

ChannelTable variedTable(int channelCount) {
    ChannelTable t = freshTable(7);
    const char* names[] = {"", "RPT", "A-1/B", "SIMPLX", "9"};
    for (int slot = 0; slot < channelCount; slot += 3) {
        const int kind = slot % 5;
        setChannel(t, slot, 144'000'000 + std::uint64_t(slot) * 12'500 + (kind == 4 ? 6'250 : 0),
                   kind == 4   ? 1
                   : kind == 3 ? 10
                               : 3,
                   kind == 2 ? 0 : kind % 3, kind == 1 ? 600'000 : 0,
                   kind == 2 ? 440'000'000 - 270'000'000 + std::uint64_t(slot) * 1000 : 0, kind % 4,
                   slot % 42, (slot + 7) % 42, slot % 104, slot % 2, kind == 0, names[kind]);
    }
    setChannel(t, 200, 145'000'000, 0, 0, 0, 0, 0, 8, 8, 0, false, false, "EDGE");
    setChannel(t, 206, 146'520'000, 0, 2, 600'000, 0, 3, 8, 8, 103, true, false, "PRIO");
    return t;
}

}  // namespace

class TstChannelCsv : public QObject {
    Q_OBJECT
private slots:
    void roundTripKeepsCarriedFields_data();
    void roundTripKeepsCarriedFields();
    void foreignFileImportsWithReport();
    void importKeepsWhatTheFormatCannotCarry();
    void rowsTheModelCannotHold_data();
    void rowsTheModelCannotHold();
    void exportListsWhatItCannotCarry();
};

void TstChannelCsv::roundTripKeepsCarriedFields_data() {
    QTest::addColumn<int>("channelCount");
    QTest::newRow("100") << 100;
    QTest::newRow("200") << 200;
}

void TstChannelCsv::roundTripKeepsCarriedFields() {
    QFETCH(int, channelCount);
    const ChannelTable original = variedTable(channelCount);
    const CsvExport out = exportChannelsCsv(original, channelCount);
    QVERIFY(out.notExported.empty());

    ChannelTable back = freshTable(7);
    const CsvImport in = importChannelsCsv(out.text, back, 7, bandOf(7), channelCount);
    QVERIFY2(in.problems.empty(), in.problems.empty() ? "" : in.problems.front().c_str());
    for (int slot = 0; slot < 207; ++slot) {
        if (slot >= channelCount && slot < memoryCapacity) continue;
        for (int f = 0; f < FIELD_COUNT; ++f)
            QVERIFY2(back.at(slot, f) == original.at(slot, f),
                     qPrintable(QString("slot %1 field %2").arg(slot).arg(f)));
    }
}

void TstChannelCsv::foreignFileImportsWithReport() {
    // Written by another program for another radio: full header, D-STAR columns, an unknown
    // column, a comment line, a byte-order mark, quoted fields, rows this radio cannot hold.
    const std::string csv =
        "\xEF\xBB\xBF"
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
        "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE,"
        "Bank\r\n"
        "# exported for a handheld\r\n"
        "0,W1AW rpt,146.940000,-,0.600000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,50W,"
        "\"club, main\",,,,,A\r\n"
        "1,Simplex,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,S,5W,,,,,,\r\n"
        "2,Air,121.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,AM,25.00,,,,,,,,\r\n"
        "3,DV,145.375000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,DV,5.00,,,,CQCQCQ,,,,\r\n"
        "4,Cross,147.000000,+,0.600000,Cross,100.0,88.5,023,NN,023,Tone->DTCS,FM,5.00,,,,,,,,\r\n"
        "5,Odd tone,147.100000,+,0.600000,Tone,69.4,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,,\r\n"
        "6,Rev DCS,147.200000,,0.000000,DTCS,88.5,88.5,754,RN,754,Tone->Tone,FM,5.00,,,,,,,,\r\n"
        "7,N\xC3\xA4me,147.300000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,,\r\n"
        "PR,prio,145.500000,split,146.100000,DTCS,88.5,88.5,754,NN,754,Tone->Tone,FM,12.50,,,,,,,,"
        "\r\n"
        "150,Hidden,145.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,,\r\n";

    ChannelTable table = freshTable(7);
    const ChannelTable before = table;
    const CsvImport r = importChannelsCsv(csv, table, 7, bandOf(7), 100);
    QCOMPARE(r.imported, 3);
    QCOMPARE(r.skipped, 7);
    const std::vector<std::string> expected = {
        "line 3: name \"W1AW rpt\" cut to \"W1AW R\"",
        "line 4: name \"Simplex\" cut to \"SIMPLE\"",
        "line 5: frequency 121.500000 MHz is outside the band 136-174 MHz; skipped",
        "line 6: mode \"DV\" is not supported; skipped",
        "line 7: tone mode \"Cross\" is not supported; skipped",
        "line 8: tone 69.4 Hz is not available; skipped",
        "line 9: DCS polarity RN is not supported; skipped",
        "line 10: name \"N\xC3\xA4me\" has characters the radio cannot show; skipped",
    };
    QCOMPARE(r.problems.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) QCOMPARE(r.problems[i], expected[i]);
    QVERIFY(r.problems.back().starts_with("line 12: location \"150\" is not a channel in use"));

    QCOMPARE(readText(table, 0, field::name), std::string("W1AW R"));
    QCOMPARE(int(table.at(0, field::shift)), 2);
    QCOMPARE(readSmallNumber(table, 0, field::toneIndex).value(), 12);  // 100.0Hz
    QCOMPARE(int(table.at(1, field::narrowFm)), 1);
    QCOMPARE(int(table.at(1, field::lockout)), 1);
    QCOMPARE(readNumber(table, 206, field::txFrequency).value(), 146'100'000.0);
    QCOMPARE(readSmallNumber(table, 206, field::dcsIndex).value(), 103);
    QCOMPARE(int(table.at(206, field::stepCode)), 3);
    for (int slot : {2, 3, 4, 5, 6, 7, 150})  // skipped rows leave their slots as they were
        for (int f = 0; f < FIELD_COUNT; ++f) QCOMPARE(table.at(slot, f), before.at(slot, f));
}

void TstChannelCsv::importKeepsWhatTheFormatCannotCarry() {
    ChannelTable table = freshTable(7);
    setChannel(table, 9, 145'500'000, 0, 1, 600'000, 0, 0, 8, 8, 0, false, false, "OLD");
    table.at(9, field::reverse) = 1;
    table.at(9, field::beatShift) = 1;
    const std::string csv =
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,Mode,TStep\n"
        "9,NEW,145.600000,+,0.600000,,88.5,88.5,023,FM,5.00\n";
    const CsvImport r = importChannelsCsv(csv, table, 7, bandOf(7), 100);
    QCOMPARE(r.imported, 1);
    QCOMPARE(readText(table, 9, field::name), std::string("NEW"));
    QCOMPARE(int(table.at(9, field::reverse)), 1);
    QCOMPARE(int(table.at(9, field::beatShift)), 1);
}

void TstChannelCsv::rowsTheModelCannotHold_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("problem");
    const QString h =
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,Mode,TStep\n";
    QTest::newRow("2.5k on UHF") << 12 << h + "0,,410.000000,,0,,88.5,88.5,023,FM,2.50"
                                 << "line 2: step 2.50 kHz is not available on this model; skipped";
    QTest::newRow("band top excluded")
        << 12 << h + "0,,430.000000,,0,,88.5,88.5,023,FM,5.00"
        << "line 2: frequency 430.000000 MHz is outside the band 400-430 MHz; skipped";
    QTest::newRow("offset too large") << 7 << h + "0,,145.000000,+,70.000000,,88.5,88.5,023,FM,5.00"
                                      << "line 2: offset 70.000000 MHz is above 69.95 MHz; skipped";
    QTest::newRow("duplex off") << 7 << h + "0,,145.000000,off,0,,88.5,88.5,023,FM,5.00"
                                << "line 2: duplex \"off\" is not supported; skipped";
    QTest::newRow("unknown DCS") << 7 << h + "0,,145.000000,,0,DTCS,88.5,88.5,024,FM,5.00"
                                 << "line 2: DCS code 024 is not available; skipped";
    QTest::newRow("garbage frequency") << 7 << h + "0,,abc,,0,,88.5,88.5,023,FM,5.00"
                                       << "line 2: frequency \"abc\" is not a number; skipped";
    QTest::newRow("no location column") << 7 << QString("Name,Frequency\nA,145.0")
                                        << "line 1: no \"Location\" column in the header";
}

void TstChannelCsv::rowsTheModelCannotHold() {
    QFETCH(int, model);
    QFETCH(QString, row);
    QFETCH(QString, problem);
    ChannelTable table = freshTable(model);
    const ChannelTable before = table;
    const CsvImport r = importChannelsCsv(row.toStdString(), table, model, bandOf(model), 100);
    QCOMPARE(r.imported, 0);
    QCOMPARE(r.problems.size(), size_t(1));
    QCOMPARE(QString::fromStdString(r.problems[0]), problem);
    QVERIFY(table == before);
}

void TstChannelCsv::exportListsWhatItCannotCarry() {
    ChannelTable table = freshTable(7);
    setChannel(table, 4, 145'500'000, 0, 0, 0, 0, 0, 8, 8, 0, false, false, "");
    table.at(4, field::reverse) = 1;
    table.at(4, field::beatShift) = 1;
    const CsvExport out = exportChannelsCsv(table, 100);
    QCOMPARE(out.notExported,
             std::vector<std::string>{"channel 04: reverse, beat shift not exported"});
    QVERIFY(
        out.text.find("\r\n4,,145.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,") !=
        std::string::npos);
}

QTEST_APPLESS_MAIN(TstChannelCsv)
#include "tst_channel_csv.moc"
