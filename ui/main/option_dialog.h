// The layout the small two-choice dialogs share: their option buttons in a column on the left,
// "OK" (the default button) above "Cancel" on the right, at a fixed size.
#pragma once

#include <QList>
#include <QString>

class QDialog;
class QPushButton;
class QRadioButton;

namespace zr {

// Lays the dialog out; the buttons get the object names given (the forms' CmdXxx(0) and (1)).
// Cancel rejects the dialog; the caller connects OK, which is returned.
QPushButton* layOutOptionDialog(QDialog* dialog, const QList<QRadioButton*>& options,
                                const QString& okName, const QString& cancelName);

}  // namespace zr
