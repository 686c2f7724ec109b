// The diagnostics a user can send with a problem report: one plain text about the program, the
// system, the serial devices, the settings and the last transfer's trace lines. It never holds
// anything from the user's data files, the home folder is written as "~", and the serial numbers
// of adapters are left out. The text is for the developers and stays in English.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QSettings;

namespace zr {

struct DiagnosticsPort {
    QString device;
    QString description;
    QString manufacturer;
    QString usbId;       // "0403:6001"; empty off USB
    int latencyMs = -1;  // the USB adapter's latency timer; -1 when the system has none
};

struct DiagnosticsFacts {
    QString program;  // "zr640"
    QString version;
    QString qtRuntime;
    QString qtBuild;
    QString system;  // "Debian GNU/Linux 12 (bookworm)"
    QString kernel;  // "linux 6.1.0-18-amd64"
    QString architecture;
    QString locale;
    QStringList uiLanguages;
    QList<DiagnosticsPort> ports;
    QList<QPair<QString, QString>> settings;  // key and value as text, in the order shown
    QString backupsFolder;
    int backupsCount = 0;
    int backupsKept = 0;
    // The last transfer's trace lines; transferKept false when this process keeps none (the
    // command line without a transfer).
    bool transferKept = true;
    QByteArray lastTransfer;
    QString home;               // written as "~" wherever it begins a path
    QStringList hiddenSerials;  // serial numbers, replaced wherever they appear
};

// The text, from the facts alone.
QString diagnosticsText(const DiagnosticsFacts& facts);

// The facts of this machine and process: the settings store given, the serial devices present,
// the backups folder and the serial trace's memory of the last transfer.
DiagnosticsFacts gatherDiagnostics(const QString& program, const QString& version,
                                   const QSettings& settings);

// The home folder as "~" where it begins a path: "/home/ann/radio.ZR" -> "~/radio.ZR", but not
// in "/home/anna".
QString withHomeAsTilde(QString text, const QString& home);

}  // namespace zr
