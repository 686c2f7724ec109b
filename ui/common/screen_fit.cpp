/*
 * Sizes top-level windows against the available area of their screen, less a fixed allowance for a
 * title bar: fitOnScreen before a window first shows, growOnScreen while it is open, and
 * shareOfScreen for windows sized as a fraction of the screen.
 */
#include "ui/common/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace zr {
namespace {

// A window manager's title bar; not known before the window is shown.
constexpr int titleBarAllowance = 32;

const QScreen* screenOf(const QWidget* parent) {
    return parent ? parent->screen() : QGuiApplication::primaryScreen();
}

}  // namespace

void fitOnScreen(QWidget* window, QSize preferred) {
    if (const QScreen* screen = screenOf(window->parentWidget())) {
        // On a 1366x768 screen whose taskbar takes 40 pixels, the available 1366x728 leaves a room
        // of 1366x696.
        const QSize room = screen->availableGeometry().size() - QSize(0, titleBarAllowance);
        preferred = preferred.boundedTo(room);
    }
    window->resize(preferred.expandedTo(window->minimumSizeHint()));
}

void fitOnScreen(QWidget* window) {
    fitOnScreen(window, window->sizeHint());
}

void growOnScreen(QWidget* window) {
    // A window neither shown nor resized yet is left for fitOnScreen at its first showing.
    if (!window->isVisible() && !window->testAttribute(Qt::WA_Resized)) return;
    const QScreen* screen = window->screen();
    QSize wanted = window->sizeHint().expandedTo(window->minimumSizeHint());
    QRect room;
    if (screen) {
        room = screen->availableGeometry();
        wanted = wanted.boundedTo(room.size() - QSize(0, titleBarAllowance));
    }
    const QSize grown = window->size().expandedTo(wanted);
    if (grown == window->size()) return;
    window->resize(grown);
    if (!window->isVisible() || room.isEmpty()) return;
    // The title bar stays where it was unless the window would pass the screen's edge.
    QPoint at = window->pos();
    const QSize frame = window->frameGeometry().size().expandedTo(grown);
    // Clamps the left edge so the whole frame lies between the screen's left and right; a frame
    // wider than the room keeps its left edge on the screen.
    at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - frame.width())));
    at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - frame.height())));
    if (at != window->pos()) window->move(at);
}

QSize shareOfScreen(const QWidget* parent, double share) {
    const QScreen* screen = screenOf(parent);
    return screen ? screen->availableGeometry().size() * share : QSize(800, 600);
}

}  // namespace zr
