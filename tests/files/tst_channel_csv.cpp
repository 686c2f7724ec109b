/*
 * Tests CSV import and export of channel tables, mostly on model 7: an export and import round
 * trip, files written by other programs and their reports, each check a row must pass, and the
 * fields an import or store keeps because the format cannot carry them. It also covers damaged,
 * foreign and oversized files, UTF-8 and UTF-16 decoding, other separators, and long lists. The
 * helpers build tables with setChannel and variedTable, feed text to a CsvImporter whole or in
 * pieces, and compare tables slot by slot and field by field. Many tests import the same bytes in
 * several piece sizes and require identical results, so where reads split a file must never change
 * what is imported or reported.
 */
#include <QTest>

#include <algorithm>

#include "core/band_values.h"
#include "core/channel_defaults.h"
#include "core/channel_table.h"
#include "files/channel_csv.h"
#include "files/csv_channel.h"
#include "files/csv_file_text.h"
#include "files/csv_limits.h"
#include "files/csv_utf8.h"
#include "tests/files/sample_tables.h"

namespace zr {
// Lets a failing comparison show both channels.
char* toString(const CsvChannel& c) {
    // QTest finds this toString overload for CsvChannel when a QCOMPARE fails, and prints every
    // carried field so the two channels can be compared side by side.
    const QString text =
        QString(
            "slot %1 rx %2 shift %3 offset %4 tx %5 tone mode %6 tones %7/%8 dcs %9 narrow %10 "
            "step %11 skip %12 name \"%13\"")
            .arg(c.slot)
            .arg(c.rxHz, 0, 'f', 0)
            .arg(c.shift)
            .arg(c.offsetHz, 0, 'f', 0)
            .arg(c.txHz, 0, 'f', 0)
            .arg(int(c.toneMode))
            .arg(c.toneIndex)
            .arg(c.ctcssIndex)
            .arg(c.dcsIndex)
            .arg(c.narrow)
            .arg(c.stepCode)
            .arg(c.skip)
            .arg(QString::fromStdString(c.name));
    // QTest takes ownership of the returned buffer, so the text is copied with qstrdup rather than
    // handing out QString memory.
    return qstrdup(qPrintable(text));
}
}  // namespace zr

using namespace zr;

namespace {

// Every kind of channel the CSV can carry, on model 7 (136..174 MHz, step list A).
void setChannel(ChannelTable& t, int slot, std::uint64_t rxHz, int step, int shift,
                std::uint64_t offsetHz, std::uint64_t txHz, int toneMode, int toneIdx, int ctcssIdx,
                int dcsIdx, bool narrow, bool lockout, const char* name) {
    // The whole slot is set to EMPTY_BYTE first, so fields this helper does not write hold the
    // same value in every test.
    t.fillSlot(slot, EMPTY_BYTE);
    writeDigits(t, slot, field::rxFrequency, rxHz);
    t.at(slot, field::stepCode) = std::uint8_t(step);
    t.at(slot, field::shift) = std::uint8_t(shift);
    t.at(slot, field::reverse) = 0;
    // A tone mode of 0 to 3 sets at most one of the three flags: 1 sets tone, 2 sets CTCSS, 3 sets
    // DCS, and 0 sets none.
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
    // The transmit step copies the receive step only on a split channel; a simplex channel stores
    // 0.
    t.at(slot, field::txStepCode) = std::uint8_t(txHz ? step : 0);
    // Rows at memoryCapacity and above are special rows, and they never get lock-out whatever the
    // argument says.
    t.at(slot, field::lockout) = slot < memoryCapacity && lockout;
    writeText(t, slot, field::name, name);
}

// A 200-channel radio keeps no names, so its table has none.
ChannelTable variedTable(int channelCount) {
    // Sets every third slot below channelCount, choosing each field's kind from slot % 5. For
    // example, slot 12 is kind 2: it gets rx 144,150,000 Hz, step code 3, no shift and a split tx
    // of 170,012,000 Hz. Slot 9 is kind 4: it gets rx 144,118,750 Hz (6.25 kHz off the 12.5 kHz
    // grid), step code 1 and tone mode 0.
    ChannelTable t = freshTable(7);
    // Only the 100-channel table carries names, since names are not exported or imported for 200
    // channels.
    const bool named = channelCount == 100;
    const char* names[] = {"", "RPT", "A-1/B", "SIMPLX", "9"};
    for (int slot = 0; slot < channelCount; slot += 3) {
        const int kind = slot % 5;
        setChannel(t, slot, 144'000'000 + std::uint64_t(slot) * 12'500 + (kind == 4 ? 6'250 : 0),
                   kind == 4   ? 1
                   : kind == 3 ? 10
                               : 3,
                   kind == 2 ? 0 : kind % 3, kind == 1 ? 600'000 : 0,
                   kind == 2 ? 440'000'000 - 270'000'000 + std::uint64_t(slot) * 1000 : 0, kind % 4,
                   slot % 42, (slot + 7) % 42, slot % 104, slot % 2, kind == 0,
                   named ? names[kind] : "");
    }
    // Slot 200 is the one a row with Location L0 lands in, and slot 206 the one PR lands in, so
    // both special rows are set as well.
    setChannel(t, 200, 145'000'000, 0, 0, 0, 0, 0, 8, 8, 0, false, false, named ? "EDGE" : "");
    setChannel(t, 206, 146'520'000, 0, 2, 600'000, 0, 3, 8, 8, 103, true, false,
               named ? "PRIO" : "");
    return t;
}

// Parses a header and one row, maps the header's columns, and reads the row for model 7 with 100
// channels without touching any table. records.at throws if the parse yields fewer than two
// records.
CsvRowReading readRow(const std::string& header, const std::string& row) {
    const std::vector<CsvRecord> records = parseCsv(header + "\n" + row);
    const CsvColumns columns = columnsOfHeader(records.at(0));
    return readCsvRow(CsvRow(columns, records.at(1)), 7, bandOf(7), 100);
}

// Imports text given in pieces of pieceSize bytes (0: whole).
CsvImport importInPieces(const std::string& text, ChannelTable& table, int channelCount,
                         size_t pieceSize) {
    CsvImporter importer(7, bandOf(7), channelCount);
    // A piece size of 0 reads the whole text at once. Otherwise substr stops at the end, so for 10
    // bytes in pieces of 4 the reads are 4, 4 and 2 bytes.
    if (pieceSize == 0) pieceSize = text.size();
    for (size_t at = 0; at < text.size(); at += pieceSize)
        importer.read(std::string_view(text).substr(at, pieceSize));
    return importer.finish(table);
}

// Pairs an import's result with how many bytes were handed over before it was refused.
struct FileImport {
    CsvImport import;
    size_t read = 0;  // bytes handed over before the importer refused the file
};

// Imports a file's bytes as the programs read a file: in pieces, stopping once it is refused.
FileImport importFile(const QByteArray& bytes, ChannelTable& table, size_t pieceSize,
                      int channelCount = 100) {
    CsvImporter importer(7, bandOf(7), channelCount);
    FileImport out;
    // Bytes stop being handed over once the importer refuses the file, so read shows how far a
    // refused file was taken.
    while (out.read < size_t(bytes.size()) && !importer.refused()) {
        // The last piece is whatever remains, so it may be shorter than pieceSize.
        const size_t size = std::min(pieceSize, size_t(bytes.size()) - out.read);
        // The raw file bytes go through readUtf8, the same call the UTF-8 and UTF-16 import tests
        // below use.
        importer.readUtf8(std::string_view(bytes.constData() + out.read, size));
        out.read += size;
    }
    out.import = importer.finish(table);
    return out;
}

