/*
 * Builds the "Change Selected Channels" form: one combo box per setting, each with "unchanged" at
 * index 0 ahead of its real choices, and a free offset field whose empty text means unchanged.
 * Choosing a tone mode reloads the code list through toneModeChosen. After exec(), change() turns
 * each control into a ChannelChange field and leaves a field empty wherever its control still
 * reads unchanged. Because of the leading "unchanged" item, every list position is the combo index
 * minus one.
 */
#include "ui/main/change_channels_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "text/table_text.h"

namespace zr {
namespace {

QString unchanged() {
    return ChangeChannelsDialog::tr("unchanged");
}

// Tone mode list positions after "unchanged".
constexpr ToneMode toneModes[] = {ToneMode::None, ToneMode::Tone, ToneMode::Ctcss, ToneMode::Dcs};
// Index into toneList(); a DCS list starts at its first code instead.
constexpr int defaultTonePosition = 8;  // 88.5Hz, as the editor shows for a new channel

QComboBox* choice(const char* name, const QStringList& items, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItem(unchanged());
    box->addItems(items);
    return box;
}

// Index 0 ("unchanged") and -1 (no current item) give nothing; index 1 ("On") gives true and index
// 2 ("Off") gives false.
std::optional<bool> onOff(const QComboBox* box) {
    if (box->currentIndex() <= 0) return std::nullopt;
    return box->currentIndex() == 1;
}

QStringList texts(const std::vector<std::string>& list) {
    QStringList out;
    for (const auto& t : list) out << fromTableBytes(t);
    return out;
}

}  // namespace

ChangeChannelsDialog::ChangeChannelsDialog(int modelCode, int channelCount, QWidget* parent)
    : QDialog(parent), stepList_(stepListForModel(modelCode)) {
    setWindowTitle(tr("Change Selected Channels"));
    const QStringList onOffItems{tr("On"), tr("Off")};
    step_ = choice("Step", texts(stepListEntries(stepList_)), this);
    shift_ = choice("Shift", {tr("Simplex"), tr("Plus Shift"), tr("Minus Shift")}, this);
    offset_ = new QLineEdit(this);
    offset_->setObjectName(QStringLiteral("Offset"));
    offset_->setPlaceholderText(unchanged());
    // The editor's offset box takes the same: digits and a point, five characters.
    offset_->setMaxLength(5);
    // Only digits and points pass, so with five characters at most a text such as "0.600" fits.
    offset_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), offset_));
    toneMode_ = choice(
        "ToneMode", {tr("Off"), tr("Tone"), QStringLiteral("CTCSS"), QStringLiteral("DCS")}, this);
    toneCode_ = new QComboBox(this);
    toneCode_->setObjectName(QStringLiteral("ToneCode"));
    toneCodeLabel_ = new QLabel(tr("Tone Frequency"), this);
    // The form sets no buddy for a label of its own; its caption changes with the tone kind.
    toneCodeLabel_->setBuddy(toneCode_);
    reverse_ = choice("Reverse", onOffItems, this);
    beatShift_ = choice("BeatShift", onOffItems, this);
    narrowFm_ = choice("NarrowFm", onOffItems, this);
    lockOut_ = choice("LockOut", onOffItems, this);

    auto* form = new QFormLayout;
    form->addRow(tr("Step"), step_);
    form->addRow(tr("Shift"), shift_);
    form->addRow(tr("Offset (MHz)"), offset_);
    form->addRow(tr("Tone/CTCSS/DCS"), toneMode_);
    form->addRow(toneCodeLabel_, toneCode_);
    form->addRow(tr("Reverse"), reverse_);
    form->addRow(tr("Beat Shift"), beatShift_);
    form->addRow(tr("FM Narrow"), narrowFm_);
    form->addRow(tr("Lock Out"), lockOut_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        tr("%1 selected channels; empty ones are left as they are.").arg(channelCount), this));
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(toneMode_, &QComboBox::currentIndexChanged, this,
            &ChangeChannelsDialog::toneModeChosen);
    // Run once by hand so the code list is filled before any choice: with "unchanged" showing, it
    // holds the tone list at the default position and is disabled.
    toneModeChosen();
}

void ChangeChannelsDialog::toneModeChosen() {
    // Index 0 gives pos -1, which both tests guard against before indexing toneModes. For example,
    // index 4 ("DCS") gives pos 3, which loads the DCS codes at the first code and relabels the
    // row "DCS Code"; index 1 ("Off") loads the tone list but leaves it disabled.
    const int pos = toneMode_->currentIndex() - 1;
    const bool dcs = pos >= 0 && toneModes[pos] == ToneMode::Dcs;
    const bool withCode = pos >= 0 && toneModes[pos] != ToneMode::None;
    toneCode_->clear();
    toneCode_->addItems(texts(dcs ? dcsCodeList() : toneList()));
    toneCode_->setCurrentIndex(dcs ? 0 : defaultTonePosition);
    toneCode_->setEnabled(withCode);
    toneCodeLabel_->setText(dcs ? tr("DCS Code") : tr("Tone Frequency"));
}

ChannelChange ChangeChannelsDialog::change() const {
    ChannelChange c;
    if (step_->currentIndex() > 0)
        c.stepCode = stepCodeFromPosition(stepList_, step_->currentIndex() - 1);
    // 0 is Simplex, 1 Plus Shift and 2 Minus Shift, in the order the combo lists them.
    if (shift_->currentIndex() > 0) c.shift = shift_->currentIndex() - 1;
    if (!offset_->text().isEmpty()) c.offsetText = toTableBytes(offset_->text());
    if (toneMode_->currentIndex() > 0) {
        c.toneMode = toneModes[toneMode_->currentIndex() - 1];
        // A position in whichever list toneModeChosen loaded, tone or DCS; it is taken even for
        // mode None, while the box is disabled.
        c.codeIndex = toneCode_->currentIndex();
    }
    c.reverse = onOff(reverse_);
    c.beatShift = onOff(beatShift_);
    c.narrowFm = onOff(narrowFm_);
    c.lockOut = onOff(lockOut_);
    return c;
}

}  // namespace zr
