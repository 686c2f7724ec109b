/*
 * Builds the frequency, tone and flag controls a channel dialog shares, names each by kind, prefix
 * and index, and moves a Channel's fields into and out of them. fillLists must follow construction
 * and precede loading, since step and tone positions refer to its lists. The shift buttons choose
 * between the offset row and the split Tx row, and heldTones_ keeps a stored tone index the list
 * cannot show, so that saving writes it back unless the user chose a tone.
 */
#include "ui/editors/channel_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "core/number_text.h"
#include "text/table_text.h"
#include "ui/editors/entry_box.h"

namespace zr {

namespace {

QString controlName(const char* kind, const QString& prefix, int index) {
    // With kind "Txt", prefix "Mem" and index 1 this gives "TxtMem(1)".
    return QStringLiteral("%1%2(%3)").arg(QLatin1String(kind), prefix).arg(index);
}

// The label of the box beside it: a reader says it as the box's name.
QLabel* label(const QString& text, QWidget* parent, QWidget* buddy = nullptr) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// Named after the box it is about, so a screen reader says which field the note is for.
QLabel* noteLabel(const QString& field, QWidget* parent) {
    auto* note = new QLabel(parent);
    note->setWordWrap(true);
    // It wraps to the width the boxes give it rather than widening the form.
    note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    note->setAccessibleName(field);
    note->setVisible(false);
    return note;
}

}  // namespace

ChannelControls::ChannelControls(QWidget* dialog, const QString& prefix, bool withSplit)
    : QObject(dialog) {
    auto name = [&](QWidget* w, const char* kind, int index) {
        w->setObjectName(controlName(kind, prefix, index));
    };
    auto combo = [&](int index, QWidget* parent) {
        auto* box = new QComboBox(parent);
        name(box, "Cbo", index);
        return box;
    };

    frequencyFrame = new QGroupBox(tr("Frequency"), dialog);
    auto* grid = new QGridLayout(frequencyFrame);
    rx = new EntryBox(EntryBox::Kind::Frequency, frequencyFrame);
    name(rx, "Txt", 1);
    rxStep = combo(1, frequencyFrame);
    grid->addWidget(label(tr("Rx Frequency"), frequencyFrame, rx), 0, 0);
    grid->addWidget(rx, 0, 1);
    grid->addWidget(label(QStringLiteral("MHz"), frequencyFrame), 0, 2);
    grid->addWidget(label(tr("Step"), frequencyFrame, rxStep), 0, 3);
    grid->addWidget(rxStep, 0, 4);
    // Both step lists are labelled "Step"; a reader needs to hear which frequency each is for.
    rxStep->setAccessibleName(tr("Rx Frequency Step"));
    rxNote = noteLabel(tr("Rx Frequency"), frequencyFrame);
    rxNote->setObjectName(controlName("Note", prefix, 1));
    grid->addWidget(rxNote, 1, 1, 1, 4);

    offset = new EntryBox(EntryBox::Kind::Offset, frequencyFrame);
    name(offset, "Txt", 3);
    // The three offset widgets share row 2 with the five split widgets; showShift shows one set
    // and hides the other, so they never show together.
    offsetParts_ = {label(tr("Offset"), frequencyFrame, offset), offset,
                    label(QStringLiteral("MHz"), frequencyFrame)};
    for (int c = 0; c < offsetParts_.size(); ++c) grid->addWidget(offsetParts_[c], 2, c);
    offsetNote = noteLabel(tr("Offset"), frequencyFrame);
    offsetNote->setObjectName(controlName("Note", prefix, 3));
    grid->addWidget(offsetNote, 3, 1, 1, 4);
    if (withSplit) {
        tx = new EntryBox(EntryBox::Kind::Frequency, frequencyFrame);
        name(tx, "Txt", 2);
        txStep = combo(2, frequencyFrame);
        splitParts_ = {label(tr("Tx Frequency"), frequencyFrame, tx), tx,
                       label(QStringLiteral("MHz"), frequencyFrame),
                       label(tr("Step"), frequencyFrame, txStep), txStep};
        for (int c = 0; c < splitParts_.size(); ++c) grid->addWidget(splitParts_[c], 2, c);
        txStep->setAccessibleName(tr("Tx Frequency Step"));
        txNote = noteLabel(tr("Tx Frequency"), frequencyFrame);
        txNote->setObjectName(controlName("Note", prefix, 2));
        grid->addWidget(txNote, 3, 1, 1, 4);
    }

    auto* shiftRow = new QHBoxLayout;
    auto option = [&](int index, const QString& caption) {
        auto* button = new QRadioButton(caption, frequencyFrame);
        name(button, "Opt", index);
        shiftRow->addWidget(button);
        // Only the button being turned on acts, so a change of shift runs showShift once rather
        // than once per button.
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on) showShift();
        });
        return button;
    };
    // Without withSplit no Split button, Tx box or Tx note is made; isSplit, selectShift,
    // fillLists and showNotes check for them before use.
    if (withSplit) split = option(0, tr("Split Channel"));
    simplex = option(1, tr("Simplex"));
    plus = option(2, tr("Plus Shift"));
    minus = option(3, tr("Minus Shift"));
    reverse = new QCheckBox(tr("Reverse"), frequencyFrame);
    name(reverse, "Chk", 0);
    shiftRow->addStretch();
    shiftRow->addWidget(reverse);
    grid->addLayout(shiftRow, 4, 0, 1, 5);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);

    toneFrame = new QGroupBox(tr("Tone/CTCSS/DCS"), dialog);
    auto* toneGrid = new QGridLayout(toneFrame);
    auto toneRow = [&](int index, const QString& check, const QString& list) {
        auto* box = new QCheckBox(check, toneFrame);
        name(box, "Chk", index);
        // The list's index is the box's plus 2, so the Tone, CTCSS and DCS lists are Cbo 3, 4 and
        // 5, after the two step lists.
        auto* choice = combo(index + 2, toneFrame);
        toneGrid->addWidget(box, index - 1, 0);
        toneGrid->addWidget(label(list, toneFrame, choice), index - 1, 1);
        toneGrid->addWidget(choice, index - 1, 2);
        // Checking one box clears the others, so at most one tone mode is checked; unchecking
        // leaves the rest alone, so none may be.
        connect(box, &QCheckBox::toggled, this, [this, box](bool on) {
            if (on) excludeOthers(box);
        });
        return std::pair{box, choice};
    };
    std::tie(toneOn, tone) = toneRow(1, tr("Tone"), tr("Tone Frequency"));
    std::tie(ctcssOn, ctcss) = toneRow(2, QStringLiteral("CTCSS"), tr("CTCSS Frequency"));
    std::tie(dcsOn, dcs) = toneRow(3, QStringLiteral("DCS"), tr("DCS Code"));
    toneGrid->setColumnStretch(2, 1);
    // The DCS box takes typed codes too; only a code of the list is ever stored.
    dcs->setEditable(true);
    // NoInsert keeps typed codes out of the list; dcsPosition maps the typed text back to a list
    // position.
    dcs->setInsertPolicy(QComboBox::NoInsert);
    // The code is typed into a box of its own, which a reader names apart from the list.
    dcs->lineEdit()->setAccessibleName(tr("DCS Code"));
    // Only up to three digits 0 to 7 can be typed, and a shorter code is accepted while typing.
    dcs->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-7]{0,3}")), dcs));
    // A choice from a list, even of the entry it shows, is the user's: a held index goes.
    for (int i = 0; i < 3; ++i) {
        QComboBox* list = i == 0 ? tone : i == 1 ? ctcss : dcs;
        // activated fires on a user's choice only, not on setCurrentIndex, so loading a channel
        // never marks a tone as chosen.
        connect(list, &QComboBox::activated, this,
                [this, i] { heldTones_[std::size_t(i)].chosen = true; });
    }
    // Typing a code counts as a choice too; textEdited, unlike textChanged, is not raised when the
    // program sets the text.
    connect(dcs->lineEdit(), &QLineEdit::textEdited, this, [this] { heldTones_[2].chosen = true; });

    beatShift = new QCheckBox(tr("Beat Shift"), dialog);
    name(beatShift, "Chk", 5);
    narrowFm = new QCheckBox(tr("FM Narrow"), dialog);
    name(narrowFm, "Chk", 6);

    // Simplex starts checked and showShift runs once, so the offset row shows and the split row
    // hides before any channel loads.
    simplex->setChecked(true);
    showShift();
}