QStringList linesOf(const std::vector<std::string>& lines) {
    QStringList out;
    // fromLatin1 maps each byte of the table's single-byte text to one character, so reports
    // compare byte for byte.
    for (const std::string& line : lines) out << QString::fromLatin1(line);
    return out;
}

// Text in UTF-16 after its byte-order mark.
QByteArray utf16(const QString& text, bool bigEndian) {
    // The byte-order mark comes first, FE FF for big-endian and FF FE for little-endian. Each code
    // unit then follows as two bytes: 'L' (0x004C) becomes 00 4C in big-endian and 4C 00 in
    // little-endian.
    QByteArray out = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        out.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return out;
}

// Lists, in ascending order, the slots whose bytes differ in any field; the break after the first
// difference keeps each slot in the list only once.
QList<int> changedSlots(const ChannelTable& a, const ChannelTable& b) {
    QList<int> changed;
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        for (int f = 0; f < FIELD_COUNT; ++f)
            if (a.at(slot, f) != b.at(slot, f)) {
                changed << slot;
                break;
            }
    return changed;
}

// How an import treats a file of one row.
enum class RowOutcome { Imported, Skipped, FileRefused };

}  // namespace

// The declaration lets QTest data columns hold CsvChannel and RowOutcome values.
Q_DECLARE_METATYPE(zr::CsvChannel)
Q_DECLARE_METATYPE(RowOutcome)

class TstChannelCsv : public QObject {
    Q_OBJECT
private slots:
    void roundTripKeepsCarriedFields_data();
    void roundTripKeepsCarriedFields();
    void foreignFileImportsWithReport();
    void importKeepsWhatTheFormatCannotCarry();
    void importInto200ChannelsLeavesNamesAlone();
    void rowsForAMergeKeepTheirLines();
    void rowChecks_data();
    void rowChecks();
    void parserReadsEveryColumn_data();
    void parserReadsEveryColumn();
    void storeKeepsWhatTheFormatCannotCarry_data();
    void storeKeepsWhatTheFormatCannotCarry();
    void exportListsWhatItCannotCarry();
    void importNeverGuesses_data();
    void importNeverGuesses();
    void utf8FileText_data();
    void utf8FileText();
    void fileTextOfEveryEncoding_data();
    void fileTextOfEveryEncoding();
    void utf16FileImportsAsUtf8_data();
    void utf16FileImportsAsUtf8();
    void fileRefusedBeforeItGrows_data();
    void fileRefusedBeforeItGrows();
    void otherSeparators_data();
    void otherSeparators();
    void longListImports();
};

void TstChannelCsv::roundTripKeepsCarriedFields_data() {
    QTest::addColumn<int>("channelCount");
    QTest::newRow("100") << 100;
    QTest::newRow("200") << 200;
}

// A table exported and imported into a fresh table must come back byte for byte in every slot the
// count uses.
void TstChannelCsv::roundTripKeepsCarriedFields() {
    QFETCH(int, channelCount);
    const ChannelTable original = variedTable(channelCount);
    const CsvExport out = exportChannelsCsv(original, channelCount);
    // variedTable leaves reverse and beat shift at 0, so the export has nothing to report.
    QVERIFY(out.notExported.empty());

    ChannelTable back = freshTable(7);
    const CsvImport in = importChannelsCsv(out.text, back, 7, bandOf(7), channelCount);
    // On failure the first problem is printed; the ternary keeps front() from being called on an
    // empty list.
    QVERIFY2(in.problems.empty(), in.problems.empty() ? "" : in.problems.front().c_str());
    // Slots 0 to 206 are checked. Slots from channelCount up to memoryCapacity are not channels in
    // use for that count, so they are left out.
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
    // Besides the eight listed problems there is one for Location 150, which is checked only by
    // how it starts.
    QCOMPARE(r.problems.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) QCOMPARE(r.problems[i], expected[i]);
    QVERIFY(r.problems.back().starts_with("line 12: location \"150\" is not a channel in use"));

    QCOMPARE(readText(table, 0, field::name), std::string("W1AW R"));
    // Duplex "-" is stored as shift 2.
    QCOMPARE(int(table.at(0, field::shift)), 2);
    QCOMPARE(readSmallNumber(table, 0, field::toneIndex).value(), 12);  // 100.0Hz
    QCOMPARE(int(table.at(1, field::narrowFm)), 1);
    // Skip "S" on a regular row sets lock-out.
    QCOMPARE(int(table.at(1, field::lockout)), 1);
    // On the split PR row, the Offset column holds the transmit frequency, 146.1 MHz.
    QCOMPARE(readNumber(table, 206, field::txFrequency).value(), 146'100'000.0);
    // DCS code 754 is stored as index 103, and TStep 12.50 as step code 3.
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
    // The Name column is given, so the name is replaced; reverse and beat shift have no column and
    // must stay as they were in the slot.
    const CsvImport r = importChannelsCsv(csv, table, 7, bandOf(7), 100);
    QCOMPARE(r.imported, 1);
    QCOMPARE(readText(table, 9, field::name), std::string("NEW"));
    QCOMPARE(int(table.at(9, field::reverse)), 1);
    QCOMPARE(int(table.at(9, field::beatShift)), 1);
}

// A 200-channel radio keeps no names: the Name column is not read (not even checked), a slot keeps
// the name it had, and the report says so once.
void TstChannelCsv::importInto200ChannelsLeavesNamesAlone() {
    ChannelTable table = freshTable(7);
    setChannel(table, 5, 145'500'000, 0, 0, 0, 0, 0, 8, 8, 0, false, false, "OLD");
    const std::string csv =
        "Location,Name,Frequency,Duplex,Offset\n"
        "5,New,145.000000,,0\n"
        "150,a_b!,145.100000,,0\n"
        "PR,Priority channel,146.000000,,0\n"
        "7,,145.200000,,0\n";
    // With 200 channels, Location 150 is in use, and "a_b!" causes no problem because names are
    // not checked at all.
    const CsvImport r = importChannelsCsv(csv, table, 7, bandOf(7), 200);
    QCOMPARE(r.imported, 4);
    QCOMPARE(r.skipped, 0);
    QCOMPARE(r.problems,
             std::vector<std::string>{
                 "Channel names are not imported: a 200-channel radio keeps no names."});
    QCOMPARE(readNumber(table, 5, field::rxFrequency).value(), 145'000'000.0);
    QCOMPARE(readText(table, 5, field::name), std::string("OLD"));
    // These slots had no name before the import, and they still have none after it.
    for (int slot : {150, 206, 7}) QCOMPARE(readText(table, slot, field::name), std::string());

    // Rows without names: nothing to say.
    const CsvImport unnamed =
        importChannelsCsv("Location,Name,Frequency\n8,,145.300000\n", table, 7, bandOf(7), 200);
    QCOMPARE(unnamed.imported, 1);
    QVERIFY(unnamed.problems.empty());
}

