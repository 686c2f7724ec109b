#include "ui/transfer/clone_dialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "radio/transfer_record.h"
#include "radio/transfer_runner.h"
#include "text/table_text.h"
#include "ui/common/prompts.h"

namespace zr {

frmClone::frmClone(TransferMode transferMode, ChannelTable& table, MainValues& values,
                   Prompts& prompts, QWidget* parent)
    : QDialog(parent),
      prompts_(prompts),
      // The user has Cancel: resend for as long as the radio answers wrongly.
      runner_(new TransferRunner(transferMode, table, values, unlimitedRetries, this)),
      label_(new QLabel(this)),
      progress_(new QProgressBar(this)),
      cancel_(new QPushButton(tr("Cancel"), this)) {
    const bool read = isRead(transferMode);
    setWindowTitle(messageQText(read ? 112 : 113));
    const QString normalText = messageQText(read ? 114 : 115);
    setObjectName(QStringLiteral("frmClone"));
    progress_->setObjectName(QStringLiteral("prgPercent"));
    label_->setObjectName(QStringLiteral("lblStatus"));
    // The bar is what a reader lands on: it is named, and the line above it (what is being
    // done, a retry, how it ended) labels it and is its description.
    progress_->setAccessibleName(tr("Progress"));
    label_->setBuddy(progress_);
    showStatus(normalText);
    cancel_->setObjectName(QStringLiteral("Command1"));
    progress_->setRange(0, 1);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    setMinimumWidth(360);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(progress_);
    layout->addWidget(cancel_, 0, Qt::AlignHCenter);

    connect(cancel_, &QPushButton::clicked, runner_, &TransferRunner::cancel);
    connect(runner_, &TransferRunner::progressMaximumChanged, progress_,
            [this](int maximum) { progress_->setMaximum(maximum); });
    connect(runner_, &TransferRunner::progressValueChanged, progress_, &QProgressBar::setValue);
    // While a command is sent again the bar stands still; say why.
    connect(
        runner_, &TransferRunner::retriesChanged, label_,
        [this, normalText](const QString& command, int resends) {
            showStatus(resends > 0 ? tr("Retrying %1 (%2)").arg(command).arg(resends) : normalText);
        });
    connect(runner_, &TransferRunner::questionAsked, this, [this](const QString& question) {
        const auto answer =
            prompts_.message(this, question, Prompts::Icon::Exclamation, Prompts::Buttons::YesNo);
        runner_->answer(answer == Prompts::Answer::Yes);
    });
    connect(runner_, &TransferRunner::ended, this, &frmClone::onEnded);
}

frmClone::~frmClone() = default;

void frmClone::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (started_) return;
    started_ = true;
    // Start once the dialog is up, so that a port that cannot be opened is told over it.
    QTimer::singleShot(0, this, [this] {
        if (finished_) return;
        if (device_.isEmpty()) {
            runner_->start();
        } else {
            runner_->start(device_);
        }
    });
}

void frmClone::onEnded(TransferOutcome outcome, const QString& message) {
    finished_ = true;
    outcome_ = outcome;
    if (!message.isEmpty()) showStatus(message);
    if (!message.isEmpty() && showsEndMessage_) {
        // The user's own Cancel is no error, but what it left in the radio is worth a warning.
        const bool noFault =
            outcome == TransferOutcome::PortError || outcome == TransferOutcome::Cancelled;
        prompts_.tell(this, message,
                      noFault ? Prompts::Icon::Exclamation : Prompts::Icon::Critical);
    }
    done(outcome == TransferOutcome::Completed ? Accepted : Rejected);
}

void frmClone::showStatus(const QString& text) {
    label_->setText(text);
    progress_->setAccessibleDescription(text);
}

void frmClone::reject() {
    if (finished_ || !started_) {
        QDialog::reject();
        return;
    }
    runner_->cancel();
}

void frmClone::closeEvent(QCloseEvent* event) {
    if (!finished_) runner_->closeBox();
    if (!finished_) done(Rejected);  // closed before the transfer had started
    event->accept();
}

}  // namespace zr
