// The settings tab and the comment box: each control writes its field, filling writes nothing,
// and the two text boxes filter typed keys and clean pasted text.
#include <QtTest>

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QSlider>

#include "core/channel_defaults.h"
#include "core/channel_document.h"
#include "core/main_values.h"
#include "ui/main/limited_text_box.h"
#include "ui/main/settings_tab.h"

using namespace zr;

class TestSettingsTab : public QObject {
    Q_OBJECT

    ChannelDocument document;
    // Bound to the document's table; it must stay declared after document so it is initialized
    // from a constructed object.
    ChannelTable& table = document.table();
    std::unique_ptr<SettingsTab> tab;

    template <class T>
    T* find(const QString& name) {
        // Searches both menu pages and returns the first match, or null when neither page has a
        // child of that type and name.
        for (QWidget* page : {tab->menu1Page(), tab->menu2Page()})
            if (T* found = page->findChild<T*>(name)) return found;
        return nullptr;
    }

    // Types any characters, those without a key of their own included.
    static void type(QWidget* box, const QString& text) {
        // Key_unknown with the character as text lets the box receive characters such as é or €
        // that no Qt::Key names.
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // A direct FocusOut event, without moving real focus; the boxes write their text into the
    // table only then, as the tests below rely on.
    static void loseFocus(QWidget* box) {
        QFocusEvent event(QEvent::FocusOut);
        QApplication::sendEvent(box, &event);
    }

private slots:
    void init() {
        // Each test starts from a default table and a freshly filled tab, so no row sees an
        // earlier row's writes.
        resetChannelTable(table, defaultModelCode);
        tab = std::make_unique<SettingsTab>(document);
        tab->fillSettingsTab();
        tab->fillCommentBox();
    }

    void controlWritesItsField_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("value");
        // Each row gives the control, what is done to it, and the table slot, field and value
        // expected. Some controls write two fields: Slider1 at 31 gives 209.26 = 3 and 209.27 = 1,
        // and at 7 gives 0 and 7. ChkOther1 writes 0 when ticked and 1 when not.
        const struct {
            const char* control;
            const char* action;
            int slot, field, value;
        } rows[] = {
            {"CboPO", "index 5", 210, 21, 5},     {"ChkScan", "check", 210, 44, 1},
            {"OptScan", "option 2", 210, 19, 2},  {"OptScan", "option 1", 210, 19, 1},
            {"ChkRP0", "check", 210, 18, 1},      {"ChkRP1", "check", 210, 23, 1},
            {"OptCK", "option 1", 210, 22, 1},    {"ChkRT0", "check", 210, 27, 1},
            {"ChkRT1", "uncheck", 210, 26, 0},    {"ChkRT2", "check", 210, 25, 1},
            {"ChkRT3", "check", 210, 16, 1},      {"CboRT0", "index 3", 210, 17, 3},
            {"CboRT1", "index 0", 210, 24, 0},    {"ChkDTMF0", "check", 210, 31, 1},
            {"ChkDTMF1", "check", 210, 29, 1},    {"ChkDTMF2", "check", 210, 32, 1},
            {"CboDTMF", "index 6", 210, 30, 6},   {"OptDTMF", "option 1", 210, 28, 1},
            {"CboPF0", "index 9", 210, 34, 0},    {"CboPF0", "index 9", 210, 35, 9},
            {"CboPF1", "index 17", 210, 36, 1},   {"CboPF1", "index 17", 210, 37, 1},
            {"CboPF2", "index 18", 210, 38, 1},   {"CboPF2", "index 18", 210, 39, 2},
            {"CboPF3", "index 0", 210, 41, 0},    {"Slider1", "slider 31", 209, 26, 3},
            {"Slider1", "slider 31", 209, 27, 1}, {"Slider1", "slider 7", 209, 26, 0},
            {"Slider1", "slider 7", 209, 27, 7},  {"ChkBR", "check", 210, 43, 1},
            {"ChkOther0", "check", 209, 25, 1},   {"ChkOther1", "check", 210, 20, 0},
            {"ChkOther1", "uncheck", 210, 20, 1}, {"ChkOther2", "check", 210, 33, 1},
            {"OptOther", "option 1", 210, 42, 1},
        };
        // Row names read as e.g. "Slider1 slider 31 -> 209.26".
        for (const auto& r : rows)
            QTest::addRow("%s %s -> %d.%d", r.control, r.action, r.slot, r.field)
                << r.control << r.action << r.slot << r.field << r.value;
    }
    void controlWritesItsField() {
        QFETCH(QString, control);
        QFETCH(QString, action);
        QFETCH(int, slot);
        QFETCH(int, field);
        QFETCH(int, value);
        const QStringList words = action.split(' ');
        const int number = words.value(1).toInt();
        if (words[0] == "check" || words[0] == "uncheck") {
            auto* box = find<QCheckBox>(control);
            QVERIFY(box);
            // The box is set to the opposite state first so that click() toggles into the wanted
            // one and fires the user's signal: "check" starts unticked, "uncheck" ticked.
            box->setChecked(words[0] != "check");
            box->click();
        } else if (words[0] == "index") {
            auto* list = find<QComboBox>(control);
            QVERIFY(list);
            // Moving to another index first makes the second call a real change that emits; for
            // index 0 the detour goes through 1.
            list->setCurrentIndex(number == 0 ? 1 : 0);
            list->setCurrentIndex(number);
        } else if (words[0] == "option") {
            auto* group = find<QButtonGroup>(control);
            QVERIFY(group);
            group->button(number)->click();
        } else if (words[0] == "slider") {
            auto* slider = find<QSlider>(control);
            QVERIFY(slider);
            slider->setValue(number);
        }
        // The table holds bytes, so both sides are compared as int.
        QCOMPARE(int(table.at(slot, field)), value);
    }