// An import that places its rows itself gets them in the file's order with their lines and
// Locations, the later of two rows for one Location only; the table is not touched.
void TstChannelCsv::rowsForAMergeKeepTheirLines() {
    CsvImporter importer(7, bandOf(7), 100);
    importer.read(
        "Location,Name,Frequency\n"
        "9,NINE,145.900000\n"
        "2,TWO,145.200000\n"
        "L0,EDGE,144.000000\n"
        "9,AGAIN,145.950000\n"
        "4,UHF,440.000000\n");
    std::vector<ImportedChannel> rows;
    const CsvImport r = importer.finishRows(rows);
    // Location 9 comes twice and counts once. The skipped rows are the earlier 9 and the 440 MHz
    // row outside the band.
    QCOMPARE(r.imported, 3);
    QCOMPARE(r.skipped, 2);
    QStringList got;
    for (const ImportedChannel& row : rows)
        got << QString("line %1: %2 %3 %4")
                   .arg(row.row)
                   .arg(row.location)
                   .arg(row.channel.rxHz)
                   .arg(QString::fromStdString(row.channel.name));
    // Rows come in line order, and L0 arrives as Location 200.
    QCOMPARE(got, (QStringList{"line 3: 2 145200000 TWO", "line 4: 200 144000000 EDGE",
                               "line 5: 9 145950000 AGAIN"}));
    // Every row returned by finishRows carries fromList.
    QVERIFY(std::all_of(rows.begin(), rows.end(),
                        [](const ImportedChannel& row) { return row.fromList; }));
}

// Every reason a row is skipped for, the file-level refusals, and rows that pass.
void TstChannelCsv::rowChecks_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("problem");  // empty: none
    QTest::addColumn<RowOutcome>("outcome");
    const auto skipped = RowOutcome::Skipped;
    // The header used by most rows; p below adds DtcsPolarity and has no tone-frequency, Mode or
    // TStep columns.
    const QString h =
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,Mode,TStep\n";
    const QString p = "Location,Name,Frequency,Duplex,Offset,Tone,DtcsCode,DtcsPolarity\n";
    // Model 12 has no 2.5 kHz step, so the row is skipped with the model named.
    QTest::newRow("2.5k on UHF") << 12 << h + "0,,410.000000,,0,,88.5,88.5,023,FM,2.50"
                                 << "line 2: step 2.50 kHz is not available on this model; skipped"
                                 << skipped;
    // Model 12's band is 400 to 430 MHz, and 430 itself fails, so the top edge is outside the
    // band.
    QTest::newRow("band top excluded")
        << 12 << h + "0,,430.000000,,0,,88.5,88.5,023,FM,5.00"
        << "line 2: frequency 430.000000 MHz is outside the band 400-430 MHz; skipped" << skipped;
    // The offset bound is 69.95 MHz: 70 fails here, and the row "largest offset" below passes at
    // exactly 69.95.
    QTest::newRow("offset too large")
        << 7 << h + "0,,145.000000,+,70.000000,,88.5,88.5,023,FM,5.00"
        << "line 2: offset 70.000000 MHz is above 69.95 MHz; skipped" << skipped;
    QTest::newRow("duplex off") << 7 << h + "0,,145.000000,off,0,,88.5,88.5,023,FM,5.00"
                                << "line 2: duplex \"off\" is not supported; skipped" << skipped;
    QTest::newRow("unknown DCS") << 7 << h + "0,,145.000000,,0,DTCS,88.5,88.5,024,FM,5.00"
                                 << "line 2: DCS code 024 is not available; skipped" << skipped;
    QTest::newRow("garbage frequency")
        << 7 << h + "0,,abc,,0,,88.5,88.5,023,FM,5.00"
        << "line 2: frequency \"abc\" is not a number; skipped" << skipped;
    QTest::newRow("no location column")
        << 7 << QString("Name,Frequency\nA,145.0") << "line 1: no \"Location\" column in the header"
        << RowOutcome::FileRefused;
    QTest::newRow("no frequency column")
        << 7 << QString("Location,Name\n0,A") << "line 1: no \"Frequency\" column in the header"
        << RowOutcome::FileRefused;
    QTest::newRow("no header") << 7 << QString("# a comment only\n")
                               << "line 1: the file holds no header line"
                               << RowOutcome::FileRefused;
    QTest::newRow("location above the channels in use")
        << 7 << h + "150,,145.000000,,0,,88.5,88.5,023,FM,5.00"
        << "line 2: location \"150\" is not a channel in use (0-99, L0-PR or 200-206); skipped"
        << skipped;
    // 207 lies past the last special row, 206, so it is no location even though the row's name
    // calls it the CALL channel.
    QTest::newRow("location of the CALL channel")
        << 7 << h + "207,,145.000000,,0,,88.5,88.5,023,FM,5.00"
        << "line 2: location \"207\" is not a channel in use (0-99, L0-PR or 200-206); skipped"
        << skipped;
    // All fields of this row are empty, yet the report names the location, so the location check
    // runs before the frequency check.
    QTest::newRow("location checked before an empty frequency")
        << 7 << h + "X1,,,,,,,,,,"
        << "line 2: location \"X1\" is not a channel in use (0-99, L0-PR or 200-206); skipped"
        << skipped;
    QTest::newRow("garbage offset")
        << 7 << h + "0,,145.000000,+,0.6x,,88.5,88.5,023,FM,5.00"
        << "line 2: offset \"0.6x\" is not a number; skipped" << skipped;
    // On a split row, the Offset column's transmit frequency must also lie inside the band.
    QTest::newRow("split outside the band")
        << 7 << h + "0,,145.000000,split,440.000000,,88.5,88.5,023,FM,5.00"
        << "line 2: transmit frequency 440.000000 MHz is outside the band; skipped" << skipped;
    QTest::newRow("cross tone mode")
        << 7 << h + "0,,145.000000,,0,Cross,88.5,88.5,023,FM,5.00"
        << "line 2: tone mode \"Cross\" is not supported; skipped" << skipped;
    QTest::newRow("unknown tone") << 7 << h + "0,,145.000000,,0,Tone,69.4,88.5,023,FM,5.00"
                                  << "line 2: tone 69.4 Hz is not available; skipped" << skipped;
    QTest::newRow("unknown CTCSS") << 7 << h + "0,,145.000000,,0,TSQL,88.5,300,023,FM,5.00"
                                   << "line 2: tone 300 Hz is not available; skipped" << skipped;
    QTest::newRow("reversed DCS polarity")
        << 7 << p + "0,,145.000000,,0,DTCS,754,RN"
        << "line 2: DCS polarity RN is not supported; skipped" << skipped;
    QTest::newRow("AM") << 7 << h + "0,,145.000000,,0,,88.5,88.5,023,AM,5.00"
                        << "line 2: mode \"AM\" is not supported; skipped" << skipped;
    QTest::newRow("name character") << 7 << h + "0,a_b,145.000000,,0,,88.5,88.5,023,FM,5.00"
                                    << "line 2: name \"a_b\" has characters the radio cannot "
                                       "show; skipped"
                                    << skipped;
    QTest::newRow("plain channel") << 7 << h + "0,,145.000000,,0,,88.5,88.5,023,FM,5.00"
                                   << "" << RowOutcome::Imported;
    QTest::newRow("largest offset") << 7 << h + "0,,145.000000,-,69.95,,88.5,88.5,023,FM,5.00"
                                    << "" << RowOutcome::Imported;
    QTest::newRow("split priority channel")
        << 7 << p + "PR,,145.500000,split,146.100000,DTCS,754,NN"
        << "" << RowOutcome::Imported;
    QTest::newRow("long name") << 7 << h + "0,Simplex,145.000000,,0,,88.5,88.5,023,FM,5.00"
                               << "line 2: name \"Simplex\" cut to \"SIMPLE\""
                               << RowOutcome::Imported;
    // The name is cut to six characters and upper-cased, "AB CD " in this case, and its trailing
    // space is then dropped, which gives "AB CD".
    QTest::newRow("name cut at a space")
        << 7 << h + "0,ab cd ef,145.000000,,0,,88.5,88.5,023,FM,5.00"
        << "line 2: name \"ab cd ef\" cut to \"AB CD\"" << RowOutcome::Imported;
    QTest::newRow("empty frequency") << 7 << h + "0,A,,,,,,,,,"
                                     << "line 2: frequency is empty; skipped" << skipped;
    QTest::newRow("zero frequency") << 7 << h + "0,A,0.000000,,,,,,,,"
                                    << "line 2: frequency 0.000000 is zero; skipped" << skipped;
}

