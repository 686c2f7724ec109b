// A text box of the channel editors with the per-key filter of its kind. Typed keys are sorted
// before they are applied (so an editor can note a change or restore a text); text that arrives
// any other way (paste, drop) is cleaned to what the kind allows and cut to its length.
#pragma once

#include <QLineEdit>

namespace zr {

class EntryBox : public QLineEdit {
    Q_OBJECT
public:
    enum class Kind {
        Frequency,      // digits and point, 9 characters
        Offset,         // digits and point, 5 characters
        Limit,          // digits, 3 characters
        ChannelNumber,  // digits and letters (capitals), 3 characters
        Name,           // digits, letters (capitals), space, "-", "/", 6 characters
        DtmfCode,       // digits, A to D (capitals), space, "#", "*", 16 characters
    };
    // How a key press was sorted. Keys that type no character (arrows, Delete, Tab, shortcuts)
    // are not sorted; they act as in any text box.
    enum class Key {
        Accepted,  // a character of the kind, applied
        Full,      // a character of the kind, refused because the box is full
        Refused,   // a character outside the kind, refused
        Enter,     // not applied; the editor acts on keyEntered
        Backspace,
    };
    Q_ENUM(Key)

    EntryBox(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    int maxChars() const;
    // Sets a text from the table exactly as it stands, without cleaning.
    void load(const QString& text);
    // The text cleaned and cut as a paste would be.
    QString cleaned(const QString& text) const;

signals:
    // Before the key is applied; text() still holds the text before it.
    void keyTyped(zr::EntryBox::Key key);
    void keyEntered();
    void keyReleased();
    // The text was changed by the user other than by a sorted key (Delete, cut, paste, drop,
    // undo).
    void editedOtherwise();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool allows(QChar c) const;
    QChar typedForm(QChar c) const;

    Kind kind_;
    bool inSortedKey_ = false;
    bool loading_ = false;
    friend class EntryCleaner;
};

}  // namespace zr
