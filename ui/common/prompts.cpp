/*
 * Backs the Prompts seam with Qt's own dialogs: each call maps the program's enums onto
 * QMessageBox icons and buttons, or hands its arguments to QFileDialog, QPrintDialog or
 * QDesktopServices, and turns the modal result back into the program's answer. File filters arrive
 * in the pipe-separated form and pass through qtFileFilter before a file dialog sees them.
 */
#include "ui/common/prompts.h"

#include <QAbstractPrintDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "core/messages.h"

namespace zr {
namespace {

QMessageBox::Icon qtIcon(Prompts::Icon icon) {
    switch (icon) {
        case Prompts::Icon::Critical:
            return QMessageBox::Critical;
        case Prompts::Icon::Exclamation:
            return QMessageBox::Warning;
        case Prompts::Icon::Question:
            return QMessageBox::Question;
        case Prompts::Icon::Information:
            return QMessageBox::Information;
        case Prompts::Icon::None:
            break;
    }
    // None, and any value outside the enum, gives a box without an icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(Prompts::Buttons buttons) {
    switch (buttons) {
        case Prompts::Buttons::Ok:
            return QMessageBox::Ok;
        case Prompts::Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Prompts::Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Prompts::Buttons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

}  // namespace

Prompts::Answer QtPrompts::message(QWidget* parent, const QString& text, Icon icon,
                                   Buttons buttons) {
    QString shown = text;
    // Texts joined with CR LF, as messageQLines joins its lines, are reduced to LF before the box
    // shows them.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(qtIcon(icon), QString::fromLatin1(messageTitle), shown, qtButtons(buttons),
                    parent);
    switch (box.exec()) {
        case QMessageBox::Ok:
            return Answer::Ok;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        default:
            break;
    }
    // Any result that is not one of the four buttons is read as No for Yes/No, Ok for a lone OK,
    // and Cancel otherwise.
    return buttons == Buttons::YesNo ? Answer::No
           : buttons == Buttons::Ok  ? Answer::Ok
                                     : Answer::Cancel;
}

QString QtPrompts::openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, folder, qtFileFilter(filter));
}

QString QtPrompts::saveFileName(QWidget* parent, const QString& caption,
                                const QString& suggestedPath, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, qtFileFilter(filter));
}

bool QtPrompts::printDialog(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    // Printing to a file and printing a selection are taken out of the dialog, so it offers
    // neither.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    return dialog.exec() == QDialog::Accepted;
}

QString qtFileFilter(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Keeps the even-numbered parts, the descriptions, and drops the pattern after each bar: "A
    // (*.a)|*.a|B (*.b)|*.b" gives "A (*.a);;B (*.b)". A filter without a bar passes through
    // whole.
    for (int i = 0; i < parts.size(); i += 2) filters << parts[i];
    return filters.join(QLatin1String(";;"));
}

bool QtPrompts::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

bool QtPrompts::askInDialog(QDialog& dialog) {
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace zr
