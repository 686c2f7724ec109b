/*
 * Checks the eliminator codec at three levels: whole buffers through encodeBuffer and
 * decodeBuffer, single encodePass and decodePass calls, and appendByte's growth. As the expected
 * bytes show, an encoded buffer is zero or more pass blocks followed by one byte counting them.
 * Each block holds a three-byte F, the eliminated value E, a three-byte count of E, flag bytes and
 * the remaining literals. The tests pin exact encodings and check that decoding with the original
 * length restores the input. They also check that one byte too little room or a malformed block is
 * refused with the buffer unchanged, and that forced passes overflow the pass count.
 */
#include <QTest>

#include <random>

#include "files/data_file.h"
#include "files/eliminator_codec.h"
#include "tests/files/sample_tables.h"

using namespace zr;

namespace {

// Copies into a QByteArray so QCOMPARE can print mismatches as bytes.
QByteArray toQt(const ByteBuffer& buffer) {
    return QByteArray(reinterpret_cast<const char*>(buffer.data()),
                      static_cast<qsizetype>(buffer.size()));
}

ByteBuffer fromQt(const QByteArray& bytes) {
    return ByteBuffer(bytes.begin(), bytes.end());
}

// gap literals (distinct enough that E = 00 stays the most frequent), then 20 x 00.
ByteBuffer gapThenTwentyE(int gap) {
    ByteBuffer buffer;
    // Literals run from 1 to 250 and never reach 0, so the 20 trailing zeros are the only zeros.
    for (int i = 0; i < gap; ++i) buffer.push_back(static_cast<std::uint8_t>(1 + i % 250));
    buffer.insert(buffer.end(), 20, 0);
    return buffer;
}

ByteBuffer randomBuffer(std::size_t length, int distinctValues, unsigned seed) {
    std::mt19937 random(seed);
    ByteBuffer buffer(length);
    // The modulo keeps every byte below distinctValues; fewer values give more repeats for a pass
    // to remove.
    for (auto& b : buffer) b = static_cast<std::uint8_t>(random() % distinctValues);
    return buffer;
}

}  // namespace

class TstEliminatorCodec : public QObject {
    Q_OBJECT
private slots:
    void encodesByteForByte_data();
    void encodesByteForByte();
    void passBlocks_data();
    void passBlocks();
    void largeCountForcesPass_data();
    void largeCountForcesPass();
    void runAndFullRunFlags_data();
    void runAndFullRunFlags();
    void roundTrip_data();
    void roundTrip();
    void refusesMalformedInput_data();
    void refusesMalformedInput();
    void overflowsPastMaxPasses();
    void appendByteGrowsInSteps();
};

void TstEliminatorCodec::encodesByteForByte_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("encoded");
    // Input is 01, fourteen 00 and 02: the block holds F 7, E 00, count 14, three flag bytes and
    // the literals 01 02, then a pass count of 1.
    QTest::newRow("one pass, second rejected")
        << QByteArray::fromHex("01 0000000000000000000000000000 02")
        << QByteArray::fromHex("000007 00 00000E 3F7F40 0102 01");
    // When no pass is applied, only the pass-count byte 00 is appended.
    QTest::newRow("no pass pays off")
        << QByteArray::fromHex("41FFFF42FF") << QByteArray::fromHex("41FFFF42FF 00");
    // Even empty input encodes to one byte, the zero pass count.
    QTest::newRow("empty") << QByteArray() << QByteArray::fromHex("00");
    QTest::newRow("one byte") << QByteArray::fromHex("5A") << QByteArray::fromHex("5A00");
}

void TstEliminatorCodec::encodesByteForByte() {
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, encoded);
    ByteBuffer buffer = fromQt(input);
    QVERIFY(encodeBuffer(buffer).ok());
    QCOMPARE(toQt(buffer), encoded);
    // The input's own length is given as the room for the decoded data.
    QVERIFY(decodeBuffer(buffer, static_cast<std::size_t>(input.size())).ok());
    QCOMPARE(toQt(buffer), input);
}

// Single passes: the block, or the input untouched with the flag cleared.
void TstEliminatorCodec::passBlocks_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("block");  // empty: rejected
    // Sixteen 00 and sixteen FF tie; FF becomes E with count 16, and the sixteen 00 stay as
    // literals.
    QTest::newRow("tie goes to the higher value, run bytes and groups")
        << QByteArray::fromHex(
               "0000000000000000 FFFFFFFFFFFFFFFF 0000000000000000 FFFFFFFFFFFFFFFF")
        << QByteArray::fromHex("000008 FF 000010 817F817F 00000000000000000000000000000000");
    QTest::newRow("last E inside a group, literals after it")
        << QByteArray::fromHex("00000000000000000000 0102")
        << QByteArray::fromHex("000006 00 00000A 7F70 0102");
    QTest::newRow("empty literal section") << QByteArray::fromHex("00000000000000000000")
                                           << QByteArray::fromHex("000006 00 00000A 7F70");
    // Seven zeros become an eight-byte block, one byte longer, which is still applied; the next
    // row's longer block is not.
    QTest::newRow("block one byte longer than input")
        << QByteArray(7, '\0') << QByteArray::fromHex("000005 00 000007 7F");
    QTest::newRow("block longer than input plus one")
        << QByteArray::fromHex("000102") << QByteArray();
    QTest::newRow("empty input") << QByteArray() << QByteArray();
}

