/*
 * Drives the call-channel editor through its named controls, as a user would, and checks what it
 * writes into the fixture's table at callSlot, which prompts it raises and when it emits
 * slotStored. CallDialog builds one editor on the fixture's table, values and scripted prompts,
 * spies on slotStored and waits for the window to become active before any click or key is sent.
 * Each test sets f.prompts.answers before the step that may ask, then reads f.prompts.shown and
 * the table. Tests that reopen the editor let the first CallDialog go out of scope, so the second
 * one reads what OK stored.
 */
#include <QLabel>

#include "editor_fixture.h"
#include "ui/editors/frm_call_edit.h"

using namespace zr;
using namespace zr::test;

class TstCallEdit : public QObject {
    Q_OBJECT
private slots:
    void okStoresCallFields_data();
    void okStoresCallFields();
    void splitStoresAndReopens();
    void leavingAsksOnlyAfterAChange_data();
    void leavingAsksOnlyAfterAChange();
    void storedValuesKeptUntilChanged_data();
    void storedValuesKeptUntilChanged();
};

namespace {

struct CallDialog {
    // The spy is built in the initializer list after dlg because members are initialized in
    // declaration order and dlg is declared first; the spy needs the dialog to exist.
    explicit CallDialog(EditorFixture& f)
        : dlg(f.table, f.values, f.prompts), stored(&dlg, &frmCALLEdit::slotStored) {
        QVERIFY(showActive(&dlg));
    }
    template <typename T>
    T* at(const QString& name) {
        // Converts the name to Latin-1 for control, which calls qFatal when no child has that
        // object name, so a renamed control stops the whole run rather than failing one check.
        return control<T>(&dlg, name.toLatin1());
    }
    QLineEdit* box(int i) { return at<QLineEdit>(QStringLiteral("TxtCALLEd(%1)").arg(i)); }
    QComboBox* list(int i) { return at<QComboBox>(QStringLiteral("CboCALLEd(%1)").arg(i)); }
    QCheckBox* check(int i) { return at<QCheckBox>(QStringLiteral("ChkCALLEd(%1)").arg(i)); }
    QRadioButton* option(int i) { return at<QRadioButton>(QStringLiteral("OptCALLEd(%1)").arg(i)); }
    void ok() { QTest::mouseClick(at<QPushButton>("CmdCALLEd(0)"), Qt::LeftButton); }
    void close() { QTest::mouseClick(at<QPushButton>("CmdCALLEd(1)"), Qt::LeftButton); }
    QString note(int i) {
        auto* label = at<QLabel>(QStringLiteral("NoteCALLEd(%1)").arg(i));
        // A hidden note reads as an empty string, so a row whose value needs no note compares
        // against "".
        return label->isVisibleTo(&dlg) ? label->text() : QString();
    }

    frmCALLEdit dlg;
    QSignalSpy stored;
};

}  // namespace

void TstCallEdit::okStoresCallFields_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<int>("txStepCode");

    // Not split, field 43 takes the code of the list's first step.
    QTest::newRow("step list A") << 7 << "144.000"
                                 << "0.60" << 10;
    QTest::newRow("step list B") << 12 << "410.000"
                                 << "25.00" << 0;
}