// Each row is a whole file imported into a fresh table of its model, with 100 channels.
void TstChannelCsv::rowChecks() {
    QFETCH(int, model);
    QFETCH(QString, row);
    QFETCH(QString, problem);
    QFETCH(RowOutcome, outcome);
    ChannelTable table = freshTable(model);
    const ChannelTable before = table;
    const CsvImport r = importChannelsCsv(row.toStdString(), table, model, bandOf(model), 100);
    QCOMPARE(r.imported, outcome == RowOutcome::Imported ? 1 : 0);
    QCOMPARE(r.skipped, outcome == RowOutcome::Skipped ? 1 : 0);
    QCOMPARE(r.refused, outcome == RowOutcome::FileRefused);
    QCOMPARE(r.problems.size(), size_t(problem.isEmpty() ? 0 : 1));
    if (!problem.isEmpty()) QCOMPARE(QString::fromStdString(r.problems[0]), problem);
    // The table changes only when the row is imported; a skipped row or a refused file leaves it
    // equal to the copy taken before.
    QCOMPARE(table == before, outcome != RowOutcome::Imported);
}

void TstChannelCsv::parserReadsEveryColumn_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<CsvChannel>("expected");
    CsvChannel repeater;
    repeater.slot = 12;
    repeater.rxHz = 146'940'000;
    repeater.shift = 2;
    repeater.offsetHz = 600'000;
    repeater.toneMode = CsvToneMode::Tsql;
    repeater.toneIndex = 12;   // 100.0Hz
    repeater.ctcssIndex = 18;  // 123.0Hz
    repeater.dcsIndex = 103;   // 754
    repeater.narrow = true;
    repeater.stepCode = 3;  // 12.5 kHz
    repeater.skip = true;
    repeater.name = "RPT 1";
    // "rpt 1" becomes "RPT 1" with no note, because it is upper-cased and not cut. TSQL sets the
    // tone mode, "-" gives shift 2, NFM sets narrow, and S sets skip.
    QTest::newRow("repeater") << "12,rpt 1,146.940000,-,0.600000,TSQL,100.0,123.0,754,NFM,12.50,S"
                              << repeater;
    // A special row has no lock-out; missing tones and step take the defaults; the frequency
    // lands on the 10 Hz grid.
    CsvChannel split;
    split.slot = 206;
    // 145.500006 MHz is 145,500,006 Hz, which the 10 Hz grid turns into 145,500,010 Hz.
    split.rxHz = 145'500'010;
    split.txHz = 146'100'000;
    split.toneMode = CsvToneMode::Dcs;
    split.dcsIndex = 0;  // 023
    // The DTCS code "23" is read as 023, index 0, and the S in the Skip column does not set skip
    // on the PR row.
    QTest::newRow("split priority channel") << "PR,,145.500006,split,146.1,DTCS,,,23,,,S" << split;
}

void TstChannelCsv::parserReadsEveryColumn() {
    QFETCH(QString, row);
    QFETCH(CsvChannel, expected);
    const CsvRowReading reading = readRow(
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,Mode,TStep,Skip",
        row.toStdString());
    // The reading must carry a channel with no skip reason and no note.
    QVERIFY(!reading.skipReason);
    QVERIFY(reading.note.empty());
    QVERIFY(reading.channel);
    QCOMPARE(*reading.channel, expected);
}

void TstChannelCsv::storeKeepsWhatTheFormatCannotCarry_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("wasSet");
    QTest::addColumn<bool>("wasSplit");
    QTest::addColumn<int>("oldTxStep");
    QTest::addColumn<bool>("split");
    QTest::addColumn<int>("reverse");
    QTest::addColumn<int>("beatShift");
    QTest::addColumn<int>("txStep");
    // The slot had reverse and beat shift on; the stored channel has step code 3 (12.5 kHz).
    QTest::newRow("empty slot") << 7 << false << false << 1 << false << 0 << 0 << 0;
    QTest::newRow("simplex over simplex") << 7 << true << false << 1 << false << 1 << 1 << 0;
    QTest::newRow("split over split") << 7 << true << true << 1 << true << 0 << 1 << 1;
    QTest::newRow("split over simplex") << 7 << true << false << 1 << true << 0 << 1 << 3;
    QTest::newRow("transmit step the model lacks")
        << 12 << true << true << 10 << true << 0 << 1 << 3;
}

// Taken from the rows: an empty slot keeps neither flag. A set slot keeps beat shift, and keeps
// reverse only when the stored channel is simplex. A split channel keeps the old transmit step
// only when the slot was split and the model has that step; otherwise it takes step code 3. A
// simplex channel gets transmit step 0.
void TstChannelCsv::storeKeepsWhatTheFormatCannotCarry() {
    QFETCH(int, model);
    QFETCH(bool, wasSet);
    QFETCH(bool, wasSplit);
    QFETCH(int, oldTxStep);
    QFETCH(bool, split);
    QFETCH(int, reverse);
    QFETCH(int, beatShift);
    QFETCH(int, txStep);
    // All frequencies derive from the model's default frequency: the old slot receives there, the
    // new channel receives 500 kHz above it and, when split, transmits 600 kHz above it.
    const double bandHz = bandOf(model).defaultFreqMHz * 1e6;
    ChannelTable table = freshTable(model);
    if (wasSet)
        setChannel(table, 9, std::uint64_t(bandHz), 0, 0, 0,
                   wasSplit ? std::uint64_t(bandHz) + 1'000'000 : 0, 0, 8, 8, 0, false, false,
                   "OLD");
    // These bytes are set after setChannel, so even a slot that was never set holds them before
    // the store; the empty-slot row shows the store clears them there.
    table.at(9, field::reverse) = 1;
    table.at(9, field::beatShift) = 1;
    table.at(9, field::txStepCode) = std::uint8_t(oldTxStep);

    CsvChannel channel;
    channel.slot = 9;
    channel.rxHz = bandHz + 500'000;
    channel.txHz = split ? bandHz + 600'000 : 0;
    channel.stepCode = 3;
    channel.name = "NEW";
    storeCsvChannel(channel, table, model, 100);
    QCOMPARE(int(table.at(9, field::reverse)), reverse);
    QCOMPARE(int(table.at(9, field::beatShift)), beatShift);
    QCOMPARE(int(table.at(9, field::txStepCode)), txStep);
    // Whatever the store does with reverse, beat shift and transmit step, reading the slot back
    // must give exactly the channel that was stored.
    QCOMPARE(readCsvChannel(table, 9).value(), channel);  // the carried fields come back
}

void TstChannelCsv::exportListsWhatItCannotCarry() {
    ChannelTable table = freshTable(7);
    setChannel(table, 4, 145'500'000, 0, 0, 0, 0, 0, 8, 8, 0, false, false, "");
    table.at(4, field::reverse) = 1;
    table.at(4, field::beatShift) = 1;
    // One note per channel names every field the export drops, and the channel number is printed
    // with two digits.
    const CsvExport out = exportChannelsCsv(table, 100);
    QCOMPARE(out.notExported,
             std::vector<std::string>{"channel 04: reverse, beat shift not exported"});
    // The row still goes out in full: empty name and duplex, tone 88.5, DCS 023 NN, mode FM, and
    // step code 0 written as 5.00.
    QVERIFY(
        out.text.find("\r\n4,,145.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,") !=
        std::string::npos);
}

