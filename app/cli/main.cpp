// zr640-cli: the desktop program's files, radio link and report, for scripts and terminals.
#include <QCoreApplication>

#include <array>

#include "app/cli/cli_common.h"
#include "app/cli/link_watch.h"
#include "files/atomic_save.h"

namespace {

// One verb of the command line: the name matched against the first argument, the function given
// the remaining arguments, and the line that usage prints for it.
struct VerbEntry {
    const char* name;
    zr::cli::Verb run;
    const char* summary;
    // The status when standard output could not be written: trouble for the verbs that answer
    // as diff does, whose 1 means "different".
    int outputLost = zr::cli::exitFailed;
};

// The status that verify and diff return for trouble, because their 1 already means that the files
// or the radio differ.
constexpr int diffTrouble = 2;

// usage lists the verbs in this order, and main runs the first entry whose name matches the first
// argument exactly.
const std::array<VerbEntry, 13> verbs = {{
    {"read", zr::cli::readVerb, "read the radio into a data file"},
    {"write", zr::cli::writeVerb,
     "write a data file to the radio (--verify reads it back; --ports: several at once)"},
    {"clone", zr::cli::cloneVerb, "read one radio and write what it holds to several others"},
    {"verify", zr::cli::verifyVerb, "show what differs between the radio and a data file",
     diffTrouble},
    {"report", zr::cli::reportVerb,
     "print a data file's report (--table: its channel table) to standard output"},
    {"info", zr::cli::infoVerb, "show model, channel count, used channels, DTMF memories, comment"},
    {"diff", zr::cli::diffVerb, "show what differs between two data files", diffTrouble},
    {"export-csv", zr::cli::exportCsvVerb, "export the channels of a data file as CSV"},
    {"import-csv", zr::cli::importCsvVerb,
     "import channels from CSV or another data file into a data file"},
    {"display-protect", zr::cli::displayProtectVerb,
     "read or set the radio's channel display protect"},
    {"backups", zr::cli::backupsVerb, "list the automatic backups of reads and writes"},
    {"ports", zr::cli::portsVerb,
     "list the serial devices present and their COM numbers (--probe: find the radio)"},
    {"diagnostics", zr::cli::diagnosticsVerb,
     "print what a problem report needs (versions, system, ports, settings)"},
}};

std::string usage() {
    std::string text =
        "Usage: zr640-cli <verb> [options] [arguments]\n"
        "       zr640-cli <verb> --help\n"
        "       zr640-cli --version\n\nVerbs:\n";
    for (const VerbEntry& v : verbs) {
        std::string name = v.name;
        // Pads each name to 17 columns so that the summaries line up. The longest name,
        // "display-protect" at 15 characters, still gets two spaces.
        name.resize(17, ' ');
        text += "  " + name + v.summary + "\n";
    }
    text +=
        "\nEvery verb that opens a port takes --trace FILE (every byte sent and received, with\n"
        "the time, added to FILE; attach it when you report a problem), --verbose (each\n"
        "command and reply on standard error) and --diagnostics FILE (the diagnostics verb's\n"
        "text with the bytes of this transfer, written to FILE when the verb ends, also after\n"
        "a failure). The diagnostics verb alone has no transfer to show. With several radios\n"
        "(write to more than one port, clone) each port has its own trace beside FILE, named\n"
        "with the port (trace-COM2.txt for trace.txt), each --verbose line starts with its\n"
        "port, and --diagnostics holds no bytes of the radios written.\n";
    text +=
        "\nExit status: 0 success; 1 failure (the message is on standard error; standard output\n"
        "that could not be written counts too); 2 wrong command line; 3 import-csv skipped rows\n"
        "it reported. diff answers as diff does: 0 the files are the same, 1 they differ,\n"
        "2 trouble (a file that cannot be read, output that cannot be written, a wrong command\n"
        "line); verify answers the same way, 1 also when the radio could not be read. Writing\n"
        "several radios (and clone) exits 0 only when every radio was written.\n";
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    zr::cli::guardStandardStreams();
    zr::ignoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    // The desktop program's name, so that both find the same backups folder.
    QCoreApplication::setApplicationName(QStringLiteral("ZR-640"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZR640_VERSION));
    QStringList arguments = QCoreApplication::arguments().mid(1);
    // Asking for help explicitly exits with exitOk. No arguments at all prints the same text but
    // exits with exitUsage.
    if (arguments.isEmpty() || arguments[0] == QLatin1String("--help") ||
        arguments[0] == QLatin1String("-h") || arguments[0] == QLatin1String("help")) {
        zr::cli::printOut(usage());
        // Usage text that could not be written to standard output turns either case into
        // exitFailed.
        if (!zr::cli::finishStandardOutput()) return zr::cli::exitFailed;
        return arguments.isEmpty() ? zr::cli::exitUsage : zr::cli::exitOk;
    }
    if (arguments[0] == QLatin1String("--version")) {
        zr::cli::printOut("zr640-cli " ZR640_VERSION "\n");
        return zr::cli::finishStandardOutput() ? zr::cli::exitOk : zr::cli::exitFailed;
    }
    // takeFirst removes the verb, so v.run sees only the verb's own arguments.
    const QString verb = arguments.takeFirst();
    for (const VerbEntry& v : verbs) {
        if (verb != QLatin1String(v.name)) continue;
        int status = v.run(arguments);
        // Diagnostics asked for and not written fail a verb that went well.
        if (!zr::cli::finishLinkWatch() && status == zr::cli::exitOk) status = v.outputLost;
        // finishLinkWatch runs after every verb, including those that never opened a port; there
        // it has no trace to close and no diagnostics path. If standard output cannot be finished,
        // the status becomes outputLost whatever the verb returned, so diff gives 2 rather than 1.
        return zr::cli::finishStandardOutput() ? status : v.outputLost;
    }
    // A first argument that names no verb is a usage error.
    zr::cli::printError(
        QStringLiteral("zr640-cli: unknown verb \"%1\"; see zr640-cli --help").arg(verb));
    return zr::cli::exitUsage;
}