void ChannelControls::fillLists(int modelCode) {
    // The step list depends on the model, and selectStepCode and stepCode read positions against
    // this remembered list, so fillLists must run again when the model changes.
    stepList_ = stepListForModel(modelCode);
    QStringList steps;
    for (const auto& s : stepListEntries(stepList_)) steps << fromTableBytes(s);
    for (QComboBox* list : {rxStep, txStep}) {
        if (!list) continue;
        list->clear();
        list->addItems(steps);
    }
    QStringList tones;
    for (const auto& t : toneList()) tones << fromTableBytes(t);
    tone->clear();
    tone->addItems(tones);
    ctcss->clear();
    ctcss->addItems(tones);
    QStringList codes;
    for (const auto& c : dcsCodeList()) codes << fromTableBytes(c);
    dcs->clear();
    dcs->addItems(codes);
}

int ChannelControls::stepUnits(const QComboBox* list) {
    if (!list || list->currentIndex() < 0) return 0;
    return stepUnitsOfText(toTableBytes(list->currentText()));
}

void ChannelControls::selectStepCode(QComboBox* list, std::optional<int> code) const {
    // No code, or a code absent from the model's step list, clears the selection to -1.
    const auto pos = code ? stepPositionFromCode(stepList_, *code) : std::nullopt;
    list->setCurrentIndex(pos ? *pos : -1);
}

