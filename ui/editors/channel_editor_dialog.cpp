/*
 * Implements the load, note, rule and store path that the channel editors share. watchStoredValues
 * makes a HeldValue for each frequency and offset box, and holdLoadedValues marks which of them
 * show the table's stored value. refreshNotes puts a note only under kept boxes, and the rules
 * (applyRules, Enter) run only on boxes that are no longer kept. A store goes startStore, then
 * fillFrequencies, fillRxFrequency and chosenStep, which collect untouched field runs, then
 * finishStore, which encodes the channel and copies those runs back from the saved bytes.
 * watchStoredValues must run after c_ is made and before holdLoadedValues, which uses rxHeld_ and
 * offsetHeld_ without checking them.
 */
#include "ui/editors/channel_editor_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>

#include "core/channel_rules.h"
#include "core/frequency_entry.h"
#include "core/number_text.h"
#include "ui/common/screen_fit.h"
#include "ui/editors/channel_controls.h"
#include "ui/editors/entry_box.h"
#include "ui/editors/held_value.h"

namespace zr {

ChannelEditorDialog::ChannelEditorDialog(ChannelTable& table, MainValues& values, Prompts& prompts,
                                         QWidget* parent)
    : EditorDialog(prompts, parent), table_(table), values_(values) {}

void ChannelEditorDialog::applyRules() {
    // A kept receive value is not run through the rule, so a frequency off its step stays as the
    // table holds it.
    if (!rxHeld_->isKept()) runChannelRule(c_->rx, ChannelControls::stepUnits(c_->rxStep));
    // The transmit box of a channel not split is not stored.
    if (c_->isSplit() && !txHeld_->isKept())
        runChannelRule(c_->tx, ChannelControls::stepUnits(c_->txStep));
    // As with the receive box, a kept offset is left untouched even when it is off the 50KHz grid.
    if (!offsetHeld_->isKept()) runOffsetRule();
}

bool ChannelEditorDialog::applyRulesAndStore() {
    applyRules();
    return store();
}

void ChannelEditorDialog::okClicked() {
    // When the store is refused, the dialog stays open and no summary is emitted; the editor's
    // store() has already shown why.
    if (!applyRulesAndStore()) return;
    emit summaryDue();
    done(Accepted);
}

void ChannelEditorDialog::closeRequested() {
    // Yes takes the OK path, which emits summaryDue itself; if that store is refused, this returns
    // with the dialog still open. No, or no change at all, closes the dialog as Rejected without
    // storing.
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

// markChanged only sets the flag and nothing here clears it, so after one keystroke in any listed
// box, Close asks before leaving.
void ChannelEditorDialog::countEditsAsChange(std::initializer_list<EntryBox*> boxes) {
    for (EntryBox* box : boxes) {
        connect(box, &EntryBox::keyTyped, this, &ChannelEditorDialog::markChanged);
        connect(box, &EntryBox::editedOtherwise, this, &ChannelEditorDialog::markChanged);
    }
}

void ChannelEditorDialog::watchStoredValues() {
    // The receive and offset held values are always made, and the transmit one only when the
    // editor has a transmit box. The offset has no step list to follow, hence nullptr.
    rxHeld_ = new HeldValue(c_->rx, c_->rxStep, this);
    offsetHeld_ = new HeldValue(c_->offset, nullptr, this);
    if (c_->tx) txHeld_ = new HeldValue(c_->tx, c_->txStep, this);
    // Every text, step or split change rewrites the notes, so a note shows the current step
    // caption and disappears once its box is no longer kept.
    for (EntryBox* box : {c_->rx, c_->tx, c_->offset}) {
        if (box) connect(box, &EntryBox::textChanged, this, &ChannelEditorDialog::refreshNotes);
    }
    for (QComboBox* list : {c_->rxStep, c_->txStep}) {
        if (list) {
            connect(list, &QComboBox::currentIndexChanged, this,
                    &ChannelEditorDialog::refreshNotes);
        }
    }
    if (c_->split)
        connect(c_->split, &QRadioButton::toggled, this, &ChannelEditorDialog::refreshNotes);
}

void ChannelEditorDialog::holdLoadedValues(int slot, bool fromTable) {
    auto holdIf = [](HeldValue* held, bool stored) {
        if (stored) {
            held->hold();
        } else {
            held->release();
        }
    };
    // loaded_ stays empty for an empty channel's defaults; transmitRefused then treats the whole
    // channel as changed.
    loaded_ = fromTable ? std::optional<Channel>(channelOfSlot(table_, slot)) : std::nullopt;
    // A run with an EMPTY_BYTE among its digits (bytes no channel has) holds no value to keep.
    holdIf(rxHeld_, fromTable && readNumber(table_, slot, field::rxFrequency).has_value());
    holdIf(offsetHeld_, fromTable && readNumber(table_, slot, field::offset).has_value());
    if (txHeld_) {
        // value_or(0) treats an unreadable transmit run as no transmit frequency. The value is
        // held only when the split option, as it stands at this point, is set and the stored
        // frequency is non-zero.
        const bool splitTx = readNumber(table_, slot, field::txFrequency).value_or(0) != 0;
        holdIf(txHeld_, fromTable && c_->isSplit() && splitTx);
    }
    refreshNotes();
    // The first channel's notes take room the form did not have when the window was fitted; a
    // window not yet shown learns of that only when its widgets say so.
    if (!isVisible()) {
        // Walks from the frequency frame up to the dialog so that each layout level recomputes its
        // size hint before the refit.
        for (QWidget* w = c_->frequencyFrame; w && w != this; w = w->parentWidget())
            w->updateGeometry();
        fitOnScreen(this);
    }
}

std::optional<StoredValueNote> ChannelEditorDialog::storedRxNote(const std::string& stored) const {
    return channelFrequencyNote(stored, ChannelControls::stepUnits(c_->rxStep),
                                values_.band.bandLowMHz, values_.band.bandHighMHz);
}

QString ChannelEditorDialog::noteText(const std::optional<StoredValueNote>& note,
                                      const QString& stored, const QComboBox* step) const {
    // An empty text makes setNote hide the note.
    if (!note) return {};
    const QString becomes = fromTableBytes(note->becomes);
    const auto mhz = [](int value) { return QString::number(value); };
    switch (note->reason) {
        case OffRule::OffStep: {
            // With no step chosen the rules keep to the 10 Hz grid.
            const QString caption =
                step && step->currentIndex() >= 0 ? step->currentText() : QStringLiteral("10Hz");
            return tr("%1 MHz is off the %2 step; a change here makes it %3 MHz.")
                .arg(stored, caption, becomes);
        }
        case OffRule::OutsideBand:
            return tr("%1 MHz is outside the band %2-%3 MHz; a change here makes it %4 MHz.")
                .arg(stored, mhz(values_.band.bandLowMHz), mhz(values_.band.bandHighMHz), becomes);
        case OffRule::OutsideProgramVfo:
            return tr("%1 MHz is outside the Program VFO range %2-%3 MHz; a change here makes "
                      "it %4 MHz.")
                .arg(stored, mhz(values_.band.pvfoLowMHz), mhz(values_.band.pvfoHighMHz), becomes);
        case OffRule::OffOffsetGrid:
            return tr("An offset of %1 MHz is off the 50KHz grid; a change here makes it %2 MHz.")
                .arg(stored, becomes);
        case OffRule::AboveOffsetLimit:
            return tr("An offset of %1 MHz is above the %2 MHz limit; a change here makes it "
                      "%3 MHz.")
                .arg(stored, fromTableBytes(shortestNumberText(values_.band.maxOffsetMHz)),
                     becomes);
    }
    // Reached only for a reason the switch does not list; the note is then hidden.
    return {};
}

void ChannelEditorDialog::refreshNotes() {
    // Signals can reach this before watchStoredValues has made the held values; until then it does
    // nothing.
    if (!rxHeld_) return;
    const auto kept = [](const HeldValue* held) { return held && held->isKept(); };
    // A box the user changed has no note, because the rule will rewrite its value anyway.
    c_->setNote(c_->rxNote, kept(rxHeld_)
                                ? noteText(storedRxNote(textOf(c_->rx)), c_->rx->text(), c_->rxStep)
                                : QString());
    c_->setNote(c_->offsetNote, kept(offsetHeld_) ? noteText(offsetNote(textOf(c_->offset),
                                                                        values_.band.maxOffsetMHz),
                                                             c_->offset->text(), nullptr)
                                                  : QString());
    // The transmit note uses the memory and CALL frequency rule directly rather than the
    // overridable storedRxNote. setNote runs even for a released value so that an old note is
    // cleared.
    if (c_->tx) {
        const auto note =
            kept(txHeld_)
                ? channelFrequencyNote(textOf(c_->tx), ChannelControls::stepUnits(c_->txStep),
                                       values_.band.bandLowMHz, values_.band.bandHighMHz)
                : std::nullopt;
        c_->setNote(c_->txNote, noteText(note, c_->tx->text(), c_->txStep));
    }
}

// The rule's text replaces the box text; when the rule rounded the value, message 103 follows.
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
            // A box that is neither the offset nor the receive box is the transmit box, so txHeld_
            // is used.
            const HeldValue* held = box == c_->offset ? offsetHeld_
                                    : box == c_->rx   ? rxHeld_
                                                      : txHeld_;
            if (held->isKept()) {
                // Enter is no change: a value the table holds stays as it is.
            } else if (box == c_->offset) {
                runOffsetRule();
            } else {
                runChannelRule(box,
                               ChannelControls::stepUnits(box == c_->rx ? c_->rxStep : c_->txStep));
            }
            // Focus moves on whether or not a rule ran.
            focusNextChild();
        });
    }
}

