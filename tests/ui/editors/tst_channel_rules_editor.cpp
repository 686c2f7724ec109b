// The memory channel editor takes and refuses the changes of the channel rule cases as Change
// Selected Channels, a CSV import and a paste do (tst_channel_rules runs their rows).
#include <QLabel>

#include "core/channel.h"
#include "core/reference_tables.h"
#include "editor_fixture.h"
#include "tests/core/channel_rule_cases.h"
#include "ui/editors/frm_mem_edit.h"

using namespace zr;
using namespace zr::test;

namespace {

constexpr int slot = 5;
constexpr int row = slot + 1;  // the memory grid counts rows from 1

QString described(const std::optional<Channel>& channel) {
    return QString::fromStdString(channelText(channel));
}

template <typename T>
T* numbered(QWidget* dialog, const char* kind, int index) {
    return control<T>(dialog, QStringLiteral("%1MemEd(%2)").arg(kind).arg(index).toLatin1());
}

// Does what the change says, as a user would; false when the editor does not offer it.
bool makeChange(frmMemEdit& dialog, const RuleCase& rc) {
    for (const UserAction& a : actionsOf(rc.change)) {
        const QString value = QString::fromStdString(a.value);
        if (a.verb == "narrow") click(numbered<QCheckBox>(&dialog, "Chk", 6));
        if (a.verb == "step") {
            const auto pos =
                stepPositionFromCode(stepListForModel(rc.modelCode), std::stoi(a.value));
            auto* steps = numbered<QComboBox>(&dialog, "Cbo", 1);
            if (!pos)
                return steps->findText(QString::fromStdString(stepCodeText(std::stoi(a.value)))) <
                       0;
            steps->setCurrentIndex(*pos);
        }
        if (a.verb == "plus") {
            click(numbered<QRadioButton>(&dialog, "Opt", 2));
            retype(numbered<QLineEdit>(&dialog, "Txt", 3), value);
        }
        if (a.verb == "rx") retype(numbered<QLineEdit>(&dialog, "Txt", 1), value);
        if (a.verb == "tx") retype(numbered<QLineEdit>(&dialog, "Txt", 2), value);
        if (a.verb == "tone") return false;  // the lists hold only the model's tones
    }
    return true;
}

}  // namespace

class TstChannelRulesEditor : public QObject {
    Q_OBJECT
private slots:
    void editorAgrees_data();
    void editorAgrees();
};

void TstChannelRulesEditor::editorAgrees_data() {
    QTest::addColumn<int>("index");
    const std::vector<RuleCase> rows = channelRuleCases();
    for (std::size_t i : ruleCaseRows(true)) QTest::addRow("%s", rows[i].name) << int(i);
}

void TstChannelRulesEditor::editorAgrees() {
    QFETCH(int, index);
    const RuleCase rc = channelRuleCases()[std::size_t(index)];
    EditorFixture f(rc.modelCode);
    encodeChannel(rc.stored, f.table, slot);
    frmMemEdit dialog(f.table, f.values, f.prompts, row);
    QVERIFY(showActive(&dialog));
    QVERIFY(f.prompts.shown.isEmpty());

    QVERIFY(makeChange(dialog, rc));
    QTest::mouseClick(control<QPushButton>(&dialog, "CmdMemEd(0)"), Qt::LeftButton);

    QString said;
    if (!f.prompts.shown.isEmpty()) {
        QCOMPARE(f.prompts.shown.size(), 1);
        QCOMPARE(f.prompts.shown[0].text, messageOf({103}));
        said = QStringLiteral("message 103");
    }
    // A refused change keeps the editor open, saying why under the offset box.
    if (dialog.isVisible()) said = numbered<QLabel>(&dialog, "Note", 3)->text();
    QCOMPARE(said, QString::fromUtf8(rc.said));
    QCOMPARE(described(decodeChannel(f.table, slot)), described(rc.expected));
}

QTEST_MAIN(TstChannelRulesEditor)
#include "tst_channel_rules_editor.moc"