// Damaged and foreign files: nothing is read as something it is not, and every row that is not
// stored is said, with its line.
void TstChannelCsv::importNeverGuesses_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("channelCount");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("imported");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<QStringList>("problems");
    QTest::addColumn<QList<int>>("changed");  // the slots the import changes
    QTest::addColumn<double>("rxMHz");        // the first changed slot's frequency
    const QByteArray digits310(310, '9');
    // Reports cut any value over 40 characters to its first 40 followed by "...".
    const QByteArray cut40 = QByteArray(40, '9') + "...";
    const QString notInUse = " is not a channel in use (0-99, L0-PR or 200-206); skipped";
    const QByteArray four =
        "Location,Name,Frequency\n"
        "1,A,146.50\n";
    // Rows for Locations 3 and 4, the second ending in CR LF.
    const QByteArray good = "3,C,146.57\n4,D,146.58\r\n";

    QTest::newRow("location of 310 digits")
        << "Location,Frequency\n" + digits310 + ",146.55\n"
        << 100 << false << 0 << 1 << QStringList{"line 2: location \"" + cut40 + "\"" + notInUse}
        << QList<int>{} << 0.0;
    // 310 nines are still read as a number, which lies far outside the band, rather than being
    // rejected as malformed.
    QTest::newRow("frequency of 310 digits")
        << "Location,Frequency\n5," + digits310 << 100 << false << 0 << 1
        << QStringList{"line 2: frequency " + cut40 +
                       " MHz is outside the band 136-174 MHz; skipped"}
        << QList<int>{} << 0.0;
    QTest::newRow("offset of 310 digits")
        << "Location,Frequency,Duplex,Offset\n5,146.55,+," + digits310 << 100 << false << 0 << 1
        << QStringList{"line 2: offset " + cut40 + " MHz is above 69.95 MHz; skipped"}
        << QList<int>{} << 0.0;
    // A nonzero value too small to tell from 0 is reported as zero, and its 402-character text is
    // cut to "0." plus 38 zeros.
    QTest::newRow("frequency too small to tell from 0")
        << "Location,Frequency\n5,0." + QByteArray(400, '0') + "1" << 100 << false << 0 << 1
        << QStringList{"line 2: frequency 0." + QByteArray(38, '0') + "... is zero; skipped"}
        << QList<int>{} << 0.0;
    QTest::newRow("stray quote taken literally")
        << four + "5,AB\"C,146.55\n" + good << 100 << false << 3 << 1
        << QStringList{"line 3: name \"AB\"C\" has characters the radio cannot show; skipped"}
        << QList<int>{1, 3, 4} << 146.5;
    // The same text with 200 channels stores row 5 as well, because the name holding the quote is
    // never read.
    QTest::newRow("stray quote in a 200-channel file")
        << four + "5,AB\"C,146.55\n" + good << 200 << false << 4 << 0
        << QStringList{"Channel names are not imported: a 200-channel radio keeps no names."}
        << QList<int>{1, 3, 4, 5} << 146.5;
    QTest::newRow("quote never closed")
        << four + "2,\"B,146.55\n" + good << 100 << false << 1 << 3
        << QStringList{"line 3: the quote that opens here is never closed; lines 3-5 skipped"}
        << QList<int>{1} << 146.5;
    QTest::newRow("quote never closed on the last line")
        << four + good + "2,B,\"146.55" << 100 << false << 3 << 1
        << QStringList{"line 5: the quote that opens here is never closed; line 5 skipped"}
        << QList<int>{1, 3, 4} << 146.5;
    // With the header's quote never closed, the file has no header, so it is refused and nothing
    // is stored.
    QTest::newRow("quote never closed in the header")
        << QByteArray("Location,\"Frequency\n1,146.5\n") << 100 << true << 0 << 0
        << QStringList{"line 1: the quote that opens here is never closed, so the file has no "
                       "header line"}
        << QList<int>{} << 0.0;
    QTest::newRow("empty file") << QByteArray() << 100 << true << 0 << 0
                                << QStringList{"line 1: the file holds no header line"}
                                << QList<int>{} << 0.0;
    // The explicit length of 30 keeps the NUL bytes inside the array; a NUL anywhere refuses the
    // whole file.
    QTest::newRow("random bytes")
        << QByteArray("\x89PNG\r\n\x1A\n\x00\x00\x00\rIHDR,\x01\x02\xFF\n5,146.5\n", 30) << 100
        << true << 0 << 0 << QStringList{"the file holds NUL bytes: it is not a text file"}
        << QList<int>{} << 0.0;
    QTest::newRow("random bytes without NULs")
        << QByteArray("\x89PNG\r\n\x1A\n\x01\x02\x03\rIHDR,\x01\x02\xFF\n5,146.5\n") << 100 << true
        << 0 << 0 << QStringList{"the file holds control characters: it is not a text file"}
        << QList<int>{} << 0.0;
    QTest::newRow("not a channel list")
        << QByteArray("Name,Street\nBob,Main St\n") << 100 << true << 0 << 0
        << QStringList{"line 1: no \"Location\" column in the header"} << QList<int>{} << 0.0;
    // Both rows are reported with their own line numbers, and only Location 7 is stored.
    QTest::newRow("empty and zero frequencies said")
        << QByteArray("Location,Frequency\n5,\n6,0\n7,146.5\n") << 100 << false << 1 << 2
        << QStringList{"line 2: frequency is empty; skipped",
                       "line 3: frequency 0 is zero; skipped"}
        << QList<int>{7} << 146.5;
    QTest::newRow("duplicate location: the last wins")
        << QByteArray("Location,Frequency\n5,146.5\n5,146.6\n") << 100 << false << 1 << 1
        << QStringList{"line 2: location 5 comes again on line 3, which wins; skipped"}
        << QList<int>{5} << 146.6;
    // PR and 206 name the same slot, so the second row supersedes the first as a duplicate would.
    QTest::newRow("PR and 206 are one location")
        << QByteArray("Location,Frequency\nPR,146.5\n206,146.6\n") << 100 << false << 1 << 1
        << QStringList{"line 2: location PR comes again on line 3, which wins; skipped"}
        << QList<int>{206} << 146.6;
    // The later row for Location 5 fails its band check, so the earlier row that passed stays
    // stored.
    QTest::newRow("a row that fails does not replace one that passed")
        << QByteArray("Location,Frequency\n5,146.5\n5,446.6\n") << 100 << false << 1 << 1
        << QStringList{"line 3: frequency 446.6 MHz is outside the band 136-174 MHz; skipped"}
        << QList<int>{5} << 146.5;
    // A 4096-character name is not refused as too long; the note cuts it to 40 characters, and the
    // stored name becomes six upper-case letters.
    QTest::newRow("name as long as a field may be")
        << "Location,Name,Frequency\n5," + QByteArray(4096, 'x') + ",146.5\n"
        << 100 << false << 1 << 0
        << QStringList{"line 2: name \"" + QByteArray(40, 'x') + "...\" cut to \"XXXXXX\""}
        << QList<int>{5} << 146.5;
    // Two fields and csvMostFields - 2 further commas make exactly csvMostFields fields per
    // record, which is still accepted.
    QTest::newRow("as many fields as a record may have")
        << "Location,Frequency" + QByteArray(csvMostFields - 2, ',') + "\n5,146.5" +
               QByteArray(csvMostFields - 2, ',') + "\n"
        << 100 << false << 1 << 0 << QStringList{} << QList<int>{5} << 146.5;
    // The escape byte is shown in the report as \x1B instead of being printed raw.
    QTest::newRow("control bytes escaped")
        << QByteArray("Location,Name,Frequency\n5,A\x1B[2JB,146.5\n") << 100 << false << 0 << 1
        << QStringList{"line 2: name \"A\\x1B[2JB\" has characters the radio cannot show; "
                       "skipped"}
        << QList<int>{} << 0.0;

    // 10,000 rows over 200 locations: 200 stored, 20 lines listed, the rest summed up.
    QByteArray many = "Location,Frequency\n";
    QStringList manyProblems;
    for (int row = 0; row < 10'000; ++row) {
        // Row r goes to Location r % 200 on line r + 2, at frequency "146." followed by r % 1000.
        // The last row for Location 0 is row 9,800, at 146.800 MHz, which is the value expected
        // for the first changed slot.
        many += QByteArray::number(row % 200) + ",146." + QByteArray::number(row % 1000) + "\n";
        if (row >= 200 && manyProblems.size() < 20)
            manyProblems << QString(
                                "line %1: location %2 comes again on line %3, which wins; "
                                "skipped")
                                .arg(row - 200 + 2)
                                .arg(row % 200)
                                .arg(row + 2);
    }
    // Of the 10,000 - 200 = 9,800 skipped rows, 20 are listed and the other 9,780 are summed, with
    // the count grouped by commas.
    manyProblems << "and 9,780 more rows skipped: duplicate Location";
    QList<int> all200;
    for (int slot = 0; slot < 200; ++slot) all200 << slot;
    QTest::newRow("10,000 rows over 200 locations")
        << many << 200 << false << 200 << 9'800 << manyProblems << all200 << 146.8;

    // Past 20 lines the rest is summed up by reason, the largest count first.
    QByteArray mixed = "Location,Frequency\n";
    QStringList mixedProblems;
    for (int row = 0; row < 24; ++row) {
        // Rows 0 to 21 have an empty frequency, and rows 22 and 23 have 500 MHz, outside the band.
        // With the three X rows after them, that makes 27 skipped rows, of which only the first 20
        // empty ones are listed.
        mixed += QByteArray::number(row) + (row < 22 ? ",\n" : ",500\n");
        if (row < 20) mixedProblems << QString("line %1: frequency is empty; skipped").arg(row + 2);
    }
    for (int row = 0; row < 3; ++row) mixed += "X,146.5\n";
    // After the 20 listed lines, 3 bad locations, 2 empty frequencies and 2 out-of-band rows
    // remain, and the group of 3 comes first.
    mixedProblems << "and 3 more rows skipped: location not in use"
                  << "and 2 more rows skipped: empty frequency"
                  << "and 2 more rows skipped: frequency outside the band";
    QTest::newRow("summed up by reason")
        << mixed << 100 << false << 0 << 27 << mixedProblems << QList<int>{} << 0.0;
}

