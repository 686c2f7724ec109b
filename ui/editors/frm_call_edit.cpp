#include "ui/editors/frm_call_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/frequency_text.h"
#include "core/number_text.h"
#include "ui/editors/channel_controls.h"
#include "ui/editors/entry_box.h"

namespace zr {

frmCALLEdit::frmCALLEdit(ChannelTable& table, MainValues& values, Prompts& prompts, QWidget* parent)
    : EditorDialog(prompts, parent), table_(table), values_(values) {
    c_ = new ChannelControls(this, QStringLiteral("CALLEd"), true);

    auto* optionFrame = new QGroupBox(QStringLiteral("Option"), this);
    auto* optionRow = new QHBoxLayout(optionFrame);
    optionRow->addWidget(c_->beatShift);
    optionRow->addWidget(c_->narrowFm);
    optionRow->addStretch();

    auto* ok = makeButton(QStringLiteral("CmdCALLEd(0)"), QStringLiteral("&Ok"));
    auto* close = makeButton(QStringLiteral("CmdCALLEd(1)"), QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(c_->frequencyFrame);
    layout->addWidget(c_->toneFrame);
    layout->addWidget(optionFrame);
    layout->addLayout(buttons);

    // What counts as a change: keys in the frequency boxes, typing a DCS code, and a shift
    // option losing the focus. Check boxes and the other lists do not.
    auto changed = [this] { contentsChanged_ = true; };
    for (EntryBox* box : {c_->rx, c_->tx, c_->offset}) {
        connect(box, &EntryBox::keyTyped, this, changed);
        connect(box, &EntryBox::editedOtherwise, this, changed);
    }
    connect(c_->dcs->lineEdit(), &QLineEdit::textEdited, this, changed);
    for (QRadioButton* option : {c_->split, c_->simplex, c_->plus, c_->minus})
        option->installEventFilter(this);

    connect(c_->rx, &EntryBox::keyEntered, this, [this] { enterInFrequencyBox(c_->rx); });
    connect(c_->tx, &EntryBox::keyEntered, this, [this] { enterInFrequencyBox(c_->tx); });
    connect(c_->offset, &EntryBox::keyEntered, this, [this] { enterInFrequencyBox(c_->offset); });
    connect(ok, &QPushButton::clicked, this, &frmCALLEdit::okClicked);
    connect(close, &QPushButton::clicked, this, &frmCALLEdit::closeRequested);

    c_->fillLists(values_.modelCode);
    contentsChanged_ = false;
    refreshChEdit();
    c_->rx->setFocus();
}

void frmCALLEdit::refreshChEdit() {
    const int slot = callSlot;
    c_->rx->load(fromTable(frequencyText(table_, slot)));
    c_->selectStepCode(c_->rxStep, table_.at(slot, field::stepCode));
    c_->selectStepCode(c_->txStep, table_.at(slot, field::txStepCode));
    c_->loadOffset(table_, slot, values_.band.maxOffsetMHz);
    const double txMHz = ChannelControls::mhzOfRun(table_, slot, field::txFrequency);
    c_->tx->load(fromTable(shortestNumberText(txMHz)));
    if (txMHz != 0) runRxRule(c_->tx, ChannelControls::stepUnits(c_->txStep));
    c_->selectShift(table_.at(slot, field::shift), txMHz != 0);
    if (!c_->isSplit()) {
        c_->txStep->setCurrentIndex(c_->rxStep->currentIndex());
        c_->tx->load(c_->rx->text());
    }
    c_->loadFlags(table_, slot);
    c_->loadTonePositions(table_, slot);
}

void frmCALLEdit::storeChannel() {
    const int slot = callSlot;
    if (c_->isSplit()) {
        c_->offset->load(QStringLiteral("0.00"));
    } else {
        c_->tx->load(QStringLiteral("0"));
        if (c_->txStep->count() > 0) c_->txStep->setCurrentIndex(0);
    }
    writeFrequency(table_, slot, field::rxFrequency, textOf(c_->rx), 10);
    if (const auto code = c_->stepCode(c_->rxStep)) table_.at(slot, field::stepCode) = *code;
    c_->storeCommon(table_, slot);
    writeFrequency(table_, slot, field::txFrequency, textOf(c_->tx), 1);
    // Not split, this is the code of the list's first step, unlike a memory channel's 0.
    if (const auto code = c_->stepCode(c_->txStep)) table_.at(slot, field::txStepCode) = *code;
    table_.at(slot, field::lockout) = EMPTY_BYTE;
    writeText(table_, slot, field::name, "");
    emit slotStored(slot);
}

void frmCALLEdit::runRxRule(EntryBox* box, int stepUnits) {
    const auto result = checkChannelFrequencyEntry(textOf(box), stepUnits, values_.band.bandLowMHz,
                                                   values_.band.bandHighMHz);
    setRuleText(box, result.text);
    tellIfRounded(result);
}

void frmCALLEdit::applyRules() {
    runRxRule(c_->rx, ChannelControls::stepUnits(c_->rxStep));
    runRxRule(c_->tx, ChannelControls::stepUnits(c_->txStep));
    setRuleText(c_->offset, checkOffsetEntry(textOf(c_->offset), values_.band.maxOffsetMHz));
}

void frmCALLEdit::enterInFrequencyBox(EntryBox* box) {
    if (box == c_->offset) {
        setRuleText(box, checkOffsetEntry(textOf(box), values_.band.maxOffsetMHz));
    } else {
        runRxRule(box, ChannelControls::stepUnits(box == c_->rx ? c_->rxStep : c_->txStep));
    }
    focusNextChild();
}

void frmCALLEdit::okClicked() {
    applyRules();
    storeChannel();
    emit summaryDue();
    done(Accepted);
}

void frmCALLEdit::closeRequested() {
    if (contentsChanged_ && askRevise()) {
        okClicked();
        return;
    }
    emit summaryDue();
    done(Rejected);
}

bool frmCALLEdit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Another window taking over (a message box, a popup) is no move through the dialog.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            contentsChanged_ = true;
    }
    return EditorDialog::eventFilter(watched, event);
}

}  // namespace zr
