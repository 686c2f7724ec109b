// The channel document without a window: what counts as changed, steps recorded and taken back
// with the values that go with the table, and the file name through saves and Mode Select.
#include <QTest>

#include "core/band_values.h"
#include "core/channel_document.h"
#include "tests/files/sample_tables.h"

using namespace zr;

namespace {

// A document as the window has it after start-up: model 7's defaults, saved, no steps.
ChannelDocument freshDocument() {
    ChannelDocument document;
    document.values().modelCode = 7;
    applyModelBand(7, document.values().band);
    document.table() = defaultSampleTable();
    document.markSaved();
    document.resetHistory();
    return document;
}

}  // namespace

class TestChannelDocument : public QObject {
    Q_OBJECT

private slots:
    // One row per command case: what it does to the document, whether it is a step, and what
    // Undo then gives back.
    void stepsAndUndo_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("isStep");
        QTest::newRow("a channel changed") << "channel" << true;
        QTest::newRow("nothing changed") << "nothing" << false;
        QTest::newRow("model changed") << "model" << true;
        QTest::newRow("channel count changed") << "count" << true;
        QTest::newRow("renamed by Mode Select") << "untitled" << true;
    }
    void stepsAndUndo() {
        QFETCH(QString, command);
        QFETCH(bool, isStep);
        ChannelDocument document = freshDocument();
        document.values().currentFileName = "/radios/club.ZR";
        document.resetHistory();
        const ChannelTable before = document.table();
        const MainValues valuesBefore = document.values();
        if (command == "channel")
            writeDigits(document.table(), 12, field::rxFrequency, 145'500'000);
        if (command == "model") {
            document.values().modelCode = 12;
            applyModelBand(12, document.values().band);
        }
        if (command == "count") document.values().channelCount = 200;
        if (command == "untitled") {
            document.table().fillSlot(0, 1);
            document.values().currentFileName = untitledFileName;
        }
        QCOMPARE(document.recordStep("Change"), isStep);
        QCOMPARE(document.history().canUndo(), isStep);
        QCOMPARE(document.isChanged(), command == "channel" || command == "untitled");
        if (!isStep) return;
        const ChannelTable after = document.table();
        const std::string nameAfter = document.values().currentFileName;
        QVERIFY(document.undo());
        QVERIFY(document.table() == before);
        QCOMPARE(document.values().modelCode, valuesBefore.modelCode);
        QCOMPARE(document.values().channelCount, valuesBefore.channelCount);
        QCOMPARE(document.values().band.bandLowMHz, valuesBefore.band.bandLowMHz);
        QCOMPARE(document.values().currentFileName, valuesBefore.currentFileName);
        QVERIFY(!document.isChanged());
        QVERIFY(document.redo());
        QVERIFY(document.table() == after);
        QCOMPARE(document.values().currentFileName, nameAfter);
        QVERIFY(!document.redo());
    }

    // A change no command recorded (text typed and not stored as a step) is kept as a step of
    // its own before Undo goes back, so Redo can bring it back.
    void unrecordedChangeIsKept() {
        ChannelDocument document = freshDocument();
        writeDigits(document.table(), 3, field::rxFrequency, 146'000'000);
        QVERIFY(document.recordStep("Paste"));
        writeText(document.table(), commentSlot, field::comment, "typed");
        QVERIFY(document.undo("Edit"));
        QCOMPARE(readText(document.table(), commentSlot, field::comment), std::string());
        QCOMPARE(document.history().undoName(), std::string("Paste"));
        QCOMPARE(document.history().redoName(), std::string("Edit"));
        QVERIFY(document.redo());
        QCOMPARE(readText(document.table(), commentSlot, field::comment), std::string("typed"));
    }

    // Text typed character by character is one step; another command, a save or an Undo in
    // between starts a new one.
    void typingIsOneStep_data() {
        QTest::addColumn<QString>("between");
        QTest::addColumn<int>("undosToEmpty");
        QTest::newRow("nothing") << "" << 1;
        QTest::newRow("a command") << "command" << 3;
        QTest::newRow("a save") << "save" << 2;
        QTest::newRow("the other box") << "other box" << 3;
    }
    void typingIsOneStep() {
        QFETCH(QString, between);
        QFETCH(int, undosToEmpty);
        ChannelDocument document = freshDocument();
        const auto type = [&document](const std::string& text, const char* box = "Comment") {
            for (std::size_t n = 1; n <= text.size(); ++n) {
                writeText(document.table(), commentSlot, field::comment, text.substr(0, n));
                document.recordStep(box, EditHistory::Kind::Typing);
            }
        };
        type("club");
        if (between == "command") {
            writeDigits(document.table(), 3, field::rxFrequency, 146'000'000);
            QVERIFY(document.recordStep("Paste"));
        }
        if (between == "save") document.markSaved();
        if (between == "other box") {
            writeText(document.table(), menuSlot, field::powerOnMessage, "HI");
            document.recordStep("Power-on Message", EditHistory::Kind::Typing);
        }
        type("club list");
        int undos = 0;
        while (document.undo()) ++undos;
        QCOMPARE(undos, undosToEmpty);
        QCOMPARE(readText(document.table(), commentSlot, field::comment), std::string());
    }

    // A save is no step: the file saved to stays the document's file through Undo and Redo of
    // the steps before it, and the saved table is what counts as unchanged.
    void saveKeepsItsName() {
        ChannelDocument document = freshDocument();
        writeDigits(document.table(), 3, field::rxFrequency, 146'000'000);
        QVERIFY(document.recordStep("Channel 03"));
        document.adoptFileName("/radios/new.ZR");
        document.markSaved();
        QVERIFY(!document.isChanged());
        QVERIFY(document.undo());
        QCOMPARE(document.values().currentFileName, std::string("/radios/new.ZR"));
        QVERIFY(document.isChanged());
        QVERIFY(document.redo());
        QVERIFY(!document.isChanged());
    }
};

QTEST_APPLESS_MAIN(TestChannelDocument)
#include "tst_channel_document.moc"
