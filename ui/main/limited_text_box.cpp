/*
 * Keeps a line edit to a filter and a length by two paths: typed keys go through keyPressEvent,
 * which filters each character and stops at the typing limit, while any other change passes
 * through CleaningValidator, which runs the whole text through cleaned(). The filling_ and edited_
 * flags tell text put in by fill() apart from the user's changes.
 */
#include "ui/main/limited_text_box.h"

#include <QKeyEvent>
#include <QValidator>

namespace zr {
namespace {

// Runs every change that is not a typed key through the box's own cleaning.
class CleaningValidator : public QValidator {
public:
    explicit CleaningValidator(const LimitedTextBox* box) : QValidator(nullptr), box_(box) {}
    State validate(QString& input, int& pos) const override {
        const QString before = input.left(pos);
        input = box_->cleaned(input);
        // The cursor goes after the cleaned text before it; with the power-on filter, "a%b" with
        // the cursor at 2 cleans its prefix "a%" to "A", so the cursor lands at 1.
        pos = std::min(static_cast<int>(box_->cleaned(before).size()),
                       static_cast<int>(input.size()));
        // The input has already been rewritten, so every text is accepted.
        return Acceptable;
    }

private:
    const LimitedTextBox* box_;
};

}  // namespace

LimitedTextBox::LimitedTextBox(CharFilter filter, int typingLimit, int fieldCount, QWidget* parent)
    : QLineEdit(parent),
      filter_(std::move(filter)),
      typingLimit_(typingLimit),
      fieldCount_(fieldCount) {
    auto* validator = new CleaningValidator(this);
    // Parented to the box so that it is deleted with it.
    validator->setParent(this);
    setValidator(validator);
    connect(this, &QLineEdit::textChanged, this, [this] {
        // fill() sets filling_ around its setText, so its own change is not counted as an edit.
        if (!filling_) edited_ = true;
    });
}

void LimitedTextBox::fill(const QString& text) {
    filling_ = true;
    setText(text);
    filling_ = false;
    edited_ = false;
}

QString LimitedTextBox::cleaned(const QString& text) const {
    QString out;
    for (QChar c : text) {
        // The count applies to the kept characters, after filtering.
        if (out.size() >= fieldCount_) break;
        if (const auto kept = filter_(c)) out.append(*kept);
    }
    return out;
}

std::optional<QChar> LimitedTextBox::powerOnMessageChar(QChar c) {
    const char16_t u = c.unicode();
    if (u >= 'a' && u <= 'z') return QChar(u - 'a' + 'A');
    if ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' ' || u == '-' || u == '/')
        return c;
    return std::nullopt;
}

std::optional<QChar> LimitedTextBox::commentChar(QChar c) {
    const char16_t u = c.unicode();
    // 255 would read back as an empty field; control characters have no place in one line.
    if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0) || u >= 0xFF) return std::nullopt;
    return c;
}

void LimitedTextBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    // Keys with no single printable character, and Ctrl or Meta combinations, get the line edit's
    // own handling.
    if (typed.size() != 1 || command || !typed[0].isPrint()) {
        QLineEdit::keyPressEvent(event);  // Backspace, cursor keys, shortcuts
        return;
    }
    event->accept();
    const auto kept = filter_(typed[0]);
    if (!kept) return;
    // At the limit, a typed character can only replace a selection.
    if (text().size() >= typingLimit_ && !hasSelectedText()) return;
    insert(QString(*kept));
}

}  // namespace zr
