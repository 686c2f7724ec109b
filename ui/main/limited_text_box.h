// A one-line text box for a run of character fields. Typed characters pass a key filter and
// stop at the typing limit while nothing is selected; text that arrives any other way (a paste,
// a drop) is cleaned with the same filter and cut to what the fields can hold. The box knows
// whether its text was changed since it was filled from the fields: only then does it hold
// anything the fields do not.
#pragma once

#include <QLineEdit>

#include <functional>
#include <optional>

namespace zr {

class LimitedTextBox : public QLineEdit {
    Q_OBJECT
public:
    // The character to store for c, or nothing when c is not accepted.
    using CharFilter = std::function<std::optional<QChar>(QChar c)>;

    LimitedTextBox(CharFilter filter, int typingLimit, int fieldCount, QWidget* parent = nullptr);

    // The filter applied to a whole text, cut to the field count.
    QString cleaned(const QString& text) const;

    // Shows the text of the fields; it counts as unedited.
    void fill(const QString& text);
    // Changed since the last fill or markStored: typed, pasted, cut, cleared.
    bool isEdited() const { return edited_; }
    void markStored() { edited_ = false; }

    // The power-on message: digits, letters turned to upper case, space, "-" and "/".
    static std::optional<QChar> powerOnMessageChar(QChar c);
    // The comment: every character a field can hold (single-byte, not the empty marker).
    static std::optional<QChar> commentChar(QChar c);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CharFilter filter_;
    int typingLimit_;
    int fieldCount_;
    bool edited_ = false;
    bool filling_ = false;  // the text comes from the fields, not from the user
};

}  // namespace zr
