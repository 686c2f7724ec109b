// The typed channel: every field decodes from and encodes to its own bytes, a slot that no
// channel can be decodes to nothing, and whatever decodes encodes back byte for byte.
#include <QTest>

#include <random>

#include "core/channel.h"
#include "tests/files/sample_tables.h"

using namespace zr;

namespace {

// The one slot every test here encodes into and checks; differingFields looks only at this slot,
// so nothing in other slots ever shows up in a comparison.
constexpr int slot = 5;

// A channel with every field away from its neighbours' values.
Channel sampleChannel() {
    // Cases 15 and 16 of everyFieldRoundTrips set lockout and txStepCode to nullopt and require
    // the result to differ from this channel, so whatever this channel leaves for those two must
    // hold a value.
    Channel c;
    c.rxHz = 145'500'000;
    c.stepCode = 3;
    c.shift = Shift::Minus;
    c.toneMode = ToneMode::Tone;
    c.toneIndex = 12;
    c.ctcssIndex = 8;
    c.dcsIndex = 23;
    c.offsetHz = 600'000;
    c.name = "REP1";
    return c;
}

// Both tables in a comparison come from this same starting table, so any byte that differs between
// them comes only from the channel encoded.
ChannelTable encoded(const Channel& c) {
    ChannelTable table;
    encodeChannel(c, table, slot);
    return table;
}

// The fields of the slot whose bytes differ between two tables.
QList<int> differingFields(const ChannelTable& a, const ChannelTable& b) {
    // Fields are collected in ascending order, so each expected list must be written in field
    // order to compare equal.
    QList<int> fields;
    for (int f = 0; f < FIELD_COUNT; ++f) {
        if (a.at(slot, f) != b.at(slot, f)) fields << f;
    }
    return fields;
}

// Expands a run into its field indices; a run with first 10 and length 3 gives 10, 11, 12.
QList<int> run(FieldRun r) {
    QList<int> fields;
    for (int f = r.first; f < r.first + r.length; ++f) fields << f;
    return fields;
}

}  // namespace

class TestChannel : public QObject {
    Q_OBJECT

private slots:
    // Each member of the channel lands in its own fields and nowhere else, and comes back.
    void everyFieldRoundTrips_data() {
        // The member column is the case number in the switch of everyFieldRoundTrips; fields lists
        // exactly the bytes that change must touch.
        QTest::addColumn<int>("member");
        QTest::addColumn<QList<int>>("fields");
        const QStringList members = {"rx",   "step",  "shift",   "reverse", "tone mode",
                                     "tone", "ctcss", "dcs",     "offset",  "narrow",
                                     "beat", "tx",    "tx step", "lockout", "name"};
        // Position i here must match members[i] and case i of the switch. The tone mode row takes
        // two fields: sampleChannel is in Tone mode, and moving it to Dcs clears toneOn and sets
        // dcsOn.
        const QList<QList<int>> fields = {run(field::rxFrequency),
                                          {field::stepCode},
                                          {field::shift},
                                          {field::reverse},
                                          {field::toneOn, field::dcsOn},
                                          run(field::toneIndex),
                                          run(field::ctcssIndex),
                                          run(field::dcsIndex),
                                          run(field::offset),
                                          {field::narrowFm},
                                          {field::beatShift},
                                          run(field::txFrequency),
                                          {field::txStepCode},
                                          {field::lockout},
                                          run(field::name)};
        // Rows 0 to 14 are generated here, and rows 15 and 16 are added by hand below.
        for (int i = 0; i < members.size(); ++i)
            QTest::newRow(qPrintable(members[i])) << i << fields[i];
        // CALL keeps no lock-out, the VFO no transmit step.
        QTest::newRow("no lockout") << 15 << QList<int>{field::lockout};
        // Numbers 15 and 16 lie beyond the members list and reach their own switch cases; each
        // case empties an optional and should touch only that optional's field.
        QTest::newRow("no tx step") << 16 << QList<int>{field::txStepCode};
    }
    void everyFieldRoundTrips() {
        QFETCH(int, member);
        QFETCH(QList<int>, fields);
        const Channel base = sampleChannel();
        Channel changed = base;
        // Each case changes exactly one member. Numbers such as 1'438'987'654 and 987 use every
        // digit place, so a digit the codec dropped would show up.
        switch (member) {
            case 0:
                changed.rxHz = 1'438'987'654;
                break;
            case 1:
                changed.stepCode = 15;
                break;
            case 2:
                changed.shift = Shift::Plus;
                break;
            case 3:
                changed.reverse = true;
                break;
            case 4:
                changed.toneMode = ToneMode::Dcs;
                break;
            case 5:
                changed.toneIndex = 41;
                break;
            case 6:
                changed.ctcssIndex = 99;
                break;
            case 7:
                changed.dcsIndex = 987;
                break;
            case 8:
                changed.offsetHz = 99'999'999;
                break;
            case 9:
                changed.narrowFm = true;
                break;
            case 10:
                changed.beatShift = true;
                break;
            case 11:
                changed.txHz = 1'234'567'891;
                break;
            case 12:
                changed.txStepCode = 9;
                break;
            case 13:
                changed.lockout = true;
                break;
            case 15:
                changed.lockout = std::nullopt;
                break;
            case 16:
                changed.txStepCode = std::nullopt;
                break;
            case 14:
                changed.name = "AB-/ 9";
                break;
        }
        // Without this check, a case that left the channel unchanged would expect no differing
        // fields and pass without testing anything.
        QVERIFY(!(changed == base));
        const ChannelTable table = encoded(changed);
        QCOMPARE(differingFields(encoded(base), table), fields);
        QCOMPARE(decodeChannel(table, slot), std::optional<Channel>(changed));
        // Only member 11, a nonzero txHz, makes the channel split; member 12 sets txStepCode and
        // the channel still is not split.
        QCOMPARE(decodeChannel(table, slot)->split(), member == 11);
    }

