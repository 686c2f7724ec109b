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

namespace {

// A step's name in the user's language: the document names its steps in English, the window
// some in the user's language already (a channel, a setting) and those pass as they are.
QString stepLabel(const std::string& step) {
    const QString name = QString::fromStdString(step);
    for (const char* context : {"zr::frmMain", "zr::SettingsTab", "Settings"}) {
        const QString translated = QCoreApplication::translate(context, step.c_str());
        if (translated != name) return translated;
    }
    return name;
}

}  // namespace

void frmMain::updateUndoActions() {
    const auto named = [](const QString& plain, const QString& withStep, const std::string& step) {
        return step.empty() ? plain : withStep.arg(stepLabel(step));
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
    refreshCaption();  // every change passes here, and so does a step back to what was saved
}

}  // namespace zr