std::optional<int> ChannelControls::stepCode(const QComboBox* list) const {
    return stepCodeFromPosition(stepList_, list->currentIndex());
}

bool ChannelControls::isSplit() const {
    return split && split->isChecked();
}

int ChannelControls::shiftCode() const {
    return plus->isChecked() ? 1 : minus->isChecked() ? 2 : 0;
}

void ChannelControls::selectShift(int shiftField, bool hasTxFrequency) {
    // Shift field 2 is Minus and 1 is Plus; a 0 shift with a Tx frequency chooses Split where it
    // exists, else Simplex.
    if (shiftField == 2) {
        minus->setChecked(true);
    } else if (shiftField == 1) {
        plus->setChecked(true);
    } else if (hasTxFrequency && split) {
        split->setChecked(true);
    } else {
        simplex->setChecked(true);
    }
}

void ChannelControls::showShift() {
    const bool splitOn = isSplit();
    for (QWidget* w : offsetParts_) w->setVisible(!splitOn);
    for (QWidget* w : splitParts_) w->setVisible(splitOn);
    // Reverse is cleared and disabled in split mode, as loadFlags never loads Reverse onto a split
    // channel.
    if (splitOn) reverse->setChecked(false);
    reverse->setEnabled(!splitOn);
    showNotes();
}

void ChannelControls::showNotes() {
    const bool splitOn = isSplit();
    // The Rx note shows whenever it has text; the offset note only outside split and the Tx note
    // only inside it.
    rxNote->setVisible(!rxNote->text().isEmpty());
    offsetNote->setVisible(!splitOn && !offsetNote->text().isEmpty());
    if (txNote) txNote->setVisible(splitOn && !txNote->text().isEmpty());
}

void ChannelControls::setNote(QLabel* note, const QString& text) {
    // Any note other than the Rx and Tx notes is taken as the offset note; the text becomes the
    // accessible description of both the note and its box.
    EntryBox* box = note == rxNote ? rx : note == txNote ? tx : offset;
    note->setText(text);
    note->setAccessibleDescription(text);
    box->setAccessibleDescription(text);
    showNotes();
}

void ChannelControls::excludeOthers(QCheckBox* checked) {
    for (QCheckBox* box : {toneOn, ctcssOn, dcsOn}) {
        if (box != checked) box->setChecked(false);
    }
}