void TstCallEdit::okStoresCallFields() {
    QFETCH(int, model);
    QFETCH(QString, rx);
    QFETCH(QString, offset);
    QFETCH(int, txStepCode);
    // The model picks the band, the defaults the editor opens with and the step list, so one test
    // body covers both step lists.
    EditorFixture f(model);
    CallDialog d(f);
    QCOMPARE(d.box(1)->text(), rx);
    QCOMPARE(d.box(3)->text(), offset);
    QVERIFY(d.option(1)->isChecked());

    // 145.0072 lies on no step, so OK must round it and raise message 103 with an exclamation
    // icon; on model 7 the stored digits 0145005000 show it became 145.005 MHz.
    retype(d.box(1), QStringLiteral("145.0072"));
    d.ok();
    // Exactly one slotStored, carrying callSlot as its first argument, shows OK stored once and
    // into the call channel.
    QCOMPARE(d.stored.size(), 1);
    QCOMPARE(d.stored[0][0].toInt(), callSlot);
    // Only the model 7 band holds 145 MHz; model 12 lifts it to the band's foot.
    QCOMPARE(f.prompts.shown.size(), 1);
    QCOMPARE(f.prompts.shown[0].text, messageOf({103}));
    QCOMPARE(f.prompts.shown[0].icon, Prompts::Icon::Exclamation);
    QCOMPARE(digitsOf(f.table, callSlot, field::rxFrequency),
             model == 7 ? "0145005000" : "0400000000");
    // The option checked at opening is simplex, so the transmit frequency stays all zeros.
    QCOMPARE(digitsOf(f.table, callSlot, field::txFrequency), "0000000000");
    QCOMPARE(int(f.table.at(callSlot, field::txStepCode)), txStepCode);
    // The seven fields from lockout on stay EMPTY_BYTE (shown as "_"), so OK writes none of them
    // for the call channel.
    QCOMPARE(digitsOf(f.table, callSlot, {field::lockout, 7}), "_______");
}

void TstCallEdit::splitStoresAndReopens() {
    EditorFixture f;
    {
        // The inner scope destroys this dialog before the second one is built on the same table.
        CallDialog d(f);
        // Choosing split shows the transmit box, hides the offset box and disables check 0, which
        // the next lines confirm before typing.
        click(d.option(0));
        QVERIFY(d.box(2)->isVisibleTo(&d.dlg));
        QVERIFY(!d.box(3)->isVisibleTo(&d.dlg));
        QVERIFY(!d.check(0)->isEnabled());
        retype(d.box(2), QStringLiteral("147"));
        d.ok();
    }
    // A split channel stores the transmit frequency and clears offset and shift to zero.
    QCOMPARE(digitsOf(f.table, callSlot, field::txFrequency), "0147000000");
    QCOMPARE(digitsOf(f.table, callSlot, field::offset), "00000000");
    QCOMPARE(int(f.table.at(callSlot, field::shift)), 0);

    CallDialog d(f);
    QVERIFY(d.option(0)->isChecked());
    // On reopening, the stored transmit frequency is shown with three decimals and split is
    // selected again.
    QCOMPARE(d.box(2)->text(), "147.000");
    QVERIFY(d.box(2)->isVisibleTo(&d.dlg));
}

void TstCallEdit::leavingAsksOnlyAfterAChange_data() {
    // Choosing a CTCSS check or a tone list entry does not count as a change, while moving focus
    // through the options, a key in the DCS list or even a key the offset box refuses does.
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("asked");

    QTest::newRow("CTCSS check") << "ctcss" << false;
    QTest::newRow("tone list") << "tone list" << false;
    QTest::newRow("tab through the options") << "options focus" << true;
    QTest::newRow("DCS code typed") << "dcs typed" << true;
    QTest::newRow("refused offset key") << "offset key" << true;
}

void TstCallEdit::leavingAsksOnlyAfterAChange() {
    QFETCH(QString, action);
    QFETCH(bool, asked);
    EditorFixture f;
    // A copy taken before the dialog opens lets the test prove that answering No leaves every byte
    // as it was.
    const ChannelTable before = f.table;
    CallDialog d(f);
    if (action == "ctcss") click(d.check(2));
    if (action == "tone list") d.list(3)->setCurrentIndex(3);
    if (action == "options focus") {
        d.option(1)->setFocus(Qt::TabFocusReason);
        d.check(0)->setFocus(Qt::TabFocusReason);
    }
    if (action == "dcs typed") {
        d.list(5)->setFocus();
        QTest::keyClick(d.list(5), Qt::Key_Backspace);
    }
    if (action == "offset key") QTest::keyClick(d.box(3), Qt::Key_X);
    // The single scripted No answers the question, if one comes, so leaving discards the change.
    f.prompts.answers = {Prompts::Answer::No};
    d.close();
    QCOMPARE(f.prompts.shown.size(), asked ? 1 : 0);
    QVERIFY(!d.dlg.isVisible());
    QVERIFY(d.stored.isEmpty());
    QVERIFY(f.table == before);
}

