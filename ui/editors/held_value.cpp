#include "ui/editors/held_value.h"

#include <QComboBox>

#include "ui/editors/entry_box.h"

namespace zr {

HeldValue::HeldValue(EntryBox* box, const QComboBox* step, QObject* parent)
    : QObject(parent), box_(box), step_(step) {
    // A value typed again to the same text is still a typed value, which the rules check.
    connect(box, &EntryBox::keyTyped, this, [this](EntryBox::Key key) {
        if (key == EntryBox::Key::Accepted || key == EntryBox::Key::Backspace) edited_ = true;
    });
    connect(box, &EntryBox::editedOtherwise, this, [this] { edited_ = true; });
}

void HeldValue::hold() {
    held_ = true;
    edited_ = false;
    text_ = box_->text();
    stepIndex_ = step_ ? step_->currentIndex() : -1;
}

void HeldValue::release() {
    held_ = false;
}

bool HeldValue::isKept() const {
    const bool stepKept = !step_ || step_->currentIndex() == stepIndex_;
    return held_ && !edited_ && box_->text() == text_ && stepKept;
}

}  // namespace zr