    void fillShowsTheTableAndWritesNothing() {
        table.at(210, 34) = 0;
        table.at(210, 35) = 6;
        table.at(210, 19) = 7;    // not a scan-resume code: shows "Time"
        table.at(210, 21) = 255;  // not a list entry: nothing chosen
        table.at(210, 20) = 1;    // names hidden: "Memory Name" unticked
        table.at(209, 26) = 2;
        table.at(209, 27) = 5;
        writeText(table, menuSlot, field::powerOnMessage, "HI");
        // This copy is taken after the odd values are written, so the comparison after filling
        // proves that filling writes nothing.
        const ChannelTable before = table;
        tab->fillSettingsTab();
        QCOMPARE(table, before);
        QCOMPARE(find<QComboBox>("CboPF0")->currentText(), QString("MHz"));
        QVERIFY(find<QButtonGroup>("OptScan")->button(0)->isChecked());
        QCOMPARE(find<QComboBox>("CboPO")->currentIndex(), -1);
        QVERIFY(!find<QCheckBox>("ChkOther1")->isChecked());
        // 25 is built from 209.26 = 2 and 209.27 = 5, the same split as the slider rows.
        QCOMPARE(find<QSlider>("Slider1")->value(), 25);
        QCOMPARE(tab->powerOnMessageBox()->text(), QString("HI"));
    }

    void memoryNameFollowsChannelCount() {
        // At 200 channels the Memory Name box is disabled, and at 100 it is enabled again.
        tab->applyChannelCount(200);
        QVERIFY(!find<QCheckBox>("ChkOther1")->isEnabled());
        tab->applyChannelCount(100);
        QVERIFY(find<QCheckBox>("ChkOther1")->isEnabled());
    }

    void powerOnMessageTyping() {
        LimitedTextBox* box = tab->powerOnMessageBox();
        QTest::keyClicks(box, "abc");
        QCOMPARE(box->text(), QString("ABC"));
        loseFocus(box);
        // The six characters sit at fields 45 to 50 as character codes, with 255 in each unused
        // place: A, B and C are 65, 66 and 67.
        const std::uint8_t expected[] = {65, 66, 67, 255, 255, 255};
        for (int i = 0; i < 6; ++i) QCOMPARE(table.at(210, 45 + i), expected[i]);

        // Of "!_éd -/x9" only d, the space and - fit in, filling six characters; /, x and 9 then
        // find no room.
        type(box, QString::fromUtf8("!_\u00e9d -/x9"));  // !, _ and é are refused
        QCOMPARE(box->text(), QString("ABCD -"));        // six characters: the rest is dropped
        // Backspace frees the sixth place, so / is taken.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, "/");
        QCOMPARE(box->text(), QString("ABCD /"));
        box->selectAll();
        QTest::keyClicks(box, "z");  // a selection is replaced even at six characters
        QCOMPARE(box->text(), QString("Z"));
    }

    void powerOnMessagePasteIsCleaned() {
        LimitedTextBox* box = tab->powerOnMessageBox();
        QGuiApplication::clipboard()->setText("ab!c-d/ef");
        box->paste();
        // The ! is dropped, letters are raised to upper case, and the cleaned text is cut to six:
        // "ab!c-d/ef" becomes ABC-D/.
        QCOMPARE(box->text(), QString("ABC-D/"));
        box->clear();
        loseFocus(box);
        for (int i = 45; i <= 50; ++i) QCOMPARE(int(table.at(210, i)), 255);
    }

    void commentTypingAndPaste() {
        LimitedTextBox* box = tab->commentBox();
        QTest::keyClicks(box, QString(55, 'x'));
        QCOMPARE(box->text().size(), 50);
        QTest::keyClick(box, Qt::Key_Backspace);
        // € is refused and é accepted, leaving 49 x's and é.
        type(box, QString::fromUtf8("\u20ac\u00e9"));  // € has no single byte
        QCOMPARE(box->text(), QString(49, 'x') + QString::fromUtf8("\u00e9"));

        box->clear();
        QGuiApplication::clipboard()->setText(QString(60, 'y'));
        box->paste();
        // Pasting reaches 51 characters where typing stopped at 50.
        QCOMPARE(box->text().size(), 51);
        loseFocus(box);
        QCOMPARE(int(table.at(commentSlot, 50)), int('y'));

        box->clear();
        loseFocus(box);
        // An empty comment writes 255 into every one of fields 0 to 50.
        for (int i = 0; i <= 50; ++i) QCOMPARE(int(table.at(commentSlot, i)), 255);
    }

    void storedFullCommentIsShownAndKept() {
        writeText(table, commentSlot, field::comment, std::string(51, 'c'));
        tab->fillCommentBox();
        // A stored 51-character comment is shown whole.
        QCOMPARE(tab->commentBox()->text(), QString(51, 'c'));
        QTest::keyClicks(tab->commentBox(), "d");  // typing stops at 50
        // The extra key was refused, so the table still holds the 51 c's unchanged.
        QCOMPARE(readText(table, commentSlot, field::comment), std::string(51, 'c'));
    }
};

QTEST_MAIN(TestSettingsTab)
#include "tst_settings_tab.moc"