double ChannelEditorDialog::loadTransmitFrequency(const Channel& channel) {
    // Hertz to MHz, e.g. 145600000 Hz gives 145.6.
    const double txMHz = double(channel.txHz) / 1'000'000;
    // A zero frequency is written with shortestNumberText instead of the display format.
    c_->tx->load(
        fromTableBytes(txMHz != 0 ? frequencyDisplayText(txMHz) : shortestNumberText(txMHz)));
    return txMHz;
}

void ChannelEditorDialog::loadShiftAndFlags(const Channel& channel, double txMHz) {
    // A non-zero transmit frequency lets selectShift choose split when the shift field is neither
    // 1 nor 2.
    c_->selectShift(static_cast<int>(channel.shift), txMHz != 0);
    // When the channel is not split, the transmit box and step copy the receive ones, so switching
    // to split starts from the receive values.
    if (!c_->isSplit()) {
        c_->txStep->setCurrentIndex(c_->rxStep->currentIndex());
        c_->tx->load(c_->rx->text());
    }
    c_->loadFlags(channel);
}

ChannelEditorDialog::Store ChannelEditorDialog::startStore(int slot) const {
    // before keeps every field byte of the slot so that finishStore can put back the untouched
    // runs.
    Store store{slot, {}, channelOfSlot(table_, slot), {}};
    for (int f = 0; f < FIELD_COUNT; ++f) store.before[std::size_t(f)] = table_.at(slot, f);
    return store;
}

