/*
 * Builds the shared two-choice dialog layout: it makes OK and Cancel, wires Cancel to reject,
 * stacks the given radio buttons in a left column and the two buttons in a right one, and fixes
 * the dialog at the layout's size.
 */
#include "ui/main/option_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zr {

// The layout is set on the dialog, so the buttons and options become the dialog's children; OK is
// returned unconnected and does nothing until the caller connects it.
QPushButton* layOutOptionDialog(QDialog* dialog, const QList<QRadioButton*>& options,
                                const QString& okName, const QString& cancelName) {
    auto* okButton = new QPushButton(QCoreApplication::translate("OptionDialog", "OK"));
    okButton->setObjectName(okName);
    okButton->setDefault(true);
    auto* cancelButton = new QPushButton(QCoreApplication::translate("OptionDialog", "Cancel"));
    cancelButton->setObjectName(cancelName);
    QObject::connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);

    auto* optionColumn = new QVBoxLayout;
    for (QRadioButton* option : options) optionColumn->addWidget(option);
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->addWidget(okButton);
    buttonColumn->addWidget(cancelButton);
    auto* layout = new QHBoxLayout(dialog);
    layout->addLayout(optionColumn);
    layout->addLayout(buttonColumn);
    // SetFixedSize holds the dialog at the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return okButton;
}

}  // namespace zr
