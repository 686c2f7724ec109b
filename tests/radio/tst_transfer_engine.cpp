// The transfer engine and its sequences, driven by events against the simulated radio in
// process: exact command bytes, the channel walk, the market check, framing, resends, the end
// of a transfer and what each ending leaves in the table.
#include <QMap>
#include <QTest>
#include <algorithm>

#include "core/main_values.h"
#include "core/messages.h"
#include "radio/display_protect_engine.h"
#include "radio/market_codes.h"
#include "radio/port_advice.h"
#include "radio/sim/radio_seed.h"
#include "radio/staging_grids.h"
#include "radio/transfer_engine.h"
#include "radio/transfer_tally.h"
#include "radio/write_sequence.h"
#include "tests/radio/transfer_tables.h"

using namespace zr;
using zr::test::Driver;

namespace {

// Message 116 with the line of what to check.
QString text116() {
    // The expected end texts in retryLimit, lineFaults and endings begin with this text, followed
    // by "\r\n" and a line saying what went wrong.
    return zr::communicationTimeoutText();
}

// Copies the factory memory for a market code and channel count; the result is dereferenced
// directly, so each code used here must yield a memory.
sim::RadioMemory factory(const char* market, int channelCount) {
    return *sim::factoryMemory(market, channelCount);
}

// One transfer with everything it needs. The engine is made in the constructor body, after
// channelCount and modelCode are set in values, so it starts from them; the driver then runs the
// engine against the simulated radio.
struct Run {
    ChannelTable table;
    MainValues values;
    SimulatedRadio radio;
    std::unique_ptr<TransferEngine> engine;
    std::unique_ptr<Driver> driver;

    // Defaults: 100 channels, model code 7 and no retry bound.
    Run(TransferMode mode, ChannelTable start, sim::RadioMemory memory, int channelCount = 100,
        int modelCode = 7, RetryLimit retryLimit = unlimitedRetries)
        : table(std::move(start)), radio(std::move(memory)) {
        values.channelCount = channelCount;
        values.modelCode = modelCode;
        engine = std::make_unique<TransferEngine>(mode, table, values, retryLimit);
        driver = std::make_unique<Driver>(*engine, radio);
        // Questions the engine asks are answered through engine->answer and its actions fed back
        // to the driver; the lambda captures this, so a Run must stay where it was built.
        driver->onAnswer = [this](bool yes) { driver->apply(engine->answer(yes)); };
    }
    // Applies the engine's start actions and lets the driver carry the exchange from there.
    void go() {
        driver->apply(engine->start());
        driver->run();
    }
};

}  // namespace

class TestTransferEngine : public QObject {
    Q_OBJECT

private slots:
    // Each walk starts two below the channel count, so the first step reaches the last ordinary
    // channel and the next seven reach the special tags.
    void channelTagWalk_data() {
        QTest::addColumn<int>("channelCount");
        QTest::addColumn<int>("startIndex");
        QTest::addColumn<QStringList>("walk");
        // The special tags in walk order, each led by a space to fill three characters.
        const QStringList edges = {" L0", " U0", " L1", " U1", " L2", " U2", " PR"};
        QTest::newRow("100 channels") << 100 << 98 << (QStringList{"099"} + edges);
        QTest::newRow("200 channels") << 200 << 198 << (QStringList{"199"} + edges);
    }
    // From index 98 of 100 channels the first step gives "099" on staging row 99; " L0" then lands
    // on firstSpecialSlot and " PR" on firstSpecialSlot + 6. One step past " PR" the state turns
    // to Call while the tag stays " PR".
    void channelTagWalk() {
        QFETCH(int, channelCount);
        QFETCH(int, startIndex);
        QFETCH(QStringList, walk);
        TransferRecord r;
        r.channelIndex = startIndex;
        // The start tag is the index zero-padded to three digits, e.g. 98 gives "098".
        r.channelTag = QByteArray::number(startIndex).rightJustified(3, '0').toStdString();
        for (int i = 0; i < walk.size(); ++i) {
            nextChannelTag(r, channelCount);
            QCOMPARE(QString::fromStdString(r.channelTag), walk[i]);
            QCOMPARE(r.transferState, TransferState::MemoryChannel);
            // Row for step i: i = 0 gives startIndex + 1; i = 1 gives firstSpecialSlot; i = 7
            // gives firstSpecialSlot + 6.
            QCOMPARE(stagingRowOfTag(r), i == 0 ? startIndex + 1 : firstSpecialSlot + i - 1);
        }
        nextChannelTag(r, channelCount);  // after PR comes the CALL channel
        QCOMPARE(r.transferState, TransferState::Call);
        QCOMPARE(r.channelTag, std::string(" PR"));
    }

    // The result depends on both the code and the model code: "MKF" accepts 7 but refuses 8 and 3.
    // Codes are case-sensitive, so "mkf" is Unknown like a code not on the list.
    void marketCheck_data() {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<int>("expected");
        // The enum values go into the column as plain ints so QCOMPARE compares numbers.
        const int accept = int(MarketCheck::Accept), warn = int(MarketCheck::Warn),
                  refuse = int(MarketCheck::Refuse), unknown = int(MarketCheck::Unknown);
        QTest::newRow("MKF own model") << QByteArray("MKF") << 7 << accept;
        QTest::newRow("MKF radio, model 8") << QByteArray("MKF") << 8 << refuse;
        QTest::newRow("MM4 radio, model 9") << QByteArray("MM4") << 9 << warn;
        QTest::newRow("MMA radio, model 11") << QByteArray("MMA") << 11 << accept;
        QTest::newRow("MM8 radio, model 10") << QByteArray("MM8") << 10 << warn;
        QTest::newRow("MM9 radio, model 11") << QByteArray("MM9") << 11 << warn;
        QTest::newRow("MM9 radio, model 12") << QByteArray("MM9") << 12 << refuse;
        QTest::newRow("MC1 radio, model 11") << QByteArray("MC1") << 11 << refuse;
        QTest::newRow("MC4 radio, model 16") << QByteArray("MC4") << 16 << accept;
        QTest::newRow("MCA radio, model 17") << QByteArray("MCA") << 17 << accept;
        QTest::newRow("hidden model 3") << QByteArray("MKF") << 3 << refuse;
        QTest::newRow("lower case") << QByteArray("mkf") << 7 << unknown;
        QTest::newRow("not a code") << QByteArray("XYZ") << 7 << unknown;
    }
    void marketCheck() {
        QFETCH(QByteArray, code);
        QFETCH(int, modelCode);
        QFETCH(int, expected);
        QCOMPARE(int(checkMarketForWrite(code.toStdString(), modelCode)), expected);
    }

