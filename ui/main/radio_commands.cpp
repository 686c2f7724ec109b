// The Radio and Help menus: transfers with the questions asked before them, the port choice,
// the channel display protect, the model and channel-count dialogs, and the About box.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStatusBar>
#include <QString>

#include "core/channel_moves.h"
#include "radio/transfer_backup.h"
#include "store/backups.h"
#include "text/table_text.h"
#include "ui/common/prompts.h"
#include "ui/main/about_dialog.h"
#include "ui/main/channel_count_dialog.h"
#include "ui/main/grid_control.h"
#include "ui/main/main_window.h"
#include "ui/main/model_dialog.h"
#include "ui/main/settings_tab.h"

namespace zr {
namespace {

// The undo step of a read.
const char* readStepName(TransferPart part) {
    switch (part) {
        case TransferPart::Memory:
            return QT_TRANSLATE_NOOP("zr::frmMain", "Read Memory");
        case TransferPart::Menu:
            return QT_TRANSLATE_NOOP("zr::frmMain", "Read Menu");
        case TransferPart::All:
            break;
    }
    return QT_TRANSLATE_NOOP("zr::frmMain", "Read All");
}

// "Read all: 200 channels in 18.2 s", "Write menu in 0.6 s"; whole sentences, so that every
// language can order them its own way.
QString transferDoneText(TransferMode mode, int channelCount, qint64 elapsedMs) {
    const QString seconds = QString::number(elapsedMs / 1000.0, 'f', 1);
    const bool read = isRead(mode);
    switch (partOf(mode)) {
        case TransferPart::Memory:
            return (read ? QCoreApplication::translate("zr::frmMain",
                                                       "Read memory: %1 channels in %2 s")
                         : QCoreApplication::translate("zr::frmMain",
                                                       "Write memory: %1 channels in %2 s"))
                .arg(channelCount)
                .arg(seconds);
        case TransferPart::Menu:
            return (read ? QCoreApplication::translate("zr::frmMain", "Read menu in %1 s")
                         : QCoreApplication::translate("zr::frmMain", "Write menu in %1 s"))
                .arg(seconds);
        case TransferPart::All:
            break;
    }
    return (read ? QCoreApplication::translate("zr::frmMain", "Read all: %1 channels in %2 s")
                 : QCoreApplication::translate("zr::frmMain", "Write all: %1 channels in %2 s"))
        .arg(channelCount)
        .arg(seconds);
}

}  // namespace

void frmMain::showDone(const QString& text) {
    statusBar()->showMessage(text, doneShownMs);
}

void frmMain::radioRead(TransferPart part) {
    if (!saveQuestion()) return;
    runTransfer(readMode(part));
}

void frmMain::radioWrite(TransferPart part) {
    const TransferMode mode = writeMode(part);
    if (settingsTab_->priorityScanChecked()) {
        const bool prEmpty = isEmptyChannel(table_, priorityChannelSlot);
        if (mode == TransferMode::WriteMenu) {
            prompts_.tell(this, messageQLines({133, 134}), Prompts::Icon::Exclamation);
        } else if (mode == TransferMode::WriteAll && prEmpty) {
            // OK and Cancel both go on: the warning only informs.
            prompts_.message(this, messageQText(135), Prompts::Icon::Exclamation,
                             Prompts::Buttons::OkCancel);
        }
    }
    if (prompts_.message(this, messageQText(125), Prompts::Icon::Question,
                         Prompts::Buttons::YesNo) != Prompts::Answer::Yes)
        return;
    runTransfer(mode);
}

void frmMain::runTransfer(TransferMode transferMode) {
    const bool read = isRead(transferMode);
    // A read fills a copy: a radio that falls silent or a Cancel must not empty the open table,
    // where one Save would make the loss final. What such a read received goes to a backup.
    ChannelTable received = table_;
    MainValues receivedValues = values_;
    ChannelTable& table = read ? received : table_;
    MainValues& values = read ? receivedValues : values_;
    QElapsedTimer clock;
    clock.start();
    const TransferResult result = radio_.cloneTransfer(this, transferMode, table, values, prompts_);
    const qint64 elapsedMs = clock.elapsed();
    const BackupNote note = backUpTransfer(BackupFolder::standard(*store_.openSettings()),
                                           transferMode, result, table, values.modelCode);
    if (read && result.outcome != TransferOutcome::Completed) {
        tellTransferEnd(result, note);
        return;
    }
    if (read) document_.adoptRead(received, receivedValues, readStepName(partOf(transferMode)));
    applyChannelCount();
    refreshMainWindow();
    updateUndoActions();
    if (result.outcome == TransferOutcome::Completed)
        showDone(transferDoneText(transferMode, values_.channelCount, elapsedMs));
    tellTransferEnd(result, note);
    if (!read && result.outcome == TransferOutcome::Completed && verifyAfterWriting()) {
        verifyWrite(partOf(transferMode));
    }
}

void frmMain::tellTransferEnd(const TransferResult& result, const BackupNote& note) {
    QString text = result.message;
    if (!note.text.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\r\n")) + note.text;
    if (text.isEmpty()) return;
    Prompts::Icon icon = Prompts::Icon::Critical;
    if (result.outcome == TransferOutcome::PortError) {
        icon = Prompts::Icon::Exclamation;
    } else if (result.message.isEmpty()) {
        icon = note.problem ? Prompts::Icon::Exclamation : Prompts::Icon::Information;
    }
    prompts_.tell(this, text, icon);
}

void frmMain::selectPort(int comPort) {
    if (const IoResult probed = radio_.probePort(comPort); probed.ok()) {
        values_.comPort = comPort;
    } else {
        QString text = tr("The COM%1 port is unavailable.\r\nPlease check the COM%1 port status.")
                           .arg(comPort);
        if (!probed.text().isEmpty()) text += "\r\n" + probed.text();
        prompts_.tell(this, text, Prompts::Icon::Exclamation);
    }
    updatePortChecks();
}

void frmMain::channelDisplay() {
    if (prompts_.message(this, messageQText(124), Prompts::Icon::Question,
                         Prompts::Buttons::OkCancel) != Prompts::Answer::Ok)
        return;
    if (radio_.channelDisplayProtect(this, table_, values_, prompts_)) {
        showDone(values_.displayProtectFlag ? tr("Channel Display Protect set to on")
                                            : tr("Channel Display Protect set to off"));
    }
    recordEdit(tr("Channel Display"));
}

void frmMain::memoryChannelSelect() {
    frmCHSelect dialog(values_.channelCount, prompts_, this);
    if (dialog.exec() == QDialog::Accepted) {
        document_.setChannelCount(dialog.channelCount());
        if (dialog.countChanged()) fillGrids(grids_, table_, values_);
    }
    applyChannelCount();
    recordEdit(tr("Memory Channel Select"));
}

void frmMain::modeSelect() {
    frmModel dialog(values_.modelCode, prompts_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    document_.resetToModel(dialog.chosenModel());
    layOutGrids();
    applyChannelCount();
    refreshMainWindow();
    recordEdit(tr("Mode Select"));
}

void frmMain::about() {
    frmAbout dialog(this);
    dialog.exec();
}

}  // namespace zr
