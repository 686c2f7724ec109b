// Change Selected Channels, a CSV import and a paste of channel rows take and refuse the same
// changes for the same reasons (the editors' rows of the same table run in
// tst_channel_rules_editor).
#include <QTest>

#include "core/channel.h"
#include "core/channel_change.h"
#include "core/channel_defaults.h"
#include "core/number_text.h"
#include "core/reference_tables.h"
#include "files/channel_clipboard_text.h"
#include "files/csv_channel.h"
#include "tests/core/channel_rule_cases.h"
#include "tests/files/sample_tables.h"

using namespace zr;
using namespace zr::test;

namespace {

// Every path writes the stored channel here, changes or pastes onto it, and reads the result back
// from it.
constexpr int slot = 5;

// Channels are compared through channelText, so a failed QCOMPARE shows both sides as readable
// text.
QString described(const std::optional<Channel>& channel) {
    return QString::fromStdString(channelText(channel));
}

// Turns each action into a ChannelChange field; a case that sends rx or tx down this path stops
// the whole run through qFatal rather than failing one row.
ChannelChange channelChangeOf(const RuleCase& rc) {
    ChannelChange change;
    for (const UserAction& a : actionsOf(rc.change)) {
        if (a.verb == "narrow") change.narrowFm = true;
        if (a.verb == "step") change.stepCode = std::stoi(a.value);
        if (a.verb == "plus") {
            change.shift = int(Shift::Plus);
            change.offsetText = a.value;
        }
        if (a.verb == "tone") {
            change.toneMode = ToneMode::Tone;
            change.codeIndex = std::stoi(a.value);
        }
        if (a.verb == "rx" || a.verb == "tx") qFatal("Change Selected Channels sets no frequency");
    }
    return change;
}

// The row a channel list carries for slot 5, with the change written into it.
std::vector<std::string> csvRowOf(const RuleCase& rc, const ChannelTable& table) {
    // Starts from the CSV fields of the channel already stored at the slot, so each column the
    // change leaves alone carries the stored value; the slot must hold a channel before this is
    // called.
    std::vector<std::string> fields = csvChannelFields(*readCsvChannel(table, slot));
    const std::vector<std::string>& columns = csvChannelColumns();
    const auto set = [&](const char* column, std::string value) {
        const auto at = std::find(columns.begin(), columns.end(), column) - columns.begin();
        fields[std::size_t(at)] = std::move(value);
    };
    for (const UserAction& a : actionsOf(rc.change)) {
        if (a.verb == "narrow") set("Mode", "NFM");
        if (a.verb == "step")
            set("TStep", shortestNumberText(stepUnitsOfCode(std::stoi(a.value)) / 100.0));
        if (a.verb == "plus") {
            set("Duplex", "+");
            set("Offset", a.value);
        }
        if (a.verb == "tone") {
            const int index = std::stoi(a.value);
            set("Tone", "Tone");
            set("rToneFreq",
                index < toneCount ? std::to_string(readLeadingNumber(toneText(index))) : "254.2");
        }
        if (a.verb == "rx") set("Frequency", a.value);
        // A transmit frequency travels as a split duplex with the frequency in the Offset column.
        if (a.verb == "tx") {
            set("Duplex", "split");
            set("Offset", a.value);
        }
    }
    return fields;
}

}  // namespace

class TstChannelRules : public QObject {
    Q_OBJECT
private slots:
    void pathsAgree_data();
    void pathsAgree();
};

// Each test row carries an index into channelRuleCases(), named by the case and its path.
void TstChannelRules::pathsAgree_data() {
    QTest::addColumn<int>("row");
    const std::vector<RuleCase> rows = channelRuleCases();
    for (std::size_t i : ruleCaseRows(false))
        QTest::addRow("%s: %s", rows[i].name, pathName(rows[i].path)) << int(i);
}

void TstChannelRules::pathsAgree() {
    QFETCH(int, row);
    const RuleCase rc = channelRuleCases()[std::size_t(row)];
    const BandValues band = bandOf(rc.modelCode);
    ChannelTable table;
    // The table holds the model's defaults plus the stored channel, and the first QCOMPARE checks
    // that channel reads back unchanged, so a later mismatch comes from the path itself.
    resetToModelDefaults(table, rc.modelCode, band);
    encodeChannel(rc.stored, table, slot);
    QCOMPARE(described(decodeChannel(table, slot)), described(rc.stored));

    // Stays empty when the path takes the change; otherwise it holds the reason the path gave.
    std::string said;
    switch (rc.path) {
        case RulePath::Change: {
            const auto outcome =
                applyChannelChange(table, {slot}, channelChangeOf(rc), rc.modelCode, band);
            // Only one slot is changed, so at most one refusal can come back.
            QVERIFY(outcome.refused.size() <= 1);
            if (!outcome.refused.empty()) said = outcome.refused[0].reason;
            break;
        }
        case RulePath::Import: {
            CsvColumns columns;
            // Each column maps to its own position, matching the order csvRowOf writes in.
            for (std::size_t i = 0; i < csvChannelColumns().size(); ++i)
                columns[csvChannelColumns()[i]] = i;
            const CsvRecord record{2, csvRowOf(rc, table)};
            const CsvRowReading reading =
                readCsvRow(CsvRow(columns, record), rc.modelCode, band, 100);
            if (reading.channel) {
                storeCsvChannel(*reading.channel, table, rc.modelCode, 100);
            } else {
                // A skipped row without a reason reads as "?", so the reason comparison below
                // still fails visibly.
                said = reading.skipReason.value_or("?");
            }
            break;
        }
        case RulePath::Paste: {
            const std::string text =
                csvLine(csvChannelColumns(), '\t') + csvLine(csvRowOf(rc, table), '\t');
            const ClipboardPaste paste =
                pasteChannelsText(text, {slot}, table, rc.modelCode, band, 100);
            QVERIFY(!paste.refused);
            QVERIFY(paste.problems.size() <= 1);
            if (!paste.problems.empty()) {
                said = paste.problems[0];
                const std::string prefix = "line 2: ", suffix = "; skipped";
                QVERIFY(said.starts_with(prefix) && said.ends_with(suffix));
                said = said.substr(prefix.size(), said.size() - prefix.size() - suffix.size());
            }
            // A row counts as pasted exactly when it raised no problem.
            QCOMPARE(paste.pasted, said.empty() ? 1 : 0);
            break;
        }
        case RulePath::Editor:
            QFAIL("the editor rows run with a window");
    }
    // Every path must give the same reason and leave the same channel.
    QCOMPARE(QString::fromStdString(said), QString::fromUtf8(rc.said));
    QCOMPARE(described(decodeChannel(table, slot)), described(rc.expected));
}

QTEST_APPLESS_MAIN(TstChannelRules)
#include "tst_channel_rules.moc"
