/*
 * Offers 100 or 200 memory channels as two radio buttons laid out by layOutOptionDialog, which
 * returns the OK button. OK reads the buttons and asks a Yes/No question only when the count
 * differs from the one the dialog opened with. Any answer but Yes restores that count, and the
 * dialog accepts either way.
 */
#include "ui/main/channel_count_dialog.h"

#include <QPushButton>
#include <QRadioButton>

#include "text/table_text.h"
#include "ui/common/prompts.h"
#include "ui/main/option_dialog.h"

namespace zr {

frmCHSelect::frmCHSelect(int channelCount, Prompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      prompts_(prompts),
      openedWith_(channelCount),
      channelCount_(channelCount),
      option100_(new QRadioButton(tr("&100 channels"))),
      option200_(new QRadioButton(tr("&200 channels"))) {
    setWindowTitle(tr("Memory Channel Select"));
    option100_->setObjectName("OptCH0");
    option200_->setObjectName("OptCH1");
    (channelCount == 200 ? option200_ : option100_)->setChecked(true);

    QPushButton* okButton = layOutOptionDialog(this, {option100_, option200_}, "CmdCH0", "CmdCH1");
    connect(okButton, &QPushButton::clicked, this, &frmCHSelect::ok);
}

void frmCHSelect::ok() {
    channelCount_ = option200_->isChecked() ? 200 : 100;
    if (channelCount_ != openedWith_) {
        const auto answer = prompts_.message(this, messageQLines({131, 132}),
                                             Prompts::Icon::Question, Prompts::Buttons::YesNo);
        // The dialog still accepts after No, so countChanged() then reports false.
        if (answer != Prompts::Answer::Yes) channelCount_ = openedWith_;
    }
    accept();
}

}  // namespace zr
