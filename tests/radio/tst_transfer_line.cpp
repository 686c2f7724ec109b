// Transfers over a real pseudo-terminal through the program's serial port code, against the
// simulated radio: the bytes on the line, the faults a cable and a radio can show, and how every
// ending leaves the table. Full transfers run at 9600-baud wire timing; the rest against a radio
// that answers at once, which any radio must be free to do, so that they do not wait on the wire.
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "core/main_values.h"
#include "core/messages.h"
#include "radio/display_protect_engine.h"
#include "radio/failure_words.h"
#include "radio/link_runner.h"
#include "radio/port_advice.h"
#include "radio/port_probe.h"
#include "radio/sim/pty_radio.h"
#include "radio/sim/pty_radio_thread.h"
#include "radio/sim/radio_seed.h"
#include "radio/transfer_runner.h"
#include "radio/transfer_tally.h"
#include "tests/radio/transfer_tables.h"
#include "tests/verify_ok.h"

using namespace zr;

namespace {

// Message 116 with the line of what to check.
QString text116() {
    // Expected text for every Failed ending caused by silence: the silent and dropped-line rows of
    // faults and the bad wake-up row of displayProtect all compare against it.
    return zr::communicationTimeoutText();
}
// After a reply that made no sense: a trace is what helps, not the cable.
QString withTraceHint(const QString& text) {
    // The hint is joined with CR LF, the same separator radioErrorReply splits a result message on
    // to find one of its lines.
    return text + QStringLiteral("\r\n") + zr::traceHint();
}

// A slot counts as holding a channel when its receive frequency reads back as a number;
// radioErrorReply compares this against whether the radio's optional channel has a value.
bool frequencySet(const ChannelTable& table, int slot) {
    return readNumber(table, slot, field::rxFrequency).has_value();
}

// The result of factoryMemory is dereferenced, so the market must be one it knows for the channel
// count. seedChannels then fills `filled` channels; faults reads channel 9's rxHz from a memory
// seeded with 10.
sim::RadioMemory seeded(const char* market, int channelCount, int filled) {
    sim::RadioMemory memory = *sim::factoryMemory(market, channelCount);
    sim::seedChannels(memory, filled);
    return memory;
}

// Runs one transfer against a radio on a fresh pseudo-terminal. Cancel (or the close box) can
// be pressed when the radio has received a given number of commands.
struct LineTransfer {
    // The simulated radio on the master side of the pseudo-terminal; its command log is what the
    // tests inspect.
    PtyRadio radio;
    // Source for writes and destination for reads; tests fill it before run and compare it
    // afterwards.
    ChannelTable table;
    MainValues values;
    TransferResult result;
    // Text of each question the runner asked, in order; marketCheck counts them.
    QStringList questions;
    // Passed to the runner unchanged; radioErrorReply lowers it to 3 so that a garbled command is
    // given up on after three tries.
    RetryLimit retryLimit = unlimitedRetries;

    // Instant timing is the default so that only the tests that ask for Wire wait on 9600-baud
    // pacing. A port that will not open aborts the whole run through qFatal rather than failing a
    // single test.
    explicit LineTransfer(const sim::RadioMemory& memory,
                          PtyRadio::Timing timing = PtyRadio::Timing::Instant)
        : radio(memory) {
        radio.setTiming(timing);
        if (const IoResult opened = radio.open(); !opened.ok())
            qFatal("pseudo-terminal: %s", qPrintable(opened.text()));
    }

