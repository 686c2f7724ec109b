/*
 * frmCP drives a DisplayProtectEngine through a LinkRunner that owns the port. Once the dialog is
 * shown it opens the port and starts a read. A completed read fills the check box and enables OK,
 * and OK starts a write of the box's state. Any other end shows its message and closes the dialog.
 * closing_ marks that the dialog is on its way out, so that endings arriving afterwards are
 * ignored.
 */
#include "ui/transfer/display_protect_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/main_values.h"
#include "radio/display_protect_engine.h"
#include "radio/link_runner.h"
#include "radio/port_names.h"
#include "ui/common/prompts.h"

namespace zr {

// The flags give a title bar without a close box; engine_ is declared before runner_, so it
// already exists when the runner is given *engine_.
frmCP::frmCP(MainValues& values, Prompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      values_(values),
      prompts_(prompts),
      engine_(std::make_unique<DisplayProtectEngine>(values)),
      runner_(new LinkRunner(*engine_, this)),
      check_(new QCheckBox(tr("Channel Display Protect"), this)),
      ok_(new QPushButton(tr("OK"), this)),
      cancel_(new QPushButton(tr("Cancel"), this)) {
    setObjectName(QStringLiteral("frmCP"));
    setWindowTitle(tr("Channel Display"));
    check_->setObjectName(QStringLiteral("ChkCp"));
    ok_->setObjectName(QStringLiteral("CmdCP0"));
    cancel_->setObjectName(QStringLiteral("CmdCP1"));
    ok_->setEnabled(false);  // until the radio's setting has been read

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(check_);
    layout->addLayout(buttons);

    connect(ok_, &QPushButton::clicked, this, &frmCP::onOk);
    connect(cancel_, &QPushButton::clicked, this, &frmCP::reject);
    connect(runner_, &LinkRunner::ended, this, &frmCP::onEnded);
}

frmCP::~frmCP() = default;

// An explicit device_ wins over comPort; with no device at all, the runner is never asked. A
// failure is handed to the engine as portOpenFailed and applied through the runner.
bool frmCP::openPort() {
    const QString device = device_.isEmpty() ? deviceForComPort(values_.comPort) : device_;
    const IoResult opened = device.isEmpty() ? IoResult::failure(describeComPort(values_.comPort))
                                             : runner_->openPort(device);
    if (!opened.ok()) runner_->apply(engine_->portOpenFailed(opened.text()));
    return opened.ok();
}

void frmCP::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (started_) return;
    started_ = true;
    // Deferred so the dialog is on screen before the port opens; closing_ covers a Cancel pressed
    // before the timer fires.
    QTimer::singleShot(0, this, [this] {
        if (!closing_ && openPort()) runner_->apply(engine_->startRead());
    });
}

void frmCP::onOk() {
    // OK is ignored while an exchange is running.
    if (engine_->busy()) return;
    ok_->setEnabled(false);
    const bool checked = check_->isChecked();
    // The port left open by the read is reused; it is opened again only if it was closed.
    if (runner_->isPortOpen() || openPort()) runner_->apply(engine_->startWrite(checked));
}

void frmCP::onEnded(TransferOutcome outcome, const QString& message) {
    if (closing_) return;
    // Only a completed read keeps the dialog open; a completed write or any failure falls through
    // and closes it.
    if (outcome == TransferOutcome::Completed &&
        engine_->transferMode() == TransferMode::DisplayProtectRead) {
        check_->setChecked(values_.displayProtectFlag != 0);
        ok_->setEnabled(true);
        return;
    }
    if (!message.isEmpty()) {
        const bool portProblem = outcome == TransferOutcome::PortError;
        prompts_.tell(this, message,
                      portProblem ? Prompts::Icon::Exclamation : Prompts::Icon::Critical);
    }
    // Set before done so that a later ended signal returns early instead of prompting again.
    closing_ = true;
    done(outcome == TransferOutcome::Completed ? Accepted : Rejected);
}

void frmCP::reject() {
    closing_ = true;
    // The engine is asked to close only when an exchange is running or the port is still open.
    if (engine_->busy() || runner_->isPortOpen()) runner_->apply(engine_->close());
    QDialog::reject();
}

}  // namespace zr
