/*
 * Drives the memory channel editor through its named controls and checks the bytes OK writes into
 * the fixture's table, the prompts raised, the notes shown under the frequency boxes and the rows
 * the spin buttons and channel box reach. MemDialog opens one editor at a grid row, spies on
 * slotStored and waits for the window to be active; rows 1 to 100 edit slots 0 to 99, and the
 * special row 101, shown as L0, edits slot 200. putChannel writes a whole slot directly, so tests
 * can open on stored values off their step or outside the band. Tests copy the table before
 * opening to tell a store from no change, and set f.prompts.answers before any step that may ask.
 */
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QToolButton>

#include "core/channel.h"
#include "editor_fixture.h"
#include "ui/editors/channel_controls.h"
#include "ui/editors/frm_mem_edit.h"

using namespace zr;
using namespace zr::test;

class TstMemEdit : public QObject {
    Q_OBJECT
private slots:
    void emptyChannelShowsAndStoresDefaults_data();
    void emptyChannelShowsAndStoresDefaults();
    void splitChannelStoresAndReopens();
    void spinButtonsWrap_data();
    void spinButtonsWrap();
    void typedChannelNumber_data();
    void typedChannelNumber();
    void lockOutFollowsRowKind();
    void toneChoicesExcludeEachOther();
    void nameTypedAndPasted();
    void frequencyBoxesFilterKeysAndRunRulesOnEnter_data();
    void frequencyBoxesFilterKeysAndRunRulesOnEnter();
    void okWithNoStepKeepsTheBand();
    void leavingAsksOnlyAfterAChange_data();
    void leavingAsksOnlyAfterAChange();
    void storedValuesOpenAsTheyAreAndOkKeepsThem_data();
    void storedValuesOpenAsTheyAreAndOkKeepsThem();
    void aChangeAppliesTheRule_data();
    void aChangeAppliesTheRule();
    void aToneTheListLacksIsKeptUntilChosen_data();
    void aToneTheListLacksIsKeptUntilChosen();
    void bytesNoChannelHasAreStoredAsShown_data();
    void bytesNoChannelHasAreStoredAsShown();
};

namespace {

struct MemDialog {
    // The spy follows dlg in the initializer list because members are initialized in declaration
    // order.
    explicit MemDialog(EditorFixture& f, int row)
        : dlg(f.table, f.values, f.prompts, row), stored(&dlg, &frmMemEdit::slotStored) {
        QVERIFY(showActive(&dlg));
    }
    template <typename T>
    T* at(const char* name) {
        return control<T>(&dlg, name);
    }
    QLineEdit* box(int i) {
        return at<QLineEdit>(QStringLiteral("TxtMemEd(%1)").arg(i).toLatin1());
    }
    QComboBox* list(int i) {
        return at<QComboBox>(QStringLiteral("CboMemEd(%1)").arg(i).toLatin1());
    }
    QCheckBox* check(int i) {
        return at<QCheckBox>(QStringLiteral("ChkMemEd(%1)").arg(i).toLatin1());
    }
    QRadioButton* option(int i) {
        return at<QRadioButton>(QStringLiteral("OptMemEd(%1)").arg(i).toLatin1());
    }
    void ok() { QTest::mouseClick(at<QPushButton>("CmdMemEd(0)"), Qt::LeftButton); }
    void close() { QTest::mouseClick(at<QPushButton>("CmdMemEd(1)"), Qt::LeftButton); }
    void spin(int direction) {
        // Clicks the tool button directly, with no mouse position, since only the step to the next
        // or previous row matters.
        at<QToolButton>(direction > 0 ? "UpDown1Up" : "UpDown1Down")->click();
    }
    // The note under a box, empty while hidden.
    QString note(int i) {
        auto* label = at<QLabel>(QStringLiteral("NoteMemEd(%1)").arg(i).toLatin1());
        return label->isVisibleTo(&dlg) ? label->text() : QString();
    }