    // A new TransferRunner is built on every call. answerYes gives every question the same answer.
    // The default cancelAfter of -1 never equals a log size, so no cancel happens.
    void run(TransferMode mode, bool answerYes = true, int cancelAfter = -1) {
        TransferRunner runner(mode, table, values, retryLimit);
        QEventLoop loop;
        // Each question is recorded before it is answered, and it is answered from inside the
        // signal.
        QObject::connect(&runner, &TransferRunner::questionAsked, &runner,
                         [&](const QString& text) {
                             questions << text;
                             runner.answer(answerYes);
                         });
        // The result's third member is left empty; only outcome and message are compared.
        QObject::connect(&runner, &TransferRunner::ended, &loop,
                         [&](TransferOutcome outcome, const QString& message) {
                             result = {outcome, message, {}};
                             loop.quit();
                         });
        // Runs after every command the radio receives. Because the test is an exact size match,
        // the cancel is queued once, when the log reaches cancelAfter entries. The zero-delay
        // timer posts it to the event loop instead of calling it inside the radio's signal. By
        // then the runner may have sent more commands, which is why writeCancelled allows for one
        // more channel.
        QObject::connect(&radio, &PtyRadio::commandReceived, &runner, [&] {
            if (radio.commandLog().size() == cancelAfter) {
                QTimer::singleShot(0, &runner, &TransferRunner::cancel);
            }
        });
        // A stuck transfer fails the test instead of hanging it.
        QTimer::singleShot(60000, &loop, [&] {
            // Closed with the message "hung" matches no expected result, so the comparisons that
            // follow fail visibly.
            result = {TransferOutcome::Closed, QStringLiteral("hung"), {}};
            loop.quit();
        });
        runner.start(radio.slavePath());
        // The loop is entered only while the runner is still running; a run that already ended
        // inside start would leave nothing to quit the loop.
        if (runner.isRunning()) loop.exec();
    }

    // Returns a fresh copy of the log on each call. indexOf gives -1 for a command that is absent,
    // which the >= 0 check in writeBytes relies on.
    QList<QByteArray> log() const { return radio.commandLog(); }
    int indexOf(const QByteArray& command) const { return log().indexOf(command); }
};

}  // namespace

// Qt Test runs each private slot as a test, and the rows of its _data slot, where there is one,
// feed its QFETCH calls.
class TestTransferLine : public QObject {
    Q_OBJECT

private slots:
    // A full write, then a full read of the same radio at the line's own pace, gives back the
    // table.
    void writeThenRead_data() {
        QTest::addColumn<int>("channelCount");
        QTest::newRow("100 channels") << 100;
        QTest::newRow("200 channels") << 200;
    }
    void writeThenRead() {
        QFETCH(int, channelCount);
        // The radio starts from 100-channel factory memory even in the 200-channel row; the
        // channel count reaches it only through values.channelCount on the write.
        const ChannelTable source = zr::test::variedTable(channelCount, 12);
        LineTransfer write(*sim::factoryMemory("MKF", 100), PtyRadio::Timing::Wire);
        write.table = source;
        write.values.channelCount = channelCount;
        write.run(TransferMode::WriteAll);
        QCOMPARE(write.result.outcome, TransferOutcome::Completed);
        QCOMPARE(write.result.message, QString());

        // The read runs on a fresh pseudo-terminal, against the memory the write left in the
        // simulated radio.
        LineTransfer read(write.radio.radio().memory(), PtyRadio::Timing::Wire);
        // The table starts out as a different model with its own comment, so the whole-table
        // compare below shows what the read replaced.
        read.table = zr::test::modelTable(8);
        writeText(read.table, commentSlot, field::comment, "never sent");
        read.run(TransferMode::ReadAll);
        QCOMPARE(read.result.outcome, TransferOutcome::Completed);
        QCOMPARE(read.values.channelCount, channelCount);
        // Copying this one field from source takes it out of the comparison; every other byte must
        // survive the round trip.
        read.table.at(vfoSlot, field::txStepCode) = source.at(vfoSlot, field::txStepCode);
        QCOMPARE(read.table, source);
    }

