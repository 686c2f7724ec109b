// A page that shows whole wherever there is room for it and scrolls on a screen too small for it
// (a laptop, or a large scale factor), instead of pushing the window's edges off the screen.
#pragma once

#include <QScrollArea>

namespace zr {

class FittingScrollArea : public QScrollArea {
public:
    // Takes ownership of `page`.
    explicit FittingScrollArea(QWidget* page, QWidget* parent = nullptr);
    // The page's own size: QScrollArea caps its hint at a few dozen lines of text, which would
    // open a window smaller than its form.
    QSize sizeHint() const override;
    // For a dialog: a page that asks for more room once shown (a row or a note appearing)
    // grows its window where the screen has room, rather than scrolling. A main window keeps
    // the size its user gave it.
    void setGrowsWindow(bool grows) { growsWindow_ = grows; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool growsWindow_ = false;
};

}  // namespace zr
