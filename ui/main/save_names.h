// Finishing the name a save dialog returned: the file kind's extension is added when the user
// typed none, and a name that only then turns out to be an existing file is asked about.
#pragma once

#include <QString>

class QWidget;

namespace zr {

class Prompts;

// chosen with "." and extension added when its file name has no extension (any extension typed
// is kept as typed). The dialog asked before replacing only the name it returned, so a finished
// name of an existing file asks here; empty when chosen is empty or the user keeps that file.
QString finishedSaveName(QWidget* parent, Prompts& prompts, const QString& chosen,
                         const QString& extension);

}  // namespace zr