    // A radio (or adapter) that answers at once, on a thread of its own as a real radio is a
    // machine of its own: its reply can be waiting before the program has returned from sending
    // the command, and after a name request (MN, read of a 100-channel radio) well before the
    // program's pause has ended. A full write and a full read keep every reply.
    void radioThatAnswersAtOnce_data() {
        QTest::addColumn<int>("channelCount");
        QTest::newRow("100 channels") << 100;
        QTest::newRow("200 channels") << 200;
    }
    void radioThatAnswersAtOnce() {
        QFETCH(int, channelCount);
        // All setup and log access goes through run, which hands the radio to the lambda; opened
        // and device are read only after run returns.
        PtyRadioThread radio(*sim::factoryMemory("MKF", 100));
        // Starts as success only so that it has a value; the open inside the lambda overwrites it.
        IoResult opened = IoResult::success();
        QString device;
        radio.run([&](PtyRadio& r) {
            r.setTiming(PtyRadio::Timing::Instant);
            opened = r.open();
            device = r.slavePath();
        });
        ZR_VERIFY_OK(opened);

        const ChannelTable source = zr::test::variedTable(channelCount, 12);
        ChannelTable written = source;
        MainValues writeValues;
        writeValues.channelCount = channelCount;
        // runTransfer takes the place of LineTransfer here. Its callback answers yes to every
        // question; the read below passes no callback.
        const TransferResult write = runTransfer(TransferMode::WriteAll, written, writeValues,
                                                 device, [](const QString&) { return true; });
        QCOMPARE(write.outcome, TransferOutcome::Completed);
        QCOMPARE(write.message, QString());

        ChannelTable read = zr::test::modelTable(8);
        writeText(read, commentSlot, field::comment, "never sent");  // kept in the file only
        MainValues readValues;
        const TransferResult result = runTransfer(TransferMode::ReadAll, read, readValues, device);
        QCOMPARE(result.outcome, TransferOutcome::Completed);
        QCOMPARE(result.message, QString());
        QCOMPARE(readValues.channelCount, channelCount);
        read.at(vfoSlot, field::txStepCode) = source.at(vfoSlot, field::txStepCode);
        QCOMPARE(read, source);
        QList<QByteArray> log;
        radio.run([&](PtyRadio& r) { log = r.commandLog(); });
        // A name request is seen once for a 100-channel radio and never for a 200-channel one.
        // reads checks names the same way.
        QCOMPARE(log.count("MN 000"), channelCount == 100 ? 1 : 0);
    }

    // The bytes of a write as the radio receives them.
    void writeBytes() {
        // Uses WriteMemory with channelCount set to 200 against 100-channel factory memory.
        LineTransfer t(*sim::factoryMemory("MKF", 100));
        t.table = zr::test::modelTable(7);
        zr::test::setExampleChannel(t.table, 5);
        zr::test::setExampleChannel(t.table, firstSpecialSlot);
        t.table.fillSlot(callSlot, EMPTY_BYTE);
        t.values.channelCount = 200;
        t.run(TransferMode::WriteMemory);
        QCOMPARE(t.result.outcome, TransferOutcome::Completed);
        const QByteArray example = "ME 005," + zr::test::examplePayload;
        // The opening six commands are fixed in both content and order. Channel 0 holds no data,
        // so it goes as the bare "ME 000," form, as channel 6 does below.
        QCOMPARE(t.log().mid(0, 6), (QList<QByteArray>{"", "ID", "TY", "CQ 0", "VM 0", "ME 000,"}));
        QVERIFY(t.log().contains(example));
        QVERIFY(t.log().contains("ME 006,"));
        // The first special slot goes under the " L0" number with the same payload as channel 5.
        QVERIFY(t.log().contains("ME  L0," + zr::test::examplePayload));
        QVERIFY(t.log().contains("CA "));
        // With channelCount 200, no MN command is sent for channel 5.
        QVERIFY(!t.log().contains("MN 005,"));
        QVERIFY(t.indexOf("PV 0136,0173") >= 0);
        // PV must reach the radio before PC.
        QVERIFY(t.indexOf("PV 0136,0173") < t.indexOf("PC 0"));
        QCOMPARE(t.log().last(), QByteArray("DM 9,"));
        // The radio parsed the example payload into 145500000 Hz for channel 5.
        QCOMPARE(t.radio.radio().memory().channels[5]->rxHz, 145500000);
    }

