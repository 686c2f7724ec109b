// Undo and Redo. The window keeps the state the last step left (undoBase_); after a command it
// records the change from there as one step, so a command only has to say its name. A change no
// command recorded (text typed and not yet stored) joins the next step rather than being lost.
#include <QAction>
#include <QCoreApplication>

#include "ui/main/main_window.h"
#include "ui/main/settings_tab.h"

namespace zr {

EditState frmMain::editState() const {
    return {.table = table_,
            .modelCode = values_.modelCode,
            .channelCount = values_.channelCount,
            .displayProtectFlag = values_.displayProtectFlag,
            .fileName = values_.currentFileName};
}

void frmMain::recordEdit(const QString& name) {
    EditState now = editState();
    if (history_.record(name.toStdString(), undoBase_, now)) undoBase_ = std::move(now);
    updateUndoActions();
}

void frmMain::adoptFileName(const std::string& fileName) {
    values_.currentFileName = fileName;
    // A save is no step: the steps before it stay the new file's.
    undoBase_.fileName = fileName;
}

void frmMain::resetEditHistory() {
    history_.clear();
    undoBase_ = editState();
    updateUndoActions();
}

void frmMain::editUndo() {
    // Text typed in the comment or power-on message box is a step of its own.
    commitTextBoxes();
    recordEdit(tr("Edit"));  // anything no command recorded, so nothing is lost
    if (const auto state = history_.undo(undoBase_)) restoreEditState(*state);
    updateUndoActions();
}

void frmMain::editRedo() {
    commitTextBoxes();
    recordEdit(tr("Edit"));  // a change made since the undo drops what it could redo
    if (const auto state = history_.redo(undoBase_)) restoreEditState(*state);
    updateUndoActions();
}

void frmMain::restoreEditState(const EditState& state) {
    table_ = state.table;
    values_.modelCode = state.modelCode;
    values_.channelCount = state.channelCount;
    values_.displayProtectFlag = state.displayProtectFlag;
    values_.currentFileName = state.fileName;
    undoBase_ = state;
    applyModelBand(values_.modelCode, values_.band);
    applyChannelCount();
    refreshMainWindow();
    showChannelSummary(currentSlot_);
}

void frmMain::updateUndoActions() {
    const auto named = [](const QString& plain, const QString& withStep, const std::string& step) {
        return step.empty() ? plain : withStep.arg(QString::fromStdString(step));
    };
    actions_.editUndo->setText(named(tr("&Undo"), tr("&Undo %1"), history_.undoName()));
    actions_.editRedo->setText(named(tr("&Redo"), tr("&Redo %1"), history_.redoName()));
    actions_.editUndo->setEnabled(history_.canUndo());
    actions_.editRedo->setEnabled(history_.canRedo());
    QAction* undoButton = toolbarButton("Undo");
    QAction* redoButton = toolbarButton("Redo");
    undoButton->setEnabled(history_.canUndo());
    redoButton->setEnabled(history_.canRedo());
    undoButton->setToolTip(named(QCoreApplication::translate("Toolbar", "Undo"),
                                 QCoreApplication::translate("Toolbar", "Undo %1"),
                                 history_.undoName()));
    redoButton->setToolTip(named(QCoreApplication::translate("Toolbar", "Redo"),
                                 QCoreApplication::translate("Toolbar", "Redo %1"),
                                 history_.redoName()));
}

}  // namespace zr
