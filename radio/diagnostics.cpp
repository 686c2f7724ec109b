/*
 * Builds the plain-text diagnostics report in two steps. gatherDiagnostics reads this machine and
 * process: Qt's system information, the serial ports present with their latency timers, the
 * program's own settings, the backup folder and the serial trace's last transfer. diagnosticsText
 * then formats only those facts into titled sections. Once the whole text is assembled, it
 * replaces the home folder with "~" and removes the adapters' serial numbers. Because the text
 * depends on nothing but a DiagnosticsFacts, it can be built from facts made by hand.
 */
#include "radio/diagnostics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QSysInfo>

#include "radio/port_latency.h"
#include "radio/present_ports.h"
#include "radio/serial_trace.h"
#include "store/backups.h"
#include "store/own_settings.h"

namespace zr {
namespace {

// A blank line goes before every heading except the first, so the sections are separated without a
// leading empty line.
void heading(QString& out, const char* title) {
    if (!out.isEmpty()) out += QLatin1Char('\n');
    out += QStringLiteral("== %1 ==\n").arg(QLatin1String(title));
}

// An empty value is printed as "(unknown)" so that every label still shows a value.
void line(QString& out, const char* label, const QString& value) {
    out += QLatin1String(label) + QStringLiteral(": ") +
           (value.isEmpty() ? QStringLiteral("(unknown)") : value) + QLatin1Char('\n');
}

// A setting as one line: lists joined, binary values (the window geometry) by their size only.
QString valueText(const QVariant& value) {
    // Byte arrays are shown only by their size; their contents never reach the report.
    if (value.typeId() == QMetaType::QByteArray)
        return QStringLiteral("(%1 bytes)").arg(value.toByteArray().size());
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList)
        return value.toStringList().join(QStringLiteral("; "));
    return value.toString();
}

}  // namespace

// cleanPath removes a trailing slash, so "/home/ann/" matches as "/home/ann". An empty root or "/"
// leaves the text unchanged, since "/" would otherwise turn every slash into "~".
QString withHomeAsTilde(QString text, const QString& home) {
    const QString root = QDir::cleanPath(home);
    if (root.isEmpty() || root == QLatin1String("/")) return text;
    // After a replacement the text has become shorter, and the next search starts just past the
    // inserted "~". For "/home/ann/radio.ZR" with home "/home/ann": at is 0 and end is 9, text[9]
    // is '/', so the result is "~/radio.ZR".
    for (qsizetype at = text.indexOf(root); at >= 0; at = text.indexOf(root, at + 1)) {
        const qsizetype end = at + root.size();
        // Only the whole folder name: "/home/ann" is not the start of "/home/anna".
        const bool wholeName = end == text.size() || text[end] == QLatin1Char('/') ||
                               !(text[end].isLetterOrNumber() || text[end] == QLatin1Char('_') ||
                                 text[end] == QLatin1Char('-') || text[end] == QLatin1Char('.'));
        if (wholeName) text.replace(at, root.size(), QStringLiteral("~"));
    }
    return text;
}