bool ChannelEditorDialog::fillFrequencies(Store& store, std::optional<int> idleTxStep) {
    Channel& c = store.channel;
    const bool split = c_->isSplit();
    // Only the box in use counts. A split channel's offset and a non-split channel's transmit box
    // are reset below, so their held state does not matter.
    const bool txKept = split && txHeld_->isKept();
    const bool offsetKept = !split && offsetHeld_->isKept();
    if (split) {
        // These loads change the boxes themselves. The offset of a split channel becomes zero, and
        // a channel that is not split stores a transmit frequency from "0".
        c_->offset->load(QStringLiteral("0.00"));
    } else {
        c_->tx->load(QStringLiteral("0"));
        if (c_->txStep->count() > 0) c_->txStep->setCurrentIndex(0);
    }
    // Memory and CALL receive frequencies use a 10 Hz unit.
    fillRxFrequency(store, 10);
    // With no step chosen, the step field is added to untouched and keeps its byte.
    if (const auto code = chosenStep(store, c_->rxStep, field::stepCode)) c.stepCode = *code;
    // A kept offset leaves the channel's decoded offset in place, and its field bytes are restored
    // afterwards.
    c_->fillCommon(c, !offsetKept);
    if (offsetKept) store.untouched.push_back(field::offset);
    if (txKept) {
        store.untouched.push_back(field::txFrequency);
    } else {
        // The transmit box is converted with a 1 Hz unit.
        c.txHz = frequencyHz(textOf(c_->tx), 1);
    }
    // idleTxStep, when given, overrides the transmit list for a channel that is not split.
    if (!split && idleTxStep) {
        c.txStepCode = *idleTxStep;
    } else if (const auto code = chosenStep(store, c_->txStep, field::txStepCode)) {
        c.txStepCode = *code;
    }
    return split;
}

