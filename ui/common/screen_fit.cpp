#include "ui/common/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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
        const QSize room = screen->availableGeometry().size() - QSize(0, titleBarAllowance);
        preferred = preferred.boundedTo(room);
    }
    window->resize(preferred.expandedTo(window->minimumSizeHint()));
}

void fitOnScreen(QWidget* window) {
    fitOnScreen(window, window->sizeHint());
}

QSize shareOfScreen(const QWidget* parent, double share) {
    const QScreen* screen = screenOf(parent);
    return screen ? screen->availableGeometry().size() * share : QSize(800, 600);
}

}  // namespace zr
