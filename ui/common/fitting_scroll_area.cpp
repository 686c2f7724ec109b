/*
 * Wraps a page in a frameless scroll area that resizes the page with itself, and watches the page:
 * once the area is shown and growing is on, each layout request of the page lets the window grow
 * on screen to the page's new size.
 */
#include "ui/common/fitting_scroll_area.h"

#include <QEvent>
#include <QLayout>

#include "ui/common/screen_fit.h"

namespace zr {

FittingScrollArea::FittingScrollArea(QWidget* page, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(page);
    page->installEventFilter(this);
}

bool FittingScrollArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::LayoutRequest && growsWindow_ &&
        isVisible()) {
        // The page's own layout first, so that the window asks with the page's new size.
        if (QLayout* layout = widget()->layout()) layout->activate();
        updateGeometry();
        growOnScreen(window());
    }
    return QScrollArea::eventFilter(watched, event);
}

QSize FittingScrollArea::sizeHint() const {
    // The hint is the page's own hint, never below its minimum, plus the frame on both sides.
    const int frame = 2 * frameWidth();
    return widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) + QSize(frame, frame);
}

}  // namespace zr