    // Reads of each kind take what the radio holds, and only their part.
    void reads_data() {
        QTest::addColumn<TransferMode>("mode");
        QTest::addColumn<int>("channelCount");
        QTest::newRow("memory, 100 channels") << TransferMode::ReadMemory << 100;
        QTest::newRow("memory, 200 channels") << TransferMode::ReadMemory << 200;
        QTest::newRow("menu, 100 channels") << TransferMode::ReadMenu << 100;
        QTest::newRow("menu, 200 channels") << TransferMode::ReadMenu << 200;
    }
    void reads() {
        QFETCH(TransferMode, mode);
        QFETCH(int, channelCount);
        // Eight channels are seeded. Channel 5 is then replaced with the example payload, parsed
        // as a memory channel, so its fields can be compared one by one.
        sim::RadioMemory memory = seeded("MC1", channelCount, 8);
        memory.channels[5] =
            sim::parseChannelPayload(zr::test::examplePayload, sim::ChannelForm::Memory);
        memory.powerOnMessage = "ZR640";
        memory.keyLock = 1;
        LineTransfer t(memory);
        t.table = zr::test::variedTable(100, 12);
        // Kept so the test can tell which slots the read overwrote and which it left alone.
        const ChannelTable before = t.table;
        t.run(mode);
        QCOMPARE(t.result.outcome, TransferOutcome::Completed);
        QCOMPARE(t.values.channelCount, channelCount);
        QCOMPARE(t.values.modelCode, 12);
        // MN 000 is requested only by a memory read of a 100-channel radio.
        QCOMPARE(t.log().contains("MN 000"),
                 mode == TransferMode::ReadMemory && channelCount == 100);
        if (mode == TransferMode::ReadMemory) {
            // The expected slot 5 is the old table with the example channel in it, plus the
            // radio's name only when names are read.
            ChannelTable example = before;
            zr::test::setExampleChannel(example, 5);
            if (channelCount == 100)
                writeText(example, 5, field::name, memory.names[5].toStdString());
            for (int f = 0; f < FIELD_COUNT; ++f) QCOMPARE(t.table.at(5, f), example.at(5, f));
            QCOMPARE(readText(t.table, 1, field::name),
                     channelCount == 100 ? memory.names[1].toStdString() : std::string());
            // Slot 150 ends up empty in both rows, so the read clears slots the radio does not
            // fill.
            QCOMPARE(t.table.at(150, 0), EMPTY_BYTE);
            // A memory read leaves the menu slot as the table had it, not the radio's ZR640.
            // marketCheck shows the same "HI 640" reaching a radio written from a varied table.
            QCOMPARE(readText(t.table, menuSlot, field::powerOnMessage), std::string("HI 640"));
        } else {
            QCOMPARE(readText(t.table, menuSlot, field::powerOnMessage), std::string("ZR640"));
            QCOMPARE(t.table.at(systemSlot, field::keyLock), std::uint8_t(1));
            // A menu read leaves channel slot 1 byte for byte as it was.
            for (int f = 0; f < FIELD_COUNT; ++f) QCOMPARE(t.table.at(1, f), before.at(1, f));
        }
        // Both kinds of read record the model code and channel count in the system slot.
        QCOMPARE(t.table.at(systemSlot, field::modelCode), std::uint8_t(12));
        QCOMPARE(t.table.at(systemSlot, field::channelCount), std::uint8_t(channelCount));
    }

    void marketCheck_data() {
        // Each row gives the market code the radio reports, the model code in values, the answer
        // to any question, the expected outcome as an int, and the number of questions asked.
        QTest::addColumn<QByteArray>("market");
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("questions");
        QTest::newRow("accepted") << QByteArray("MM8") << 9 << true
                                  << int(TransferOutcome::Completed) << 0;
        QTest::newRow("warning, Yes")
            << QByteArray("MM4") << 9 << true << int(TransferOutcome::Completed) << 1;
        QTest::newRow("warning, No")
            << QByteArray("MM4") << 9 << false << int(TransferOutcome::Declined) << 1;
        QTest::newRow("refused") << QByteArray("MKF") << 8 << true << int(TransferOutcome::Refused)
                                 << 0;
        QTest::newRow("lower case")
            << QByteArray("mm8") << 9 << true << int(TransferOutcome::Failed) << 0;
    }
    void marketCheck() {
        QFETCH(QByteArray, market);
        QFETCH(int, modelCode);
        QFETCH(bool, answerYes);
        QFETCH(int, outcome);
        QFETCH(int, questions);
        // The memory is looked up by the upper-case code so that the lower-case row still gets a
        // radio; it then reports the code exactly as the row gives it.
        sim::RadioMemory memory = *sim::factoryMemory(market.toUpper(), 100);
        memory.marketCode = market;
        LineTransfer t(memory);
        t.table = zr::test::variedTable(100, 5);
        t.values.modelCode = modelCode;
        t.run(TransferMode::WriteMenu, answerYes);
        QCOMPARE(int(t.result.outcome), outcome);
        QCOMPARE(t.questions.size(), questions);
        const bool wrote = t.result.outcome == TransferOutcome::Completed;
        // Factory memory holds an empty power-on message, so "HI 640" appears only after a
        // completed write.
        QCOMPARE(t.radio.radio().memory().powerOnMessage, wrote ? "HI 640" : QByteArray());
        // Any transfer that does not complete stops right after TY, so nothing of the menu was
        // sent.
        if (!wrote) QCOMPARE(t.log().last(), QByteArray("TY"));
        const QString expectedText = outcome == int(TransferOutcome::Refused)
                                         ? QString::fromLatin1(messageLines({117, 118}).c_str())
                                     : outcome == int(TransferOutcome::Failed)
                                         ? withTraceHint(
                                               "The radio reports the market code mm8, which "
                                               "this program does not know.")
                                         : QString();
        QCOMPARE(t.result.message, expectedText);
    }