    // A slot no channel can be decodes to nothing; the codec never guesses.
    void slotsThatAreNoChannel_data() {
        // Each row overwrites one byte of an otherwise valid slot.
        QTest::addColumn<int>("fieldNo");
        QTest::addColumn<int>("value");
        QTest::newRow("empty frequency") << field::rxFrequency.first << int(EMPTY_BYTE);
        // This is the fourth byte of the offset run; 10 is one more than any decimal digit.
        QTest::newRow("digit above 9") << field::offset.first + 3 << 10;
        QTest::newRow("empty transmit digit") << field::txFrequency.first << int(EMPTY_BYTE);
        QTest::newRow("flag 2") << field::reverse << 2;
        QTest::newRow("empty flag") << field::narrowFm << int(EMPTY_BYTE);
        QTest::newRow("shift 3") << field::shift << 3;
        QTest::newRow("step 16") << field::stepCode << 16;
        QTest::newRow("transmit step 16") << field::txStepCode << 16;
        // sampleChannel already has toneOn set, so setting ctcssOn gives two tone modes at once.
        QTest::newRow("two tone modes") << field::ctcssOn << 1;
        QTest::newRow("gap in the name") << field::name.first + 2 << int(EMPTY_BYTE);
    }
    void slotsThatAreNoChannel() {
        QFETCH(int, fieldNo);
        QFETCH(int, value);
        // The slot is checked as decodable first, so a refusal afterwards can come only from the
        // one byte changed.
        ChannelTable table = encoded(sampleChannel());
        QVERIFY(decodeChannel(table, slot));
        table.at(slot, fieldNo) = static_cast<std::uint8_t>(value);
        QVERIFY(!decodeChannel(table, slot));
        // slotHoldsChannel is looser than decoding. Only an empty first receive byte makes it
        // false; the other rows still count as a held slot even though they do not decode.
        QCOMPARE(slotHoldsChannel(table, slot), fieldNo != field::rxFrequency.first);
    }

    // Whatever decodes encodes back to the very bytes it came from: random channels with a
    // random byte put in at a random field, and every channel slot of the program's own tables.
    void decodedSlotsEncodeBack() {
        // The fixed seed makes every run use the same 20000 channels.
        std::mt19937_64 random(640);
        // The value is taken modulo n, giving 0 to n-1.
        const auto below = [&random](std::uint64_t n) { return random() % n; };
        int decoded = 0, refused = 0;
        for (int round = 0; round < 20000; ++round) {
            Channel c;
            c.rxHz = below(10'000'000'000);
            c.stepCode = int(below(16));
            c.shift = Shift(below(3));
            c.reverse = below(2);
            c.toneMode = ToneMode(below(4));
            c.toneIndex = int(below(100));
            c.ctcssIndex = int(below(100));
            c.dcsIndex = int(below(1000));
            c.offsetHz = below(100'000'000);
            c.narrowFm = below(2);
            c.beatShift = below(2);
            // About half the channels are split; the rest keep txHz 0.
            c.txHz = below(2) ? below(10'000'000'000) : 0;
            // About one channel in four leaves txStepCode empty; the same holds for lockout on the
            // next line.
            c.txStepCode = below(4) ? std::optional<int>(int(below(16))) : std::nullopt;
            c.lockout = below(4) ? std::optional<bool>(below(2)) : std::nullopt;
            // The name is a prefix of 0 to 6 characters.
            c.name = std::string("ABC-/ 9").substr(0, below(7));
            ChannelTable table = encoded(c);
            // Every random channel must round trip before any byte is damaged.
            QCOMPARE(decodeChannel(table, slot), std::optional<Channel>(c));
            // Half the time the new byte is below 12, near the valid digit and code values, so
            // that many damaged slots still decode.
            table.at(slot, int(below(FIELD_COUNT))) =
                std::uint8_t(below(2) ? below(12) : below(256));
            const auto channel = decodeChannel(table, slot);
            if (!channel) {
                ++refused;
                continue;
            }
            ++decoded;
            ChannelTable again = table;
            // The slot is zeroed before encoding. A field the encoder skipped would then keep 0
            // instead of the damaged table's byte, and the comparison would catch it.
            again.fillSlot(slot, 0);
            encodeChannel(*channel, again, slot);
            QCOMPARE(differingFields(table, again), QList<int>());
        }
        // Both counts must pass 1000 so the damage exercises both outcomes; the message reports
        // the counts.
        QVERIFY2(decoded > 1000 && refused > 1000,
                 qPrintable(QStringLiteral("%1 %2").arg(decoded).arg(refused)));

        // Comparing the whole table also shows that encoding one slot leaves every other slot as
        // it was.
        for (const ChannelTable& table : {defaultSampleTable(), fullSampleTable()}) {
            for (int s = 0; s <= vfoSlot; ++s) {
                if (!slotHoldsChannel(table, s)) continue;
                const auto channel = decodeChannel(table, s);
                QVERIFY2(channel, qPrintable(QString::number(s)));
                ChannelTable again = table;
                encodeChannel(*channel, again, s);
                QVERIFY2(again == table, qPrintable(QString::number(s)));
            }
        }
    }
};

// The tests need no application object, so the appless main is enough.
QTEST_APPLESS_MAIN(TestChannel)
#include "tst_channel.moc"
