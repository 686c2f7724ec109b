// frmCHSort: asks whether to sort the memory channels by frequency or by memory name. OK
// accepts with the key chosen; the document sorts.
#pragma once

#include <QDialog>

#include "core/channel_sort.h"

class QRadioButton;

namespace zr {

class frmCHSort : public QDialog {
    Q_OBJECT
public:
    explicit frmCHSort(QWidget* parent = nullptr);
    SortKey key() const;

private:
    QRadioButton* byFrequency_;
    QRadioButton* byName_;
};

}  // namespace zr
