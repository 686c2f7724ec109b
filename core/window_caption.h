// The main window's caption, which is also the first line of the printed report.
#pragma once

#include <string>

namespace zr {

// "ZR-640 [<model list name>]  [<file name>]"; a model code without a row gives empty brackets.
// Unsaved changes put "*" before the file name, "[*Untitled]", as desktop programs mark them; the
// report never passes it, as paper has nothing to save.
std::string mainWindowCaption(int modelCode, const std::string& currentFileName,
                              bool unsaved = false);

}  // namespace zr