    frmMemEdit dlg;
    QSignalSpy stored;
};

// A simplex or split channel (txHz not 0) as a radio can hold it, whatever the step says.
void putChannel(ChannelTable& table, int slot, qint64 rxHz, int stepCode, qint64 txHz,
                qint64 offsetHz) {
    // Every field is set to 0 first, so the fields not written below read as 0 rather than as
    // whatever the slot held.
    table.fillSlot(slot, 0);
    writeDigits(table, slot, field::rxFrequency, std::uint64_t(rxHz));
    table.at(slot, field::stepCode) = std::uint8_t(stepCode);
    // Tone and CTCSS index 8 match what the editor stores for an empty channel ("08", shown as
    // 88.5Hz), so only the frequencies differ from defaults.
    writeDigits(table, slot, field::toneIndex, 8);
    writeDigits(table, slot, field::ctcssIndex, 8);
    writeDigits(table, slot, field::offset, std::uint64_t(offsetHz));
    writeDigits(table, slot, field::txFrequency, std::uint64_t(txHz));
    // The transmit step code follows the step only for a split channel; simplex keeps it 0, as the
    // editor stores it.
    table.at(slot, field::txStepCode) = std::uint8_t(txHz ? stepCode : 0);
    writeText(table, slot, field::name, "");
}

}  // namespace

void TstMemEdit::emptyChannelShowsAndStoresDefaults_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QString>("rxDigits");
    QTest::addColumn<int>("stepCode");
    QTest::addColumn<QString>("offsetDigits");

    // Each model opens an empty channel on its own band start, first step and default offset:
    // model 7 shows 144.000, 5KHz (code 0) and 0.60, stored as 0144000000 and 00600000.
    QTest::newRow("model 7") << 7 << "144.000"
                             << "5KHz"
                             << "0.60"
                             << "0144000000" << 0 << "00600000";
    QTest::newRow("model 8") << 8 << "144.000"
                             << "12.5KHz"
                             << "0.60"
                             << "0144000000" << 3 << "00600000";
    QTest::newRow("model 12") << 12 << "410.000"
                              << "25KHz"
                              << "5.00"
                              << "0410000000" << 6 << "05000000";
}

void TstMemEdit::emptyChannelShowsAndStoresDefaults() {
    QFETCH(int, model);
    QFETCH(QString, rx);
    QFETCH(QString, step);
    QFETCH(QString, offset);
    QFETCH(QString, rxDigits);
    QFETCH(int, stepCode);
    QFETCH(QString, offsetDigits);
    EditorFixture f(model);
    // Row 5 edits slot 4, which the channel box shows as "4" and slotStored reports.
    MemDialog d(f, 5);

    QCOMPARE(d.box(0)->text(), "4");
    QCOMPARE(d.box(1)->text(), rx);
    QCOMPARE(d.list(1)->currentText(), step);
    QVERIFY(d.option(1)->isChecked());
    QCOMPARE(d.box(3)->text(), offset);
    QVERIFY(d.box(3)->isVisibleTo(&d.dlg));
    QVERIFY(!d.box(2)->isVisibleTo(&d.dlg));
    QCOMPARE(d.list(3)->currentText(), "88.5Hz");
    QCOMPARE(d.list(4)->currentText(), "88.5Hz");
    QCOMPARE(d.list(5)->currentText(), "023");
    QCOMPARE(d.box(4)->text(), QString());

    d.ok();
    QCOMPARE(d.stored.size(), 1);
    QCOMPARE(d.stored[0][0].toInt(), 4);
    QVERIFY(f.prompts.shown.isEmpty());
    const int s = 4;
    QCOMPARE(digitsOf(f.table, s, field::rxFrequency), rxDigits);
    QCOMPARE(int(f.table.at(s, field::stepCode)), stepCode);
    // The five fields from shift on are all zero for a simplex channel with no tones.
    QCOMPARE(digitsOf(f.table, s, {field::shift, 5}), "00000");
    QCOMPARE(digitsOf(f.table, s, field::toneIndex), "08");
    QCOMPARE(digitsOf(f.table, s, field::ctcssIndex), "08");
    QCOMPARE(digitsOf(f.table, s, field::dcsIndex), "000");
    QCOMPARE(digitsOf(f.table, s, field::offset), offsetDigits);
    QCOMPARE(digitsOf(f.table, s, {field::narrowFm, 2}), "00");
    QCOMPARE(digitsOf(f.table, s, field::txFrequency), "0000000000");
    QCOMPARE(int(f.table.at(s, field::txStepCode)), 0);
    QCOMPARE(int(f.table.at(s, field::lockout)), 0);
    // An empty name stores six EMPTY_BYTE fields, not spaces.
    QCOMPARE(digitsOf(f.table, s, field::name), "______");
}

