#include "ui/main/channel_count_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "ui/common/prompts.h"

namespace zr {

frmCHSelect::frmCHSelect(int channelCount, Prompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      prompts_(prompts),
      openedWith_(channelCount),
      channelCount_(channelCount),
      option100_(new QRadioButton("&100 channels")),
      option200_(new QRadioButton("&200 channels")) {
    setWindowTitle("Memory Channel Select");
    option100_->setObjectName("OptCH0");
    option200_->setObjectName("OptCH1");
    (channelCount == 200 ? option200_ : option100_)->setChecked(true);

    auto* okButton = new QPushButton("OK");
    okButton->setObjectName("CmdCH0");
    okButton->setDefault(true);
    auto* cancelButton = new QPushButton("Cancel");
    cancelButton->setObjectName("CmdCH1");
    connect(okButton, &QPushButton::clicked, this, &frmCHSelect::ok);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* options = new QVBoxLayout;
    options->addWidget(option100_);
    options->addWidget(option200_);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(options);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmCHSelect::ok() {
    channelCount_ = option200_->isChecked() ? 200 : 100;
    if (channelCount_ != openedWith_) {
        const auto answer = prompts_.message(this, QString::fromLatin1(messageLines({131, 132})),
                                             Prompts::Icon::Question, Prompts::Buttons::YesNo);
        if (answer != Prompts::Answer::Yes) channelCount_ = openedWith_;
    }
    accept();
}

}  // namespace zr
