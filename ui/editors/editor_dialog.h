// What the four editors share as dialogs: the "ZR-640" message boxes through Prompts, the
// question asked before an edited dialog is left without OK, and the keys of the dialog itself
// (Enter clicks only a focused button, Esc and the window's close box act as Close).
#pragma once

#include <QDialog>

#include "core/frequency_entry.h"
#include "text/table_text.h"
#include "ui/common/prompts.h"

class QEvent;
class QLayout;
class QLineEdit;
class QPushButton;

namespace zr {

class EditorDialog : public QDialog {
    Q_OBJECT
public:
    EditorDialog(Prompts& prompts, QWidget* parent);

    // Esc and the window's close box run the Close button's handling.
    void reject() override;

    // Sets the box to a rule's result without the cleaning of pasted text.
    static void setRuleText(QLineEdit* box, const std::string& text);
    static std::string textOf(const QLineEdit* box);

protected:
    // The Close button's handling; it ends the dialog with done().
    virtual void closeRequested() = 0;

    // "The contents has been changed." / "Do you want to revise the changes?"; true for Yes.
    bool askRevise();
    // Focus taken by or given back from another window (a message box, a popup): the box that
    // had it was not left.
    static bool isOtherWindowFocus(const QEvent* event);
    // A focus loss that is a move through the dialog.
    static bool isFocusMoveWithin(const QEvent* event);

    // Message 103 when a rule rounded a frequency.
    void tellIfRounded(const FrequencyEntryResult& result);
    void tell(std::initializer_list<int> messageIds, Prompts::Icon icon);

    // Buttons that only a click or Enter on them presses.
    QPushButton* makeButton(const QString& name, const QString& caption);
    // The OK and Close buttons at the right end of a row, where each dialog ends.
    // The controls above the OK and Close buttons, at the form's size where the screen has room;
    // on a smaller screen the controls scroll and the buttons stay in sight.
    void layOut(QLayout* controls, QPushButton* ok, QPushButton* close);

    void keyPressEvent(QKeyEvent* event) override;

    Prompts& prompts_;
};

}  // namespace zr
