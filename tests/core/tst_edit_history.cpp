#include <QTest>

#include "core/edit_history.h"

using namespace zr;

namespace {

// A state told apart by one byte of channel 0.
EditState stateNo(int n) {
    EditState state;
    state.table.at(0, 0) = static_cast<std::uint8_t>(n);
    state.modelCode = 7;
    state.channelCount = 200;
    return state;
}

}  // namespace

class TstEditHistory : public QObject {
    Q_OBJECT
private slots:
    void undoAndRedoWalkTheSteps();
    void aNewStepDropsWhatCouldBeRedone();
    void theOldestStepGoesWhenFull();
    void onlyAStepThatChangedTheFileNameTakesItBack();
};

void TstEditHistory::undoAndRedoWalkTheSteps() {
    EditHistory history;
    QVERIFY(!history.record("Nothing", stateNo(1), stateNo(1)));  // no change, no step
    QVERIFY(!history.undo(stateNo(1)));
    QVERIFY(history.record("Paste", stateNo(1), stateNo(2)));
    EditState changedModel = stateNo(2);
    changedModel.modelCode = 12;
    QVERIFY(history.record("Mode Select", stateNo(2), changedModel));

    QCOMPARE(history.undoName(), std::string("Mode Select"));
    QCOMPARE(history.undo(changedModel), stateNo(2));
    QCOMPARE(history.redoName(), std::string("Mode Select"));
    QCOMPARE(history.undo(stateNo(2)), stateNo(1));
    QVERIFY(!history.canUndo());
    QVERIFY(!history.undo(stateNo(1)));
    QCOMPARE(history.redoName(), std::string("Paste"));

    QCOMPARE(history.redo(stateNo(1)), stateNo(2));
    QCOMPARE(history.redo(stateNo(2)), changedModel);
    QVERIFY(!history.canRedo());
    QCOMPARE(history.undoName(), std::string("Mode Select"));

    history.clear();
    QVERIFY(!history.canUndo() && !history.canRedo());
    QCOMPARE(history.undoName(), std::string());
}

void TstEditHistory::aNewStepDropsWhatCouldBeRedone() {
    EditHistory history;
    history.record("Cut", stateNo(1), stateNo(2));
    history.record("Delete", stateNo(2), stateNo(3));
    QCOMPARE(history.undo(stateNo(3)), stateNo(2));
    QVERIFY(history.record("Sort", stateNo(2), stateNo(4)));
    QVERIFY(!history.canRedo());
    QCOMPARE(history.undo(stateNo(4)), stateNo(2));
    QCOMPARE(history.undo(stateNo(2)), stateNo(1));
}

void TstEditHistory::theOldestStepGoesWhenFull() {
    EditHistory history(3);
    for (int n = 1; n <= 5; ++n) history.record("Channel", stateNo(n - 1), stateNo(n));
    QCOMPARE(history.undoDepth(), std::size_t(3));
    QCOMPARE(history.undo(stateNo(5)), stateNo(4));
    QCOMPARE(history.undo(stateNo(4)), stateNo(3));
    QCOMPARE(history.undo(stateNo(3)), stateNo(2));  // 1 and 0 were dropped
    QVERIFY(!history.canUndo());
    // Walking back and forth never grows past the depth.
    for (int k = 0; k < 3; ++k) history.redo(stateNo(2 + k));
    QCOMPARE(history.undoDepth(), std::size_t(3));
}

// Mode Select leaves the table to no file, and its undo gives the file back; a save under another
// name between steps is no step, so undoing an edit made before it keeps the new name.
void TstEditHistory::onlyAStepThatChangedTheFileNameTakesItBack() {
    const auto named = [](int n, const char* fileName) {
        EditState state = stateNo(n);
        state.fileName = fileName;
        return state;
    };
    EditHistory history;
    QVERIFY(history.record("Paste", named(1, "a.ZR"), named(2, "a.ZR")));
    QVERIFY(history.record("Mode Select", named(2, "a.ZR"), named(3, "Untitled")));
    QVERIFY(!history.record("Mode Select", named(3, "Untitled"), named(3, "Untitled")));

    QCOMPARE(history.undo(named(3, "Untitled")), named(2, "a.ZR"));
    // Saved as b.ZR since: the paste's undo and redo stay with b.ZR.
    QCOMPARE(history.undo(named(2, "b.ZR")), named(1, "b.ZR"));
    QCOMPARE(history.redo(named(1, "b.ZR")), named(2, "b.ZR"));
    QCOMPARE(history.redo(named(2, "b.ZR")), named(3, "Untitled"));
    // Saved as c.ZR after Mode Select: its undo goes back to the file it left, its redo to c.ZR.
    QCOMPARE(history.undo(named(3, "c.ZR")), named(2, "b.ZR"));
    QCOMPARE(history.redo(named(2, "a.ZR")), named(3, "c.ZR"));
}

QTEST_APPLESS_MAIN(TstEditHistory)
#include "tst_edit_history.moc"
