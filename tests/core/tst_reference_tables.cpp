/*
 * Checks the fixed reference data: the tone and DCS lists, the step lists and their code
 * conversions, the band values a model code writes into a BandValues, the model rows and the
 * function list. Stored indexes are read from channel bytes with readSmallNumber and then looked
 * up. Step entries are converted both ways between a list position and the stored step code.
 */
#include <QTest>

#include "core/band_values.h"
#include "core/channel_table.h"
#include "core/reference_tables.h"

using namespace zr;

class TstReferenceTables : public QObject {
    Q_OBJECT
private slots:
    void storedIndexesResolve();
    void stepListConversion_data();
    void stepListConversion();
    void applyModelBandRows();
    void modelRowsAndLists();
};

void TstReferenceTables::storedIndexesResolve() {
    ChannelTable table;
    table.at(0, 16) = 4;
    table.at(0, 17) = 1;
    // readSmallNumber joins the digit bytes of the field into one index, which then selects the
    // tone from toneList.
    QCOMPARE(toneList().at(size_t(readSmallNumber(table, 0, field::toneIndex).value())),
             std::string("254.1Hz"));
    table.at(0, 20) = 1;
    table.at(0, 21) = 0;
    table.at(0, 22) = 3;
    // DCS codes go through dcsCodeText, so the stored index and the code text are different
    // numbers.
    QCOMPARE(dcsCodeText(readSmallNumber(table, 0, field::dcsIndex).value()), std::string("754"));
    table.at(0, 20) = 0;
    table.at(0, 21) = 9;
    table.at(0, 22) = 9;
    QCOMPARE(dcsCodeText(readSmallNumber(table, 0, field::dcsIndex).value()), std::string("731"));
    QCOMPARE(toneList().size(), size_t(42));
    QCOMPARE(dcsCodeList().size(), size_t(104));
    QCOMPARE(toneText(42), std::string());  // an index past the list shows nothing
}

void TstReferenceTables::stepListConversion_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("code");  // -1: no such position
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("units");

    // Each model uses one of two step lists. In list A the position and the stored code differ
    // (position 0 is code 10, 2.5 kHz); in list B they are equal. Units are 10 Hz, so 5 kHz is
    // 500.
    QTest::newRow("A 2.5k") << 7 << 0 << 10 << "2.5KHz" << 250;
    QTest::newRow("A 5k") << 15 << 1 << 0 << "5KHz" << 500;
    QTest::newRow("A 6.25k") << 8 << 2 << 1 << "6.25KHz" << 625;
    QTest::newRow("A 100k") << 11 << 10 << 9 << "100KHz" << 10000;
    QTest::newRow("B 5k") << 12 << 0 << 0 << "5KHz" << 500;
    QTest::newRow("B 15k") << 13 << 4 << 4 << "15KHz" << 1500;
    QTest::newRow("B 100k") << 14 << 9 << 9 << "100KHz" << 10000;
    QTest::newRow("B past end") << 14 << 10 << -1 << "" << 0;
}

void TstReferenceTables::stepListConversion() {
    QFETCH(int, model);
    QFETCH(int, position);
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(int, units);

    const StepList list = stepListForModel(model);
    const auto gotCode = stepCodeFromPosition(list, position);
    if (code < 0) {
        QVERIFY(!gotCode.has_value());
        return;
    }
    QCOMPARE(gotCode.value(), code);
    // Converting back from the code must give the same position, and the list entry must match the
    // text of the code alone.
    QCOMPARE(stepPositionFromCode(list, code).value(), position);
    QCOMPARE(QString::fromStdString(stepListEntries(list).at(size_t(position))), text);
    QCOMPARE(QString::fromStdString(stepCodeText(code)), text);
    QCOMPARE(stepUnitsOfCode(code), units);
}

void TstReferenceTables::applyModelBandRows() {
    BandValues band;
    applyModelBand(11, band);
    QCOMPARE(band.bandLowMHz, 144);
    QCOMPARE(band.bandHighMHz, 148);
    QCOMPARE(band.pvfoLowMHz, 144);
    // The Program VFO upper limit starts one MHz under the band top, so 148 gives 147.
    QCOMPARE(band.pvfoHighMHz, 147);
    QCOMPARE(band.bandLabel, std::string("144MHz"));

    applyModelBand(13, band);
    QCOMPARE(band.bandHighMHz, 470);
    QCOMPARE(band.pvfoLimitHighMHz, 479);
    // applyModelBand copies the 479 limit into pvfoHighMHz unchanged, even above the 470 band; the
    // VFO entry check is what lowers it.
    QCOMPARE(band.pvfoHighMHz, 479);
    QCOMPARE(band.defaultFreqMHz, 450);

    // Codes without a row or band change only the maximum offset.
    for (int code : {0, 6, 16, 17}) {
        BandValues before = band;
        // maxOffsetMHz is set to 1 first so its rewrite to 69.95 can be seen, then set back before
        // the other fields are compared with the copy taken before the call.
        before.maxOffsetMHz = 1;
        BandValues after = before;
        applyModelBand(code, after);
        QCOMPARE(after.maxOffsetMHz, 69.95f);
        after.maxOffsetMHz = 1;
        QCOMPARE(after.bandLowMHz, before.bandLowMHz);
        QCOMPARE(after.pvfoHighMHz, before.pvfoHighMHz);
        QCOMPARE(after.bandLabel, before.bandLabel);
    }
}

void TstReferenceTables::modelRowsAndLists() {
    QCOMPARE(modelTable().size(), size_t(16));
    QCOMPARE(modelListName(7), std::string("QM-640A -1"));
    // Code 16 has no row, so its list name is empty.
    QCOMPARE(modelListName(16), std::string());
    QVERIFY(!modelRow(3)->shown);
    QVERIFY(!stepPositionFromCode(stepListForModel(12), 10).has_value());  // no 2.5 kHz on UHF
    // Model 3's row is hidden, and its step list has no entries.
    QCOMPARE(stepListEntries(stepListForModel(3)).size(), size_t(0));
    QCOMPARE(pfFunctionList().size(), size_t(19));
    QCOMPARE(pfFunctionList()[6], std::string("MHz"));
}

QTEST_APPLESS_MAIN(TstReferenceTables)
#include "tst_reference_tables.moc"
