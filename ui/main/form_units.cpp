#include "ui/main/form_units.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace zr {
namespace {

// Line height of the old 8-point dialog font at 96 dots per inch.
constexpr double oldFontLineHeight = 13.0;
constexpr double twipsPerPixelAt96 = 15.0;

}  // namespace

int twipsToPixels(const QWidget* widget, int twips) {
    const double fontScale =
        std::max(1.0, QFontMetrics(widget->font()).height() / oldFontLineHeight);
    return static_cast<int>(std::lround(twips / twipsPerPixelAt96 * fontScale));
}

}  // namespace zr
