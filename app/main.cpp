// The desktop program: the main window with the real dialogs, settings store and radio link.
#include <QApplication>

#include "files/atomic_save.h"
#include "ui/common/prompts.h"
#include "ui/main/main_window.h"
#include "ui/main/splash_window.h"

int main(int argc, char** argv) {
    zr::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName("ZR-640");
    QApplication::setWindowIcon(zr::programIcon());
    zr::QtPrompts prompts;
    zr::frmMain window(prompts, zr::RememberedValuesStore::native(), zr::realRadioLink(), true);
    window.show();
    return app.exec();
}