    // Faults of the radio and the line; none of them hangs or crashes the transfer.
    void faults_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<TransferMode>("mode");
        QTest::addColumn<int>("outcome");
        // Only the ReadMenu rows check the menu text; the others check channels.
        const TransferMode memory = TransferMode::ReadMemory, menu = TransferMode::ReadMenu;
        QTest::newRow("short ID replies") << "shortId" << memory << int(TransferOutcome::Completed);
        QTest::newRow("replies in pieces") << "pieces" << menu << int(TransferOutcome::Completed);
        QTest::newRow("slow radio") << "slow" << menu << int(TransferOutcome::Completed);
        QTest::newRow("silent after 20") << "silent" << memory << int(TransferOutcome::Failed);
        QTest::newRow("garbage for CA") << "garbage" << memory << int(TransferOutcome::Failed);
        QTest::newRow("line dropped") << "drop" << memory << int(TransferOutcome::Failed);
        QTest::newRow("cancel") << "cancel" << memory << int(TransferOutcome::Cancelled);
    }
    void faults() {
        QFETCH(QString, fault);
        QFETCH(TransferMode, mode);
        QFETCH(int, outcome);
        // The radio is seeded with 10 channels and a power-on message of ZR640, so both kinds of
        // read have something to compare.
        sim::RadioMemory memory = seeded("MKF", 100, 10);
        memory.powerOnMessage = "ZR640";
        LineTransfer t(memory);
        t.table = zr::test::variedTable(100, 30);
        // Faults are set on the radio before run, so they apply from the first command.
        Misbehaviour& m = t.radio.radio().misbehaviour();
        // The comma operator sets both fields of a fault in one statement.
        if (fault == "shortId") m.wrongIdLength = 9, m.wrongIdTimes = 2;
        if (fault == "pieces") m.pieceSize = 3, m.piecePauseMs = 5;
        if (fault == "slow") m.extraDelayMs = 300;
        if (fault == "silent") m.silentAfterCommands = 20;
        if (fault == "garbage") m.garbageFor = "CA", m.garbageTimes = 1;
        if (fault == "drop") m.dropLineAfterCommands = 20;
        // Only the cancel row passes a count, cancelling once the radio has received 20 commands.
        t.run(mode, true, fault == "cancel" ? 20 : -1);
        QCOMPARE(int(t.result.outcome), outcome);
        QString message = outcome == int(TransferOutcome::Failed) ? text116() : QString();
        // The doubled backslashes put escape text into the expected message, not raw bytes; the
        // reply is shown escaped with its byte count.
        if (fault == "garbage") {
            message = withTraceHint(
                "The radio's reply to CA was not understood: \\x00\\xFF\\x80#?~\\x7F\\x1B@! (11 "
                "bytes)");
        }
        QCOMPARE(t.result.message, message);
        // The two short ID replies cost two repeats, so ID is sent three times.
        if (fault == "shortId") QCOMPARE(t.log().count("ID"), 3);
        if (mode == TransferMode::ReadMenu) {
            QCOMPARE(readText(t.table, menuSlot, field::powerOnMessage), std::string("ZR640"));
        } else if (outcome == int(TransferOutcome::Completed)) {
            // A completed memory read gives channel 9 the radio's frequency, converted to double.
            QCOMPARE(readNumber(t.table, 9, field::rxFrequency),
                     std::optional<double>(double(t.radio.radio().memory().channels[9]->rxHz)));
        }
        if (fault == "silent" || fault == "cancel") {
            // Channels 0..6 came in (CR ID CQ TY FL, then ME and MN of each); the rest is empty.
            QVERIFY(t.table.at(6, 0) != EMPTY_BYTE);
            QCOMPARE(readText(t.table, 6, field::name),
                     t.radio.radio().memory().names[6].toStdString());
            // Slots 9, 20 and 29 are seeded channels that never arrived; slot 200 is beyond a
            // 100-channel radio.
            for (int slot : {9, 20, 29, 200}) QCOMPARE(t.table.at(slot, 0), EMPTY_BYTE);
        }
    }

    // A noisy line garbles commands, and the radio answers "E" to what it could not read. That
    // is never an empty channel nor an accepted write: the command goes again. With every third
    // ME garbled the transfer completes whole; with every one it gives up rather than complete.
    void radioErrorReply_data() {
        QTest::addColumn<TransferMode>("mode");
        QTest::addColumn<int>("garbledEvery");
        // Channel count and model code are set to match the 100-channel radio and modelTable(7).
        QTest::addColumn<QString>("failure");  // a line of the message; empty: completes
        const TransferMode read = TransferMode::ReadMemory, write = TransferMode::WriteMemory;
        QTest::newRow("read, every third ME") << read << 3 << QString();
        QTest::newRow("read, every ME")
            << read << 1 << "The radio answered ME 000 wrongly 3 times in a row.";
        QTest::newRow("write, every third ME") << write << 3 << QString();
        QTest::newRow("write, every ME")
            << write << 1
            << "No channel was written: the radio holds its old channels; write again.";
    }
    void radioErrorReply() {
        QFETCH(TransferMode, mode);
        QFETCH(int, garbledEvery);
        QFETCH(QString, failure);
        // 61 seeded channels give a mix of filled and empty slots to walk.
        const sim::RadioMemory memory = seeded("MKF", 100, 61);
        LineTransfer t(memory);
        // With garbledEvery 1, ME 000 is garbled on each of the three tries, so the failing rows
        // expect exactly 3 ME commands.
        t.retryLimit = 3;
        t.values.channelCount = 100;
        t.values.modelCode = 7;
        const ChannelTable source = zr::test::variedTable(100, 40);
        t.table = isRead(mode) ? zr::test::modelTable(7) : source;
        t.radio.radio().misbehaviour().garbledFor = "ME";
        t.radio.radio().misbehaviour().garbledEvery = garbledEvery;
        t.run(mode);
        // The error reply was met, and the command went again.
        const QList<QByteArray> log = t.log();
        const auto mes = std::count_if(log.begin(), log.end(),
                                       [](const QByteArray& c) { return c.startsWith("ME "); });
        // In the completing rows, more ME commands than walkLength(100) shows that garbled
        // commands were sent again.
        QVERIFY(failure.isEmpty() ? mes > walkLength(100) : mes == 3);
        if (!failure.isEmpty()) {
            QCOMPARE(t.result.outcome, TransferOutcome::Failed);
            QVERIFY2(t.result.message.split("\r\n").contains(failure),
                     qPrintable(t.result.message));
            // A failed write leaves the radio's channels equal to the seeded ones.
            if (!isRead(mode)) QVERIFY(t.radio.radio().memory().channels == memory.channels);
            return;
        }
        QCOMPARE(t.result.outcome, TransferOutcome::Completed);
        const auto& held = t.radio.radio().memory().channels;
        // Slot by slot, a read must find a channel wherever the radio held one, and a write must
        // leave one wherever the source had a frequency.
        for (int slot = 0; slot < 100; ++slot) {
            const bool expected =
                isRead(mode) ? memory.channels[slot].has_value() : frequencySet(source, slot);
            const bool got = isRead(mode) ? frequencySet(t.table, slot) : held[slot].has_value();
            QVERIFY2(got == expected, qPrintable(QString::number(slot)));
        }
    }

    void writeCancelled() {
        LineTransfer t(*sim::factoryMemory("MKF", 100));
        t.table = zr::test::variedTable(100, 30);
        const ChannelTable before = t.table;
        // The cancel is queued once the radio has received 15 commands.
        t.run(TransferMode::WriteAll, true, 15);
        QCOMPARE(t.result.outcome, TransferOutcome::Cancelled);
        // CR ID TY CQ VM, then ME and MN of channels 0 .. 4 before the Cancel (channel 5 may
        // have gone too, the radio being quick).
        QVERIFY2(QRegularExpression("^The radio now holds the channels written before the write "
                                    "was cancelled \\(00 to 0[45]\\) and its old channels after "
                                    "them; write again to finish\\.$")
                     .match(t.result.message)
                     .hasMatch(),
                 qPrintable(t.result.message));
        // Allowing 17 commands leaves room for the commands that go out before the queued cancel
        // runs.
        QVERIFY(t.log().size() <= 17);
        QCOMPARE(t.table, before);  // slot 209 fields 45..47 already held these values
    }

    void portThatDoesNotExist() {
        // A port that does not exist ends the run as PortError with a message and leaves the table
        // untouched.
        ChannelTable table = zr::test::modelTable(7);
        const ChannelTable before = table;
        MainValues values;
        const TransferResult r =
            runTransfer(TransferMode::ReadAll, table, values, "/dev/zr640-no-such-port-line");
        QCOMPARE(r.outcome, TransferOutcome::PortError);
        QVERIFY(!r.message.isEmpty());
        QCOMPARE(table, before);

        // probeDevice fails the same way on the missing path and gives text to show.
        const IoResult probe = probeDevice("/dev/zr640-no-such-port-line");
        QVERIFY(!probe.ok());
        QVERIFY(!probe.text().isEmpty());
    }

    // QTRY_COMPARE polls because the bytes reach the radio through the event loop after
    // probeDevice returns.
    void probeWritesAti() {
        PtyRadio radio;
        ZR_VERIFY_OK(radio.open());
        ZR_VERIFY_OK(probeDevice(radio.slavePath()));
        QTRY_COMPARE(radio.receivedBytes(), QByteArray("ATI1\r"));
    }

    // The display protect exchange: read the setting, write it back, and a wrong wake-up.
    void displayProtect_data() {
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("radioSetting");
        QTest::addColumn<bool>("badWakeUp");
        QTest::newRow("read 1") << false << 1 << false;
        QTest::newRow("read 0") << false << 0 << false;
        // The write row expects a radio holding 1 to end up holding 0, the value in values.
        QTest::newRow("write 0") << true << 1 << false;
        QTest::newRow("wrong wake-up answer") << false << 1 << true;
    }
    void displayProtect() {
        QFETCH(bool, write);
        QFETCH(int, radioSetting);
        QFETCH(bool, badWakeUp);
        sim::RadioMemory memory = *sim::factoryMemory("MKF", 100);
        memory.displayProtect = radioSetting;
        PtyRadio radio(memory);
        radio.setTiming(PtyRadio::Timing::Instant);
        ZR_VERIFY_OK(radio.open());
        // One garbage reply with no command named spoils the very first answer, the wake-up.
        if (badWakeUp) radio.radio().misbehaviour().garbageTimes = 1;
        MainValues values;
        // The flag starts opposite to the radio's setting, so a read must change values and a
        // write must change the radio.
        values.displayProtectFlag = 1 - radioSetting;
        DisplayProtectEngine engine(values);
        // LinkRunner drives the engine over the port; the spy records the outcome and message of
        // ended.
        LinkRunner runner(engine);
        QSignalSpy ended(&runner, &LinkRunner::ended);
        ZR_VERIFY_OK(runner.openPort(radio.slavePath()));
        runner.apply(write ? engine.startWrite(false) : engine.startRead());
        QVERIFY(ended.wait(5000));
        const auto outcome = ended.at(0).at(0).value<TransferOutcome>();
        // The port is closed on every ending, including failure.
        QVERIFY(!runner.isPortOpen());
        if (badWakeUp) {
            QCOMPARE(outcome, TransferOutcome::Failed);
            QCOMPARE(ended.at(0).at(1).toString(), text116());
            // After a bad wake-up only the empty first command was sent.
            QCOMPARE(radio.commandLog(), QList<QByteArray>{""});
            return;
        }
        QCOMPARE(outcome, TransferOutcome::Completed);
        // A read ends on CP and a write ends on CP 0.
        QCOMPARE(radio.commandLog().last(), write ? QByteArray("CP 0") : QByteArray("CP"));
        QCOMPARE(engine.transferMode(),
                 write ? TransferMode::DisplayProtectWrite : TransferMode::DisplayProtectRead);
        if (write) {
            QCOMPARE(values.displayProtectFlag, 0);
            QCOMPARE(radio.radio().memory().displayProtect, 0);
        } else {
            QCOMPARE(values.displayProtectFlag, radioSetting);
        }
    }
};

// The test runs without a GUI application; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestTransferLine)
#include "tst_transfer_line.moc"
