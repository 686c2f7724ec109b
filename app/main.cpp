// The desktop program: the main window with the real dialogs, settings store and radio link.
#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstring>

#include "files/atomic_save.h"
#include "radio/serial_trace.h"
#include "ui/common/prompts.h"
#include "ui/common/translations.h"
#include "ui/main/file_commands.h"
#include "ui/main/main_window.h"
#include "ui/main/splash_window.h"

int main(int argc, char** argv) {
    // Answered before the window system is needed, so that it works over ssh and in scripts.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("zr640 " ZR640_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::puts(
                "Usage: zr640 [--verbose] [--version] [FILE.ZR]\n"
                "The ZR-640 programmer; opens FILE.ZR when one is given.\n\n"
                "  --verbose  Print each command sent to the radio and each reply on standard "
                "error.\n"
                "  --version  Print the version and stop.");
            return 0;
        }
    }
    zr::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName("ZR-640");
    QApplication::setApplicationVersion(QStringLiteral(ZR640_VERSION));
    QApplication::setWindowIcon(zr::programIcon());
    // Wayland finds the menu entry (and its icon) by this name rather than the command's.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zr640.Programmer"));
    // The desktop's language (LANGUAGE, LC_MESSAGES, LANG on Linux) before any window is built.
    zr::installTranslations(QLocale::system());
    QCommandLineParser parser;
    const QCommandLineOption verbose(QStringLiteral("verbose"));
    parser.addOption(verbose);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A data file to open."));
    if (!parser.parse(QApplication::arguments())) {
        std::fprintf(stderr, "zr640: %s; see zr640 --help\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(verbose)) {
        zr::SerialTrace::instance().setSummarySink([](const QString& line) {
            std::fprintf(stderr, "%s\n", qPrintable(line));
            std::fflush(stderr);
        });
    }
    // Help > Save Diagnostics can then tell how the last transfer went, after it failed.
    zr::SerialTrace::instance().keepLastTransfer(true);
    zr::QtPrompts prompts;
    zr::frmMain window(prompts, zr::RememberedValuesStore::native(), zr::realRadioLink(), true);
    window.show();
    // A file from a file manager or the command line; one that cannot be read is told.
    if (const QStringList files = parser.positionalArguments(); !files.isEmpty())
        window.files().openFile(files.first());
    const int status = app.exec();
    // A trace still being recorded is written out whole.
    if (const zr::IoResult stopped = zr::SerialTrace::instance().stopFile(); !stopped.ok())
        std::fprintf(stderr, "zr640: trace %s\n", qPrintable(stopped.text()));
    return status;
}
