/*
 * Decides which characters each kind of channel-editor box takes, along two paths. keyPressEvent
 * sorts each printable key, reports the result through keyTyped before applying it, and inserts
 * only accepted keys. Text that arrives any other way passes through EntryCleaner, the installed
 * validator, which rewrites it with cleaned(). Both paths share typedForm (comma to point, lower
 * case to capitals) and allows, which reads the per-kind row of kindRules. The inSortedKey_ flag
 * wraps edits made by a sorted key, so the textEdited handler emits editedOtherwise only for other
 * edits, and loading_ lets load() bypass cleaning.
 */
#include "ui/editors/entry_box.h"

#include <QKeyEvent>
#include <QStyle>
#include <QValidator>

namespace zr {

namespace {

// One row per Kind, in the enum's order, because ruleOf indexes the array by the enum's integer
// value; reordering either one mismatches every kind after the change.
struct KindRule {
    int maxChars;
    bool letters;       // A..Z, lower case turned into capitals
    bool point;         // "."
    const char* extra;  // further characters
};

// clang-format off
constexpr KindRule kindRules[] = {
    {.maxChars = 9,  .letters = false, .point = true,  .extra = ""},     // Frequency
    {.maxChars = 5,  .letters = false, .point = true,  .extra = ""},     // Offset
    {.maxChars = 3,  .letters = false, .point = false, .extra = ""},     // Limit
    {.maxChars = 3,  .letters = true,  .point = false, .extra = ""},     // ChannelNumber
    {.maxChars = 6,  .letters = true,  .point = false, .extra = " -/"},  // Name
    {.maxChars = 16, .letters = false, .point = false, .extra = " #*"},  // DtmfCode (A..D handled below)
};
// clang-format on

const KindRule& ruleOf(EntryBox::Kind kind) {
    return kindRules[static_cast<int>(kind)];
}

}  // namespace

// Cleans text that did not come through the key filter; typed text is already clean.
class EntryCleaner : public QValidator {
public:
    explicit EntryCleaner(EntryBox* box) : QValidator(box), box_(box) {}
    State validate(QString& input, int& pos) const override {
        // While load() runs, table text is taken as it stands, even with characters outside the
        // kind or more than maxChars.
        if (box_->loading_) return Acceptable;
        const QString clean = box_->cleaned(input);
        if (clean != input) {
            input = clean;
            // Cleaning only drops or maps characters, so the cursor is clamped rather than
            // recomputed: a Limit box given "12x3" with pos 4 becomes "123" with pos 3.
            pos = qMin(pos, int(input.size()));
        }
        // Returning Acceptable after rewriting input makes the line edit take the cleaned text
        // instead of refusing the whole change.
        return Acceptable;
    }

private:
    EntryBox* box_;
};

EntryBox::EntryBox(Kind kind, QWidget* parent) : QLineEdit(parent), kind_(kind) {
    setValidator(new EntryCleaner(this));
    // Short boxes take the width of what they hold, measured in their own font (high-DPI safe).
    if (maxChars() <= 6) {
        // Only Offset, Limit, ChannelNumber and Name (at most 6 characters) get a fixed width: for
        // Name, seven W widths plus two frame widths plus 8 pixels.
        const int chars = fontMetrics().horizontalAdvance(QString(maxChars() + 1, u'W'));
        setFixedWidth(chars +
                      2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + 8);
    }
    connect(this, &QLineEdit::textEdited, this, [this] {
        // textEdited fires only for user edits, not setText; sorted keys set inSortedKey_ around
        // their change, so Delete, cut, paste, drop and undo reach editedOtherwise.
        if (!inSortedKey_) emit editedOtherwise();
    });
}

int EntryBox::maxChars() const {
    return ruleOf(kind_).maxChars;
}

void EntryBox::load(const QString& text) {
    loading_ = true;
    // setText still runs the validator; loading_ is what makes EntryCleaner pass the text through.
    setText(text);
    loading_ = false;
}

QChar EntryBox::typedForm(QChar c) const {
    // European desktops type a decimal comma; dropping it would turn "145,5" into 1455.
    if (ruleOf(kind_).point && c == u',') return u'.';
    // DtmfCode has letters false in its rule but still needs lower case raised, so typing 'b'
    // gives 'B'.
    const bool upcase = ruleOf(kind_).letters || kind_ == Kind::DtmfCode;
    return upcase && c >= u'a' && c <= u'z' ? c.toUpper() : c;
}

bool EntryBox::allows(QChar c) const {
    const KindRule& rule = ruleOf(kind_);
    if (c >= u'0' && c <= u'9') return true;
    if (rule.point && c == u'.') return true;
    if (rule.letters && c >= u'A' && c <= u'Z') return true;
    // For DtmfCode only A to D pass here; 'E' falls through to the extra characters and is
    // refused.
    if (kind_ == Kind::DtmfCode && c >= u'A' && c <= u'D') return true;
    // Only ASCII is compared with extra, because casting a wider code point to char keeps just its
    // low byte.
    return c.unicode() < 128 && c != QChar() &&
           std::string_view(rule.extra).find(char(c.unicode())) != std::string_view::npos;
}

QString EntryBox::cleaned(const QString& text) const {
    QString out;
    for (QChar c : text) {
        const QChar t = typedForm(c);
        // The cut counts kept characters, not input positions: Limit "1x2345" gives "123".
        if (allows(t) && out.size() < maxChars()) out += t;
    }
    return out;
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Keypad and Shift are ignored so keypad digits and shifted characters such as '#' still count
    // as plain typing; Ctrl or Alt keys go to QLineEdit.
    const auto mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    // Enter is accepted here and never passed to QLineEdit; editors act on keyEntered.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit keyTyped(Key::Enter);
        emit keyEntered();
        event->accept();
        return;
    }
    // Backspace is applied by QLineEdit with inSortedKey_ set, so its textEdited emits no
    // editedOtherwise.
    if (key == Qt::Key_Backspace && mods == Qt::NoModifier) {
        emit keyTyped(Key::Backspace);
        inSortedKey_ = true;
        QLineEdit::keyPressEvent(event);
        inSortedKey_ = false;
        return;
    }
    const QString typed = event->text();
    const bool character = typed.size() == 1 && typed[0].isPrint() && mods == Qt::NoModifier;
    if (!character) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar c = typedForm(typed[0]);
    Key sorted = Key::Accepted;
    if (!allows(c)) {
        sorted = Key::Refused;
    } else if (text().size() >= maxChars() && !hasSelectedText()) {
        sorted = Key::Full;
    }
    emit keyTyped(sorted);
    // Refused and full keys are accepted too, so they do not propagate to the parent.
    event->accept();
    if (sorted != Key::Accepted) return;
    inSortedKey_ = true;
    insert(QString(c));
    inSortedKey_ = false;
}

void EntryBox::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    emit keyReleased();
}

}  // namespace zr