void TstCallEdit::storedValuesKeptUntilChanged_data() {
    // Each row stores a receive and, for split, a transmit frequency on the 25 kHz step, then says
    // which notes the editor must show and what retyping one box stores.
    QTest::addColumn<qint64>("rxHz");
    QTest::addColumn<qint64>("txHz");
    QTest::addColumn<QString>("rxNote");
    QTest::addColumn<QString>("txNote");
    QTest::addColumn<int>("changedBox");
    QTest::addColumn<QString>("changedDigits");

    // On the 25 kHz step, code 6.
    QTest::newRow("on the step") << 145'500'000LL << 0LL << ""
                                 << "" << 1 << "0145500000";
    // 137,212,500 Hz divided by 25,000 is 5488.5, not whole, so the note says a change would make
    // it 137.200 MHz.
    QTest::newRow("off the step")
        << 137'212'500LL << 0LL
        << "137.2125 MHz is off the 25KHz step; a change here makes it 137.200 MHz."
        << "" << 1 << "0137200000";
    QTest::newRow("split, transmit off the step")
        << 145'500'000LL << 145'012'500LL << ""
        << "145.0125 MHz is off the 25KHz step; a change here makes it 145.000 MHz." << 2
        << "0145000000";
}

void TstCallEdit::storedValuesKeptUntilChanged() {
    QFETCH(qint64, rxHz);
    QFETCH(qint64, txHz);
    QFETCH(QString, rxNote);
    QFETCH(QString, txNote);
    QFETCH(int, changedBox);
    QFETCH(QString, changedDigits);
    EditorFixture f;
    // The values are written straight into the table so the editor opens on stored values it would
    // not itself produce.
    writeDigits(f.table, callSlot, field::rxFrequency, std::uint64_t(rxHz));
    f.table.at(callSlot, field::stepCode) = 6;
    // A nonzero txHz makes the channel split: transmit step 6, offset and shift zero.
    if (txHz) {
        writeDigits(f.table, callSlot, field::txFrequency, std::uint64_t(txHz));
        f.table.at(callSlot, field::txStepCode) = 6;
        writeDigits(f.table, callSlot, field::offset, 0);
        f.table.at(callSlot, field::shift) = 0;
    }
    const ChannelTable before = f.table;
    {
        CallDialog d(f);
        // Opening on off-step values shows notes but raises no prompt.
        QVERIFY(f.prompts.shown.isEmpty());
        QCOMPARE(d.note(1), rxNote);
        QCOMPARE(d.note(2), txNote);
        // OK with nothing changed keeps the stored off-step values byte for byte and asks nothing.
        d.ok();
        QVERIFY(f.prompts.shown.isEmpty());
        QVERIFY(f.table == before);
    }

    // The same text typed again is a typed frequency: the rule applies.
    CallDialog d(f);
    const QString shown = d.box(changedBox)->text();
    // Retyping the very text shown still counts as typing, so the note goes and OK applies the
    // step rule.
    retype(d.box(changedBox), shown);
    QCOMPARE(d.note(changedBox), QString());
    d.ok();
    // A box that opened with a note held an off-step value, so OK rounds it and prompts once; for
    // 137.2125 MHz the digits become 0137200000, while the on-step row stores 0145500000 with no
    // prompt.
    const bool moved = !(changedBox == 1 ? rxNote : txNote).isEmpty();
    QCOMPARE(f.prompts.shown.size(), moved ? 1 : 0);
    const FieldRun run = changedBox == 1 ? field::rxFrequency : field::txFrequency;
    QCOMPARE(digitsOf(f.table, callSlot, run), changedDigits);
}

QTEST_MAIN(TstCallEdit)
#include "tst_call_edit.moc"
