// The main window's caption, which is also the first line of the printed report.
#pragma once

#include <string>

namespace zr {

// "ZR-640 [<model list name>]  [<file name>]"; a model code without a row gives empty brackets.
std::string mainWindowCaption(int modelCode, const std::string& currentFileName);

}  // namespace zr
