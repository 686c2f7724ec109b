// How well one colour reads on another, by the WCAG 2 formula, and colours derived from the
// palette's own so that text and marks keep a readable contrast on light and dark desktops.
#pragma once

#include <QColor>

namespace zr {

// The contrast text needs on its background: WCAG's 4.5:1 for normal text.
constexpr double readableContrast = 4.5;

// WCAG 2 relative luminance: 0 for black, 1 for white.
double relativeLuminance(const QColor& colour);
// (lighter + 0.05) / (darker + 0.05), from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// `preferred` where it reads on `background`; otherwise `preferred` taken towards white on a
// dark background, towards black on a light one, just as far as it needs to read.
QColor readableOn(const QColor& background, const QColor& preferred);
// `background` taken away from `text` (darker under light text, lighter under dark text) just as
// far as the text needs to read on it.
QColor readableUnder(const QColor& text, const QColor& background);

}  // namespace zr
