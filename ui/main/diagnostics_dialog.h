// Help > Save Diagnostics...: the diagnostics text shown as it will be sent, with Save... and
// Close. The user sees every line before it leaves the machine.
#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

namespace zr {

class Prompts;

class DiagnosticsDialog : public QDialog {
    Q_OBJECT
public:
    DiagnosticsDialog(const QString& text, Prompts& prompts, QWidget* parent = nullptr);

    // Asks for a file and writes the text to it; a failure is told. Closes the dialog once saved.
    void save();

private:
    QString text_;
    Prompts& prompts_;
    QPlainTextEdit* view_;
};

}  // namespace zr
