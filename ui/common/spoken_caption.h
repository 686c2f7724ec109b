// A caption as a screen reader should say it: without its accelerator mark.
#pragma once

#include <QString>

namespace zr {

// "&Memory Channnel" gives "Memory Channnel", a Japanese "メモリー(&M)" gives "メモリー".
QString spokenCaption(QString caption);

}  // namespace zr