void TstChannelCsv::importNeverGuesses() {
    QFETCH(QByteArray, csv);
    QFETCH(int, channelCount);
    QFETCH(bool, refused);
    QFETCH(int, imported);
    QFETCH(int, skipped);
    QFETCH(QStringList, problems);
    QFETCH(QList<int>, changed);
    QFETCH(double, rxMHz);
    const ChannelTable before = freshTable(7);
    ChannelTable table = before;
    const CsvImport r = importInPieces(csv.toStdString(), table, channelCount, 0);
    QStringList said;
    for (const std::string& line : r.problems) said << QString::fromLatin1(line);
    QCOMPARE(said, problems);
    QCOMPARE(r.refused, refused);
    QCOMPARE(r.imported, imported);
    QCOMPARE(r.skipped, skipped);
    // The changed slots must match the table exactly, so an import touches no slot beyond the ones
    // it stores.
    QCOMPARE(changedSlots(before, table), changed);
    if (!changed.isEmpty())
        QCOMPARE(readNumber(table, changed.front(), field::rxFrequency).value(), rxMHz * 1e6);

    // Read in small pieces, the file gives the same import.
    for (size_t piece : {size_t(1), size_t(7), size_t(4096)}) {
        // Files over 100,000 bytes, such as the 10,000-row case, skip the 1- and 7-byte reads and
        // are read only in 4096-byte pieces.
        if (piece < 100 && csv.size() > 100'000) continue;
        ChannelTable again = before;
        const CsvImport r2 = importInPieces(csv.toStdString(), again, channelCount, piece);
        QCOMPARE(r2.problems, r.problems);
        QCOMPARE(r2.imported, r.imported);
        QCOMPARE(r2.skipped, r.skipped);
        // The tables must match as well, not only the counts and reports.
        QVERIFY(again == table);
    }
}

void TstChannelCsv::utf8FileText_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("table");  // in the table's single-byte characters
    QTest::newRow("plain") << QByteArray("5,AB-1") << QByteArray("5,AB-1");
    QTest::newRow("Latin-1 letter") << QByteArray("\xC3\x84X") << QByteArray("\xC4X");
    QTest::newRow("byte-order mark dropped") << QByteArray("\xEF\xBB\xBFLoc") << QByteArray("Loc");
    QTest::newRow("byte-order mark later kept as ?")
        << QByteArray("L\xEF\xBB\xBF") << QByteArray("L?");
    QTest::newRow("beyond Latin-1") << QByteArray(
                                           "\xE2\x82\xAC"
                                           "1")
                                    << QByteArray("?1");
    QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x98\x80.") << QByteArray("?.");
    QTest::newRow("lone continuation byte") << QByteArray(
                                                   "A\x80"
                                                   "B")
                                            << QByteArray("A?B");
    QTest::newRow("cut short") << QByteArray(
                                      "\xC3"
                                      "A")
                               << QByteArray("?A");
    QTest::newRow("cut off at the end") << QByteArray("A\xE2\x82") << QByteArray("A?");
    QTest::newRow("overlong") << QByteArray(
                                     "\xE0\x80\x80"
                                     "A")
                              << QByteArray("?A");
    QTest::newRow("two-byte overlong") << QByteArray("\xC0\x80") << QByteArray("??");
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QByteArray("?");
    QTest::newRow("Latin-1 file, not UTF-8") << QByteArray("\xC4X") << QByteArray("?X");
}

// Decoded whole and a byte at a time alike.
void TstChannelCsv::utf8FileText() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, table);
    // The file is read whole and then a byte at a time, so a multi-byte sequence split over two
    // calls must decode as it does whole. finish turns a sequence left open at the end into "?",
    // as the "cut off at the end" row shows.
    for (qsizetype piece : {file.size(), qsizetype(1)}) {
        Utf8ToTableText utf8;
        std::string out;
        for (qsizetype at = 0; at < file.size(); at += piece)
            utf8.decode(
                std::string_view(file.constData() + at, size_t(std::min(piece, file.size() - at))),
                out);
        utf8.finish(out);
        QCOMPARE(QByteArray::fromStdString(out), table);
    }
}

