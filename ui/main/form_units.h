// The forms were measured in twips (1440 to the inch) on a desktop whose dialog font was
// 8 points; these helpers turn such a measure into pixels for the font the widget really uses,
// so frames keep their proportions on high-DPI screens and with larger desktop fonts.
#pragma once

class QWidget;

namespace zr {

int twipsToPixels(const QWidget* widget, int twips);

}  // namespace zr
