/*
 * A dialog that asks how channels read from a file are merged. It offers three modes: replace at
 * their own numbers, fill empty channels, or insert at a channel. It has a start-channel box and,
 * when channels are given, a ticked list of them. updateControls keeps the start box and OK button
 * in step with the mode and the ticks. After the dialog closes, the caller reads mode(),
 * startChannel() and chosenChannels().
 */
#include "ui/main/import_channels_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/common/screen_fit.h"

namespace zr {

ImportChannelsDialog::ImportChannelsDialog(const QString& title, int channelCount,
                                           const QList<SourceChannel>& channels, QWidget* parent)
    : QDialog(parent),
      replace_(new QRadioButton(tr("&Replace at their numbers"), this)),
      fill_(new QRadioButton(tr("&Fill empty channels"), this)),
      insert_(new QRadioButton(tr("&Insert at channel"), this)),
      start_(new QSpinBox(this)) {
    setWindowTitle(title);
    replace_->setObjectName(QStringLiteral("Replace"));
    fill_->setObjectName(QStringLiteral("Fill"));
    insert_->setObjectName(QStringLiteral("Insert"));
    // This runs before the toggled connections below, so updateControls is not called while
    // okButton_ is still unset.
    replace_->setChecked(true);
    start_->setObjectName(QStringLiteral("StartChannel"));
    // Numbers run from 0 to channelCount - 1, so 640 channels give 0..639.
    start_->setRange(0, channelCount - 1);
    start_->setAccessibleName(tr("Start channel"));
    auto* startLabel = new QLabel(tr("&Channel (fill from, insert at):"), this);
    startLabel->setBuddy(start_);

    auto* layout = new QVBoxLayout(this);
    for (QRadioButton* mode : {replace_, fill_, insert_}) {
        layout->addWidget(mode);
        connect(mode, &QRadioButton::toggled, this, &ImportChannelsDialog::updateControls);
    }
    auto* startRow = new QFormLayout;
    startRow->addRow(startLabel, start_);
    layout->addLayout(startRow);

    // Without channels no list is built, and every later use of list_ first checks it for null.
    if (!channels.isEmpty()) {
        auto* listLabel = new QLabel(tr("C&hannels of the file:"), this);
        list_ = new QListWidget(this);
        list_->setObjectName(QStringLiteral("SourceChannels"));
        list_->setAccessibleName(tr("Channels of the file"));
        listLabel->setBuddy(list_);
        for (const SourceChannel& channel : channels) {
            auto* item = new QListWidgetItem(channel.text, list_);
            // The channel's own number travels with the item, and chosenChannels returns it rather
            // than the row index.
            item->setData(Qt::UserRole, channel.number);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
        // Ticking or unticking emits itemChanged, so the OK button follows the ticks.
        connect(list_, &QListWidget::itemChanged, this, &ImportChannelsDialog::updateControls);
        auto* all = new QPushButton(tr("Select &All"), this);
        all->setObjectName(QStringLiteral("SelectAll"));
        auto* none = new QPushButton(tr("Select &None"), this);
        none->setObjectName(QStringLiteral("SelectNone"));
        connect(all, &QPushButton::clicked, this, [this] { tickAll(true); });
        connect(none, &QPushButton::clicked, this, [this] { tickAll(false); });
        auto* selectRow = new QHBoxLayout;
        selectRow->addWidget(all);
        selectRow->addWidget(none);
        selectRow->addStretch();
        layout->addWidget(listLabel);
        layout->addWidget(list_);
        layout->addLayout(selectRow);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    okButton_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // This needs okButton_, which is set just above, so it sets the first enabled states only now.
    updateControls();
    // The list scrolls: on a small screen it gives way before the buttons do.
    if (list_) list_->setMinimumHeight(list_->fontMetrics().height() * 4);
    fitOnScreen(this);
}

MergeMode ImportChannelsDialog::mode() const {
    if (fill_->isChecked()) return MergeMode::Fill;
    if (insert_->isChecked()) return MergeMode::Insert;
    return MergeMode::Replace;
}

std::optional<int> ImportChannelsDialog::startChannel() const {
    // Replace puts each channel at its own number, so no start channel applies.
    if (mode() == MergeMode::Replace) return std::nullopt;
    return start_->value();
}

std::vector<int> ImportChannelsDialog::chosenChannels() const {
    std::vector<int> chosen;
    // With no list this gives an empty result, the same as a list with nothing ticked.
    if (!list_) return chosen;
    for (int i = 0; i < list_->count(); ++i) {
        const QListWidgetItem* item = list_->item(i);
        if (item->checkState() == Qt::Checked) chosen.push_back(item->data(Qt::UserRole).toInt());
    }
    return chosen;
}

// Only the Select buttons call this, and they exist only with a list. Each item changed here runs
// updateControls again.
void ImportChannelsDialog::tickAll(bool ticked) {
    for (int i = 0; i < list_->count(); ++i)
        list_->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void ImportChannelsDialog::updateControls() {
    start_->setEnabled(mode() != MergeMode::Replace);
    // Nothing ticked is nothing to import.
    if (list_) okButton_->setEnabled(!chosenChannels().empty());
}

}  // namespace zr
