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

QTEST_APPLESS_MAIN(TstEditHistory)
#include "tst_edit_history.moc"
