// Prompts for tests: answers come from a queue, every message is recorded.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

#include "ui/common/prompts.h"

namespace zr {

class ScriptedPrompts : public Prompts {
public:
    struct Shown {
        QString text;
        Icon icon;
        Buttons buttons;
    };

    // Queued answers for message(); when the queue is empty a message gets its first button.
    QList<Answer> answers;
    // Queued results for the file dialogs; empty queue means the user cancelled.
    QStringList openResults;
    QStringList saveResults;
    // Result of the print dialog.
    bool printAccepted = true;
    // What openUrl answers, and every URL it was given.
    bool openUrlResult = true;
    QList<QUrl> openedUrls;

    // Queued answers for askInDialog: each sets the dialog's controls as a user would and says
    // whether OK (true) or Cancel was pressed. With none queued the dialog is taken as it opens.
    QList<std::function<bool(QDialog&)>> dialogAnswers;
    int dialogsAsked = 0;

    QList<Shown> shown;  // every message, in order
    int fileDialogs = 0;
    int printDialogs = 0;

    Answer message(QWidget*, const QString& text, Icon icon, Buttons buttons) override {
        shown.append({text, icon, buttons});
        if (!answers.isEmpty()) return answers.takeFirst();
        return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
    }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override {
        ++fileDialogs;
        return openResults.isEmpty() ? QString() : openResults.takeFirst();
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override {
        ++fileDialogs;
        return saveResults.isEmpty() ? QString() : saveResults.takeFirst();
    }
    bool printDialog(QWidget*, QPrinter&) override {
        ++printDialogs;
        return printAccepted;
    }
    bool openUrl(const QUrl& url) override {
        openedUrls.append(url);
        return openUrlResult;
    }
    bool askInDialog(QDialog& dialog) override {
        ++dialogsAsked;
        return dialogAnswers.isEmpty() ? true : dialogAnswers.takeFirst()(dialog);
    }
};

}  // namespace zr
