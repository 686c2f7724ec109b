// The seam between the program and the modal things that stop a headless test: message boxes,
// file dialogs, the print dialog, and handing a folder to the desktop's file manager.
// Production uses QtPrompts; tests script the answers.
#pragma once

#include <QString>

class QDialog;
class QPrinter;
class QUrl;
class QWidget;

namespace zr {

class Prompts {
public:
    enum class Icon { None, Critical, Exclamation, Question, Information };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Prompts() = default;

    // A modal message box titled "ZR-640"; returns the button pressed (closing the box counts
    // as Cancel, or No where there is no Cancel, or Ok for a lone OK).
    virtual Answer message(QWidget* parent, const QString& text, Icon icon, Buttons buttons) = 0;
    // Open and save dialogs; an empty result means the user cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& caption,
                                 const QString& suggestedPath, const QString& filter) = 0;
    // The system print dialog for printer; false when the user cancelled.
    virtual bool printDialog(QWidget* parent, QPrinter& printer) = 0;
    // Opens a folder (or file) in the desktop's own program for it; false when it could not.
    virtual bool openUrl(const QUrl& url) = 0;
    // One of the program's own questions asked in a dialog (the import's choices); false when
    // the user cancelled.
    virtual bool askInDialog(QDialog& dialog) = 0;

    // Shorthand for a message with only an OK button.
    void tell(QWidget* parent, const QString& text, Icon icon) {
        message(parent, text, icon, Buttons::Ok);
    }
};

// The real dialogs of the platform.
class QtPrompts : public Prompts {
public:
    Answer message(QWidget* parent, const QString& text, Icon icon, Buttons buttons) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                         const QString& filter) override;
    bool printDialog(QWidget* parent, QPrinter& printer) override;
    bool openUrl(const QUrl& url) override;
    bool askInDialog(QDialog& dialog) override;
};

// Converts the old-style filter "ZR-640 Files (*.ZR)|*.ZR" into Qt's "ZR-640 Files (*.ZR)".
QString qtFileFilter(const QString& pipeFilter);

}  // namespace zr
