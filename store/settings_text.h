// Whether the bytes of a settings file (the INI form QSettings writes) read cleanly. QSettings
// itself takes nearly anything: random bytes come back as odd keys beside the good ones, with no
// error, and are written back with them. So the program checks the file for itself first.
#pragma once

#include <QByteArrayView>

namespace zr {

// UTF-8 text (a byte order mark allowed) with no control bytes but tabs and line ends, in which
// every line is blank, a comment (';' or '#'), a [group] or key=value with a key. A value goes
// on to the next line after a final backslash or inside quotes, as QSettings reads it.
bool isCleanSettingsText(QByteArrayView bytes);

}  // namespace zr
