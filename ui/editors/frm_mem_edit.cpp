/*
 * Edits one memory-grid row at a time and moves to other rows without closing, either with
 * wrapping spin buttons or with a typed channel number. refreshChEdit loads the row's slot, using
 * stored values or model defaults depending on whether the slot holds frequency text, and clears
 * contentsChanged_. storeChannel writes back and returns false when transmitRefused refuses the
 * channel. Before spin moves, a pending change is offered through askRevise and stored through
 * applyRulesAndStore, and a refused store keeps the current row. lastGoodNumber_ holds the last
 * accepted number text, so that an unknown number can be put back.
 */
#include "ui/editors/frm_mem_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/channel_defaults.h"
#include "core/frequency_text.h"
#include "core/grid_rows.h"
#include "core/number_text.h"
#include "ui/editors/channel_controls.h"
#include "ui/editors/entry_box.h"

namespace zr {

frmMemEdit::frmMemEdit(ChannelTable& table, MainValues& values, Prompts& prompts, int currentRow,
                       QWidget* parent)
    : ChannelEditorDialog(table, values, prompts, parent), currentRow_(currentRow) {
    const int rows = memGridRowCount(values_.channelCount);
    // An out-of-range row falls back to the first row.
    if (currentRow_ < 1 || currentRow_ > rows) currentRow_ = 1;

    number_ = new EntryBox(EntryBox::Kind::ChannelNumber, this);
    number_->setObjectName(QStringLiteral("TxtMemEd(0)"));
    auto* spinBox = new QWidget(this);
    spinBox->setObjectName(QStringLiteral("UpDown1"));
    auto* spinLayout = new QVBoxLayout(spinBox);
    spinLayout->setContentsMargins(0, 0, 0, 0);
    spinLayout->setSpacing(0);
    // Captures the local spinLayout by reference, so it is only called within this constructor.
    auto spinButton = [&](Qt::ArrowType arrow, const char* name, int direction) {
        auto* button = new QToolButton(spinBox);
        button->setObjectName(QString::fromLatin1(name));
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        // The buttons take no focus, so clicking them leaves the focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        spinLayout->addWidget(button);
        // direction is captured by value because this connection outlives the constructor.
        connect(button, &QToolButton::clicked, this, [this, direction] { spin(direction); });
        return button;
    };
    up_ = spinButton(Qt::UpArrow, "UpDown1Up", +1);
    down_ = spinButton(Qt::DownArrow, "UpDown1Down", -1);
    // Arrows say nothing to a reader.
    up_->setAccessibleName(tr("Next Channel"));
    down_->setAccessibleName(tr("Previous Channel"));

    c_ = new ChannelControls(this, QStringLiteral("MemEd"), true);
    watchStoredValues();

    auto* optionFrame = new QGroupBox(tr("Option"), this);
    name_ = new EntryBox(EntryBox::Kind::Name, optionFrame);
    name_->setObjectName(QStringLiteral("TxtMemEd(4)"));
    lockOut_ = new QCheckBox(tr("Lock Out"), optionFrame);
    lockOut_->setObjectName(QStringLiteral("ChkMemEd(4)"));
    auto* optionGrid = new QGridLayout(optionFrame);
    auto* nameLabel = new QLabel(tr("Memory Name"), optionFrame);
    nameLabel->setBuddy(name_);
    optionGrid->addWidget(nameLabel, 0, 0);
    optionGrid->addWidget(name_, 0, 1);
    optionGrid->addWidget(lockOut_, 1, 0);
    optionGrid->addWidget(c_->beatShift, 1, 1);
    optionGrid->addWidget(c_->narrowFm, 1, 2);

    auto* ok = makeOkButton(QStringLiteral("MemEd"));
    auto* close = makeCloseButton(QStringLiteral("MemEd"));

    auto* numberRow = new QHBoxLayout;
    auto* numberLabel = new QLabel(tr("Memory Channel Number"), this);
    numberLabel->setBuddy(number_);
    numberRow->addWidget(numberLabel);
    numberRow->addWidget(number_);
    numberRow->addWidget(spinBox);
    numberRow->addStretch();
    auto* layout = new QVBoxLayout;
    layout->addLayout(numberRow);
    layout->addWidget(c_->frequencyFrame);
    layout->addWidget(c_->toneFrame);
    layout->addWidget(optionFrame);
    layOut(layout, ok, close);
    // Set after layOut, so the tab order runs name, lock-out, beat shift, narrow FM, OK, Close.
    setTabOrder(name_, lockOut_);
    setTabOrder(lockOut_, c_->beatShift);
    setTabOrder(c_->beatShift, c_->narrowFm);
    setTabOrder(c_->narrowFm, ok);
    setTabOrder(ok, close);

    // What counts as a change: keys in the frequency boxes, keys of the name's own set, check
    // box clicks and a mouse press on a shift option not yet selected. List choices do not.
    countEditsAsChange({c_->rx, c_->tx, c_->offset});
    connect(name_, &EntryBox::keyTyped, this, [this](EntryBox::Key key) {
        // Only Accepted and Full count; Refused, Enter and Backspace do not.
        if (key == EntryBox::Key::Accepted || key == EntryBox::Key::Full) contentsChanged_ = true;
    });
    connect(name_, &EntryBox::editedOtherwise, this, &frmMemEdit::markChanged);
    for (QCheckBox* box :
         {c_->reverse, c_->toneOn, c_->ctcssOn, c_->dcsOn, lockOut_, c_->beatShift, c_->narrowFm}) {
        connect(box, &QCheckBox::clicked, this, &frmMemEdit::markChanged);
    }
    for (QRadioButton* option : {c_->split, c_->simplex, c_->plus, c_->minus})
        option->installEventFilter(this);

    enterRunsFrequencyRules();
    connect(number_, &EntryBox::keyEntered, this, [this] { focusNextChild(); });
    connect(name_, &EntryBox::keyEntered, this, [this] { focusNextChild(); });
    // Fires only for user edits; load() during refresh does not reach numberEdited.
    connect(number_, &QLineEdit::textEdited, this, &frmMemEdit::numberEdited);

    c_->fillLists(values_.modelCode);
    contentsChanged_ = false;
    refreshChEdit();
    number_->setFocus();
}

int frmMemEdit::currentSlot() const {
    return memGridSlot(currentRow_, values_.channelCount);
}

void frmMemEdit::refreshChEdit() {
    const int slot = currentSlot();
    const bool specialRow = isSpecialRow(currentRow_, values_.channelCount);
    // The row's label in numeric form is what a failed number lookup restores.
    lastGoodNumber_ = fromTableBytes(numericForm(memGridLabel(currentRow_, values_.channelCount)));
    number_->load(lastGoodNumber_);

    // Empty frequency text means nothing is stored there: defaults are loaded and holdLoadedValues
    // gets false.
    const bool stored = !frequencyText(table_, slot).empty();
    if (stored) {
        loadStoredChannel(slot, specialRow);
    } else {
        loadEmptyChannel(specialRow);
    }
    holdLoadedValues(slot, stored);

    // With 200 channels the name box is disabled and painted in the button colour. The default
    // Base colour puts it back when the channel count changes.
    const bool namesFit = values_.channelCount != 200;
    name_->setEnabled(namesFit);
    QPalette palette = name_->palette();
    palette.setColor(QPalette::Base,
                     namesFit ? QPalette().color(QPalette::Base) : palette.color(QPalette::Button));
    name_->setPalette(palette);
    contentsChanged_ = false;
}

void frmMemEdit::loadEmptyChannel(bool specialRow) {
    c_->simplex->setChecked(true);
    for (QCheckBox* box :
         {c_->reverse, c_->toneOn, c_->ctcssOn, c_->dcsOn, lockOut_, c_->beatShift, c_->narrowFm}) {
        box->setChecked(false);
    }
    Channel tones;
    tones.toneIndex = 8;  // 88.5Hz
    tones.ctcssIndex = 8;
    tones.dcsIndex = 0;  // 023
    c_->loadTonePositions(tones, false);
    // Receive and transmit both start at the band default, written with 3 decimals.
    const QString rxText = fromTableBytes(fixedDecimalsText(values_.band.defaultFreqMHz, 3));
    c_->rx->load(rxText);
    c_->tx->load(rxText);
    name_->load(QString());
    // For a model with no defaults, the step lists and the offset keep what the previous row left
    // in them.
    if (const auto defaults = stepAndOffsetForModel(values_.modelCode)) {
        c_->selectStepCode(c_->rxStep, defaults->stepCode);
        c_->selectStepCode(c_->txStep, defaults->stepCode);
        // Hz to MHz: 600000 Hz gives 0.6.
        c_->offset->load(fromTableBytes(offsetDisplayText(defaults->vfoOffsetHz / 1'000'000.0)));
    }
    lockOut_->setEnabled(!specialRow);
}

void frmMemEdit::loadStoredChannel(int slot, bool specialRow) {
    const Channel channel = channelOfSlot(table_, slot);
    c_->rx->load(fromTableBytes(frequencyText(table_, slot)));
    c_->selectStepCode(c_->rxStep, channel.stepCode);
    // The transmit step is chosen before the transmit frequency is checked against it.
    c_->selectStepCode(c_->txStep, channel.txStepCode);
    const double txMHz = loadTransmitFrequency(channel);
    c_->loadOffset(channel);
    loadShiftAndFlags(channel, txMHz);
    lockOut_->setEnabled(!specialRow);
    // Special rows always show unchecked; a channel with no lock-out value reads as false.
    lockOut_->setChecked(!specialRow && channel.lockout.value_or(false));
    c_->loadTonePositions(channel, decodeChannel(table_, slot).has_value());
    name_->load(fromTableBytes(channel.name));
}

bool frmMemEdit::storeChannel() {
    Store store = startStore(currentSlot());
    // Not split: step code 0, where the CALL channel keeps the code of the list's first step.
    fillFrequencies(store, 0);
    const bool specialRow = isSpecialRow(currentRow_, values_.channelCount);
    // Special rows store false whatever the box shows.
    store.channel.lockout = !specialRow && lockOut_->isChecked();
    store.channel.name = textOf(name_);
    if (transmitRefused(store.channel)) return false;
    finishStore(store);
    emit slotStored(store.slot);
    return true;
}

void frmMemEdit::spin(int direction) {
    const int rows = memGridRowCount(values_.channelCount);
    int next = currentRow_ + direction;
    // Wraps: one past the last row goes to row 1, and one before row 1 goes to the last row.
    if (next > rows) next = 1;
    if (next < 1) next = rows;
    // A channel the rules refuse stays on screen, saying why.
    if (contentsChanged_ && askRevise() && !applyRulesAndStore()) return;
    // The focus returns to the number box before the new row is loaded.
    number_->setFocus();
    currentRow_ = next;
    refreshChEdit();
}

void frmMemEdit::numberEdited(const QString& text) {
    // Empty text and the single letters P, U and L are kept without a lookup and become the text
    // to restore.
    if (text.isEmpty() || text == u"P" || text == u"U" || text == u"L") {
        lastGoodNumber_ = text;
        return;
    }
    const int row = findMemGridRow(toTableBytes(text), values_.channelCount);
    // A row of 0 means no row matches; load() restores the text without firing textEdited again.
    if (row == 0) {
        tell({101, 102}, Prompts::Icon::Information);
        number_->load(lastGoodNumber_);
        return;
    }
    currentRow_ = row;
    // Unlike spin, no question is asked first, and refreshChEdit clears contentsChanged_.
    refreshChEdit();
}

bool frmMemEdit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        auto* option = qobject_cast<QRadioButton*>(watched);
        // Pressing an unchecked shift option counts as a change; pressing the checked one does
        // not.
        if (option && !option->isChecked()) contentsChanged_ = true;
    }
    return ChannelEditorDialog::eventFilter(watched, event);
}

}  // namespace zr