    // Each row sets the record's state, tag and index and the channel count, and gives the exact
    // bytes composeWriteCommand must build from the table staged in writeCommandBytes.
    void writeCommandBytes_data() {
        QTest::addColumn<TransferState>("state");
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("channelCount");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray p = zr::test::examplePayload;
        QTest::newRow("ME channel") << TransferState::MemoryChannel << QByteArray("005") << 5 << 100
                                    << "ME 005," + p + "\r";
        // Channel 6 was never filled, so nothing follows the comma.
        QTest::newRow("ME empty channel") << TransferState::MemoryChannel << QByteArray("006") << 6
                                          << 100 << QByteArray("ME 006,\r");
        // The tag goes out as given, leaving two spaces after "ME"; the payload expected is the
        // one set on firstSpecialSlot, the row the walk gives " L0", not that of index 99.
        QTest::newRow("ME scan edge") << TransferState::MemoryChannel << QByteArray(" L0") << 99
                                      << 100 << "ME  L0," + p + "\r";
        QTest::newRow("MN name") << TransferState::MemoryName << QByteArray("005") << 5 << 100
                                 << QByteArray("MN 005,AB\r");
        QTest::newRow("MN no name") << TransferState::MemoryName << QByteArray("006") << 6 << 100
                                    << QByteArray("MN 006,\r");
        QTest::newRow("CA empty") << TransferState::Call << QByteArray() << 0 << 100
                                  << QByteArray("CA \r");
        // The CQ digit is 1 for 100 channels and 0 for 200.
        QTest::newRow("CQ 100") << TransferState::ChannelCount << QByteArray() << 0 << 100
                                << QByteArray("CQ 1\r");
        QTest::newRow("CQ 200") << TransferState::ChannelCount << QByteArray() << 0 << 200
                                << QByteArray("CQ 0\r");
        QTest::newRow("VF") << TransferState::Vfo << QByteArray() << 0 << 100
                            << QByteArray("VF 0144000000,0,0,0,0,0,0,08,08,000,00600000,0,0\r");
        QTest::newRow("PV") << TransferState::ProgramVfo << QByteArray() << 0 << 100
                            << QByteArray("PV 0136,0173\r");
        QTest::newRow("PC") << TransferState::VfoPower << QByteArray() << 0 << 100
                            << QByteArray("PC 2\r");
        // The index doubles as dtmfIndex: 3 is both the number after "DM" and the DTMF memory
        // whose code "12#*" was set at firstDtmfSlot + 3.
        QTest::newRow("DM") << TransferState::Dtmf << QByteArray() << 3 << 100
                            << QByteArray("DM 3,12#*\r");
        QTest::newRow("MU") << TransferState::Menu << QByteArray() << 0 << 100
                            << QByteArray(
                                   "MU 0,0,0,0,0,0,0,0,2,0,1,0,0,0,2,0,0,0,06,04,03,05,0,0,0\r");
        QTest::newRow("MS") << TransferState::PowerOnMessage << QByteArray() << 0 << 100
                            << QByteArray("MS HELLO\r");
        QTest::newRow("LK") << TransferState::KeyLock << QByteArray() << 0 << 100
                            << QByteArray("LK 0\r");
        QTest::newRow("BR") << TransferState::Brightness << QByteArray() << 0 << 100
                            << QByteArray("BR 31\r");
        QTest::newRow("VM") << TransferState::VmMode << QByteArray() << 0 << 100
                            << QByteArray("VM 0\r");
        // Channel 7 has toneOn set to 255: the expected bytes are the example payload with its
        // character at position 17 replaced by the three digits "255".
        QTest::newRow("out of range field")
            << TransferState::MemoryChannel << QByteArray("007") << 7 << 100
            << "ME 007," + p.left(17) + "255" + p.mid(18) + "\r";
    }
    // Builds a model-7 table with each row the commands read filled in, stages it with
    // stageTableForWrite, then composes one command for a record set to the row's state, tag and
    // index.
    void writeCommandBytes() {
        QFETCH(TransferState, state);
        QFETCH(QByteArray, tag);
        QFETCH(int, index);
        QFETCH(int, channelCount);
        QFETCH(QByteArray, expected);
        ChannelTable table = zr::test::modelTable(7);
        zr::test::setExampleChannel(table, 5);
        writeText(table, 5, field::name, "AB");
        zr::test::setExampleChannel(table, firstSpecialSlot);
        zr::test::setExampleChannel(table, 7);
        table.at(7, field::toneOn) = 255;
        // An empty CALL channel leaves nothing after "CA ".
        table.fillSlot(callSlot, EMPTY_BYTE);
        writeDigits(table, systemSlot, field::pvfoLowerLimit, 136);
        writeDigits(table, systemSlot, field::pvfoUpperLimit, 173);
        table.at(systemSlot, field::vfoTxPower) = 2;
        writeText(table, firstDtmfSlot + 3, field::dtmfCode, "12#*");
        writeText(table, menuSlot, field::powerOnMessage, "HELLO");

        StagingGrids staging;
        stageTableForWrite(table, staging);
        TransferRecord record;
        record.transferState = state;
        record.channelTag = tag.toStdString();
        record.channelIndex = index;
        record.dtmfIndex = index;
        MainValues values;
        values.channelCount = channelCount;
        const SequenceContext context{TransferMode::WriteAll, record, staging, values};
        QCOMPARE(QByteArray::fromStdString(composeWriteCommand(context)), expected);
    }