void TstChannelCsv::fileTextOfEveryEncoding_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("table");  // in the table's single-byte characters
    QTest::newRow("UTF-16 little-endian")
        << QByteArray("\xFF\xFEL\0\xC4\0", 6) << QByteArray("L\xC4");
    QTest::newRow("UTF-16 big-endian") << QByteArray("\xFE\xFF\0L\0\xC4", 6) << QByteArray("L\xC4");
    QTest::newRow("beyond Latin-1") << QByteArray("\xFF\xFE\xAC\x20", 4) << QByteArray("?");
    QTest::newRow("surrogate pair: one character") << QByteArray(
                                                          "\xFF\xFE\x3D\xD8\x00\xDE"
                                                          "A\0",
                                                          8)
                                                   << QByteArray("?A");
    QTest::newRow("high surrogate without its partner") << QByteArray(
                                                               "\xFF\xFE\x3D\xD8"
                                                               "A\0",
                                                               6)
                                                        << QByteArray("?A");
    QTest::newRow("low surrogate alone") << QByteArray("\xFF\xFE\x00\xDE", 4) << QByteArray("?");
    QTest::newRow("cut off in a code unit") << QByteArray(
                                                   "\xFF\xFE"
                                                   "A\0B",
                                                   5)
                                            << QByteArray("A?");
    QTest::newRow("cut off in a pair") << QByteArray("\xFF\xFE\x3D\xD8", 4) << QByteArray("?");
    QTest::newRow("a second mark is a character")
        << QByteArray("\xFE\xFF\xFE\xFF\0A", 6) << QByteArray("?A");
    QTest::newRow("NUL passed on for the text check")
        << QByteArray("\xFF\xFE\0\0", 4) << QByteArray("\0", 1);
    QTest::newRow("FF alone is UTF-8") << QByteArray("\xFF") << QByteArray("?");
    QTest::newRow("FF without FE is UTF-8") << QByteArray(
                                                   "\xFF"
                                                   "A")
                                            << QByteArray("?A");
    QTest::newRow("FE FE is UTF-8") << QByteArray("\xFE\xFE") << QByteArray("??");
    QTest::newRow("UTF-8 after its mark")
        << QByteArray("\xEF\xBB\xBF\xC3\x84") << QByteArray("\xC4");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

// Decoded whole, a byte at a time and three at a time alike.
void TstChannelCsv::fileTextOfEveryEncoding() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, table);
    // The file is read whole, a byte at a time, and three bytes at a time; pieces of 3 split
    // UTF-16 code units across calls.
    for (qsizetype piece : {std::max(file.size(), qsizetype(1)), qsizetype(1), qsizetype(3)}) {
        CsvFileText text;
        std::string out;
        for (qsizetype at = 0; at < file.size(); at += piece)
            text.decode(
                std::string_view(file.constData() + at, size_t(std::min(piece, file.size() - at))),
                out);
        text.finish(out);
        QCOMPARE(QByteArray::fromStdString(out), table);
    }
}

void TstChannelCsv::utf16FileImportsAsUtf8_data() {
    QTest::addColumn<bool>("bigEndian");
    QTest::newRow("little-endian") << false;
    QTest::newRow("big-endian") << true;
}

// A list saved as "Unicode text" imports as its UTF-8 form does, in pieces that split code units.
void TstChannelCsv::utf16FileImportsAsUtf8() {
    QFETCH(bool, bigEndian);
    // The exported bytes are single-byte table text, so fromLatin1 turns each byte into one
    // character.
    const QString exported = QString::fromLatin1(exportChannelsCsv(variedTable(100), 100).text);
    // A comment line holding characters outside Latin-1, then a row whose name the radio cannot
    // show.
    const QString text = exported + "# Z\u00FCrich \u20AC\r\n7,\u00C4rger,145.5\r\n";
    ChannelTable fromUtf8 = freshTable(7);
    const FileImport utf8 = importFile(text.toUtf8(), fromUtf8, 64 * 1024);
    // The only problem is that row. The export's lines come first and the comment line after them,
    // so the row sits at line count + 2.
    QCOMPARE(linesOf(utf8.import.problems),
             QStringList{QString("line %1: name \"\u00C4rger\" has characters the radio cannot "
                                 "show; skipped")
                             .arg(exported.count('\n') + 2)});
    // Pieces of 7 bytes, an odd size, split two-byte code units across reads.
    for (size_t piece : {size_t(7), size_t(64 * 1024)}) {
        ChannelTable fromUtf16 = freshTable(7);
        const FileImport r = importFile(utf16(text, bigEndian), fromUtf16, piece);
        QCOMPARE(linesOf(r.import.problems), linesOf(utf8.import.problems));
        QCOMPARE(r.import.imported, utf8.import.imported);
        // The UTF-16 file must give the same reports, counts and table as its UTF-8 form.
        QVERIFY(fromUtf16 == fromUtf8);
    }
}

// Files that are no channel list are refused as soon as they show it, whatever follows: the
// message names the reason (and the line), nothing of the table changes, and the importer never
// asks for much more than a record's bound, so /dev/zero or a file of commas ends at once.
void TstChannelCsv::fileRefusedBeforeItGrows_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("problem");
    constexpr qsizetype megabytes = 4 * 1024 * 1024;
    const QByteArray header = "Location,Name,Frequency\n";
    const QString notAList = "; this is not a channel list";
    const QString longField = QString("a field is longer than %1 characters").arg(csvLongestField);

    // 4 MiB of NUL bytes.
    QTest::newRow("NULs, as /dev/zero gives")
        << QByteArray(megabytes, '\0') << "the file holds NUL bytes: it is not a text file";
    // A 10-byte line of letters and control bytes, repeated to fill about 4 MiB.
    QTest::newRow("control characters")
        << QByteArray("AB\x01\x02\x03\x04\x05\x06\x7F\n").repeated(megabytes / 10)
        << "the file holds control characters: it is not a text file";
    QByteArray rows = header;
    for (int row = 0; row < 200; ++row) rows += "5,A,146.5\n";
    const QString noMark = "the file is UTF-16 text without a byte-order mark; save it as UTF-8";
    // mid(2) drops the byte-order mark that utf16 writes.
    QTest::newRow("UTF-16 without a byte-order mark") << utf16(rows, false).mid(2) << noMark;
    QTest::newRow("UTF-16 big-endian without a byte-order mark")
        << utf16(rows, true).mid(2) << noMark;
    QTest::newRow("NUL after the first kilobyte")
        << rows + "6,B,14" + QByteArray(megabytes, '\0')
        << "line 202: a NUL byte: this is not a text file";
    // In UTF-16 the NUL is counted on the same line as in UTF-8, after the first 200 rows.
    QTest::newRow("NUL in a UTF-16 file")
        << utf16(QString::fromLatin1(rows + QByteArray(1, '\0') + rows), false)
        << "line 202: a NUL byte: this is not a text file";

    QTest::newRow("a header of commas")
        << QByteArray(megabytes, ',')
        << QString("line 1: more than %1 fields").arg(csvMostFields) + notAList;
    QTest::newRow("a row of commas")
        << header + "5,A,146.5\n" + QByteArray(megabytes, ',')
        << QString("line 3: more than %1 fields").arg(csvMostFields) + notAList;
    QTest::newRow("a row of one field")
        << header + "5," + QByteArray(megabytes, 'x') << "line 2: " + longField + notAList;
    // One character over csvLongestField is enough to refuse the file.
    QTest::newRow("a field one character too long")
        << header + "5," + QByteArray(csvLongestField + 1, 'x') + ",146.5\n"
        << "line 2: " + longField + notAList;
    QTest::newRow("a quoted field over lines, named where it crosses")
        << header + "5,\"" + QByteArray(3000, 'x') + "\n" + QByteArray(2000, 'x') + "\",146.5\n"
        << "line 3: " + longField + notAList;

    const QString longLine = QString("a line is longer than %1 characters").arg(csvLongestRecord);
    // A 69-byte field repeated 1000 times keeps each field within its bound while the line as a
    // whole passes csvLongestRecord.
    const QByteArray shortField = "," + QByteArray(68, 'y');
    QTest::newRow("a line of many short fields")
        << header + "5,A,146.5" + shortField.repeated(1000) + "\n"
        << "line 2: " + longLine + notAList;
    QTest::newRow("a record over quoted line breaks, named where it starts")
        << header + "5,A,146.5" + (",\"" + QByteArray(60, 'y') + "\ny\"").repeated(1020) + "\n"
        << "line 2: " + longLine + notAList;
    QTest::newRow("a header line over the bound")
        << "Location" + shortField.repeated(megabytes / shortField.size())
        << "line 1: " + longLine + notAList;
}

