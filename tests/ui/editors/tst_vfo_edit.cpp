/*
 * Drives the VFO editor dialog through its named child widgets and checks what it writes back to
 * the shared channel table, the band values and the scripted prompts. Each test builds a fresh
 * EditorFixture and may seed digits in the table before the dialog opens. It then types, clicks or
 * closes and compares widget text, recorded prompts and stored bytes. VfoDialog opens the dialog
 * and counts slotStored emissions, so a test can tell whether OK or closing actually wrote the
 * table. Each data-driven test pairs a _data function that fills rows with a body that fetches
 * them by column name.
 */
#include <QLabel>

#include "core/frequency_text.h"
#include "editor_fixture.h"
#include "text/table_text.h"
#include "ui/editors/frm_vfo_edit.h"

using namespace zr;
using namespace zr::test;

class TstVfoEdit : public QObject {
    Q_OBJECT
private slots:
    void limitBoxesClampAndOrder();
    void receiveFrequencyHeldInRange_data();
    void receiveFrequencyHeldInRange();
    void okStoresVfoAndExtras();
    void leavingAsksOnlyAfterAChange_data();
    void leavingAsksOnlyAfterAChange();
    void storedFrequencyKeptUntilChanged_data();
    void storedFrequencyKeptUntilChanged();
};

namespace {

// Members initialise in declaration order, so dlg is fully built before the spy is attached to it;
// swapping the two fields would hand the spy an unconstructed dialog.
struct VfoDialog {
    explicit VfoDialog(EditorFixture& f)
        : dlg(f.table, f.values, f.prompts), stored(&dlg, &frmVFOEdit::slotStored) {
        QVERIFY(showActive(&dlg));
    }
    template <typename T>
    T* at(const QString& name) {
        return control<T>(&dlg, name.toLatin1());
    }
    // The index becomes the name suffix, so box(4) finds the widget named "TxtVFOEd(4)"; the same
    // holds for the list, check and option helpers.
    QLineEdit* box(int i) { return at<QLineEdit>(QStringLiteral("TxtVFOEd(%1)").arg(i)); }
    QComboBox* list(int i) { return at<QComboBox>(QStringLiteral("CboVFOEd(%1)").arg(i)); }
    QCheckBox* check(int i) { return at<QCheckBox>(QStringLiteral("ChkVFOEd(%1)").arg(i)); }
    QRadioButton* option(int i) { return at<QRadioButton>(QStringLiteral("OptVFOEd(%1)").arg(i)); }
    // Button 0 is OK and button 1 is close.
    void ok() { QTest::mouseClick(at<QPushButton>("CmdVFOEd(0)"), Qt::LeftButton); }
    void close() { QTest::mouseClick(at<QPushButton>("CmdVFOEd(1)"), Qt::LeftButton); }
    // A hidden label gives an empty string, so a row expecting "" checks that no note is shown,
    // not that the label's text is empty.
    QString note(int i) {
        auto* label = at<QLabel>(QStringLiteral("NoteVFOEd(%1)").arg(i));
        return label->isVisibleTo(&dlg) ? label->text() : QString();
    }

    frmVFOEdit dlg;
    QSignalSpy stored;
};

}  // namespace

// Seeds an upper limit of 140 under a 145 MHz receive frequency, then checks that editing the
// lower limit drags the upper limit and the frequency with it, and that the upper limit is
// clamped.
void TstVfoEdit::limitBoxesClampAndOrder() {
    EditorFixture f;
    writeDigits(f.table, vfoSlot, field::rxFrequency, 145'000'000);
    writeDigits(f.table, systemSlot, field::pvfoUpperLimit, 140);
    // Snapshot used at the end to prove that closing without storing leaves every table byte as it
    // was.
    const ChannelTable before = f.table;
    VfoDialog d(f);
    QCOMPARE(d.box(4)->text(), "136");
    QCOMPARE(d.box(5)->text(), "140");
    // Opening the dialog already copies the seeded upper limit into the shared band values.
    QCOMPARE(f.values.band.pvfoHighMHz, 140);

    retype(d.box(4), QStringLiteral("15"));
    QCOMPARE(d.box(5)->text(), "140");  // nothing happens before the third character
    // The third digit makes 150, which is above the upper limit of 140, so both limits become 150
    // and the receive frequency moves to 150.000 with one information prompt.
    QTest::keyClicks(d.box(4), QStringLiteral("0"));
    QCOMPARE(d.box(4)->text(), "150");
    QCOMPARE(d.box(5)->text(), "150");
    QCOMPARE(d.box(1)->text(), "150.000");
    QCOMPARE(f.prompts.shown.size(), 1);
    QCOMPARE(f.prompts.shown[0].text, messageOf({103}));
    QCOMPARE(f.prompts.shown[0].icon, Prompts::Icon::Information);
    QCOMPARE(f.values.band.pvfoLowMHz, 150);
    QCOMPARE(f.values.band.pvfoHighMHz, 150);

    // 500 is above the allowed top, so the box and the band value both settle on 173.
    retype(d.box(5), QStringLiteral("500"));
    QCOMPARE(d.box(5)->text(), "173");
    QCOMPARE(f.values.band.pvfoHighMHz, 173);
    QTest::keyClicks(d.box(5), QStringLiteral("9"));  // a fourth digit is refused
    QCOMPARE(d.box(5)->text(), "173");

    // Not stored, yet the range stays as the dialog left it.
    f.prompts.answers = {Prompts::Answer::No};
    // Answering No to the leave question closes without a store.
    d.close();
    QVERIFY(f.table == before);
    QCOMPARE(f.values.band.pvfoLowMHz, 150);
    QCOMPARE(f.values.band.pvfoHighMHz, 173);
}