void TstMemEdit::splitChannelStoresAndReopens() {
    EditorFixture f;
    {
        MemDialog d(f, 2);
        click(d.option(0));
        // Choosing split alone marks the contents changed, before any frequency is typed.
        QVERIFY(d.dlg.contentsChanged());
        QVERIFY(d.box(2)->isVisibleTo(&d.dlg));
        QVERIFY(d.list(2)->isVisibleTo(&d.dlg));
        QVERIFY(!d.box(3)->isVisibleTo(&d.dlg));
        QVERIFY(!d.check(0)->isEnabled());
        d.list(2)->setCurrentIndex(4);  // 12.5KHz, code 3
        retype(d.box(2), QStringLiteral("145.0125"));
        d.ok();
    }
    // 145,012,500 Hz is 11,601 steps of 12.5 kHz, so it is stored as typed, with no rounding and
    // no prompt.
    QCOMPARE(digitsOf(f.table, 1, field::txFrequency), "0145012500");
    QCOMPARE(digitsOf(f.table, 1, field::offset), "00000000");
    QCOMPARE(int(f.table.at(1, field::shift)), 0);
    QCOMPARE(int(f.table.at(1, field::txStepCode)), 3);

    // Channel 00 on the 25 kHz step: moving on from it must check channel 01's transmit
    // frequency against channel 01's own transmit step.
    f.table.fillSlot(0, 0);
    writeDigits(f.table, 0, field::rxFrequency, 145'000'000);
    f.table.at(0, field::stepCode) = 6;
    MemDialog d(f, 1);
    // Spinning up to channel 01 raises no prompt because its transmit frequency 145.0125 MHz is
    // checked against its own transmit step code 3, where it lies on the grid; against channel
    // 00's 25 kHz step it would be off.
    d.spin(+1);
    QVERIFY(f.prompts.shown.isEmpty());
    QCOMPARE(d.box(0)->text(), "1");
    QVERIFY(d.option(0)->isChecked());
    QVERIFY(d.box(2)->isVisibleTo(&d.dlg));
    QVERIFY(!d.box(3)->isVisibleTo(&d.dlg));
    QCOMPARE(d.box(2)->text(), "145.0125");
    QCOMPARE(d.list(2)->currentText(), "12.5KHz");
}

void TstMemEdit::spinButtonsWrap_data() {
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("nextRow");

    // The channel box wraps: up from PR (row 107) reaches 0 at row 1, down from 00 reaches PR, and
    // up from 99 goes on to L0 at row 101; PR stays row 107 with 200 channels too.
    QTest::newRow("up from PR") << 100 << 107 << +1 << "0" << 1;
    QTest::newRow("down from 00") << 100 << 1 << -1 << "PR" << 107;
    QTest::newRow("up from 99") << 100 << 100 << +1 << "L0" << 101;
    QTest::newRow("up from PR, 200") << 200 << 207 << +1 << "0" << 1;
    QTest::newRow("down from 00, 200") << 200 << 1 << -1 << "PR" << 207;
}

void TstMemEdit::spinButtonsWrap() {
    QFETCH(int, channels);
    QFETCH(int, row);
    QFETCH(int, direction);
    QFETCH(QString, shown);
    QFETCH(int, nextRow);
    EditorFixture f(7, channels);
    MemDialog d(f, row);
    d.spin(direction);
    QCOMPARE(d.box(0)->text(), shown);
    QCOMPARE(d.dlg.currentRow(), nextRow);
}

void TstMemEdit::typedChannelNumber_data() {
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("refused");

    // A typed number moves to its row: L1 is row 103, "pr" becomes PR, "007" is channel 7 at row
    // 8; a key that makes no channel is refused with messages 101 and 102, leaving "L" at row 1 or
    // "15" at row 16 when only 100 channels exist.
    QTest::newRow("L1") << 100 << "L1"
                        << "L1" << 103 << false;
    QTest::newRow("lower case pr") << 100 << "pr"
                                   << "PR" << 107 << false;
    QTest::newRow("L3") << 100 << "L3"
                        << "L" << 1 << true;
    QTest::newRow("007") << 100 << "007"
                         << "7" << 8 << false;
    QTest::newRow("150 of 100") << 100 << "150"
                                << "15" << 16 << true;
    QTest::newRow("150 of 200") << 200 << "150"
                                << "150" << 151 << false;
}