void TstEliminatorCodec::passBlocks() {
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, block);
    ByteBuffer buffer = fromQt(input);
    // Set true first so the check shows encodePass clearing it when the pass is rejected.
    bool continueFlag = true;
    encodePass(buffer, continueFlag);
    QCOMPARE(continueFlag, !block.isEmpty());
    QCOMPARE(toQt(buffer), block.isEmpty() ? input : block);
}

// Every E behind seven literals: one run byte per E, so the block outgrows its input.
void TstEliminatorCodec::largeCountForcesPass_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("applied");
    QTest::newRow("1,099") << 1099 << false;
    QTest::newRow("1,100") << 1100 << true;
}

void TstEliminatorCodec::largeCountForcesPass() {
    QFETCH(int, count);
    QFETCH(bool, applied);
    ByteBuffer input;
    // Each group is seven nonzero literals and one 00, so E is 00 and its count equals the number
    // of groups.
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < 7; ++j)
            input.push_back(static_cast<std::uint8_t>(1 + (7 * i + j) % 255));
        input.push_back(0);
    }
    ByteBuffer buffer = input;
    bool continueFlag = true;
    encodePass(buffer, continueFlag);
    QCOMPARE(continueFlag, applied);
    // The block is 7 header bytes, one flag per E and 7 literals per E, which is the input plus 7:
    // 1,100 groups turn 8,800 bytes into 8,807 and the pass is applied anyway, while 1,099 groups
    // are left as they were.
    QCOMPARE(buffer.size(), applied ? input.size() + 7 : input.size());
}

// Literal stretches around the group, run and full-run limits, each followed by 20 x E.
void TstEliminatorCodec::runAndFullRunFlags_data() {
    QTest::addColumn<int>("gap");
    QTest::addColumn<QByteArray>("flags");
    QTest::newRow("6: group") << 6 << QByteArray::fromHex("01 7F7F7C");
    QTest::newRow("7: shortest run") << 7 << QByteArray::fromHex("80 7F7F7C");
    QTest::newRow("133: longest run") << 133 << QByteArray::fromHex("FE 7F7F7C");
    QTest::newRow("134: full run, new group") << 134 << QByteArray::fromHex("FF 7F7F7E");
    QTest::newRow("135") << 135 << QByteArray::fromHex("FF 3F7F7F");
    QTest::newRow("141") << 141 << QByteArray::fromHex("FF 80 7F7F7C");
    QTest::newRow("268: two full runs") << 268 << QByteArray::fromHex("FFFF 7F7F7E");
}

void TstEliminatorCodec::runAndFullRunFlags() {
    QFETCH(int, gap);
    QFETCH(QByteArray, flags);
    const ByteBuffer input = gapThenTwentyE(gap);
    ByteBuffer buffer = input;
    bool continueFlag = true;
    encodePass(buffer, continueFlag);
    QVERIFY(continueFlag);

    // Expected block: F = 4 + the number of flag bytes, E = 00, count 20, the row's flags, then
    // the gap literals in order; for example, gap 7 gives F = 8.
    ByteBuffer expected = {0, 0, static_cast<std::uint8_t>(4 + flags.size()), 0, 0, 0, 20};
    expected.insert(expected.end(), flags.begin(), flags.end());
    expected.insert(expected.end(), input.begin(), input.begin() + gap);
    QCOMPARE(toQt(buffer), toQt(expected));

    // Decoding with the input's size as room must restore the literals and the E's exactly.
    QVERIFY(decodePass(buffer, input.size()).ok());
    QCOMPARE(toQt(buffer), toQt(input));
}

void TstEliminatorCodec::roundTrip_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("all one value, 7") << QByteArray(7, '\x33');
    QTest::newRow("all one value, 8") << QByteArray(8, '\x33');
    QTest::newRow("all 255, 20000") << QByteArray(20000, '\xFF');
    // Gaps around the run limits, each stretch followed by one to five zeros.
    for (int gap : {7, 133, 134, 135}) {
        // E-free stretches between scattered E's.
        ByteBuffer buffer;
        for (int i = 0; i < 5; ++i) {
            const ByteBuffer piece = gapThenTwentyE(gap);
            buffer.insert(buffer.end(), piece.begin(), piece.begin() + gap + 1 + i);
        }
        QTest::newRow(qPrintable(QString("stretches of %1").arg(gap))) << toQt(buffer);
    }
    for (int values : {2, 3, 16, 256})
        for (std::size_t length : {1u, 50u, 1000u, 11271u})
            QTest::newRow(qPrintable(QString("random %1 values, %2").arg(values).arg(length)))
                << toQt(randomBuffer(length, values, static_cast<unsigned>(values * length)));
    QTest::newRow("default image") << toQt(buildFileImage(defaultSampleTable()));
    QTest::newRow("200-channel image") << toQt(buildFileImage(fullSampleTable()));
}

