// The About box's picture: the front of a mobile transceiver (knob, display, keys, speaker),
// drawn here so that it is crisp at any scale and owes nothing to anyone's artwork.
#pragma once

#include <QPixmap>

namespace zr {

// `height` in device-independent pixels; the picture is 2.5 times as wide.
QPixmap transceiverPicture(int height, qreal devicePixelRatio);

}  // namespace zr