void TstMemEdit::typedChannelNumber() {
    QFETCH(int, channels);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(int, row);
    QFETCH(bool, refused);
    EditorFixture f(7, channels);
    MemDialog d(f, 1);
    retype(d.box(0), keys);
    QCOMPARE(d.box(0)->text(), shown);
    QCOMPARE(d.dlg.currentRow(), row);
    QCOMPARE(f.prompts.shown.size(), refused ? 1 : 0);
    if (refused) {
        QCOMPARE(f.prompts.shown[0].text, messageOf({101, 102}));
        QCOMPARE(f.prompts.shown[0].icon, Prompts::Icon::Information);
    }
    // The name box is enabled only with 100 channels, whichever row is reached.
    QCOMPARE(d.box(4)->isEnabled(), channels == 100);
}

void TstMemEdit::lockOutFollowsRowKind() {
    EditorFixture f;
    // A special row never keeps a lock-out, even one found in the table.
    writeDigits(f.table, 200, field::rxFrequency, 145'000'000);
    f.table.at(200, field::lockout) = 1;
    MemDialog d(f, 101);
    QCOMPARE(d.box(0)->text(), "L0");
    QVERIFY(!d.check(4)->isEnabled());
    QVERIFY(!d.check(4)->isChecked());

    // Spinning down from L0 reaches channel 99, a plain memory where lock-out can be checked.
    d.spin(-1);
    QCOMPARE(d.box(0)->text(), "99");
    QVERIFY(d.check(4)->isEnabled());
    click(d.check(4));
    d.ok();
    // The lock-out is stored as 1 in slot 99, and slotStored reports 99.
    QCOMPARE(int(f.table.at(99, field::lockout)), 1);
    QCOMPARE(d.stored.last()[0].toInt(), 99);

    // OK on the L0 row writes lock-out back as 0, clearing the 1 found in slot 200.
    MemDialog special(f, 101);
    special.ok();
    QCOMPARE(int(f.table.at(200, field::lockout)), 0);
}

void TstMemEdit::toneChoicesExcludeEachOther() {
    EditorFixture f;
    MemDialog d(f, 1);
    // The three tone checks exclude each other: checking 2 clears 1, and after clearing 2 checking
    // 3 leaves only 3 on, stored as "001" across the three fields from toneOn.
    click(d.check(1));
    click(d.check(2));
    QVERIFY(!d.check(1)->isChecked());
    QVERIFY(d.check(2)->isChecked());
    click(d.check(2));  // clearing one leaves the others alone
    click(d.check(3));
    QVERIFY(!d.check(2)->isChecked());
    d.ok();
    QCOMPARE(digitsOf(f.table, 0, {field::toneOn, 3}), "001");
}

void TstMemEdit::nameTypedAndPasted() {
    EditorFixture f;
    {
        MemDialog d(f, 1);
        retype(d.box(4), QStringLiteral("ab*"));  // "*" is refused silently
        QCOMPARE(d.box(4)->text(), "AB");
        QTest::keyClicks(d.box(4), QStringLiteral("c"));
        d.ok();
        QVERIFY(f.prompts.shown.isEmpty());
    }
    // digitsOf prints each byte as a number, so the name ABC appears as 65 66 67 followed by three
    // EMPTY_BYTE fields shown as "_".
    QCOMPARE(digitsOf(f.table, 0, field::name), "656667___");

    MemDialog d(f, 1);
    // The paste drops "*", turns letters upper-case and stops at six characters, so "x*y-z/abcdef"
    // becomes "XY-Z/A", and counts as a change.
    QApplication::clipboard()->setText(QStringLiteral("x*y-z/abcdef"));
    d.box(4)->setFocus();
    d.box(4)->selectAll();
    QTest::keyClick(d.box(4), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(d.box(4)->text(), "XY-Z/A");
    QVERIFY(d.dlg.contentsChanged());
}

void TstMemEdit::frequencyBoxesFilterKeysAndRunRulesOnEnter_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterEnter");
    QTest::addColumn<bool>("rounded");

    // Return rounds a frequency to the step and clamps it into the band with an exclamation
    // prompt: 145.0072 becomes 145.005 on the 5 kHz step, 180 becomes 173.995. Letters are
    // refused, the box holds nine characters, a comma is taken as the decimal point, and offsets
    // round to their grid, 0.67 to 0.65, with no prompt.
    QTest::newRow("off grid") << 1 << "145.0072"
                              << "145.0072"
                              << "145.005" << true;
    QTest::newRow("letters refused") << 1 << "1a4b5"
                                     << "145"
                                     << "145.000" << false;
    QTest::newRow("nine characters") << 1 << "145.123456"
                                     << "145.12345"
                                     << "145.120" << true;
    QTest::newRow("above band") << 1 << "180"
                                << "180"
                                << "173.995" << true;
    QTest::newRow("offset") << 3 << "0.67"
                            << "0.67"
                            << "0.65" << false;
    QTest::newRow("offset five characters") << 3 << "69.975"
                                            << "69.97"
                                            << "69.95" << false;
    QTest::newRow("decimal comma") << 1 << "145,5"
                                   << "145.5"
                                   << "145.500" << false;
    QTest::newRow("offset decimal comma") << 3 << "0,6"
                                          << "0.6"
                                          << "0.60" << false;
}

