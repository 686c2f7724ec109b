#include "ui/editors/channel_editor_dialog.h"

#include <QComboBox>
#include <QPushButton>

#include "core/number_text.h"
#include "ui/editors/channel_controls.h"
#include "ui/editors/entry_box.h"

namespace zr {

ChannelEditorDialog::ChannelEditorDialog(ChannelTable& table, MainValues& values, Prompts& prompts,
                                         QWidget* parent)
    : EditorDialog(prompts, parent), table_(table), values_(values) {}

void ChannelEditorDialog::applyRules() {
    runChannelRule(c_->rx, ChannelControls::stepUnits(c_->rxStep));
    runChannelRule(c_->tx, ChannelControls::stepUnits(c_->txStep));
    runOffsetRule();
}

void ChannelEditorDialog::okClicked() {
    applyRules();
    store();
    emit summaryDue();
    done(Accepted);
}

void ChannelEditorDialog::closeRequested() {
    if (contentsChanged_ && askRevise()) {
        okClicked();
        return;
    }
    emit summaryDue();
    done(Rejected);
}

QPushButton* ChannelEditorDialog::makeOkButton(const QString& prefix) {
    auto* ok = makeButton(QStringLiteral("Cmd%1(0)").arg(prefix), tr("&Ok"));
    connect(ok, &QPushButton::clicked, this, &ChannelEditorDialog::okClicked);
    return ok;
}

QPushButton* ChannelEditorDialog::makeCloseButton(const QString& prefix) {
    auto* close = makeButton(QStringLiteral("Cmd%1(1)").arg(prefix), tr("&Close"));
    connect(close, &QPushButton::clicked, this, &ChannelEditorDialog::closeRequested);
    return close;
}

void ChannelEditorDialog::countEditsAsChange(std::initializer_list<EntryBox*> boxes) {
    for (EntryBox* box : boxes) {
        connect(box, &EntryBox::keyTyped, this, &ChannelEditorDialog::markChanged);
        connect(box, &EntryBox::editedOtherwise, this, &ChannelEditorDialog::markChanged);
    }
}

void ChannelEditorDialog::runChannelRule(EntryBox* box, int stepUnits) {
    const auto result = checkChannelFrequencyEntry(textOf(box), stepUnits, values_.band.bandLowMHz,
                                                   values_.band.bandHighMHz);
    setRuleText(box, result.text);
    tellIfRounded(result);
}

void ChannelEditorDialog::runOffsetRule() {
    setRuleText(c_->offset, checkOffsetEntry(textOf(c_->offset), values_.band.maxOffsetMHz));
}

void ChannelEditorDialog::enterRunsFrequencyRules() {
    for (EntryBox* box : {c_->rx, c_->tx, c_->offset}) {
        connect(box, &EntryBox::keyEntered, this, [this, box] {
            if (box == c_->offset) {
                runOffsetRule();
            } else {
                runChannelRule(box,
                               ChannelControls::stepUnits(box == c_->rx ? c_->rxStep : c_->txStep));
            }
            focusNextChild();
        });
    }
}

double ChannelEditorDialog::loadTransmitFrequency(int slot) {
    const double txMHz = ChannelControls::mhzOfRun(table_, slot, field::txFrequency);
    c_->tx->load(fromTableBytes(shortestNumberText(txMHz)));
    if (txMHz != 0) runChannelRule(c_->tx, ChannelControls::stepUnits(c_->txStep));
    return txMHz;
}

void ChannelEditorDialog::loadShiftAndFlags(int slot, double txMHz) {
    c_->selectShift(table_.at(slot, field::shift), txMHz != 0);
    if (!c_->isSplit()) {
        c_->txStep->setCurrentIndex(c_->rxStep->currentIndex());
        c_->tx->load(c_->rx->text());
    }
    c_->loadFlags(table_, slot);
}

bool ChannelEditorDialog::storeFrequencies(int slot) {
    const bool split = c_->isSplit();
    if (split) {
        c_->offset->load(QStringLiteral("0.00"));
    } else {
        c_->tx->load(QStringLiteral("0"));
        if (c_->txStep->count() > 0) c_->txStep->setCurrentIndex(0);
    }
    writeFrequency(table_, slot, field::rxFrequency, textOf(c_->rx), 10);
    if (const auto code = c_->stepCode(c_->rxStep)) table_.at(slot, field::stepCode) = *code;
    c_->storeCommon(table_, slot);
    writeFrequency(table_, slot, field::txFrequency, textOf(c_->tx), 1);
    if (const auto code = c_->stepCode(c_->txStep)) table_.at(slot, field::txStepCode) = *code;
    return split;
}

}  // namespace zr
