// frmAbout: the program's name, maker and version, and a one-line notice.
#pragma once

#include <QDialog>

namespace zr {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
};

}  // namespace zr
