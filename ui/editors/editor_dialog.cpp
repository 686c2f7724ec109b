/*
 * Implements what the editor dialogs share: message boxes through Prompts, Esc and the close box
 * routed to closeRequested instead of QDialog's immediate close, the controls placed in a scroll
 * area above a right-aligned OK and Close row, and Enter acting only on a focused button. Text
 * moves between boxes and table byte strings through fromTableBytes and toTableBytes.
 */
#include "ui/editors/editor_dialog.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/fitting_scroll_area.h"
#include "ui/common/screen_fit.h"
#include "ui/editors/entry_box.h"

namespace zr {

namespace {

Prompts::Icon promptIcon(MessageIcon icon) {
    // None, and any value the switch does not list, maps to Prompts::Icon::None.
    switch (icon) {
        case MessageIcon::Critical:
            return Prompts::Icon::Critical;
        case MessageIcon::Exclamation:
            return Prompts::Icon::Exclamation;
        case MessageIcon::Question:
            return Prompts::Icon::Question;
        case MessageIcon::Information:
            return Prompts::Icon::Information;
        case MessageIcon::None:
            break;
    }
    return Prompts::Icon::None;
}

}  // namespace

EditorDialog::EditorDialog(Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    setWindowTitle(tr("Memory Channel"));
    setModal(true);
}

void EditorDialog::reject() {
    // A reject while the dialog is hidden does nothing. A visible one goes through closeRequested,
    // which may ask and may keep the dialog open.
    if (isVisible()) closeRequested();
}

bool EditorDialog::askRevise() {
    const QString text =
        tr("The contents has been changed.\r\n"
           "Do you want to revise the changes?");
    // Only Yes gives true; No, or a dismissed box, counts as no.
    return prompts_.message(this, text, Prompts::Icon::Question, Prompts::Buttons::YesNo) ==
           Prompts::Answer::Yes;
}

bool EditorDialog::isOtherWindowFocus(const QEvent* event) {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    // Only these two reasons count as another window; Tab, a click or a shortcut is a move within
    // the dialog.
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

bool EditorDialog::isFocusMoveWithin(const QEvent* event) {
    // A FocusIn event is never a move within.
    return event->type() == QEvent::FocusOut && !isOtherWindowFocus(event);
}

void EditorDialog::tellIfRounded(const FrequencyEntryResult& result) {
    // Message 103 is shown with the result's own icon, mapped through promptIcon.
    if (result.roundedMessage) tell({103}, promptIcon(result.icon));
}

void EditorDialog::tell(std::initializer_list<int> messageIds, Prompts::Icon icon) {
    prompts_.tell(this, messageQLines(messageIds), icon);
}

void EditorDialog::setRuleText(QLineEdit* box, const std::string& text) {
    // EntryBox gets the rule text through load; any other line edit gets plain setText.
    if (auto* entry = qobject_cast<EntryBox*>(box)) {
        entry->load(fromTableBytes(text));
    } else {
        box->setText(fromTableBytes(text));
    }
}

std::string EditorDialog::textOf(const QLineEdit* box) {
    return toTableBytes(box->text());
}

QPushButton* EditorDialog::makeButton(const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    // With no auto-default button, Enter never falls through to a default button; keyPressEvent
    // decides what it does.
    button->setAutoDefault(false);
    return button;
}

void EditorDialog::layOut(QLayout* controls, QPushButton* ok, QPushButton* close) {
    controls->setContentsMargins(0, 0, 0, 0);
    // Room beyond what the controls ask (a note gone since the window opened) stays below them.
    if (auto* column = qobject_cast<QBoxLayout*>(controls)) column->addStretch();
    auto* page = new QWidget;
    page->setLayout(controls);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    auto* area = new FittingScrollArea(page);
    area->setGrowsWindow(true);
    layout->addWidget(area, 1);
    layout->addLayout(buttons);
    fitOnScreen(this);
}

void EditorDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // An Enter that reaches the dialog is accepted even when no button has focus, so QDialog's
        // default-button handling never runs.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace zr
