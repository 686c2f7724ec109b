// frmClone: the transfer dialog. A caption, a status line, the progress bar prgPercent and the
// Cancel button Command1 over a TransferRunner; it starts the transfer once shown, shows what
// the transfer has to say when it ends (through Prompts, unless the caller takes that over) and
// closes. The close box ends the transfer at once, without committing anything.
#pragma once

#include <QDialog>

#include "core/transfer_mode.h"
#include "radio/link_machine.h"
#include "radio/transfer_runner.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace zr {

class ChannelTable;
class Prompts;
struct MainValues;

class frmClone : public QDialog {
    Q_OBJECT
public:
    frmClone(TransferMode transferMode, ChannelTable& table, MainValues& values, Prompts& prompts,
             QWidget* parent = nullptr);
    ~frmClone() override;

    QLabel* statusLabel() const { return label_; }
    QProgressBar* prgPercent() const { return progress_; }
    QPushButton* Command1() const { return cancel_; }
    // The port is opened when the dialog is shown; a device path replaces the one of comPort.
    void setDevice(const QString& device) { device_ = device; }
    TransferOutcome outcome() const { return outcome_; }
    // The message the transfer ends with is left in transferResult() for the caller to show.
    void leaveEndMessageToCaller() { showsEndMessage_ = false; }
    TransferResult transferResult() const { return runner_->result(); }

public slots:
    void reject() override;  // Escape: as Cancel

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void onEnded(TransferOutcome outcome, const QString& message);
    // The line above the bar, and the bar's description with it.
    void showStatus(const QString& text);

    Prompts& prompts_;
    TransferRunner* runner_;
    QLabel* label_;
    QProgressBar* progress_;
    QPushButton* cancel_;
    QString device_;
    bool started_ = false;
    bool finished_ = false;
    bool showsEndMessage_ = true;
    TransferOutcome outcome_ = TransferOutcome::Failed;
};

}  // namespace zr
