/*
 * Offers a two-way choice of sort key for the memory channels in a fixed-size dialog; OK accepts
 * it, and the caller reads key() afterwards.
 */
#include "ui/main/sort_dialog.h"

#include <QPushButton>
#include <QRadioButton>

#include "ui/main/option_dialog.h"

namespace zr {

frmCHSort::frmCHSort(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      byFrequency_(new QRadioButton(tr("&Frequency"))),
      byName_(new QRadioButton(tr("&Memory Name"))) {
    setWindowTitle(tr("Memory Channl Sort"));
    byFrequency_->setObjectName("OptCHSort0");
    byName_->setObjectName("OptCHSort1");
    // Frequency starts checked, so key() has a defined answer even when the user accepts without
    // touching either button.
    byFrequency_->setChecked(true);

    QPushButton* okButton =
        layOutOptionDialog(this, {byFrequency_, byName_}, "CmdCHSort0", "CmdCHSort1");
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

SortKey frmCHSort::key() const {
    return byName_->isChecked() ? SortKey::Name : SortKey::Frequency;
}

}  // namespace zr
