#include "ui/common/contrast.h"

#include <algorithm>
#include <cmath>

namespace zr {
namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The luminance where black and white read equally well; darker colours go towards white.
constexpr double middleLuminance = 0.179;

QColor mixed(const QColor& from, const QColor& to, double share) {
    const auto mix = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(float(mix(from.redF(), to.redF())),
                            float(mix(from.greenF(), to.greenF())),
                            float(mix(from.blueF(), to.blueF())), from.alphaF());
}

// `moving` taken towards `end` in small steps until it reads against `fixed`; `end` is black or
// white, whichever reads on `fixed`, so the last step always does.
QColor towardsContrast(const QColor& moving, const QColor& fixed, const QColor& end) {
    constexpr int steps = 40;
    for (int i = 0; i <= steps; ++i) {
        const QColor candidate = mixed(moving, end, double(i) / steps);
        if (contrastRatio(candidate, fixed) >= readableContrast) return candidate;
    }
    return end;
}

}  // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& background, const QColor& preferred) {
    if (contrastRatio(background, preferred) >= readableContrast) return preferred;
    const bool dark = relativeLuminance(background) < middleLuminance;
    return towardsContrast(preferred, background, dark ? QColor(Qt::white) : QColor(Qt::black));
}

QColor readableUnder(const QColor& text, const QColor& background) {
    if (contrastRatio(background, text) >= readableContrast) return background;
    const bool lightText = relativeLuminance(text) >= middleLuminance;
    return towardsContrast(background, text, lightText ? QColor(Qt::black) : QColor(Qt::white));
}

}  // namespace zr
