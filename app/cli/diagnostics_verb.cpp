// The diagnostics verb, and the diagnostics file --diagnostics writes after a transfer: the same
// text as the desktop program's Help > Save Diagnostics. The trace lines of a transfer live only
// in the process that made it, so the verb alone says there was none.
#include <QCoreApplication>

#include "app/cli/cli_common.h"
#include "app/cli/link_watch.h"
#include "files/atomic_save.h"
#include "radio/diagnostics.h"
#include "store/remembered_values.h"

namespace zr::cli {

QString cliDiagnosticsText(bool transferKept) {
    DiagnosticsFacts facts =
        gatherDiagnostics(QStringLiteral("zr640-cli"), QCoreApplication::applicationVersion(),
                          *RememberedValuesStore::native().openSettings());
    facts.transferKept = transferKept;
    return diagnosticsText(facts);
}

bool writeDiagnostics(const QString& path, const QString& text) {
    const SaveResult saved = saveFileAtomically(path.toStdString(), text.toUtf8().toStdString());
    if (!saved.ok())
        printError(QStringLiteral("zr640-cli: diagnostics ") +
                   QString::fromStdString(saved.message()));
    return saved.ok();
}

int diagnosticsVerb(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption output(
        QStringList{"o", "output"},
        QStringLiteral("Write the text to FILE instead of standard output."),
        QStringLiteral("FILE"));
    parser.addOption(output);
    if (int s = parseVerbArguments(
            parser, arguments, QStringLiteral("diagnostics"),
            QStringLiteral(
                "Prints what a problem report needs: the program and Qt versions, the system, "
                "the locale, the serial devices present, the settings and the number of "
                "backups; never the contents of data files, the home folder written as ~.\n"
                "The bytes of a transfer are kept only by the command that made it: give a "
                "verb that opens a port --diagnostics FILE to have them in the text."),
            0);
        s >= 0)
        return s;
    const QString text = cliDiagnosticsText(false);
    if (parser.isSet(output))
        return writeDiagnostics(parser.value(output), text) ? exitOk : exitFailed;
    printOut(text.toUtf8().toStdString());
    return exitOk;
}

}  // namespace zr::cli