// Each row gives the typed text, the text expected after Return, and the expected prompt icon,
// where None means no prompt at all.
void TstVfoEdit::receiveFrequencyHeldInRange_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("icon");

    const int none = int(Prompts::Icon::None);
    QTest::newRow("top step") << "173.995"
                              << "173.995" << none;
    QTest::newRow("inside") << "173.5"
                            << "173.500" << none;
    // 174 lies outside the range, so it falls back to 173.995, the same value the "top step" row
    // accepts as typed.
    QTest::newRow("above") << "174"
                           << "173.995" << int(Prompts::Icon::Information);
    QTest::newRow("lower limit") << "136"
                                 << "136.000" << none;
    QTest::newRow("below") << "100"
                           << "136.000" << int(Prompts::Icon::Information);
    // An empty box is treated as an error, not as out of range, and resets to the lower limit.
    QTest::newRow("empty") << ""
                           << "136.000" << int(Prompts::Icon::Exclamation);
}

void TstVfoEdit::receiveFrequencyHeldInRange() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, icon);
    EditorFixture f;
    VfoDialog d(f);
    retype(d.box(1), typed);
    QTest::keyClick(d.box(1), Qt::Key_Return);
    QCOMPARE(d.box(1)->text(), shown);
    // Exactly one prompt is expected unless the row's icon is None.
    QCOMPARE(f.prompts.shown.size(), icon == int(Prompts::Icon::None) ? 0 : 1);
    if (!f.prompts.shown.isEmpty()) QCOMPARE(int(f.prompts.shown[0].icon), icon);
}

// Sets the step, frequency, shift option, reverse and power, presses OK, and then checks every
// byte the editor writes plus the fields it must leave alone.
void TstVfoEdit::okStoresVfoAndExtras() {
    EditorFixture f;
    writeText(f.table, vfoSlot, field::name, "ABC");  // not the VFO editor's to touch
    {
        VfoDialog d(f);
        // No option with index 0 is built in this dialog.
        QVERIFY(!d.dlg.findChild<QRadioButton*>(QStringLiteral("OptVFOEd(0)")));
        d.list(1)->setCurrentIndex(2);  // 6.25KHz
        // With the 6.25 kHz step, 145.00625 MHz is kept as is and stored as the ten digits
        // 0145006250 in Hz.
        retype(d.box(1), QStringLiteral("145.00625"));
        click(d.option(2));
        click(d.check(0));
        QVERIFY(d.check(0)->isChecked());  // Reverse is always available here
        d.list(0)->setCurrentIndex(1);     // Low
        d.ok();
        QVERIFY(f.prompts.shown.isEmpty());
        // One store, and its argument is the VFO slot.
        QCOMPARE(d.stored.size(), 1);
        QCOMPARE(d.stored[0][0].toInt(), vfoSlot);
    }
    // The scope closes the first dialog, so the table is checked after it has gone, and the second
    // dialog then shows what was read back.
    QCOMPARE(digitsOf(f.table, vfoSlot, field::rxFrequency), "0145006250");
    // List index 2 is stored as step code 1, so index and code differ.
    QCOMPARE(int(f.table.at(vfoSlot, field::stepCode)), 1);
    QCOMPARE(digitsOf(f.table, vfoSlot, {field::shift, 2}), "11");
    QCOMPARE(digitsOf(f.table, vfoSlot, field::txFrequency), "0000000000");
    QCOMPARE(int(f.table.at(vfoSlot, field::txStepCode)), int(EMPTY_BYTE));
    QCOMPARE(int(f.table.at(vfoSlot, field::lockout)), 0);
    QCOMPARE(QString::fromLatin1(readText(f.table, vfoSlot, field::name)), "ABC");
    // Power list index 1 ("Low") is stored in the system slot as 2.
    QCOMPARE(int(f.table.at(systemSlot, field::vfoTxPower)), 2);
    QCOMPARE(digitsOf(f.table, systemSlot, field::pvfoLowerLimit), "0136");
    QCOMPARE(digitsOf(f.table, systemSlot, field::pvfoUpperLimit), "0173");

    VfoDialog d(f);
    QCOMPARE(d.list(0)->currentText(), "Low");
    QVERIFY(d.option(2)->isChecked());
}

