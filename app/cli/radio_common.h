// What the verbs that talk to the radio share: their options, the port the user named, the
// question at the terminal, a transfer with its progress line, its message and its backup.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <functional>
#include <optional>

#include "app/cli/cli_common.h"
#include "core/transfer_mode.h"
#include "radio/transfer_runner.h"

namespace zr {
class PortFinder;
struct PresentPort;
}  // namespace zr

namespace zr::cli {

extern const QCommandLineOption portOption;
extern const QCommandLineOption partOption;
extern const QCommandLineOption noBackupOption;
extern const QCommandLineOption maxRetriesOption;
extern const QCommandLineOption yesOption;
extern const QCommandLineOption marketOkOption;
extern const QCommandLineOption verifyOption;

bool standardErrorIsTerminal();

// Asks every port for a radio and waits for the last; on a terminal (without --verbose) a line
// says which port it is at.
void findRadios(PortFinder& finder, const QList<PresentPort>& ports);

// The device a port name stands for: COMn through the remembered or ZR640_COMn mapping,
// anything else a device path; an empty name is the port the desktop program last used. False,
// with the reason on standard error, when the name is no port.
bool resolvePortName(const QString& port, QString& device);
// The device behind --port (the last one given), or behind the port last used.
bool resolveDevice(const QCommandLineParser& parser, QString& device);

bool parsePart(const QCommandLineParser& parser, TransferPart& part);
// --max-retries: a whole number from 1 up, or nothing when it is not one.
std::optional<int> maxRetries(const QCommandLineParser& parser);
bool checkMaxRetries(const QCommandLineParser& parser);

// A Yes/No question at the terminal; without a terminal the answer is No.
bool askAtPrompt(const QString& text);

// Runs a transfer to its end, with a progress line on a terminal.
TransferResult runWithProgress(TransferMode mode, ChannelTable& table, MainValues& values,
                               const QString& device,
                               const std::function<bool(const QString&)>& ask,
                               RetryLimit retryLimit);
// The message a failed transfer leaves for the user.
void reportOutcome(const TransferResult& result);
// The backup every read and write leaves unless --no-backup; returns its path, or an empty one.
QString backUp(const QCommandLineParser& parser, TransferMode mode, const TransferResult& result,
               const ChannelTable& table, int modelCode);
// A read into the table and values of `into`, with its message when it fails and its backup
// (whose path goes to backupPath when asked for).
TransferResult readRadio(const QCommandLineParser& parser, TransferPart part, LoadedFile& into,
                         const QString& device, QString* backupPath = nullptr);
// The priority scan warnings before a write: either answer goes on, so they are only shown.
void showPriorityScanWarnings(const ChannelTable& table, TransferPart part);

}  // namespace zr::cli
