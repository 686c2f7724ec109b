/*
 * Shows the diagnostics text read-only in an unwrapped, fixed-width view with Save... and Close.
 * Save... asks for a path and writes text_ as UTF-8 through saveFileAtomically. It accepts the
 * dialog only after the write succeeds; a name not settled or a failed write leaves the dialog
 * open, and Close rejects it.
 */
#include "ui/main/diagnostics_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "files/atomic_save.h"
#include "ui/common/prompts.h"
#include "ui/common/screen_fit.h"
#include "ui/main/save_names.h"

namespace zr {

// Keeps its own copy of text in text_ for saving and shows the same text in view_; prompts is held
// by reference for the save questions and messages, so it must outlive the dialog.
DiagnosticsDialog::DiagnosticsDialog(const QString& text, Prompts& prompts, QWidget* parent)
    : QDialog(parent), text_(text), prompts_(prompts) {
    setWindowTitle(tr("Save Diagnostics"));
    auto* about = new QLabel(
        tr("This text tells the developers about the program, the system, the serial ports and "
           "the settings, with the bytes of the last transfer with the radio. Nothing from your "
           "files is in it, and your home folder is written as ~."));
    about->setWordWrap(true);
    view_ = new QPlainTextEdit(text);
    view_->setObjectName("DiagnosticsText");
    view_->setReadOnly(true);
    // Unwrapped lines in a fixed-width font keep each line whole and its columns aligned.
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view_->setAccessibleName(tr("Diagnostics"));

    auto* buttons = new QDialogButtonBox;
    QPushButton* saveButton = buttons->addButton(tr("&Save..."), QDialogButtonBox::AcceptRole);
    saveButton->setObjectName("Save");
    // As the default button, Save... is what Enter presses.
    saveButton->setDefault(true);
    QPushButton* closeButton = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    closeButton->setObjectName("Close");
    // Save asks for a file first; the dialog closes only once the text is written.
    disconnect(buttons, &QDialogButtonBox::accepted, nullptr, nullptr);
    connect(saveButton, &QPushButton::clicked, this, &DiagnosticsDialog::save);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addWidget(view_, 1);
    layout->addWidget(buttons);
    // A text with no natural size: room for its lines, as far as the screen allows.
    fitOnScreen(this, QSize(720, 540).boundedTo(shareOfScreen(parent, 0.8)));
}

void DiagnosticsDialog::save() {
    const QString chosen =
        prompts_.saveFileName(this, tr("Save Diagnostics"),
                              QDir::home().filePath(QStringLiteral("zr640-diagnostics.txt")),
                              tr("Text Files (*.txt)|*.txt"));
    // An empty path means no name was settled, so the dialog stays open for another try.
    const QString path = finishedSaveName(this, prompts_, chosen, QStringLiteral("txt"));
    if (path.isEmpty()) return;
    // text_ is what gets written, not the view; the view is read-only, so both hold the same text.
    const SaveResult saved = saveFileAtomically(path.toStdString(), text_.toUtf8().toStdString());
    if (!saved.ok()) {
        prompts_.tell(this,
                      tr("The diagnostics could not be saved:") + QStringLiteral("\r\n") +
                          QString::fromStdString(saved.message()),
                      Prompts::Icon::Exclamation);
        return;
    }
    // Reached only after a successful write, which is the one way Save... closes the dialog.
    accept();
}

}  // namespace zr
