// frmStart: the welcome picture shown while the main window loads. It closes itself after
// 1.2 seconds, or at once when clicked.
#pragma once

#include <QDialog>

namespace zr {

class frmStart : public QDialog {
    Q_OBJECT
public:
    explicit frmStart(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// The program's picture (the radio face), for window icons and the About box.
QIcon programIcon();

}  // namespace zr
