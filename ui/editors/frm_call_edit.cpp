#include "ui/editors/frm_call_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/frequency_text.h"
#include "ui/editors/channel_controls.h"
#include "ui/editors/entry_box.h"

namespace zr {

frmCALLEdit::frmCALLEdit(ChannelTable& table, MainValues& values, Prompts& prompts, QWidget* parent)
    : ChannelEditorDialog(table, values, prompts, parent) {
    c_ = new ChannelControls(this, QStringLiteral("CALLEd"), true);
    watchStoredValues();

    auto* optionFrame = new QGroupBox(tr("Option"), this);
    auto* optionRow = new QHBoxLayout(optionFrame);
    optionRow->addWidget(c_->beatShift);
    optionRow->addWidget(c_->narrowFm);
    optionRow->addStretch();

    auto* ok = makeOkButton(QStringLiteral("CALLEd"));
    auto* close = makeCloseButton(QStringLiteral("CALLEd"));
    auto* layout = new QVBoxLayout;
    layout->addWidget(c_->frequencyFrame);
    layout->addWidget(c_->toneFrame);
    layout->addWidget(optionFrame);
    layOut(layout, ok, close);

    // What counts as a change: keys in the frequency boxes, typing a DCS code, and a shift
    // option losing the focus. Check boxes and the other lists do not.
    countEditsAsChange({c_->rx, c_->tx, c_->offset});
    connect(c_->dcs->lineEdit(), &QLineEdit::textEdited, this, &frmCALLEdit::markChanged);
    for (QRadioButton* option : {c_->split, c_->simplex, c_->plus, c_->minus})
        option->installEventFilter(this);

    enterRunsFrequencyRules();

    c_->fillLists(values_.modelCode);
    contentsChanged_ = false;
    refreshChEdit();
    c_->rx->setFocus();
}

void frmCALLEdit::refreshChEdit() {
    const int slot = callSlot;
    c_->rx->load(fromTableBytes(frequencyText(table_, slot)));
    c_->selectStepCode(c_->rxStep, table_.at(slot, field::stepCode));
    c_->selectStepCode(c_->txStep, table_.at(slot, field::txStepCode));
    c_->loadOffset(table_, slot);
    loadShiftAndFlags(slot, loadTransmitFrequency(slot));
    c_->loadTonePositions(table_, slot);
    holdLoadedValues(slot, true);
}

void frmCALLEdit::storeChannel() {
    const int slot = callSlot;
    const SlotBytes before = slotBytes(slot);
    // Not split, the transmit step code stays the one of the list's first step, unlike a memory
    // channel's 0.
    storeFrequencies(slot);
    table_.at(slot, field::lockout) = EMPTY_BYTE;
    writeText(table_, slot, field::name, "");
    keepIdleTxStep(slot, before);
    emit slotStored(slot);
}

bool frmCALLEdit::eventFilter(QObject* watched, QEvent* event) {
    if (isFocusMoveWithin(event)) contentsChanged_ = true;
    return ChannelEditorDialog::eventFilter(watched, event);
}

}  // namespace zr