void TstMemEdit::frequencyBoxesFilterKeysAndRunRulesOnEnter() {
    QFETCH(int, box);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(QString, afterEnter);
    QFETCH(bool, rounded);
    EditorFixture f;
    MemDialog d(f, 1);
    retype(d.box(box), keys);
    QCOMPARE(d.box(box)->text(), typed);
    QVERIFY(d.dlg.contentsChanged());
    // Return runs the rules and moves focus out of the box, yet stores nothing until OK.
    QTest::keyClick(d.box(box), Qt::Key_Return);
    QCOMPARE(d.box(box)->text(), afterEnter);
    QVERIFY(!d.box(box)->hasFocus());
    QCOMPARE(f.prompts.shown.size(), rounded ? 1 : 0);
    if (rounded) QCOMPARE(f.prompts.shown[0].icon, Prompts::Icon::Exclamation);
    QVERIFY(d.stored.isEmpty());
}

void TstMemEdit::okWithNoStepKeepsTheBand() {
    // A step code outside the model's list (a channel pasted from another band, a byte set in
    // the memory map) leaves the step list without a selection.
    EditorFixture f;
    writeFrequency(f.table, 0, field::rxFrequency, "145.000", 10);
    f.table.at(0, field::stepCode) = EMPTY_BYTE;
    MemDialog d(f, 1);
    // A step code the model's list lacks leaves the list with no current item, index -1.
    QCOMPARE(d.list(1)->currentIndex(), -1);
    retype(d.box(1), "999.12345");
    d.ok();
    // With no step to round to, 999.12345 is only clamped to the band top, kept to five decimals:
    // 173.99999, stored as 0173999990, unlike the 173.995 the 5 kHz step gives.
    QCOMPARE(d.box(1)->text(), "173.99999");
    QCOMPARE(digitsOf(f.table, 0, field::rxFrequency), "0173999990");
    QCOMPARE(f.prompts.shown.size(), 1);
    QCOMPARE(f.prompts.shown[0].text, messageOf({103}));
}

void TstMemEdit::leavingAsksOnlyAfterAChange_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("stored");

    // Picking from the tone or step list never counts as a change, while a key or a check does;
    // Yes stores, No discards, and spinning away asks just as closing does but keeps the dialog
    // open.
    QTest::newRow("tone choice, close") << "tone list"
                                        << "close" << false << false << false;
    QTest::newRow("step choice, esc") << "step list"
                                      << "esc" << false << false << false;
    QTest::newRow("key, close, no") << "rx key"
                                    << "close" << true << false << false;
    QTest::newRow("check, close, yes") << "tone check"
                                       << "close" << true << true << true;
    QTest::newRow("key, spin, no") << "rx key"
                                   << "spin" << true << false << false;
    QTest::newRow("key, spin, yes") << "rx key"
                                    << "spin" << true << true << true;
    QTest::newRow("nothing, spin") << "none"
                                   << "spin" << false << false << false;
    QTest::newRow("tone choice, ok") << "tone list"
                                     << "ok" << false << false << true;
}

