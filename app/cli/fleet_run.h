// Writing one table to several radios at once from the command line: the checks made before any
// radio is touched, the one question for them all, the lines running side by side, then the
// summary on standard output (and in --summary-csv) and the warnings on standard error.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <vector>

#include "core/channel_table.h"
#include "core/main_values.h"
#include "core/transfer_mode.h"
#include "radio/fleet_line.h"

namespace zr::cli {

extern const QCommandLineOption summaryCsvOption;

// Checks that the summary file and each port's trace can be written, then starts --trace,
// --verbose and --diagnostics for several radios (ownPort: see startFleetLinkWatch). Returns the
// exit status to end with, or -1 to go on.
int prepareFleet(const QCommandLineParser& parser, const QString& verb,
                 const std::vector<FleetTarget>& targets, const QString& ownPort = {});

// "Do you want to <action> 3 transceivers (COM2, COM3, COM4)?"
QString fleetQuestion(const QString& action, const std::vector<FleetTarget>& targets);

// Writes to every target with the options of the command line (--part as given), prints the
// summary and the warnings, saves --summary-csv. exitOk only when every radio succeeded and the
// summary file was saved.
int runFleet(const QCommandLineParser& parser, const ChannelTable& table, const MainValues& values,
             TransferPart part, const std::vector<FleetTarget>& targets);

}  // namespace zr::cli
