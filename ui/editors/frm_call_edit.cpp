/*
 * Edits the CALL channel with the shared ChannelControls and the ChannelEditorDialog helpers. The
 * constructor builds the layout, wires what counts as a change, fills the lists, clears
 * contentsChanged_ and then loads the slot through refreshChEdit. Storing goes through the base
 * class's store(), which calls storeChannel. storeChannel returns false without writing or
 * emitting when transmitRefused refuses the channel.
 */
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
    // The DCS list is editable; only text typed into it marks a change, since textEdited ignores
    // programmatic selection.
    connect(c_->dcs->lineEdit(), &QLineEdit::textEdited, this, &frmCALLEdit::markChanged);
    // The shift options get this dialog as event filter so that eventFilter below sees their focus
    // events.
    for (QRadioButton* option : {c_->split, c_->simplex, c_->plus, c_->minus})
        option->installEventFilter(this);

    enterRunsFrequencyRules();

    c_->fillLists(values_.modelCode);
    // The flag is cleared once the lists are filled and before loading; refreshChEdit loads with
    // load(), which fires no textEdited.
    contentsChanged_ = false;
    refreshChEdit();
    c_->rx->setFocus();
}

void frmCALLEdit::refreshChEdit() {
    const int slot = callSlot;
    const Channel channel = channelOfSlot(table_, slot);
    c_->rx->load(fromTableBytes(frequencyText(table_, slot)));
    c_->selectStepCode(c_->rxStep, channel.stepCode);
    c_->selectStepCode(c_->txStep, channel.txStepCode);
    c_->loadOffset(channel);
    // The transmit frequency is loaded first, and its value is handed to loadShiftAndFlags.
    loadShiftAndFlags(channel, loadTransmitFrequency(channel));
    // The second argument is whether the slot decodes as a channel.
    c_->loadTonePositions(channel, decodeChannel(table_, slot).has_value());
    // Always passes true, unlike the memory editor, which passes whether the slot holds frequency
    // text.
    holdLoadedValues(slot, true);
}

bool frmCALLEdit::storeChannel() {
    Store store = startStore(callSlot);
    // Not split, the transmit step code stays the one of the list's first step, unlike a memory
    // channel's 0.
    fillFrequencies(store, std::nullopt);
    store.channel.lockout = std::nullopt;
    store.channel.name.clear();
    // Checked before finishStore, so a refused channel leaves the table untouched and emits
    // nothing.
    if (transmitRefused(store.channel)) return false;
    finishStore(store);
    emit slotStored(store.slot);
    return true;
}

bool frmCALLEdit::eventFilter(QObject* watched, QEvent* event) {
    // The base filter still runs afterwards, so marking the change does not replace its handling.
    if (isFocusMoveWithin(event)) contentsChanged_ = true;
    return ChannelEditorDialog::eventFilter(watched, event);
}

}  // namespace zr
