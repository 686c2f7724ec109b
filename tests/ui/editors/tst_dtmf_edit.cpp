/*
 * Exercises the DTMF code editor: which typed and pasted characters its code box keeps, what it
 * writes into the code fields at the start of a table slot, and when it asks before switching
 * memory or closing. DtmfDialog opens the editor on the fixture's table and scripted prompts at a
 * given row, spies on slotStored and fetches the code box and memory list once the window is
 * active. Here row 1 stores to slot 209 and row 4 to slot 212. Each test sets f.prompts.answers
 * before the action that may ask, then checks f.prompts.shown and the slot's fields.
 */
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>

#include "editor_fixture.h"
#include "ui/editors/frm_dtmf_edit.h"

using namespace zr;
using namespace zr::test;

class TstDtmfEdit : public QObject {
    Q_OBJECT
private slots:
    void typedCodeIsStored_data();
    void typedCodeIsStored();
    void pasteIsCleaned();
    void switchingMemoryAsksAfterAnEdit_data();
    void switchingMemoryAsksAfterAnEdit();
    void closeAsksOnlyAfterAnEdit_data();
    void closeAsksOnlyAfterAnEdit();
};

namespace {

struct DtmfDialog {
    DtmfDialog(EditorFixture& f, int row)
        : dlg(f.table, f.prompts, row), stored(&dlg, &frmDTMFEdit::slotStored) {
        QVERIFY(showActive(&dlg));
        // control calls qFatal when no child has the name, so a missing control stops the run
        // here.
        code = control<QLineEdit>(&dlg, "TxtDTMFEd");
        list = control<QComboBox>(&dlg, "CboDTMFEd");
    }
    void ok() { QTest::mouseClick(control<QPushButton>(&dlg, "CmdDTMFEd(0)"), Qt::LeftButton); }
    void close() { QTest::mouseClick(control<QPushButton>(&dlg, "CmdDTMFEd(1)"), Qt::LeftButton); }

    frmDTMFEdit dlg;
    QSignalSpy stored;
    QLineEdit* code;
    QComboBox* list;
};

// A message box takes the focus from the dialog and gives it back when it closes.
bool messageBoxTakesFocus(QDialog& dialog) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("ZR-640"), QStringLiteral("Note"),
                    QMessageBox::Ok, &dialog);
    // A box over the dialog counts as active with it, so wait for the application's own view.
    box.show();
    box.activateWindow();
    // qWaitFor polls until the condition holds or its timeout passes, returning false on timeout,
    // which the caller turns into a failed QVERIFY.
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &box; })) return false;
    // Hiding the box and reactivating the dialog must hand focus back to the code box, which the
    // caller checks right after.
    box.hide();
    dialog.activateWindow();
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; });
}

// Reads the code fields from field 0 on, showing EMPTY_BYTE as "_" and any other byte as the
// character with that code, so "12" stored reads "12" followed by fourteen underscores.
QString codeFields(const ChannelTable& table, int slot) {
    QString s;
    for (int i = 0; i < field::dtmfCode.length; ++i) {
        const auto b = table.at(slot, i);
        s += b == EMPTY_BYTE ? QChar(u'_') : QChar(b);
    }
    return s;
}

}  // namespace

void TstDtmfEdit::typedCodeIsStored_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("refusals");  // messages 104/105

    // Lower-case letters are shown and stored upper-case; a refused E raises one message and is
    // dropped; a seventeenth key is dropped without a message; clearing the box empties all the
    // fields.
    QTest::newRow("12#a") << "12#a"
                          << "12#A"
                          << "12#A____________" << 0;
    QTest::newRow("one character") << "*"
                                   << "*"
                                   << "*_______________" << 0;
    QTest::newRow("E refused") << "1E2"
                               << "12"
                               << "12______________" << 1;
    QTest::newRow("17th refused silently") << "0123456789ABCD #*"
                                           << "0123456789ABCD #"
                                           << "0123456789ABCD #" << 0;
    QTest::newRow("cleared") << ""
                             << ""
                             << "________________" << 0;
}

void TstDtmfEdit::typedCodeIsStored() {
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, fields);
    QFETCH(int, refusals);
    EditorFixture f;
    // Slot 212 starts with "999" so the test sees the box open with it and the retyped code
    // replace it.
    writeText(f.table, 212, field::dtmfCode, "999");
    DtmfDialog d(f, 4);
    QCOMPARE(d.code->text(), "999");
    QVERIFY(d.code->hasFocus());
    retype(d.code, keys);
    QCOMPARE(d.code->text(), shown);
    QCOMPARE(f.prompts.shown.size(), refusals);
    for (const auto& m : f.prompts.shown) {
        QCOMPARE(m.text, messageOf({104, 105}));
        QCOMPARE(m.icon, Prompts::Icon::Information);
    }
    // Return in the code box moves focus to OK rather than accepting; only the second Return
    // presses OK.
    QTest::keyClick(d.code, Qt::Key_Return);
    QVERIFY(control<QPushButton>(&d.dlg, "CmdDTMFEd(0)")->hasFocus());
    QTest::keyClick(&d.dlg, Qt::Key_Return);  // presses the focused OK
    QVERIFY(!d.dlg.isVisible());
    QCOMPARE(codeFields(f.table, 212), fields);
    QCOMPARE(d.stored.size(), 1);
    QCOMPARE(d.stored[0][0].toInt(), 212);
    // Field 16 still holds EMPTY_BYTE, so a sixteen-character code does not spill into the field
    // after it.
    QCOMPARE(f.table.at(212, 16), EMPTY_BYTE);  // the fields after the code stay apart
}