void TstMemEdit::leavingAsksOnlyAfterAChange() {
    QFETCH(QString, action);
    QFETCH(QString, leave);
    QFETCH(bool, asked);
    QFETCH(bool, yes);
    QFETCH(bool, stored);
    EditorFixture f;
    const ChannelTable before = f.table;
    MemDialog d(f, 1);
    // summaryDue is expected exactly once whenever the dialog closes, and not at all when a spin
    // keeps it open.
    QSignalSpy summary(&d.dlg, &frmMemEdit::summaryDue);
    if (action == "tone list") d.list(3)->setCurrentIndex(12);
    if (action == "step list") d.list(1)->setCurrentIndex(3);
    if (action == "rx key") QTest::keyClick(d.box(1), Qt::Key_Backspace);
    if (action == "tone check") click(d.check(1));
    f.prompts.answers = {yes ? Prompts::Answer::Yes : Prompts::Answer::No};

    if (leave == "close") d.close();
    if (leave == "esc") QTest::keyClick(&d.dlg, Qt::Key_Escape);
    if (leave == "ok") d.ok();
    if (leave == "spin") d.spin(+1);

    QCOMPARE(!f.prompts.shown.isEmpty(), asked);
    if (asked) {
        QCOMPARE(f.prompts.shown[0].text,
                 "The contents has been changed.\r\nDo you want to revise the changes?");
        QCOMPARE(f.prompts.shown[0].icon, Prompts::Icon::Question);
        QCOMPARE(f.prompts.shown[0].buttons, Prompts::Buttons::YesNo);
    }
    QCOMPARE(d.stored.size(), stored ? 1 : 0);
    // The table differs from the copy exactly when something was stored.
    QCOMPARE(f.table != before, stored);
    if (leave == "spin") {
        // After a spin the dialog shows the next channel with no pending change, whether the
        // answer stored or discarded.
        QVERIFY(d.dlg.isVisible());
        QCOMPARE(d.box(0)->text(), "1");
        QVERIFY(!d.dlg.contentsChanged());
    } else {
        QVERIFY(!d.dlg.isVisible());
        QCOMPARE(summary.size(), 1);
    }
}

void TstMemEdit::storedValuesOpenAsTheyAreAndOkKeepsThem_data() {
    QTest::addColumn<qint64>("rxHz");
    QTest::addColumn<int>("stepCode");
    QTest::addColumn<qint64>("txHz");
    QTest::addColumn<qint64>("offsetHz");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("rxNote");
    QTest::addColumn<QString>("txNote");
    QTest::addColumn<QString>("offsetNote");

    // 6 is the step code of the 25 kHz step.
    const int k25 = 6;
    QTest::newRow("on the step") << 145'500'000LL << k25 << 0LL << 600'000LL << "145.500"
                                 << ""
                                 << ""
                                 << "";
    QTest::newRow("split on the step") << 145'500'000LL << k25 << 146'025'000LL << 0LL << "145.500"
                                       << ""
                                       << ""
                                       << "";
    QTest::newRow("off the step")
        << 137'212'500LL << k25 << 0LL << 600'000LL << "137.2125"
        << "137.2125 MHz is off the 25KHz step; a change here makes it 137.200 MHz."
        << ""
        << "";
    QTest::newRow("split, both off the step")
        << 137'212'500LL << k25 << 145'012'500LL << 0LL << "137.2125"
        << "137.2125 MHz is off the 25KHz step; a change here makes it 137.200 MHz."
        << "145.0125 MHz is off the 25KHz step; a change here makes it 145.000 MHz."
        << "";
    // Step code 0, 5 kHz, makes 173.995 MHz the nearest value in the band for 180 MHz.
    QTest::newRow("outside the band")
        << 180'000'000LL << 0 << 0LL << 600'000LL << "180.000"
        << "180.000 MHz is outside the band 136-174 MHz; a change here makes it 173.995 MHz."
        << ""
        << "";
    // 0.625 MHz is 12.5 steps of the 50 kHz offset grid, so the note says a change would make it
    // 0.60 MHz.
    QTest::newRow("offset off its grid")
        << 145'500'000LL << k25 << 0LL << 625'000LL << "145.500"
        << ""
        << ""
        << "An offset of 0.625 MHz is off the 50KHz grid; a change here makes it 0.60 MHz.";
}