QString diagnosticsText(const DiagnosticsFacts& facts) {
    QString out;
    heading(out, "Program");
    line(out, "Name", facts.program);
    line(out, "Version", facts.version);

    heading(out, "Qt");
    line(out, "Runtime", facts.qtRuntime);
    line(out, "Built with", facts.qtBuild);

    heading(out, "System");
    line(out, "Product", facts.system);
    line(out, "Kernel", facts.kernel);
    line(out, "Architecture", facts.architecture);

    heading(out, "Locale");
    line(out, "System locale", facts.locale);
    line(out, "UI languages", facts.uiLanguages.join(QStringLiteral(", ")));

    heading(out, "Serial ports");
    if (facts.ports.isEmpty()) out += QStringLiteral("(none present)\n");
    for (const DiagnosticsPort& port : facts.ports) {
        QStringList about;
        if (!port.description.isEmpty()) about << port.description;
        if (!port.manufacturer.isEmpty()) about << port.manufacturer;
        if (!port.usbId.isEmpty()) about << QStringLiteral("USB ") + port.usbId;
        // A latency of -1 means the system reports no latency timer, so the port line leaves it
        // out.
        if (port.latencyMs >= 0) about << QStringLiteral("latency timer %1 ms").arg(port.latencyMs);
        out += port.device;
        if (!about.isEmpty()) out += QStringLiteral("  ") + about.join(QStringLiteral(", "));
        out += QLatin1Char('\n');
    }

    heading(out, "Settings");
    if (facts.settings.isEmpty()) out += QStringLiteral("(none stored)\n");
    for (const auto& [key, value] : facts.settings)
        out += key + QStringLiteral(" = ") + value + QLatin1Char('\n');

    heading(out, "Backups");
    line(out, "Folder", facts.backupsFolder);
    line(out, "Backups", QString::number(facts.backupsCount));
    line(out, "Kept at most", QString::number(facts.backupsKept));

    heading(out, "Last transfer");
    // Two different empty cases: this process keeps no trace at all, or it keeps one but no port
    // has been opened yet.
    if (!facts.transferKept)
        out += QStringLiteral("(no transfer in this run)\n");
    else if (facts.lastTransfer.isEmpty())
        out += QStringLiteral("(no port opened since the program started)\n");
    else
        out += QString::fromUtf8(facts.lastTransfer);
    // The trace bytes need not end in a newline; this keeps every section ending in one.
    if (!out.endsWith(QLatin1Char('\n'))) out += QLatin1Char('\n');

    // These substitutions run on the finished text, so they also cover paths inside settings
    // values, the backups folder and the trace lines.
    out = withHomeAsTilde(out, facts.home);
    for (const QString& serial : facts.hiddenSerials) {
        // Serial numbers shorter than four characters are left in place, because replacing so
        // short a string would also hit unrelated text throughout the report.
        if (serial.size() >= 4) out.replace(serial, QStringLiteral("<serial number>"));
    }
    return out;
}

DiagnosticsFacts gatherDiagnostics(const QString& program, const QString& version,
                                   const QSettings& settings) {
    DiagnosticsFacts facts;
    facts.program = program;
    facts.version = version;
    // qVersion gives the Qt library actually loaded at run time; QT_VERSION_STR is the version the
    // program was compiled against. The two can differ.
    facts.qtRuntime = QString::fromLatin1(qVersion());
    facts.qtBuild = QStringLiteral(QT_VERSION_STR);
    facts.system = QSysInfo::prettyProductName();
    facts.kernel = QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion();
    facts.architecture = QSysInfo::currentCpuArchitecture();
    facts.locale = QLocale::system().name();
    facts.uiLanguages = QLocale::system().uiLanguages();
    for (const PresentPort& present : presentPorts(listedSerialPorts(), settings)) {
        facts.ports.append({present.device, present.description, present.manufacturer,
                            present.usbId, latencyTimerOf(present.device)});
        // Serial numbers are not shown in the port lines; they are only collected here so
        // diagnosticsText can remove them wherever else they appear.
        if (!present.serialNumber.isEmpty()) facts.hiddenSerials << present.serialNumber;
    }
    const QVariantMap own = ownSettings(settings);
    // QVariantMap is ordered by key, so the settings are listed alphabetically.
    for (auto it = own.begin(); it != own.end(); ++it)
        facts.settings.append({it.key(), valueText(*it)});
    const BackupFolder backups = BackupFolder::standard(settings);
    facts.backupsFolder = backups.path();
    facts.backupsCount = int(backups.list().size());
    facts.backupsKept = backups.kept();
    facts.lastTransfer = SerialTrace::instance().lastTransfer();
    facts.home = QDir::homePath();
    return facts;
}

}  // namespace zr