void TstDtmfEdit::pasteIsCleaned() {
    EditorFixture f;
    DtmfDialog d(f, 1);
    // The paste drops the dash and the "e", turns letters upper-case and keeps the first sixteen
    // characters kept, "12 ABCD*#9 01234", without the message a typed E raises.
    QApplication::clipboard()->setText(QStringLiteral("1-2 abcd*#e9 0123456789"));
    QTest::keyClick(d.code, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(d.code->text(), "12 ABCD*#9 01234");
    QVERIFY(f.prompts.shown.isEmpty());
    d.ok();
    QCOMPARE(codeFields(f.table, 209), "12 ABCD*#9 01234");
}

void TstDtmfEdit::switchingMemoryAsksAfterAnEdit_data() {
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("yes");

    QTest::newRow("edit, yes") << true << true;
    QTest::newRow("edit, no") << true << false;
    QTest::newRow("no edit") << false << false;
}

void TstDtmfEdit::switchingMemoryAsksAfterAnEdit() {
    QFETCH(bool, edit);
    QFETCH(bool, yes);
    EditorFixture f;
    // Slot 214 holds "55" so the box shows it after the move to memory 5.
    writeText(f.table, 214, field::dtmfCode, "55");
    DtmfDialog d(f, 4);  // memory 3
    // Typing 7 into the empty code of memory 3 is the only edit.
    if (edit) QTest::keyClicks(d.code, QStringLiteral("7"));
    f.prompts.answers = {yes ? Prompts::Answer::Yes : Prompts::Answer::No};
    d.list->setFocus(Qt::TabFocusReason);
    // The question comes at the first Down; with Yes, "7" is stored into slot 212 before the move,
    // with No the slot stays empty, and either way the second Down then reaches row 6 unchanged.
    QTest::keyClick(d.list, Qt::Key_Down);
    QTest::keyClick(d.list, Qt::Key_Down);  // memory 5, asked at the first move already
    QCOMPARE(f.prompts.shown.size(), edit ? 1 : 0);
    QCOMPARE(codeFields(f.table, 212), yes ? "7_______________" : "________________");
    QCOMPARE(d.stored.size(), yes ? 1 : 0);
    QCOMPARE(d.dlg.currentRow(), 6);
    QCOMPARE(d.code->text(), "55");
    QVERIFY(!d.dlg.contentsChanged());
}

void TstDtmfEdit::closeAsksOnlyAfterAnEdit_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("asked");

    QTest::newRow("edit, close") << "12" << false << true;
    QTest::newRow("edit, escape") << "12" << true << true;
    // Typing and deleting one character leaves the text as opened, so closing does not ask.
    QTest::newRow("typed back as it was, close") << "1\b" << false << false;
    // "!": a message box takes the focus in between, which is no leaving of the box.
    QTest::newRow("typed back after a message box, close") << "1!\b" << false << false;
    QTest::newRow("nothing, escape") << "" << true << false;
}

void TstDtmfEdit::closeAsksOnlyAfterAnEdit() {
    QFETCH(QString, keys);
    QFETCH(bool, escape);
    QFETCH(bool, asked);
    EditorFixture f;
    DtmfDialog d(f, 1);
    // Walks the keys: "!" passes focus through a message box, "\b" is Backspace, anything else is
    // typed.
    for (QChar c : keys) {
        if (c == u'!') {
            QVERIFY(messageBoxTakesFocus(d.dlg));
            QVERIFY(d.code->hasFocus());
        } else if (c == u'\b') {
            QTest::keyClick(d.code, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(d.code, QString(c));
        }
    }
    // Yes means store, so a row that asks leaves "12" in slot 209 after closing.
    f.prompts.answers = {Prompts::Answer::Yes};
    if (escape) {
        QTest::keyClick(d.code, Qt::Key_Escape);
    } else {
        d.close();
    }
    QVERIFY(!d.dlg.isVisible());
    QCOMPARE(f.prompts.shown.size(), asked ? 1 : 0);
    QCOMPARE(codeFields(f.table, 209), asked ? "12______________" : "________________");
}

QTEST_MAIN(TstDtmfEdit)
#include "tst_dtmf_edit.moc"
