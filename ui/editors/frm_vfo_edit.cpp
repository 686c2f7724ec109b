#include "ui/editors/frm_vfo_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "core/frequency_text.h"
#include "core/number_text.h"
#include "ui/editors/channel_controls.h"
#include "ui/editors/entry_box.h"
#include "ui/editors/held_value.h"

namespace zr {

namespace {

constexpr int lowPowerCode = 2;  // slot 209 field 16: 0 High, 2 Low

}  // namespace

frmVFOEdit::frmVFOEdit(ChannelTable& table, MainValues& values, Prompts& prompts, QWidget* parent)
    : ChannelEditorDialog(table, values, prompts, parent) {
    c_ = new ChannelControls(this, QStringLiteral("VFOEd"), false);
    watchStoredValues();

    auto* pvfoFrame = new QGroupBox(tr("Program VFO"), this);
    lower_ = new EntryBox(EntryBox::Kind::Limit, pvfoFrame);
    lower_->setObjectName(QStringLiteral("TxtVFOEd(4)"));
    upper_ = new EntryBox(EntryBox::Kind::Limit, pvfoFrame);
    upper_->setObjectName(QStringLiteral("TxtVFOEd(5)"));
    // The dash between the boxes shows which end is which; a reader says it in their names.
    lower_->setAccessibleName(tr("Lower limit in MHz"));
    upper_->setAccessibleName(tr("Upper limit in MHz"));
    auto* pvfoRow = new QHBoxLayout(pvfoFrame);
    pvfoRow->addWidget(lower_);
    pvfoRow->addWidget(new QLabel(QStringLiteral("-"), pvfoFrame));
    pvfoRow->addWidget(upper_);
    pvfoRow->addWidget(new QLabel(QStringLiteral("MHz"), pvfoFrame));
    pvfoRow->addStretch();

    auto* optionFrame = new QGroupBox(tr("Option"), this);
    auto* optionRow = new QHBoxLayout(optionFrame);
    optionRow->addWidget(c_->beatShift);
    optionRow->addWidget(c_->narrowFm);
    optionRow->addStretch();

    power_ = new QComboBox(this);
    power_->setObjectName(QStringLiteral("CboVFOEd(0)"));
    power_->addItems({tr("High"), tr("Low")});
    auto* powerRow = new QHBoxLayout;
    auto* powerLabel = new QLabel(tr("Power"), this);
    powerLabel->setBuddy(power_);
    powerRow->addWidget(powerLabel);
    powerRow->addWidget(power_);
    powerRow->addStretch();

    auto* ok = makeOkButton(QStringLiteral("VFOEd"));
    auto* close = makeCloseButton(QStringLiteral("VFOEd"));
    auto* layout = new QVBoxLayout;
    layout->addWidget(c_->frequencyFrame);
    layout->addWidget(pvfoFrame);
    layout->addWidget(c_->toneFrame);
    layout->addWidget(optionFrame);
    layout->addLayout(powerRow);
    layOut(layout, ok, close);

    // What counts as a change: every key in the four boxes and any list losing the focus.
    // Check boxes and shift options do not.
    countEditsAsChange({c_->rx, c_->offset, lower_, upper_});
    for (QComboBox* list : {c_->rxStep, c_->tone, c_->ctcss, c_->dcs, power_})
        list->installEventFilter(this);
    c_->dcs->lineEdit()->installEventFilter(this);

    // Enter is no change: a value the table holds stays as it is.
    connect(c_->rx, &EntryBox::keyEntered, this, [this] {
        if (!rxHeld_->isKept()) runRxRule();
        focusNextChild();
    });
    connect(c_->offset, &EntryBox::keyEntered, this, [this] {
        if (!offsetHeld_->isKept()) runOffsetRule();
        focusNextChild();
    });
    for (EntryBox* box : {lower_, upper_}) {
        connect(box, &EntryBox::keyEntered, this, [this] { focusNextChild(); });
        const auto which = box == lower_ ? PvfoLimitBox::Lower : PvfoLimitBox::Upper;
        connect(box, &EntryBox::keyReleased, this, [this, box, which] {
            if (box->text().size() >= 3) runLimitRule(which);
        });
    }

    c_->fillLists(values_.modelCode);
    contentsChanged_ = false;
    refreshVFOEdit();
    c_->rx->setFocus();
}

void frmVFOEdit::refreshVFOEdit() {
    const int slot = vfoSlot;
    const Channel channel = channelOfSlot(table_, slot);
    c_->rx->load(fromTableBytes(frequencyText(table_, slot)));
    c_->selectStepCode(c_->rxStep, channel.stepCode);
    c_->loadOffset(channel);
    c_->selectShift(static_cast<int>(channel.shift), false);
    c_->loadFlags(channel);
    c_->loadTonePositions(channel, decodeChannel(table_, slot).has_value());
    power_->setCurrentIndex(table_.at(systemSlot, field::vfoTxPower) == lowPowerCode ? 1 : 0);

    // A limit run with an empty field shows nothing and leaves the current range alone.
    const auto low = readSmallNumber(table_, systemSlot, field::pvfoLowerLimit);
    const auto high = readSmallNumber(table_, systemSlot, field::pvfoUpperLimit);
    lower_->load(low ? fromTableBytes(integerText(*low)) : QString());
    upper_->load(high ? fromTableBytes(integerText(*high)) : QString());
    if (low) values_.band.pvfoLowMHz = *low;
    if (high) values_.band.pvfoHighMHz = *high;
    holdLoadedValues(slot, true);
}

bool frmVFOEdit::storeVfo() {
    Store store = startStore(vfoSlot);
    Channel& c = store.channel;
    fillRxFrequency(store, 1);
    if (const auto code = chosenStep(store, c_->rxStep, field::stepCode)) c.stepCode = *code;
    const bool offsetKept = offsetHeld_->isKept();
    c_->fillCommon(c, !offsetKept);
    if (offsetKept) store.untouched.push_back(field::offset);
    // The VFO keeps no transmit frequency or step, and its name is none of the editor's.
    c.txHz = 0;
    c.txStepCode = std::nullopt;
    c.lockout = false;
    store.untouched.push_back(field::name);
    if (transmitRefused(c)) return false;
    finishStore(store);

    table_.at(systemSlot, field::vfoTxPower) = power_->currentIndex() == 1 ? lowPowerCode : 0;
    auto wholeMHz = [](const EntryBox* box) {
        return std::uint64_t(qBound(0LL, roundHalfEven(readLeadingNumber(textOf(box))), 9999LL));
    };
    writeDigits(table_, systemSlot, field::pvfoLowerLimit, wholeMHz(lower_));
    writeDigits(table_, systemSlot, field::pvfoUpperLimit, wholeMHz(upper_));
    emit slotStored(store.slot);
    return true;
}

void frmVFOEdit::runRxRule() {
    const auto result = checkVfoFrequencyEntry(
        textOf(c_->rx), ChannelControls::stepUnits(c_->rxStep), values_.band);
    setRuleText(c_->rx, result.text);
    tellIfRounded(result);
}

void frmVFOEdit::runLimitRule(PvfoLimitBox box) {
    const BandValues& band = values_.band;
    // The range as the rules hold it, the upper limit never above the band.
    const auto range = [&band] {
        return std::pair{band.pvfoLowMHz, std::min(band.pvfoHighMHz, band.bandHighMHz)};
    };
    const auto rangeBefore = range();
    const auto result = checkPvfoLimitEntry(box, textOf(lower_), textOf(upper_), textOf(c_->rx),
                                            ChannelControls::stepUnits(c_->rxStep), values_.band);
    setRuleText(lower_, result.lowerText);
    setRuleText(upper_, result.upperText);
    // The frequency the table holds moves only when a new range leaves it outside.
    const bool pushedOut =
        range() != rangeBefore && outsideProgramVfo(readLeadingNumber(textOf(c_->rx)), band);
    if (!rxHeld_->isKept() || pushedOut) {
        setRuleText(c_->rx, result.rx.text);
        tellIfRounded(result.rx);
    }
    refreshNotes();
}

std::optional<StoredValueNote> frmVFOEdit::storedRxNote(const std::string& stored) const {
    return vfoFrequencyNote(stored, ChannelControls::stepUnits(c_->rxStep), values_.band);
}

void frmVFOEdit::applyRules() {
    // A limit box left short, or filled by a paste, is brought into range here too, so the
    // radio never gets a range outside the model's.
    runLimitRule(PvfoLimitBox::Lower);
    runLimitRule(PvfoLimitBox::Upper);
    if (!rxHeld_->isKept()) runRxRule();
    if (!offsetHeld_->isKept()) runOffsetRule();
}

bool frmVFOEdit::eventFilter(QObject* watched, QEvent* event) {
    if (isFocusMoveWithin(event)) {
        // Moving between the DCS list and its own text box is no move away from the list.
        QWidget* now = QApplication::focusWidget();
        const bool withinDcs = now && (now == c_->dcs || c_->dcs->isAncestorOf(now));
        const bool leftDcs = watched == c_->dcs || watched == c_->dcs->lineEdit();
        if (!(leftDcs && withinDcs)) contentsChanged_ = true;
    }
    return ChannelEditorDialog::eventFilter(watched, event);
}

}  // namespace zr
