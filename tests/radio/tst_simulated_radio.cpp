// The simulated radio in-process: replies of every command, what writes keep, misbehaviours.
#include "radio/sim/radio_seed.h"
#include "radio/sim/simulated_radio.h"

#include <QTest>

using zr::SimulatedRadio;
namespace sim = zr::sim;

namespace {

// The channel of the protocol's worked example: 145.5 MHz, step 3, tone on, tone and CTCSS
// index 8, offset 0.6 MHz.
sim::RadioChannel exampleChannel() {
    sim::RadioChannel c;
    c.rxHz = 145500000;
    c.step = 3;
    c.toneOn = 1;
    c.toneIndex = 8;
    c.ctcssIndex = 8;
    c.offsetHz = 600000;
    return c;
}

// A 100-channel radio with one channel of each kind the tables below ask for.
sim::RadioMemory knownMemory() {
    // factoryMemory returns an optional that is dereferenced here; the "MKF" code with 100
    // channels is one it accepts, as factoryMemoryRefusesUnknownRadios relies on. Slot 5 gets the
    // worked example and a name, and slot 200 gets a variant that the "ME  L0" row reads back with
    // step A and a trailing 1.
    sim::RadioMemory m = *sim::factoryMemory("MKF", 100);
    m.channels[5] = exampleChannel();
    m.names[5] = "AB";
    sim::RadioChannel edge = exampleChannel();
    edge.step = 10;  // 2.5 kHz, the hexadecimal digit A
    edge.lockout = 1;
    // Slot 200 is stored even though the radio has 100 channels, because the "ME  L0" row reads it
    // back; the "ME beyond 100" row shows the 100-channel limit applies to tags like "100", not to
    // this slot.
    m.channels[200] = edge;
    m.dtmf[0] = "123";
    m.powerOnMessage = "HELLO";
    m.vfoPower = 2;
    return m;
}

// The ME payload of slot 5, traced from exampleChannel: rxHz as ten digits, step 3, tone on in the
// fifth field, both indices as 08, and offsetHz as eight digits; it is 60 characters long.
const QByteArray examplePayload = "0145500000,3,0,0,1,0,0,08,08,000,00600000,0,0,0000000000,0,0";

// One row of byte-array cells.
template <typename... Cells>
void addRow(const char* tag, const Cells&... cells) {
    (QTest::newRow(tag) << ... << QByteArray(cells));
}

}  // namespace

class TestSimulatedRadio : public QObject {
    Q_OBJECT

private slots:
    // An empty command stands for a bare CR. Anything the radio does not know, including the
    // lower-case "id", is answered "E\r".
    void readReplies_data() {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("reply");
        // This is the CA payload of a factory memory, 58 characters long; the VF row expects the
        // first 45 of them.
        const QByteArray factoryCall = "0144000000,0,0,0,0,0,0,08,08,000,00600000,0,0,0000000000,0";
        addRow("wake-up CR", QByteArray(), "E\r");
        addRow("probe text", QByteArray("ATI1"), "E\r");
        addRow("ID", QByteArray("ID"), "ID QM640A\r");
        addRow("CQ 100", QByteArray("CQ"), "CQ 1\r");
        addRow("TY", QByteArray("TY"), "TY MKF\r");
        addRow("FL", QByteArray("FL"), "FL 0136,0173\r");
        addRow("ME data", "ME 005", "ME 005," + examplePayload + "\r");
        // An empty channel answers "N\r" in place of data. A tag past the radio's 100 channels
        // answers "E\r".
        addRow("ME empty", QByteArray("ME 006"), "N\r");
        addRow("ME L0", "ME  L0",
               "ME  L0,0145500000,A,0,0,1,0,0,08,08,000,00600000,0,0,"
               "0000000000,0,1\r");
        addRow("ME PR empty", QByteArray("ME  PR"), "N\r");
        addRow("ME beyond 100", QByteArray("ME 100"), "E\r");
        addRow("MN", QByteArray("MN 005"), "MN 005,AB\r");
        // Unlike ME, a nameless channel still gets a full MN reply, with an empty field after the
        // comma.
        addRow("MN no name", QByteArray("MN 007"), "MN 007,\r");
        addRow("CA", "CA", "CA " + factoryCall + "\r");
        addRow("VF", "VF", "VF " + factoryCall.left(45) + "\r");
        addRow("PC", QByteArray("PC"), "PC 2\r");
        addRow("PV", QByteArray("PV"), "PV 0136,0173\r");
        addRow("DM 0", QByteArray("DM 0"), "DM 0,123\r");
        addRow("DM 9 empty", QByteArray("DM 9"), "DM 9,\r");
        addRow("MU", "MU",
               QByteArray("MU 0,0,0,0,0,0,0,0,2,0,1,0,0,0,2,0,0,0,06,04,03,05,0,0,0\r"));
        addRow("MS", QByteArray("MS"), "MS HELLO\r");
        addRow("LK", QByteArray("LK"), "LK 0\r");
        addRow("BR", QByteArray("BR"), "BR 31\r");
        addRow("CP", QByteArray("CP"), "CP 0\r");
        addRow("lower case", QByteArray("id"), "E\r");
    }