void TstMemEdit::storedValuesOpenAsTheyAreAndOkKeepsThem() {
    QFETCH(qint64, rxHz);
    QFETCH(int, stepCode);
    QFETCH(qint64, txHz);
    QFETCH(qint64, offsetHz);
    QFETCH(QString, rx);
    QFETCH(QString, rxNote);
    QFETCH(QString, txNote);
    QFETCH(QString, offsetNote);
    EditorFixture f;
    putChannel(f.table, 5, rxHz, stepCode, txHz, offsetHz);
    const ChannelTable before = f.table;

    MemDialog d(f, 6);
    QVERIFY(f.prompts.shown.isEmpty());
    QCOMPARE(d.box(1)->text(), rx);
    QCOMPARE(d.note(1), rxNote);
    QCOMPARE(d.note(2), txNote);
    QCOMPARE(d.note(3), offsetNote);
    // A screen reader names the field and reads the note, on the label and on the box.
    auto* label = d.at<QLabel>("NoteMemEd(1)");
    // The note's label must carry the field name and the note as its accessible name and
    // description, and the box must repeat the note as its description.
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(label);
    QCOMPARE(a11y->text(QAccessible::Name), "Rx Frequency");
    QCOMPARE(a11y->text(QAccessible::Description), rxNote);
    QCOMPARE(d.box(1)->accessibleDescription(), rxNote);

    // OK on unchanged stored values writes nothing and asks nothing, even for values off their
    // grid or outside the band.
    d.ok();
    QVERIFY(f.prompts.shown.isEmpty());
    QVERIFY(!d.dlg.contentsChanged());
    QVERIFY(f.table == before);

    // Enter in the box moves on without the rule.
    MemDialog again(f, 6);
    again.box(1)->setFocus();
    QTest::keyClick(again.box(1), Qt::Key_Return);
    QCOMPARE(again.box(1)->text(), rx);
    QCOMPARE(again.note(1), rxNote);
    again.ok();
    QVERIFY(f.prompts.shown.isEmpty());
    QVERIFY(f.table == before);
}

void TstMemEdit::aChangeAppliesTheRule_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("rxDigits");
    QTest::addColumn<QString>("txDigits");
    QTest::addColumn<int>("stepCode");
    QTest::addColumn<bool>("rounded");

    // Channel 05: split, 137.2125 and 145.0125 MHz, both on the 25 kHz step.
    QTest::newRow("10KHz step chosen") << "step 10KHz"
                                       << "0137210000"
                                       << "0145012500" << 2 << true;
    // Only a change rounds: choosing 10KHz rounds 137.2125 to 137.210 (13,721.25 steps) under code
    // 2; retyping the same receive text rounds it to 137.200; a typed on-step value needs no
    // prompt; a typed transmit value rounds to 145.000; simplex keeps the receive value and clears
    // transmit without rounding.
    QTest::newRow("same frequency typed") << "rx 137.2125"
                                          << "0137200000"
                                          << "0145012500" << 6 << true;
    QTest::newRow("frequency on the step typed") << "rx 137.225"
                                                 << "0137225000"
                                                 << "0145012500" << 6 << false;
    QTest::newRow("transmit frequency typed") << "tx 145.0125"
                                              << "0137212500"
                                              << "0145000000" << 6 << true;
    QTest::newRow("simplex chosen") << "simplex"
                                    << "0137212500"
                                    << "0000000000" << 6 << false;
}

void TstMemEdit::aChangeAppliesTheRule() {
    QFETCH(QString, action);
    QFETCH(QString, rxDigits);
    QFETCH(QString, txDigits);
    QFETCH(int, stepCode);
    QFETCH(bool, rounded);
    EditorFixture f;
    // Channel 05 is split with both frequencies off the 25 kHz step, code 6, and no offset.
    putChannel(f.table, 5, 137'212'500, 6, 145'012'500, 0);
    MemDialog d(f, 6);
    // The first word of the action picks the control; the rest is the text to type or the list
    // entry to find.
    const QString verb = action.section(u' ', 0, 0);
    const QString keys = action.section(u' ', 1);
    if (verb == "step") d.list(1)->setCurrentIndex(d.list(1)->findText(keys));
    if (verb == "rx") retype(d.box(1), keys);
    if (verb == "tx") retype(d.box(2), keys);
    if (verb == "simplex") click(d.option(1));
    // The note is about the stored value: a box or step changed has none.
    if (verb != "simplex") QCOMPARE(d.note(verb == "tx" ? 2 : 1), QString());

    d.ok();
    QCOMPARE(f.prompts.shown.size(), rounded ? 1 : 0);
    if (rounded) QCOMPARE(f.prompts.shown[0].text, messageOf({103}));
    QCOMPARE(digitsOf(f.table, 5, field::rxFrequency), rxDigits);
    QCOMPARE(digitsOf(f.table, 5, field::txFrequency), txDigits);
    QCOMPARE(int(f.table.at(5, field::stepCode)), stepCode);
}