void ChannelControls::loadFlags(const Channel& channel) {
    // A split channel never carries Reverse.
    reverse->setChecked(channel.reverse && !isSplit());
    toneOn->setChecked(channel.toneMode == ToneMode::Tone);
    ctcssOn->setChecked(channel.toneMode == ToneMode::Ctcss);
    dcsOn->setChecked(channel.toneMode == ToneMode::Dcs);
    beatShift->setChecked(channel.beatShift);
    narrowFm->setChecked(channel.narrowFm);
}

void ChannelControls::loadTonePositions(const Channel& channel, bool holdOutside) {
    const std::array<std::pair<QComboBox*, int>, 3> lists = {
        {{tone, channel.toneIndex}, {ctcss, channel.ctcssIndex}, {dcs, channel.dcsIndex}}};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const auto [list, index] = lists[i];
        // An index outside the list shows entry 0; with holdOutside it is also held. With a list
        // of 50 entries, index 60 shows entry 0 and is held as 60.
        const bool inList = index >= 0 && index < list->count();
        list->setCurrentIndex(inList ? index : 0);
        heldTones_[i] = {holdOutside && !inList ? std::optional<int>(index) : std::nullopt, false};
    }
}

void ChannelControls::loadOffset(const Channel& channel) {
    // Hertz to MHz: 600000 Hz is loaded as the display text of 0.6.
    offset->load(fromTableBytes(offsetDisplayText(double(channel.offsetHz) / 1'000'000)));
}

int ChannelControls::dcsPosition() const {
    // The DCS text may be typed, so its position comes from an exact text match; a code not in the
    // list counts as position 0.
    const int pos = dcs->findText(dcs->currentText(), Qt::MatchExactly);
    return pos < 0 ? 0 : pos;
}

int ChannelControls::toneIndexToStore(int list) const {
    const HeldIndex& held = heldTones_[std::size_t(list)];
    const QComboBox* box = list == 0 ? tone : list == 1 ? ctcss : dcs;
    const int shown = box == dcs ? dcsPosition() : qMax(0, box->currentIndex());
    // The held index wins only while the user has not chosen and the list still shows entry 0, as
    // loadTonePositions left it: held 60 with entry 0 shown stores 60, any other entry is stored
    // as shown.
    if (held.index && !held.chosen && shown == 0) return *held.index;
    return shown;
}

void ChannelControls::fillCommon(Channel& channel, bool withOffset) const {
    channel.shift = static_cast<Shift>(shiftCode());
    channel.reverse = reverse->isChecked();
    channel.toneMode = toneOn->isChecked()    ? ToneMode::Tone
                       : ctcssOn->isChecked() ? ToneMode::Ctcss
                       : dcsOn->isChecked()   ? ToneMode::Dcs
                                              : ToneMode::None;
    channel.toneIndex = toneIndexToStore(0);
    channel.ctcssIndex = toneIndexToStore(1);
    channel.dcsIndex = toneIndexToStore(2);
    if (withOffset) {
        // readLeadingNumber takes the number at the text's start; 0.6 MHz becomes 600000 Hz,
        // rounded half to even.
        const double offsetMHz = readLeadingNumber(toTableBytes(offset->text()));
        channel.offsetHz = std::uint64_t(roundHalfEven(offsetMHz * 1'000'000));
    }
    channel.narrowFm = narrowFm->isChecked();
    channel.beatShift = beatShift->isChecked();
}

std::uint64_t frequencyHz(const std::string& mhzText, int unitHz) {
    // The MHz text is counted in whole units of unitHz and scaled back: 145.0125 with unitHz 12500
    // is 11601 units, giving 145012500 Hz; a half unit rounds to the even one.
    const double units = readLeadingNumber(mhzText) * (1'000'000.0 / unitHz);
    return std::uint64_t(roundHalfEven(units)) * std::uint64_t(unitHz);
}

void writeFrequency(ChannelTable& table, int slot, FieldRun run, const std::string& mhzText,
                    int unitHz) {
    writeDigits(table, slot, run, frequencyHz(mhzText, unitHz));
}

}  // namespace zr