    // value_or turns a silent radio into a text no reply row holds, so silence fails the
    // comparison with a readable value.
    void readReplies() {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, reply);
        SimulatedRadio radio(knownMemory());
        QCOMPARE(radio.answer(command).value_or("(silent)"), reply);
    }

    // The lengths the program judges replies by.
    void replyLengths() {
        // Worked lengths: "ID QM640A\r" is 10; ME is "ME 005," (7) plus the 60-character payload
        // plus CR, giving 68; CA is 3 plus 58 plus 1, giving 62; VF is 3 plus 45 plus 1, giving
        // 49.
        SimulatedRadio radio(knownMemory());
        QCOMPARE(radio.answer("ID")->size(), 10);
        QCOMPARE(radio.answer("ME 005")->size(), 68);
        QCOMPARE(radio.answer("ME 006")->size(), 2);
        QCOMPARE(radio.answer("CA")->size(), 62);
        QCOMPARE(radio.answer("VF")->size(), 49);
        QCOMPARE(radio.answer("MU")->size(), 57);
        QCOMPARE(radio.answer("FL")->size(), 13);
    }

    // Each write is acknowledged, and the read that follows gives back what was written.
    void writesAreKept_data() {
        QTest::addColumn<QByteArray>("write");
        QTest::addColumn<QByteArray>("ack");
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<QByteArray>("readBack");
        // A second payload that differs from examplePayload in most fields, so reading it back
        // shows the write really replaced the slot.
        const QByteArray other = "0433125000,6,2,1,0,0,1,41,00,103,05000000,1,1,0440000000,9,1";
        addRow("CQ 200", QByteArray("CQ 0"), QByteArray("CQ 0\r"), QByteArray("CQ"), "CQ 0\r");
        addRow("VM", QByteArray("VM 0"), QByteArray("VM 0\r"), QByteArray("VM"), "VM 0\r");
        // Channel writes are acknowledged "OK\r". Most other writes are acknowledged by echoing
        // the command with a CR.
        addRow("ME data", "ME 010," + other, QByteArray("OK\r"), "ME 010",
               "ME 010," + other + "\r");
        // A lower-case hex step is accepted and stored, and the read gives it back upper case.
        addRow("ME lower-case hex", "ME 011," + QByteArray(examplePayload).replace(",3,", ",a,"),
               QByteArray("OK\r"), "ME 011",
               "ME 011," + QByteArray(examplePayload).replace(",3,", ",A,") + "\r");
        // A tag with nothing after the comma empties the channel. The acknowledgement echoes the
        // tag without the comma, and the following read answers "N".
        addRow("ME empty", QByteArray("ME 005,"), QByteArray("ME 005\r"), QByteArray("ME 005"),
               "N\r");
        addRow("ME U2", "ME  U2," + other, QByteArray("OK\r"), "ME  U2", "ME  U2," + other + "\r");
        // The name bytes, including one outside ASCII, are echoed and read back unchanged.
        addRow("MN", QByteArray("MN 005,\xc4Z 9#"), QByteArray("MN 005,\xc4Z 9#\r"),
               QByteArray("MN 005"), "MN 005,\xc4Z 9#\r");
        addRow("MN empty", QByteArray("MN 005,"), QByteArray("MN 005,\r"), QByteArray("MN 005"),
               "MN 005,\r");
        addRow("CA", "CA " + other.left(58), QByteArray("OK\r"), "CA",
               "CA " + other.left(58) + "\r");
        addRow("VF", "VF " + other.left(45), QByteArray("OK\r"), "VF",
               "VF " + other.left(45) + "\r");
        addRow("PV", QByteArray("PV 0140,0150"), QByteArray("PV 0140,0150\r"), QByteArray("PV"),
               "PV 0140,0150\r");
        addRow("PC", QByteArray("PC 0"), QByteArray("PC 0\r"), QByteArray("PC"), "PC 0\r");
        addRow("DM", QByteArray("DM 3,0123456789ABCD#*"), QByteArray("DM 3,0123456789ABCD#*\r"),
               QByteArray("DM 3"), "DM 3,0123456789ABCD#*\r");
        addRow("DM empty", QByteArray("DM 0,"), QByteArray("DM 0,\r"), QByteArray("DM 0"),
               "DM 0,\r");
        // The menu mixes single-digit fields with two-digit hex fields such as 0F and 0C.
        const QByteArray menu = "1,3,1,2,1,5,1,1,0,1,0,1,1,1,6,1,1,1,12,00,0F,0C,1,1,1";
        addRow("MU", "MU " + menu, "MU " + menu + "\r", "MU", "MU " + menu + "\r");
        addRow("MS", QByteArray("MS 73 DE"), QByteArray("MS 73 DE\r"), QByteArray("MS"),
               "MS 73 DE\r");
        addRow("MS empty", QByteArray("MS "), QByteArray("MS \r"), QByteArray("MS"), "MS \r");
        addRow("LK", QByteArray("LK 1"), QByteArray("LK 1\r"), QByteArray("LK"), "LK 1\r");
        addRow("BR", QByteArray("BR 05"), QByteArray("BR 05\r"), QByteArray("BR"), "BR 05\r");
        addRow("CP", QByteArray("CP 1"), QByteArray("CP 1\r"), QByteArray("CP"), "CP 1\r");
    }

    // Each row gets a fresh radio built from knownMemory, so the read-back reflects only this
    // row's write.
    void writesAreKept() {
        QFETCH(QByteArray, write);
        QFETCH(QByteArray, ack);
        QFETCH(QByteArray, read);
        QFETCH(QByteArray, readBack);
        SimulatedRadio radio(knownMemory());
        QCOMPARE(radio.answer(write).value_or("(silent)"), ack);
        QCOMPARE(radio.answer(read).value_or("(silent)"), readBack);
    }

    // Emptying a channel also clears its name, which held "AB" in knownMemory.
    void emptyChannelWriteDropsTheName() {
        SimulatedRadio radio(knownMemory());
        radio.answer("ME 005,");
        QCOMPARE(radio.memory().names[5], QByteArray());
    }

    // A write the radio cannot take is answered "E" and changes nothing.
    void badWritesAreRefused_data() {
        QTest::addColumn<QByteArray>("write");
        // Each row makes one write the radio must refuse. Several sit one step past an accepted
        // case above.
        addRow("ME short payload", "ME 005,0145500000,3");
        addRow("ME long cell",
               "ME 005," + QByteArray(examplePayload).replace(",0,0,1,", ",255,0,1,"));
        addRow("ME comma missing", "ME 005," + QByteArray(examplePayload).replace(",3,", ",3;"));
        addRow("ME beyond 100", "ME 150," + examplePayload);
        // The tag must be three characters, so "5" is refused.
        addRow("ME no tag", "ME 5,");
        // SEVENCH has seven characters; seededContentIsVaried keeps names at six or fewer.
        addRow("MN too long", "MN 005,SEVENCH");
        addRow("CA VFO length", "CA " + examplePayload.left(45));
        addRow("PV short", "PV 140,150");
        addRow("PC letter", "PC H");
        addRow("DM bad char", "DM 1,12x");
        // Seventeen characters are refused, while the sixteen-character DM row above is accepted.
        addRow("DM 17 chars", "DM 1,0123456789ABCD#*0");
        addRow("MU short", "MU 0,0,0");
        addRow("MS 7 chars", "MS 1234567");
        // 32 is refused, while the read above answers 31.
        addRow("BR 32", "BR 32");
        addRow("CP 2", "CP 2");
        addRow("CQ 2", "CQ 2");
        addRow("no space", "LK1");
    }

    void badWritesAreRefused() {
        QFETCH(QByteArray, write);
        SimulatedRadio radio(knownMemory());
        QCOMPARE(radio.answer(write).value_or("(silent)"), QByteArray("E\r"));
        // Comparing the whole memory with a fresh knownMemory shows the refused write changed
        // nothing.
        QVERIFY(radio.memory() == knownMemory());
    }

    // Every read reply of a seeded radio, sent as a write to a blank radio, makes a copy.
    void replaysOfReadsCopyTheRadio() {
        // The source is seeded full and the target starts blank with another size, so the final
        // equality holds only if the replayed writes carry the source over.
        sim::RadioMemory source = *sim::factoryMemory("MM9", 100);
        sim::seedChannels(source, 100);
        SimulatedRadio from(source);
        SimulatedRadio to(*sim::factoryMemory("MM9", 200));
        QList<QByteArray> reads = {"CQ", "VM"};
        for (int slot = 0; slot < sim::memorySlots; ++slot) {
            // Slots from 100 up to the special slots lie beyond this 100-channel source. Their
            // reads would answer "E", which is not a valid write.
            if (slot >= 100 && slot < sim::firstSpecialSlot) continue;
            reads << "ME " + sim::channelTagOfSlot(slot) << "MN " + sim::channelTagOfSlot(slot);
        }
        reads << "CA"
              << "VF"
              << "PC"
              << "PV";
        for (int k = 0; k < 10; ++k) reads << "DM " + QByteArray::number(k);
        reads << "MU"
              << "MS"
              << "LK"
              << "BR"
              << "CP";
        for (const QByteArray& read : reads) {
            QByteArray reply = from.answer(read).value();
            // Dropping the trailing CR turns a read reply into the matching write command, because
            // write commands have the reply's form without the CR.
            reply.chop(1);
            if (reply == "N") reply = read + ",";  // an empty channel is written empty
            const QByteArray ack = to.answer(reply).value();
            // Any write the target refuses would leave its memory different; naming the reply
            // shows which one failed.
            QVERIFY2(ack != "E\r", reply.constData());
        }
        QVERIFY(to.memory() == source);
    }

    void seededContentIsVaried() {
        sim::RadioMemory m = *sim::factoryMemory("MKF", 200);
        sim::seedChannels(m, 200);
        // Each counter must reach at least one, so seeding is shown to produce splits, lockouts,
        // names, the hex step A and DCS.
        int split = 0, locked = 0, named = 0, hexStep = 0, dcs = 0;
        for (int k = 0; k < 200; ++k) {
            QVERIFY(m.channels[k].has_value());
            const sim::RadioChannel& c = *m.channels[k];
            QVERIFY2(c.rxHz >= 136000000 && c.rxHz <= 174000000, qPrintable(QString::number(k)));
            split += c.txHz != 0;
            locked += c.lockout;
            named += !m.names[k].isEmpty();
            hexStep += c.step == 10;
            dcs += c.dcsOn;
            QVERIFY(m.names[k].size() <= 6);
        }
        QVERIFY(split > 0 && locked > 0 && named > 0 && hexStep > 0 && dcs > 0);
        // Seeding 200 channels also fills slot 206, past the regular channels.
        QVERIFY(m.channels[206].has_value());
        // A 100-channel radio is only filled as far as it reaches.
        sim::RadioMemory small = *sim::factoryMemory("MKF", 100);
        // Asking for 150 channels on a 100-channel radio fills slots 0 to 99 and stops there.
        sim::seedChannels(small, 150);
        QVERIFY(small.channels[99].has_value());
        QVERIFY(!small.channels[100].has_value());
    }

    void factoryMemoryRefusesUnknownRadios() {
        // The market code is case-sensitive, and 150 is not an accepted channel count.
        QVERIFY(!sim::factoryMemory("XYZ", 100));
        QVERIFY(!sim::factoryMemory("mkf", 100));
        QVERIFY(!sim::factoryMemory("MKF", 150));
        QCOMPARE(sim::factoryMemory("MC1", 200)->flLowMHz, 400);
    }

    void silence() {
        SimulatedRadio radio(knownMemory());
        radio.misbehaviour().silent = true;
        // A silent radio does not even answer the bare CR.
        QVERIFY(!radio.answer(""));
        QVERIFY(!radio.answer("ID"));

        SimulatedRadio laterSilent(knownMemory());
        // The first two commands are answered and the third is not. commandCount still counts the
        // unanswered one, giving 3.
        laterSilent.misbehaviour().silentAfterCommands = 2;
        QVERIFY(laterSilent.answer(""));
        QVERIFY(laterSilent.answer("ID"));
        QVERIFY(!laterSilent.answer("CQ"));
        QCOMPARE(laterSilent.commandCount(), 3);
    }

    void wrongIdLengths_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("wrongReply");
        QTest::newRow("9 bytes") << 9 << QByteArray("ID QM640\r");
        QTest::newRow("11 bytes") << 11 << QByteArray("ID QM640A0\r");
    }

    void wrongIdLengths() {
        QFETCH(int, length);
        QFETCH(QByteArray, wrongReply);
        SimulatedRadio radio(knownMemory());
        // A length of 9 cuts the last character of "QM640A"; a length of 11 appends "0". After the
        // two spoiled ID replies, the third is correct again.
        radio.misbehaviour().wrongIdLength = length;
        radio.misbehaviour().wrongIdTimes = 2;
        // TY is unaffected and does not use up one of the spoiled ID replies.
        QCOMPARE(radio.answer("TY"), QByteArray("TY MKF\r"));
        QCOMPARE(radio.answer("ID"), wrongReply);
        QCOMPARE(radio.answer("ID"), wrongReply);
        QCOMPARE(radio.answer("ID"), QByteArray("ID QM640A\r"));
    }

    void garbage() {
        SimulatedRadio radio(knownMemory());
        // garbageFor limits the garbage to ME commands, so the ID before it is answered normally.
        radio.misbehaviour().garbageFor = "ME";
        radio.misbehaviour().garbageTimes = 1;
        QCOMPARE(radio.answer("ID"), QByteArray("ID QM640A\r"));
        // The write is still carried out; only its acknowledgement is spoiled.
        QCOMPARE(radio.answer("ME 006," + examplePayload), SimulatedRadio::garbage());
        QVERIFY(radio.memory().channels[6].has_value());
        // A read of 68 bytes shows the full payload was stored despite the spoiled
        // acknowledgement.
        QCOMPARE(radio.answer("ME 006")->size(), 68);
    }

    // Writes to one channel are acknowledged as usual but change nothing; others still land.
    void ignoredWrites() {
        SimulatedRadio radio(knownMemory());
        radio.misbehaviour().ignoreWritesToTag = "006";
        const auto before = radio.memory().channels[6];
        QCOMPARE(radio.answer("ME 006," + examplePayload), QByteArray("OK\r"));
        QCOMPARE(radio.answer("MN 006,ABC"), QByteArray("MN 006,ABC\r"));
        QCOMPARE(radio.memory().channels[6].has_value(), before.has_value());
        QVERIFY(radio.memory().names[6] != "ABC");
        QCOMPARE(radio.answer("ME 007," + examplePayload), QByteArray("OK\r"));
        QVERIFY(radio.memory().channels[7].has_value());
        // Slot 6 may be empty or filled beforehand, so the expected reply is 68 bytes for data or
        // 2 for "N\r".
        QCOMPARE(radio.answer("ME 006")->size(), before ? 68 : 2);
    }

    void reportedMarketCode_data() {
        QTest::addColumn<QByteArray>("code");
        addRow("lower case", "mkf");
        addRow("another market", "MED");
        addRow("unknown", "ZZZ");
    }

    void reportedMarketCode() {
        QFETCH(QByteArray, code);
        SimulatedRadio radio(knownMemory());
        radio.misbehaviour().reportedMarketCode = code;
        // The reported code goes into the TY reply as given, whether lower case or unknown, while
        // the memory stays "MKF".
        QCOMPARE(radio.answer("TY"), "TY " + code + "\r");
    }
};

QTEST_GUILESS_MAIN(TestSimulatedRadio)
#include "tst_simulated_radio.moc"