void ChannelEditorDialog::fillRxFrequency(Store& store, int unitHz) {
    if (rxHeld_->isKept()) {
        store.untouched.push_back(field::rxFrequency);
    } else {
        store.channel.rxHz = frequencyHz(textOf(c_->rx), unitHz);
    }
}

std::optional<int> ChannelEditorDialog::chosenStep(Store& store, const QComboBox* list,
                                                   int fieldNo) const {
    const auto code = c_->stepCode(list);
    // Adds a run of one field starting at fieldNo.
    if (!code) store.untouched.push_back({fieldNo, 1});
    return code;
}

void ChannelEditorDialog::finishStore(const Store& store) {
    const int slot = store.slot;
    // The whole channel is encoded first, so the restored runs override whatever the codec wrote
    // into those fields.
    encodeChannel(store.channel, table_, slot);
    for (const FieldRun& run : store.untouched) {
        for (int f = run.first; f < run.first + run.length; ++f)
            table_.at(slot, f) = store.before[std::size_t(f)];
    }
    // The VFO writes no transmit step at all.
    if (txHeld_ && !c_->isSplit()) {
        // Every field except the transmit step is compared with before. If all match, restoring
        // the transmit step leaves the slot exactly as it was; the txHeld_ test keeps this to
        // editors with a transmit box.
        bool onlyTxStep = true;
        for (int f = 0; f < FIELD_COUNT; ++f) {
            if (f != field::txStepCode && table_.at(slot, f) != store.before[std::size_t(f)])
                onlyTxStep = false;
        }
        if (onlyTxStep) table_.at(slot, field::txStepCode) = store.before[field::txStepCode];
    }
}

bool ChannelEditorDialog::transmitRefused(const Channel& channel) {
    // A typed transmit frequency is kept in the band by the frequency rule.
    if (c_->isSplit()) return false;
    // The check applies to defaults, a changed receive or offset value, a different shift, or a
    // channel that was loaded as split.
    const bool changed = !loaded_ || !rxHeld_->isKept() || !offsetHeld_->isKept() ||
                         loaded_->shift != channel.shift || loaded_->split();
    const auto usable = transmitsInBand(channel, values_.band);
    if (!changed || usable.value) return false;
    const auto mhz = [](int value) { return QString::number(value); };
    // This message replaces any held note under the offset box, and focus moves there so that the
    // user can correct it.
    c_->setNote(
        c_->offsetNote,
        tr("It would transmit on %1 MHz, outside the band %2-%3 MHz; choose another "
           "shift or offset.")
            .arg(fromTableBytes(frequencyDisplayText(double(transmitHz(channel)) / 1'000'000)),
                 mhz(values_.band.bandLowMHz), mhz(values_.band.bandHighMHz)));
    c_->offset->setFocus();
    return true;
}

}  // namespace zr