void TstChannelCsv::fileRefusedBeforeItGrows() {
    QFETCH(QByteArray, file);
    QFETCH(QString, problem);
    const ChannelTable before = freshTable(7);
    // Pieces of 64 KiB and of 997 bytes, a size that does not line up with any boundary in the
    // files.
    for (size_t piece : {size_t(64 * 1024), size_t(997)}) {
        ChannelTable table = before;
        const FileImport r = importFile(file, table, piece);
        QVERIFY(r.import.refused);
        QCOMPARE(linesOf(r.import.problems), QStringList{problem});
        QVERIFY(table == before);
        // At most csvLongestRecord plus two pieces may be handed over before refusal: for 997-byte
        // pieces, csvLongestRecord + 1,994 bytes. So a 4 MiB file is never read whole.
        QVERIFY2(r.read <= csvLongestRecord + 2 * piece, qPrintable(QString::number(r.read)));
    }
}

void TstChannelCsv::otherSeparators_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("problems");
    QTest::addColumn<double>("rxMHz");      // of location 5; 0: not imported
    QTest::addColumn<double>("offsetMHz");  // of location 5
    // With a semicolon header, a comma in a number is read as a decimal point, so "146,520000" is
    // 146.52 MHz and "0,600000" is 0.6 MHz.
    QTest::newRow("semicolons, German spreadsheet numbers")
        << QByteArray(
               "Location;Name;Frequency;Duplex;Offset;Tone;rToneFreq;cToneFreq;DtcsCode;Mode;"
               "TStep\r\n5;AB;146,520000;+;0,600000;TSQL;88,5;100,0;023;FM;12,50\r\n")
        << QStringList{} << 146.52 << 0.6;
    QTest::newRow("semicolons with points")
        << QByteArray("Location;Frequency;Duplex;Offset\n5;146.52;-;0.6\n") << QStringList{}
        << 146.52 << 0.6;
    // The comma inside the quoted header field does not make the file comma-separated.
    QTest::newRow("a quoted comma in a semicolon header")
        << QByteArray("\"Location\";\"Name, short\";\"Frequency\"\n5;AB;146,52\n") << QStringList{}
        << 146.52 << 0.0;
    // The byte-order mark, the comment line and the empty line are passed over, and the separator
    // is taken from the header that follows.
    QTest::newRow("a comment and a byte-order mark before a semicolon header")
        << QByteArray(
               "\xEF\xBB\xBF# my list, from a spreadsheet\r\n\r\nLocation;Frequency\r\n"
               "5;146,52\r\n")
        << QStringList{} << 146.52 << 0.0;
    QTest::newRow("a number with a point and a comma is no number")
        << QByteArray("Location;Frequency\n5;1.146,52\n")
        << QStringList{"line 2: frequency \"1.146,52\" is not a number; skipped"} << 0.0 << 0.0;
    QTest::newRow("a name keeps its comma")
        << QByteArray("Location;Name;Frequency\n5;A,B;146,52\n")
        << QStringList{"line 2: name \"A,B\" has characters the radio cannot show; skipped"} << 0.0
        << 0.0;
    QTest::newRow("tabs") << QByteArray(
                                 "Location\tName\tFrequency\tDuplex\tOffset\n"
                                 "5\tAB\t146.520000\t+\t0.600000\n")
                          << QStringList{} << 146.52 << 0.6;
    // Unlike a pasted tab-separated cell, a tab-separated file takes no decimal comma.
    QTest::newRow("tabs take no decimal comma")
        << QByteArray("Location\tFrequency\n5\t146,52\n")
        << QStringList{"line 2: frequency \"146,52\" is not a number; skipped"} << 0.0 << 0.0;
    // A comma header splits at commas only, so "A;B" stays one name, which the radio cannot show.
    QTest::newRow("a comma header splits at commas only")
        << QByteArray("Location,Name,Frequency\n5,A;B,146.52\n")
        << QStringList{"line 2: name \"A;B\" has characters the radio cannot show; skipped"} << 0.0
        << 0.0;
}

void TstChannelCsv::otherSeparators() {
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, problems);
    QFETCH(double, rxMHz);
    QFETCH(double, offsetMHz);
    // Each file is read a byte at a time and then in 64 KiB pieces, with the same expectations
    // both times.
    for (size_t piece : {size_t(1), size_t(64 * 1024)}) {
        ChannelTable table = freshTable(7);
        const FileImport r = importFile(csv, table, piece);
        QVERIFY(!r.import.refused);
        QCOMPARE(linesOf(r.import.problems), problems);
        QCOMPARE(r.import.imported, rxMHz > 0 ? 1 : 0);
        if (rxMHz == 0) continue;
        QCOMPARE(readNumber(table, 5, field::rxFrequency).value(), rxMHz * 1e6);
        // value_or(0) lets a row that stored no offset compare as 0.
        QCOMPARE(readNumber(table, 5, field::offset).value_or(0), offsetMHz * 1e6);
    }
}

// Bounds on a record leave a long list alone: 30,000 rows of a full table's export, read in
// pieces as a file is, import as one copy does and sum up the rows that come again.
void TstChannelCsv::longListImports() {
    // A full table exported as 200 channels gives the header and the rows one copy repeats.
    const std::string exported = exportChannelsCsv(fullSampleTable(), 200).text;
    // The header ends just after the first line feed.
    const size_t headerEnd = exported.find('\n') + 1;
    const std::string rows = exported.substr(headerEnd);
    const int rowsPerCopy = int(std::count(rows.begin(), rows.end(), '\n'));
    constexpr int rowCount = 30'000;
    QByteArray file = QByteArray::fromStdString(exported.substr(0, headerEnd));
    // Whole copies are appended until there are at least 30,000 rows.
    for (int row = 0; row < rowCount; row += rowsPerCopy) file += QByteArray::fromStdString(rows);
    // written is the row count rounded up to whole copies: with 207 rows per copy, that would be
    // 145 copies, or 30,015 rows.
    const int written = (rowCount + rowsPerCopy - 1) / rowsPerCopy * rowsPerCopy;

    ChannelTable table = freshTable(7);
    const FileImport r = importFile(file, table, 64 * 1024, 200);
    QVERIFY(!r.import.refused);
    // Only one copy's rows are stored; every later row repeats a Location and is skipped.
    QCOMPARE(r.import.imported, rowsPerCopy);
    QCOMPARE(r.import.skipped, written - rowsPerCopy);
    // The last problem sums the skipped rows beyond the csvListedRowLines that are listed one by
    // one, and groupedCount formats the count.
    QCOMPARE(r.import.problems.back(), "and " +
                                           groupedCount(written - rowsPerCopy - csvListedRowLines) +
                                           " more rows skipped: duplicate Location");
    ChannelTable once = freshTable(7);
    QVERIFY(!importChannelsCsv(exported, once, 7, bandOf(7), 200).refused);
    // The long file must leave the same table as importing a single copy.
    QVERIFY(table == once);
}

// Runs the test class without creating any application object.
QTEST_APPLESS_MAIN(TstChannelCsv)
#include "tst_channel_csv.moc"
