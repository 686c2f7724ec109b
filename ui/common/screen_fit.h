// Windows open at their form's size where the screen has room for it, and smaller on a screen
// that has not (a laptop, or a desktop scaled to 200 %), so that no edge or button of theirs is
// off the screen. How a window shrinks is its layout's business (pages that scroll).
#pragma once

#include <QSize>

class QWidget;

namespace zr {

// Resizes a window not yet shown to `preferred`, bounded by the screen it will open on (its
// parent's, else the primary one) less room for a title bar, and never below its layout's
// minimum.
void fitOnScreen(QWidget* window, QSize preferred);
// The same for the size the window's layout asks for.
void fitOnScreen(QWidget* window);
// A window whose form asks for more room than it has (content shown since it opened) grows to
// the form's size as far as its screen allows, and moves to keep within the screen; it never
// shrinks. A window not yet sized is left to its first showing.
void growOnScreen(QWidget* window);
// A share of the screen a window with this parent opens on, for windows whose content has no
// natural size (a list, a page preview).
QSize shareOfScreen(const QWidget* parent, double share);

}  // namespace zr