void TstMemEdit::aToneTheListLacksIsKeptUntilChosen_data() {
    QTest::addColumn<bool>("dcs");  // the DCS code list, else the tone list
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("slot");  // the slot stored
    QTest::addColumn<QString>("digits");

    // Channel 05 has Tone on with tone index 42, or DCS with code index 150, one past the list
    // and far past it; channel 06 is empty.
    QTest::newRow("tone list untouched") << false << "narrow" << 5 << "42";
    QTest::newRow("the tone shown chosen") << false << "choose" << 5 << "00";
    QTest::newRow("another tone chosen") << false << "down" << 5 << "01";
    QTest::newRow("code list untouched") << true << "narrow" << 5 << "150";
    QTest::newRow("empty channel after it") << true << "spin" << 6 << "000";
}

void TstMemEdit::aToneTheListLacksIsKeptUntilChosen() {
    QFETCH(bool, dcs);
    QFETCH(QString, action);
    QFETCH(int, slot);
    QFETCH(QString, digits);
    EditorFixture f;
    // A simplex channel on step code 0 with a 0.6 MHz offset, so only the tone fields are out of
    // the ordinary.
    putChannel(f.table, 5, 145'500'000, 0, 0, 600'000);
    f.table.at(5, dcs ? field::dcsOn : field::toneOn) = 1;
    writeDigits(f.table, 5, dcs ? field::dcsIndex : field::toneIndex, dcs ? 150 : 42);
    MemDialog d(f, 6);
    auto* list = d.list(dcs ? 5 : 3);
    // A stored index past the end of the list shows the list's first entry, index 0.
    QCOMPARE(list->currentIndex(), 0);
    if (action == "choose" || action == "down") {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        // Down then Up returns to the entry shown, but choosing it stores index 00 in place of the
        // stored 42.
        if (action == "choose") QTest::keyClick(list, Qt::Key_Up);
    }
    if (action == "spin") d.spin(+1);
    click(d.check(6));  // FM Narrow: a change beside the tone
    d.ok();
    // An untouched list keeps the stored index 42 or 150; spinning to empty channel 06 stores that
    // channel's own 000, not the value carried over.
    QCOMPARE(digitsOf(f.table, slot, dcs ? field::dcsIndex : field::toneIndex), digits);
    QCOMPARE(int(f.table.at(slot, field::narrowFm)), 1);
}

void TstMemEdit::bytesNoChannelHasAreStoredAsShown_data() {
    QTest::addColumn<int>("fieldNo");  // the field given a byte no channel has
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("stored");  // what OK writes there: what the editor showed

    // Beat shift 7 and lock-out 9 are shown and stored as 0; a gap in front of the name is shown
    // as "B" and stored with B first; step code 200 is kept as it was.
    QTest::newRow("beat shift 7") << field::beatShift << 7 << 0;
    QTest::newRow("lock-out 9") << field::lockout << 9 << 0;
    QTest::newRow("gap in the name") << field::name.first << int(EMPTY_BYTE) << int('B');
    QTest::newRow("step code 200") << field::stepCode << 200 << 200;
}

// A slot no channel decodes from is shown and stored as the editors always did: each box from
// its own field, OK writing back what the boxes show and leaving the values they keep.
void TstMemEdit::bytesNoChannelHasAreStoredAsShown() {
    QFETCH(int, fieldNo);
    QFETCH(int, byte);
    QFETCH(int, stored);
    EditorFixture f;
    putChannel(f.table, 5, 137'212'500, 6, 0, 625'000);  // both off their grids
    writeText(f.table, 5, field::name, "AB");
    f.table.at(5, fieldNo) = std::uint8_t(byte);
    // Each row's byte makes decodeChannel fail, so the editor takes its path for slots that decode
    // to no channel.
    QVERIFY(!decodeChannel(f.table, 5));
    ChannelTable expected = f.table;
    expected.at(5, fieldNo) = std::uint8_t(stored);
    // For the name row the stored name moves left, B into the first field and EMPTY_BYTE after it.
    if (fieldNo == field::name.first) expected.at(5, field::name.first + 1) = EMPTY_BYTE;

    MemDialog d(f, 6);
    d.ok();
    QVERIFY(f.prompts.shown.isEmpty());
    // Every field of the slot, 0 to FIELD_COUNT - 1, must match, so OK changes no field beyond the
    // one the row names.
    for (int fNo = 0; fNo < FIELD_COUNT; ++fNo) QCOMPARE(f.table.at(5, fNo), expected.at(5, fNo));
}

QTEST_MAIN(TstMemEdit)
#include "tst_mem_edit.moc"