void TstEliminatorCodec::roundTrip() {
    QFETCH(QByteArray, input);
    const std::size_t length = static_cast<std::size_t>(input.size());
    ByteBuffer buffer = fromQt(input);
    QVERIFY(encodeBuffer(buffer).ok());
    const ByteBuffer encoded = buffer;

    QVERIFY(decodeBuffer(buffer, length).ok());
    QCOMPARE(toQt(buffer), input);

    // One byte less room than the data needs is refused, and nothing changes.
    buffer = encoded;
    // length - 1 cannot wrap, because every row has at least one byte; OutputTooLarge must leave
    // the encoded buffer as it was.
    QCOMPARE(decodeBuffer(buffer, length - 1).error, CodecError::OutputTooLarge);
    QCOMPARE(toQt(buffer), toQt(encoded));
}

void TstEliminatorCodec::refusesMalformedInput_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("error");
    // Errors are stored in the rows as int and compared as int.
    auto row = [](const char* name, const char* bytes, CodecError error) {
        QTest::newRow(name) << QByteArray::fromHex(bytes) << static_cast<int>(error);
    };
    row("empty", "", CodecError::EmptyInput);
    // The header gives F as 4, but the block ends after two count bytes.
    row("block shorter than its header", "000004 00 0001 01", CodecError::ShortBlock);
    row("F below 4", "000003 00 000001 40 01", CodecError::ShortBlock);
    // F 0x20 = 32 points past the bytes given.
    row("F past the end", "000020 00 00000E 3F7F40 0102 01", CodecError::ShortBlock);
    row("flags run out", "000005 00 000009 7F 01 01", CodecError::FlagsExhausted);
    row("literals run out", "000005 00 000001 80 AABB 01", CodecError::LiteralsExhausted);
    row("zero flag", "000006 00 000001 0040 01", CodecError::BadFlag);
    row("bits after the last E", "000005 00 000001 41 01", CodecError::BadFlag);
    row("unused flags", "000006 00 000001 4040 01", CodecError::UnusedFlags);
    row("count far past the limit", "000005 00 FFFFFF 7F 01", CodecError::OutputTooLarge);
    // One valid block with a pass count of FF is reported as ShortBlock.
    row("more passes than applied", "000007 00 00000E 3F7F40 0102 FF", CodecError::ShortBlock);
}

void TstEliminatorCodec::refusesMalformedInput() {
    QFETCH(QByteArray, input);
    QFETCH(int, error);
    ByteBuffer buffer = fromQt(input);
    // DATA_FILE_IMAGE_BYTES is the room allowed; only the FFFFFF count row goes past it, giving
    // OutputTooLarge.
    const CodecResult result = decodeBuffer(buffer, DATA_FILE_IMAGE_BYTES);
    QCOMPARE(static_cast<int>(result.error), error);
    QVERIFY(!result.message().empty());
    // The buffer must be unchanged after any refusal.
    QCOMPARE(toQt(buffer), input);
}

// Far more than 256 x 1,100 bytes over 256 values: every pass is forced until the count
// byte cannot hold the passes.
void TstEliminatorCodec::overflowsPastMaxPasses() {
    // 300,000 bytes over all 256 values with seed 7.
    const ByteBuffer input = randomBuffer(300000, 256, 7);
    ByteBuffer buffer = input;
    const CodecResult result = encodeBuffer(buffer);
    QCOMPARE(result.error, CodecError::PassCountOverflow);
    // On overflow the buffer is back to the original input, not left part-encoded.
    QVERIFY(buffer == input);
}

void TstEliminatorCodec::appendByteGrowsInSteps() {
    // position is the next index to write: a byte that fits is stored in place, and a byte past
    // the end grows the vector by 500, from 2 to 502.
    ByteBuffer buffer(2, 0);
    std::size_t position = 1;
    appendByte(buffer, position, 0xAA);
    QCOMPARE(buffer.size(), std::size_t{2});
    appendByte(buffer, position, 0xBB);
    QCOMPARE(position, std::size_t{3});
    QCOMPARE(buffer.size(), std::size_t{502});
    QCOMPARE(buffer[1], std::uint8_t{0xAA});
    QCOMPARE(buffer[2], std::uint8_t{0xBB});
}

// Runs the slots with a core application object and no GUI.
QTEST_GUILESS_MAIN(TstEliminatorCodec)
#include "tst_eliminator_codec.moc"
