// Undo and Redo. The document keeps the state the last step left; after a command the window
// records the change from there as one step, so a command only has to say its name. A change no
// command recorded (text typed and not yet stored) joins the next step rather than being lost.
#include <QAction>
#include <QCoreApplication>

#include "ui/main/main_window.h"
#include "ui/main/settings_tab.h"

namespace zr {

void frmMain::recordEdit(const QString& name) {
    document_.recordStep(name.toStdString());
    updateUndoActions();
}

void frmMain::adoptFileName(const std::string& fileName) {
    document_.adoptFileName(fileName);
}

void frmMain::resetEditHistory() {
    document_.resetHistory();
    updateUndoActions();
}

void frmMain::editUndo() {
    if (document_.undo(tr("Edit").toStdString())) showRestoredState();
    updateUndoActions();
}

void frmMain::editRedo() {
    if (document_.redo(tr("Edit").toStdString())) showRestoredState();
    updateUndoActions();
}

void frmMain::showRestoredState() {
    applyChannelCount();
    refreshMainWindow();
    showChannelSummary(currentSlot_);
}

void frmMain::updateUndoActions() {
    const auto named = [](const QString& plain, const QString& withStep, const std::string& step) {
        return step.empty() ? plain : withStep.arg(QString::fromStdString(step));
    };
    actions_.editUndo->setText(named(tr("&Undo"), tr("&Undo %1"), document_.history().undoName()));
    actions_.editRedo->setText(named(tr("&Redo"), tr("&Redo %1"), document_.history().redoName()));
    actions_.editUndo->setEnabled(document_.history().canUndo());
    actions_.editRedo->setEnabled(document_.history().canRedo());
    QAction* undoButton = toolbarButton("Undo");
    QAction* redoButton = toolbarButton("Redo");
    undoButton->setEnabled(document_.history().canUndo());
    redoButton->setEnabled(document_.history().canRedo());
    undoButton->setToolTip(named(QCoreApplication::translate("Toolbar", "Undo"),
                                 QCoreApplication::translate("Toolbar", "Undo %1"),
                                 document_.history().undoName()));
    redoButton->setToolTip(named(QCoreApplication::translate("Toolbar", "Redo"),
                                 QCoreApplication::translate("Toolbar", "Redo %1"),
                                 document_.history().redoName()));
}

}  // namespace zr