    // A write puts the table into the radio as the radio understands it, and a read gives back
    // every field the link carries.
    void writeThenReadGivesTableBack_data() {
        QTest::addColumn<int>("channelCount");
        QTest::newRow("100 channels") << 100;
        QTest::newRow("200 channels") << 200;
    }
    // The varied table is written into a radio that starts as a 100-channel factory memory, and
    // its memory is spot-checked. That memory is then read into a table that claims model 8 and
    // 100 channels; the read must take the radio's count and model 7 and reproduce the source byte
    // for byte.
    void writeThenReadGivesTableBack() {
        QFETCH(int, channelCount);
        const ChannelTable source = zr::test::variedTable(channelCount);
        Run write(TransferMode::WriteAll, source, factory("MKF", 100), channelCount);
        write.go();
        QCOMPARE(write.driver->outcome, TransferOutcome::Completed);
        QCOMPARE(write.table, source);
        // For 100 channels the bar's maximum is 125 and it stops at 124, one short.
        QCOMPARE(write.driver->progressMaximum, channelCount + 25);
        QCOMPARE(write.driver->progressValue, channelCount + 24);

        const sim::RadioMemory& m = write.radio.memory();
        QCOMPARE(m.channelCount, channelCount);
        QCOMPARE(m.channels[4]->rxHz, 144050000);
        // toneOn + 2 × ctcssOn equals 2 only when CTCSS is on and the tone is off.
        QCOMPARE(m.channels[4]->toneOn + m.channels[4]->ctcssOn * 2, 2);
        QCOMPARE(m.channels[1]->txHz, 146025000);
        QVERIFY(!m.channels[2].has_value());
        // The name of channel 3 reaches the radio only in the 100-channel run.
        QCOMPARE(m.names[3], channelCount == 100 ? QByteArray("ABCDEF") : QByteArray());
        QCOMPARE(m.powerOnMessage, QByteArray("HI 640"));
        QCOMPARE(m.brightness, 17);

        Run read(TransferMode::ReadAll, zr::test::modelTable(8), m, 100, 8);
        // No command in the read order carries the comment, so it is set by hand; the full
        // comparison below includes it.
        writeText(read.table, commentSlot, field::comment, "never sent");
        read.go();
        QCOMPARE(read.driver->outcome, TransferOutcome::Completed);
        QCOMPARE(read.values.channelCount, channelCount);
        QCOMPARE(read.values.modelCode, 7);
        QCOMPARE(read.driver->progressValue, channelCount + 24);
        // The VFO keeps its own transmit step; everything else comes from the radio.
        read.table.at(vfoSlot, field::txStepCode) = source.at(vfoSlot, field::txStepCode);
        // Each slot and field is compared on its own so a failure names the slot, field and both
        // values.
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            for (int f = 0; f < FIELD_COUNT; ++f) {
                QVERIFY2(read.table.at(slot, f) == source.at(slot, f),
                         qPrintable(QStringLiteral("slot %1 field %2: %3, expected %4")
                                        .arg(slot)
                                        .arg(f)
                                        .arg(read.table.at(slot, f))
                                        .arg(source.at(slot, f))));
            }
        }
    }

    // Which commands go out, in which order, for each kind of transfer.
    void commandOrder_data() {
        // The joined letters start with an empty entry for the wake-up CR, hence the leading "|"
        // in head. Reads ask ID CQ TY FL, writes send ID TY CQ then VM for memory. A 100-channel
        // all transfer sends 107 ME, 100 channels plus 7 special tags; the write sends 73 MN, the
        // read 107. Memory-only transfers send no MN, menu-only transfers no ME.
        QTest::addColumn<TransferMode>("mode");
        QTest::addColumn<int>("channelCount");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<int>("meCount");
        QTest::addColumn<int>("mnCount");
        QTest::newRow("read all 100")
            << TransferMode::ReadAll << 100 << "|ID|CQ|TY|FL|ME|MN"
            << "CA|VF|PC|PV|DM|DM|DM|DM|DM|DM|DM|DM|DM|DM|MU|MS|LK|BR" << 107 << 107;
        QTest::newRow("read memory 200")
            << TransferMode::ReadMemory << 200 << "|ID|CQ|TY|FL|ME|ME"
            << "PR|CA|VF|PC|PV|DM|DM|DM|DM|DM|DM|DM|DM|DM|DM" << 207 << 0;
        QTest::newRow("read menu") << TransferMode::ReadMenu << 100 << "|ID|CQ|TY|FL|MU"
                                   << "MU|MS|LK|BR" << 0 << 0;
        QTest::newRow("write all 100")
            << TransferMode::WriteAll << 100 << "|ID|TY|CQ|VM|ME|MN"
            << "CA|VF|PV|PC|DM|DM|DM|DM|DM|DM|DM|DM|DM|DM|MU|MS|LK|BR" << 107 << 73;
        QTest::newRow("write memory 200")
            << TransferMode::WriteMemory << 200 << "|ID|TY|CQ|VM|ME|ME"
            << "CA|VF|PV|PC|DM|DM|DM|DM|DM|DM|DM|DM|DM|DM" << 207 << 0;
        QTest::newRow("write menu") << TransferMode::WriteMenu << 200 << "|ID|TY|CQ|MU"
                                    << "MU|MS|LK|BR" << 0 << 0;
    }
    void commandOrder() {
        QFETCH(TransferMode, mode);
        QFETCH(int, channelCount);
        QFETCH(QString, head);
        QFETCH(QString, tail);
        QFETCH(int, meCount);
        QFETCH(int, mnCount);
        sim::RadioMemory memory = factory("MKF", channelCount);
        sim::seedChannels(memory, channelCount);
        Run run(mode, zr::test::variedTable(channelCount), memory, channelCount);
        run.go();
        QCOMPARE(run.driver->outcome, TransferOutcome::Completed);
        const QString letters = run.driver->letters().join('|');
        QVERIFY2(letters.startsWith(head), qPrintable(letters.left(60)));
        // The letters must end with the tail either whole or without its first entry.
        QVERIFY2(letters.endsWith(tail.mid(tail.indexOf('|') + 1)) || letters.endsWith(tail),
                 qPrintable(letters.right(80)));
        QCOMPARE(run.driver->letters().count("ME"), meCount);
        QCOMPARE(run.driver->letters().count("MN"), mnCount);
        // A read pauses once per MN; a write never pauses.
        QCOMPARE(run.driver->pauses, isRead(mode) ? mnCount : 0);
        // Every mode ends one below the progress maximum for its channel count.
        QCOMPARE(run.driver->progressValue, progressMaximum(mode, channelCount) - 1);
    }

    // A reply counts once its last piece ends in CR, however it is cut.
    void replyInPieces_data() {
        QTest::addColumn<int>("pieceSize");
        QTest::newRow("byte by byte") << 1;
        QTest::newRow("pieces of 5") << 5;
    }
    // The same 20-channel memory is read once with whole replies and once with each reply cut into
    // pieceSize bytes; the table and every command sent must be identical.
    void replyInPieces() {
        QFETCH(int, pieceSize);
        sim::RadioMemory memory = factory("MKF", 100);
        sim::seedChannels(memory, 20);
        Run whole(TransferMode::ReadMemory, zr::test::modelTable(7), memory);
        whole.go();
        Run cut(TransferMode::ReadMemory, zr::test::modelTable(7), memory);
        cut.driver->pieceSize = pieceSize;
        cut.go();
        QCOMPARE(cut.driver->outcome, TransferOutcome::Completed);
        QCOMPARE(cut.table, whole.table);
        QCOMPARE(cut.driver->sent, whole.driver->sent);
    }

    // The engine is stepped by hand against a radio that never answers, so every reply is fed in
    // directly and each command goes out on a send timer.
    void framingAndResends() {
        ChannelTable table = zr::test::modelTable(7);
        MainValues values;
        TransferEngine engine(TransferMode::ReadMenu, table, values);
        SimulatedRadio silent;
        Driver d(engine, silent);
        d.apply(engine.start());
        d.apply(engine.sendTimerFired());
        QCOMPARE(d.sent.last(), QByteArray("\r"));
        // A CR inside a piece is no frame end.
        d.apply(engine.bytesArrived("E\rx"));
        QVERIFY(!engine.ended());
        d.apply(engine.sendTimerFired());  // a line event would send again; so does the timer
        d.apply(engine.bytesArrived("E\r"));
        d.apply(engine.sendTimerFired());
        QCOMPARE(d.sent.last(), QByteArray("ID\r"));
        // A short ID reply asks again; a line event sends the same command again.
        d.apply(engine.bytesArrived("ID QM640\r"));
        d.apply(engine.sendTimerFired());
        QCOMPARE(d.sent.last(), QByteArray("ID\r"));
        d.apply(engine.lineEvent());
        d.apply(engine.sendTimerFired());
        QCOMPARE(d.sent.last(), QByteArray("ID\r"));
        // Five sends so far: the CR twice and ID three times.
        QCOMPARE(d.sent.size(), 5);
        // Bytes that arrive while no command is out are not a reply.
        d.apply(engine.bytesArrived("ID QM640A\r"));
        d.apply(engine.bytesArrived("ID QM640A\r"));  // already handled: nothing awaited
        d.apply(engine.sendTimerFired());
        QCOMPARE(d.sent.last(), QByteArray("CQ\r"));
        // A stream without CR is noise: it ends the transfer rather than growing for ever.
        for (int i = 0; i < 200 && !d.outcome; ++i) {
            d.apply(engine.bytesArrived(QByteArray(16, 'x')));
            d.step();
        }
        QCOMPARE(d.outcome, TransferOutcome::Failed);
        QVERIFY2(d.endText.startsWith("The radio's reply to CQ was not understood: xxxx"),
                 qPrintable(d.endText));
    }

    // A bounded transfer gives up after that many wrong answers in a row to one command, and
    // the count starts again whenever a reply fits. The retry line follows every resend.
    void retryLimit_data() {
        // wrongSoFar is keyed by the whole command, so each channel's ME keeps its own count. With
        // limit 10, nine wrong answers to ID still complete after ten sends and the last retry
        // line returns to "ID 0". Never right gives up at the tenth send with "ID 9" shown; limit
        // 1 gives up at once and shows no retry line.
        QTest::addColumn<TransferMode>("mode");
        QTest::addColumn<QByteArray>("spoilt");  // the command letters answered wrongly ...
        QTest::addColumn<int>("wrongEach");      // ... this many times each (-1: always)
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("gaveUp");  // the message's second line; empty: completed
        QTest::addColumn<int>("sends");       // of the first spoilt command
        QTest::addColumn<QString>("lastRetries");
        const auto readMenu = TransferMode::ReadMenu, writeMemory = TransferMode::WriteMemory;
        QTest::newRow("ID never right")
            << readMenu << QByteArray("ID") << -1 << 10
            << "The radio answered ID wrongly 10 times in a row." << 10 << "ID 9";
        QTest::newRow("ID right at the tenth try")
            << readMenu << QByteArray("ID") << 9 << 10 << QString() << 10 << "ID 0";
        QTest::newRow("limit 1") << readMenu << QByteArray("ID") << -1 << 1
                                 << "The radio answered ID wrongly." << 1 << QString();
        QTest::newRow("ME write never acknowledged")
            << writeMemory << QByteArray("ME") << -1 << 3
            << "The radio answered ME 000 wrongly 3 times in a row.\r\nNo channel was written: "
               "the radio holds its old channels; write again."
            << 3 << "ME 2";
        QTest::newRow("two wrong answers on every channel, limit 3")
            << writeMemory << QByteArray("ME") << 2 << 3 << QString() << 3 << "ME 0";
    }
    void retryLimit() {
        QFETCH(TransferMode, mode);
        QFETCH(QByteArray, spoilt);
        QFETCH(int, wrongEach);
        QFETCH(int, limit);
        QFETCH(QString, gaveUp);
        QFETCH(int, sends);
        QFETCH(QString, lastRetries);
        Run run(mode, zr::test::variedTable(100, 4), factory("MKF", 100), 100, 7, limit);
        QMap<QByteArray, int> wrongSoFar;
        // std::nullopt lets the simulated radio answer normally; only spoilt commands get garbage,
        // and at most wrongEach times each unless wrongEach is -1.
        run.driver->replyFor = [&](const QByteArray& command) -> std::optional<QByteArray> {
            if (!command.startsWith(spoilt)) return std::nullopt;
            int& n = wrongSoFar[command];
            if (wrongEach >= 0 && n >= wrongEach) return std::nullopt;
            ++n;
            // 11 bytes: no reply of ID or of an ME write is that long.
            return SimulatedRadio::garbage();
        };
        run.go();
        const bool completes = gaveUp.isEmpty();
        QCOMPARE(*run.driver->outcome,
                 completes ? TransferOutcome::Completed : TransferOutcome::Failed);
        QCOMPARE(run.driver->endText, completes ? QString() : text116() + "\r\n" + gaveUp);
        // The first command sent with the spoilt letters, e.g. "ID\r" or the ME of channel 000;
        // its sends are counted below.
        const QByteArray first =
            run.driver->sent.value(run.driver->letters().indexOf(QString::fromLatin1(spoilt)));
        QCOMPARE(run.driver->sent.count(first), sends);
        // value() gives an empty QString when no retry line was shown at all, as with limit 1.
        QCOMPARE(run.driver->retries.value(run.driver->retries.size() - 1), lastRetries);
        // A failed transfer ends with that command as the last thing sent.
        if (!completes) QCOMPARE(run.driver->sent.last(), first);
    }

    // Without a bound (the desktop program) the command goes again until the user cancels.
    void unboundedResendsUntilCancel() {
        // With every ID answer 11 bytes long, the transfer never gets past ID and never ends on
        // its own.
        Run run(TransferMode::ReadMenu, zr::test::modelTable(7), factory("MKF", 100));
        run.radio.misbehaviour().wrongIdLength = 11;
        run.radio.misbehaviour().wrongIdTimes = Misbehaviour::always;
        run.driver->apply(run.engine->start());
        run.driver->run(3000);
        QVERIFY(!run.driver->outcome);
        const int ids = int(run.driver->sent.count("ID\r"));
        QVERIFY2(ids > 500, qPrintable(QString::number(ids)));
        // Retry lines count from 1, and the last one equals the number of ID sends.
        QCOMPARE(run.driver->retries.mid(0, 2), (QStringList{"ID 1", "ID 2"}));
        // Every wrong answer so far shown, the last one included.
        QCOMPARE(run.driver->retries.last(), QStringLiteral("ID %1").arg(ids));
        // A cancel ends it as Cancelled with no message.
        run.driver->apply(run.engine->cancel());
        run.driver->run();
        QCOMPARE(run.driver->outcome, TransferOutcome::Cancelled);
        QCOMPARE(run.driver->endText, QString());
    }

    // Line faults on one command count the same way, for the transfer and for the display
    // protect exchange; a reply that fits starts the count again.
    void lineFaults_data() {
        // The faults fall on ID for the transfer and on CP for the display protect exchange; a
        // limit of 0 becomes unlimitedRetries, so 50 faults still complete.
        QTest::addColumn<bool>("displayProtect");
        QTest::addColumn<int>("faults");  // on the command after the wake-up CR
        QTest::addColumn<int>("limit");   // 0: none
        QTest::addColumn<QString>("gaveUp");
        QTest::newRow("transfer, below the limit") << false << 2 << 3 << QString();
        QTest::newRow("transfer, at the limit")
            << false << 3 << 3 << "The line to the radio failed 3 times in a row while sending ID.";
        QTest::newRow("transfer, no limit") << false << 50 << 0 << QString();
        QTest::newRow("display protect, below the limit") << true << 2 << 3 << QString();
        QTest::newRow("display protect, at the limit")
            << true << 3 << 3 << "The line to the radio failed 3 times in a row while sending CP.";
        QTest::newRow("display protect, no limit") << true << 50 << 0 << QString();
    }
    void lineFaults() {
        QFETCH(bool, displayProtect);
        QFETCH(int, faults);
        QFETCH(int, limit);
        QFETCH(QString, gaveUp);
        const RetryLimit retryLimit = limit > 0 ? RetryLimit(limit) : unlimitedRetries;
        ChannelTable table = zr::test::modelTable(7);
        MainValues values;
        values.channelCount = 100;
        SimulatedRadio radio;
        TransferEngine transfer(TransferMode::ReadMenu, table, values, retryLimit);
        DisplayProtectEngine protect(values, retryLimit);
        // Either engine is driven through its LinkMachine base, so the fault counting is checked
        // the same way for both.
        Driver d(displayProtect ? static_cast<LinkMachine&>(protect) : transfer, radio);
        // A fault on the wake-up CR too: counted, and forgotten when its reply fits.
        int wakeUpFaults = std::max(0, std::min(faults, limit) - 1);
        int faultsLeft = faults;
        d.lineFaultFor = [&](const QByteArray& command) {
            // The empty command is the wake-up CR; the post-decrement makes this true exactly
            // wakeUpFaults times.
            if (command.isEmpty()) return wakeUpFaults-- > 0;
            return command == (displayProtect ? "CP" : "ID") && faultsLeft-- > 0;
        };
        d.apply(displayProtect ? protect.startRead() : transfer.start());
        d.run();
        QCOMPARE(*d.outcome,
                 gaveUp.isEmpty() ? TransferOutcome::Completed : TransferOutcome::Failed);
        QCOMPARE(d.endText, gaveUp.isEmpty() ? QString() : text116() + "\r\n" + gaveUp);
    }

    // How each ending leaves the table: a read commits what it received, a write and the
    // close box leave it alone apart from the three values every transfer stores.
    void endings_data() {
        QTest::addColumn<TransferMode>("mode");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("outcome");
        QTest::newRow("read, silence")
            << TransferMode::ReadMemory << "silent" << int(TransferOutcome::Failed);
        QTest::newRow("read, cancel")
            << TransferMode::ReadMemory << "cancel" << int(TransferOutcome::Cancelled);
        QTest::newRow("read, close box")
            << TransferMode::ReadMemory << "close" << int(TransferOutcome::Closed);
        QTest::newRow("write, silence")
            << TransferMode::WriteMemory << "silent" << int(TransferOutcome::Failed);
        QTest::newRow("write, cancel")
            << TransferMode::WriteMemory << "cancel" << int(TransferOutcome::Cancelled);
        QTest::newRow("write, close box")
            << TransferMode::WriteMemory << "close" << int(TransferOutcome::Closed);
    }
    // A 100-channel radio with its channels seeded meets a table that claims 200 channels, model 9
    // and a stored channel count of 0, with displayProtectFlag 1. After 30 answered commands the
    // radio falls silent, and cancel or the close box is applied at the first unanswered one.
    void endings() {
        QFETCH(TransferMode, mode);
        QFETCH(QString, ending);
        QFETCH(int, outcome);
        sim::RadioMemory memory = factory("MM8", 100);
        sim::seedChannels(memory, 100);
        ChannelTable start = zr::test::variedTable(100);
        start.at(systemSlot, field::channelCount) = 0;
        Run run(mode, start, memory, 200, 9);
        run.values.displayProtectFlag = 1;
        // 30 answered commands: a read gets CR ID CQ TY FL, then ME and MN of channels 0..11
        // and the ME of channel 12; what follows goes unanswered.
        int commands = 0;
        run.driver->beforeAnswer = [&](const QByteArray&) {
            if (++commands <= 30) return true;
            // Applied from inside beforeAnswer, so the ending comes before that command could be
            // answered.
            if (ending == "cancel") run.driver->apply(run.engine->cancel());
            if (ending == "close") run.driver->apply(run.engine->closeBox());
            return false;
        };
        run.go();
        QCOMPARE(int(*run.driver->outcome), outcome);
        // A write that fell silent says which channels are new: CR ID TY CQ VM, ME 000 .. 024.
        const QString writeLeft = QStringLiteral(
            "\r\nThe radio now holds the channels written before the failure (00 to 24) and its "
            "old channels after them; write again to finish.");
        // So does a write cancelled there.
        const QString expectedText =
            ending == "silent" ? text116() + (isRead(mode) ? "" : writeLeft)
            : ending == "cancel" && !isRead(mode)
                ? writeLeft.mid(2).replace("the failure", "the write was cancelled")
                : QString();
        QCOMPARE(run.driver->endText, expectedText);
        ChannelTable expected = start;
        if (ending != "close") {
            // Every ending but the close box stores the channel count (100 read from the radio,
            // 200 for the write), display protect 1 and model code 9.
            expected.at(systemSlot, field::channelCount) = isRead(mode) ? 100 : 200;
            expected.at(systemSlot, field::displayProtect) = 1;
            expected.at(systemSlot, field::modelCode) = 9;
        }
        // The close box and writes leave the table as it started, apart from those three values.
        if (ending == "close" || !isRead(mode)) {
            QCOMPARE(run.table, expected);
            return;
        }
        // Slots 0 to 12 with a channel in memory carry its receive frequency; names arrive only
        // for 0 to 11, since channel 12's MN went unanswered. Every other ordinary slot is cleared
        // to EMPTY_BYTE, so the read commits what it got and empties the rest.
        for (int slot = 0; slot < callSlot; ++slot) {
            if (slot <= 12 && memory.channels[slot]) {
                QCOMPARE(readNumber(run.table, slot, field::rxFrequency),
                         std::optional<double>(double(memory.channels[slot]->rxHz)));
                const QByteArray name = slot < 12 ? memory.names[slot] : QByteArray();
                QCOMPARE(readText(run.table, slot, field::name), name.toStdString());
            } else {
                for (int f = 0; f < FIELD_COUNT; ++f) QCOMPARE(run.table.at(slot, f), EMPTY_BYTE);
            }
        }
        // No DM was answered, so every DTMF code is empty.
        for (int k = 0; k < dtmfMemoryCount; ++k) {
            QCOMPARE(readText(run.table, firstDtmfSlot + k, field::dtmfCode), std::string());
        }
        // VFO extras not received become 0; CALL, VFO and the menu keep what they held.
        QCOMPARE(run.table.at(systemSlot, field::vfoTxPower), std::uint8_t(0));
        QCOMPARE(run.table.at(systemSlot, field::pvfoLowerLimit.first + 1), std::uint8_t(0));
        for (int slot : {callSlot, vfoSlot, menuSlot}) {
            for (int f = 0; f < FIELD_COUNT; ++f) {
                if (slot == menuSlot && f < field::dtmfCode.length) continue;  // DTMF memory 1
                QCOMPARE(run.table.at(slot, f), start.at(slot, f));
            }
        }
    }

    // How far a transfer got, which decides whether a backup is made and what the message
    // after a failed read says: answered counts the commands the radio answers (-1: all; -2: all
    // up to the CALL channel).
    void tally_data() {
        QTest::addColumn<TransferMode>("mode");
        QTest::addColumn<int>("answered");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QByteArray>("market");
        QTest::addColumn<bool>("dataMoved");
        QTest::addColumn<int>("channels");
        const QByteArray us("MKF");
        QTest::newRow("read, no radio")
            << TransferMode::ReadMemory << 0 << false << us << false << 0;
        QTest::newRow("read, identity only")
            << TransferMode::ReadMemory << 5 << false << us << false << 0;
        // CR ID CQ TY FL, ME and MN of channels 0..11, the ME of channel 12.
        QTest::newRow("read, 13 channels")
            << TransferMode::ReadMemory << 30 << false << us << true << 13;
        QTest::newRow("read, 13 channels, Cancel")
            << TransferMode::ReadMemory << 30 << true << us << true << 13;
        QTest::newRow("read, all channels, then silence")
            << TransferMode::ReadAll << -2 << false << us << true << 107;
        QTest::newRow("read, complete")
            << TransferMode::ReadAll << -1 << false << us << true << 107;
        QTest::newRow("menu read, before MU")
            << TransferMode::ReadMenu << 5 << false << us << false << 0;
        QTest::newRow("menu read, after MU")
            << TransferMode::ReadMenu << 6 << false << us << true << 0;
        QTest::newRow("write, before the market check")
            << TransferMode::WriteMemory << 2 << false << us << false << 0;
        QTest::newRow("write, past the market check")
            << TransferMode::WriteMemory << 3 << false << us << true << 0;
        QTest::newRow("write, refused")
            << TransferMode::WriteAll << -1 << false << QByteArray("MC1") << false << 0;
        QTest::newRow("write, complete")
            << TransferMode::WriteAll << -1 << false << us << true << 107;
    }
    void tally() {
        QFETCH(TransferMode, mode);
        QFETCH(int, answered);
        QFETCH(bool, cancel);
        QFETCH(QByteArray, market);
        QFETCH(bool, dataMoved);
        QFETCH(int, channels);
        sim::RadioMemory memory = factory(market.constData(), 100);
        sim::seedChannels(memory, 100);
        Run run(mode, zr::test::variedTable(100), memory, 100, 7);
        int commands = 0;
        run.driver->beforeAnswer = [&](const QByteArray& command) {
            // With -2, every command is answered except any that starts with "CA".
            if (answered == -2 && command.startsWith("CA")) return false;
            if (answered < 0 || ++commands <= answered) return true;
            if (cancel) run.driver->apply(run.engine->cancel());
            return false;
        };
        run.go();
        // The tally is taken from the engine's state and the channel count now in values.
        const TransferTally tally = tallyTransfer(*run.engine, run.values.channelCount);
        QCOMPARE(tally.dataMoved, dataMoved);
        QCOMPARE(tally.channels, channels);
    }

    void marketQuestion_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes writes") << true;
        QTest::newRow("No ends quietly") << false;
    }
    // A radio reporting "MM4" meets model 9, which gives Warn, so the driver is asked exactly one
    // question made of messages 119 to 123. Yes completes the menu write and sends MU; No ends as
    // Declined with no text and no MU.
    void marketQuestion() {
        QFETCH(bool, yes);
        Run run(TransferMode::WriteMenu, zr::test::variedTable(100), factory("MM4", 100), 100, 9);
        run.driver->answer = [yes](const QString&) { return yes; };
        run.go();
        QCOMPARE(run.driver->questions,
                 QStringList{QString::fromLatin1(messageLines({119, 120, 121, 122, 123}).c_str())});
        QCOMPARE(*run.driver->outcome,
                 yes ? TransferOutcome::Completed : TransferOutcome::Declined);
        QCOMPARE(run.driver->endText, QString());
        QCOMPARE(run.driver->letters().contains("MU"), yes);
    }

    void marketRefusalAndUnknownCodes_data() {
        QTest::addColumn<TransferMode>("mode");
        QTest::addColumn<QByteArray>("reported");
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("newModelCode");
        QTest::newRow("write model 8 to MKF") << TransferMode::WriteAll << QByteArray("MKF") << 8
                                              << int(TransferOutcome::Refused) << 8;
        QTest::newRow("write, lower case") << TransferMode::WriteAll << QByteArray("mkf") << 7
                                           << int(TransferOutcome::Failed) << 7;
        QTest::newRow("read, lower case") << TransferMode::ReadMenu << QByteArray("mkf") << 7
                                          << int(TransferOutcome::Failed) << 7;
        QTest::newRow("read MMA") << TransferMode::ReadMenu << QByteArray("MMA") << 7
                                  << int(TransferOutcome::Completed) << 11;
        QTest::newRow("read MC4") << TransferMode::ReadMenu << QByteArray("MC4") << 7
                                  << int(TransferOutcome::Completed) << 16;
        QTest::newRow("read MCA") << TransferMode::ReadMenu << QByteArray("MCA") << 7
                                  << int(TransferOutcome::Completed) << 17;
    }
    // The radio is an MKF factory memory reporting the given code. A model-8 write is Refused with
    // messages 117 and 118 after CR, ID and TY only; a lower-case code fails both ways; reads of
    // "MMA", "MC4" and "MCA" store model codes 11, 16 and 17 in both values and the table.
    void marketRefusalAndUnknownCodes() {
        QFETCH(TransferMode, mode);
        QFETCH(QByteArray, reported);
        QFETCH(int, modelCode);
        QFETCH(int, outcome);
        QFETCH(int, newModelCode);
        Run run(mode, zr::test::variedTable(100), factory("MKF", 100), 100, modelCode);
        run.radio.misbehaviour().reportedMarketCode = reported;
        run.go();
        QCOMPARE(int(*run.driver->outcome), outcome);
        QCOMPARE(run.values.modelCode, newModelCode);
        QCOMPARE(run.table.at(systemSlot, field::modelCode), std::uint8_t(newModelCode));
        if (outcome == int(TransferOutcome::Refused)) {
            QCOMPARE(run.driver->endText, QString::fromLatin1(messageLines({117, 118}).c_str()));
            QCOMPARE(run.driver->letters(), (QStringList{"", "ID", "TY"}));
        }
    }

    // Odd replies the read sequence has rules for.
    void readReplyRules() {
        // An empty name and power-on message make short replies that clear those fields. The first
        // two ID replies are 9 bytes long and are asked again, so ID goes out three times before
        // CQ; FL's limits go into values.band.
        sim::RadioMemory memory = factory("MKF", 100);
        sim::seedChannels(memory, 100);
        memory.names[0].clear();        // MN answered with 8 bytes
        memory.powerOnMessage.clear();  // MS answered with 4 bytes
        Run run(TransferMode::ReadAll, zr::test::modelTable(7), memory);
        QByteArray lastCommand;
        run.driver->beforeAnswer = [&](const QByteArray& c) {
            lastCommand = c;
            return true;
        };
        run.radio.misbehaviour().wrongIdLength = 9;
        run.radio.misbehaviour().wrongIdTimes = 2;
        run.go();
        QCOMPARE(run.driver->outcome, TransferOutcome::Completed);
        QCOMPARE(run.driver->letters().mid(0, 5), (QStringList{"", "ID", "ID", "ID", "CQ"}));
        QCOMPARE(readText(run.table, 0, field::name), std::string());
        for (int f = 0; f < 6; ++f) {
            QCOMPARE(run.table.at(menuSlot, field::powerOnMessage.first + f), EMPTY_BYTE);
        }
        // Slot 150, which a 100-channel read does not reach, is all EMPTY_BYTE.
        for (int f = 0; f < FIELD_COUNT; ++f) QCOMPARE(run.table.at(150, f), EMPTY_BYTE);
        QCOMPARE(run.table.at(callSlot, field::lockout), std::uint8_t(0));
        QCOMPARE(run.table.at(vfoSlot, field::txStepCode), EMPTY_BYTE);
        QCOMPARE(run.values.band.pvfoLimitLowMHz, memory.flLowMHz);
        QCOMPARE(run.values.band.pvfoLimitHighMHz, memory.flHighMHz);
    }

    // The display protect exchange judges its replies by their length, and the read by its
    // digit; a wrong wake-up answer ends it before any CP command.
    void displayProtectReplies_data() {
        // The flag starts at 9, so an expected 9 means it was left alone. A read takes "CP 1" or
        // "CP 0" but fails on a digit that is no setting or a 6-byte reply; a write takes any
        // 5-byte reply and fails on 3 bytes. A wrong wake-up reply stops before CP.
        QTest::addColumn<bool>("write");
        QTest::addColumn<QByteArray>("wakeUpReply");
        QTest::addColumn<QByteArray>("cpReply");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("flag");
        const int done = int(TransferOutcome::Completed), failed = int(TransferOutcome::Failed);
        QTest::newRow("read 1") << false << QByteArray("E\r") << QByteArray("CP 1\r") << done << 1;
        QTest::newRow("read 0") << false << QByteArray("E\r") << QByteArray("CP 0\r") << done << 0;
        QTest::newRow("read, not a setting")
            << false << QByteArray("E\r") << QByteArray("CP 7\r") << failed << 9;
        QTest::newRow("read, 6 bytes")
            << false << QByteArray("E\r") << QByteArray("CP 10\r") << failed << 9;
        QTest::newRow("write, any 5 bytes")
            << true << QByteArray("E\r") << QByteArray("xyzw\r") << done << 0;
        QTest::newRow("write, 3 bytes")
            << true << QByteArray("E\r") << QByteArray("OK\r") << failed << 0;
        QTest::newRow("wrong wake-up")
            << false << QByteArray("OK\r") << QByteArray("CP 1\r") << failed << 9;
    }
    void displayProtectReplies() {
        QFETCH(bool, write);
        QFETCH(QByteArray, wakeUpReply);
        QFETCH(QByteArray, cpReply);
        QFETCH(int, outcome);
        QFETCH(int, flag);
        MainValues values;
        values.displayProtectFlag = 9;
        DisplayProtectEngine engine(values);
        SimulatedRadio radio;
        Driver d(engine, radio);
        // Each command gets the row's reply: the empty one (the wake-up CR) the wake-up reply, any
        // other the CP reply.
        d.replyFor = [&](const QByteArray& command) {
            return command.isEmpty() ? wakeUpReply : cpReply;
        };
        // startWrite(false) makes the write send "CP 0".
        d.apply(write ? engine.startWrite(false) : engine.startRead());
        d.run();
        QCOMPARE(int(*d.outcome), outcome);
        QCOMPARE(values.displayProtectFlag, flag);
        // Two sends when the wake-up reply fits (the CR, then CP), else only the CR.
        QCOMPARE(d.sent.size(), wakeUpReply == "E\r" ? 2 : 1);
        if (d.sent.size() == 2) QCOMPARE(d.sent[1], write ? QByteArray("CP 0\r") : "CP\r");
    }
};

QTEST_GUILESS_MAIN(TestTransferEngine)
#include "tst_transfer_engine.moc"