// Each row gives an action and whether closing afterwards asks to store.
void TstVfoEdit::leavingAsksOnlyAfterAChange_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("asked");

    // Clicking the tone check or a shift option does not count as a change, while merely tabbing
    // into the power or DCS list does.
    QTest::newRow("tone check") << "tone" << false;
    QTest::newRow("shift option") << "option" << false;
    QTest::newRow("tab through power") << "power focus" << true;
    QTest::newRow("tab through DCS") << "dcs focus" << true;
    QTest::newRow("limit key") << "limit key" << true;
}

void TstVfoEdit::leavingAsksOnlyAfterAChange() {
    QFETCH(QString, action);
    QFETCH(bool, asked);
    EditorFixture f;
    VfoDialog d(f);
    if (action == "tone") click(d.check(1));
    if (action == "option") click(d.option(3));
    if (action == "power focus") d.list(0)->setFocus(Qt::TabFocusReason);
    if (action == "dcs focus") d.list(5)->setFocus(Qt::TabFocusReason);
    if (action == "limit key") QTest::keyClick(d.box(4), Qt::Key_Backspace);
    // Focus ends on box 1 in every row, so the rows differ only in the action before it.
    d.box(1)->setFocus(Qt::TabFocusReason);
    // A Yes answer stores, so the store count follows whether a prompt was shown; the dialog hides
    // in every row.
    f.prompts.answers = {Prompts::Answer::Yes};
    d.close();
    QCOMPARE(f.prompts.shown.size(), asked ? 1 : 0);
    QCOMPARE(d.stored.size(), asked ? 1 : 0);
    QVERIFY(!d.dlg.isVisible());
}

void TstVfoEdit::storedFrequencyKeptUntilChanged_data() {
    QTest::addColumn<qint64>("rxHz");
    QTest::addColumn<int>("upperLimit");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("rxDigits");
    QTest::addColumn<bool>("rounded");

    // On the 5 kHz step, code 0.
    QTest::newRow("on the step") << 145'005'000LL << 173 << ""
                                 << "rx typed"
                                 << "0145005000" << false;
    // Off the 5 kHz step: retyping the same text rounds it down to 145.005 MHz with a prompt.
    QTest::newRow("off the step, typed")
        << 145'006'250LL << 173
        << "145.00625 MHz is off the 5KHz step; a change here makes it 145.005 MHz."
        << "rx typed"
        << "0145005000" << true;
    // 145.00625 still fits an upper limit of 150, so the off-step value is stored unchanged.
    QTest::newRow("off the step, range changed")
        << 145'006'250LL << 173
        << "145.00625 MHz is off the 5KHz step; a change here makes it 145.005 MHz."
        << "upper 150"
        << "0145006250" << false;
    // An upper limit of 142 still excludes 145 MHz, so the frequency moves to the top of the new
    // range, 142.995 MHz, with a prompt.
    QTest::newRow("outside the range, range changed")
        << 145'000'000LL << 140
        << "145.000 MHz is outside the Program VFO range 136-140 MHz; a change here makes it "
           "140.995 MHz."
        << "upper 142"
        << "0142995000" << true;
}

void TstVfoEdit::storedFrequencyKeptUntilChanged() {
    QFETCH(qint64, rxHz);
    QFETCH(int, upperLimit);
    QFETCH(QString, note);
    QFETCH(QString, action);
    QFETCH(QString, rxDigits);
    QFETCH(bool, rounded);
    EditorFixture f;
    writeDigits(f.table, vfoSlot, field::rxFrequency, std::uint64_t(rxHz));
    // The step code is forced so that the notes and rounding in the rows refer to the 5 kHz step.
    f.table.at(vfoSlot, field::stepCode) = 0;
    writeDigits(f.table, systemSlot, field::pvfoUpperLimit, std::uint64_t(upperLimit));
    const ChannelTable before = f.table;
    {
        VfoDialog d(f);
        QVERIFY(f.prompts.shown.isEmpty());
        // Opening alone shows the stored frequency exactly as the table formats it, without
        // prompting or rounding.
        QCOMPARE(d.box(1)->text(), fromTableBytes(frequencyText(f.table, vfoSlot)));
        QCOMPARE(d.note(1), note);
        d.ok();
        QVERIFY(f.prompts.shown.isEmpty());
        // Pressing OK without edits leaves the bytes identical, even for an off-step or
        // out-of-range frequency.
        QVERIFY(f.table == before);
    }

    // Only a change of the frequency, or a range it no longer fits, moves it.
    VfoDialog d(f);
    // Retyping the shown text counts as a change, which is what triggers the rounding.
    if (action == "rx typed") retype(d.box(1), d.box(1)->text());
    // section(' ', 1) takes "150" out of "upper 150".
    if (action.startsWith("upper")) retype(d.box(5), action.section(u' ', 1));
    d.ok();
    QCOMPARE(f.prompts.shown.size(), rounded ? 1 : 0);
    QCOMPARE(digitsOf(f.table, vfoSlot, field::rxFrequency), rxDigits);
}

QTEST_MAIN(TstVfoEdit)
#include "tst_vfo_edit.moc"
