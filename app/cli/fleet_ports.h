// The radios a fleet write goes to: --port given several times, --ports with a comma list, or
// --ports all-found (the ports where the probe of `ports --probe` gets an answer). Every port is
// resolved, and checked against the others, before any radio is touched.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <vector>

#include "radio/fleet_line.h"

namespace zr::cli {

// -p/--port as write takes it: once for one radio, again for each radio more.
extern const QCommandLineOption fleetPortOption;
extern const QCommandLineOption portsOption;

// Whether the command line asks for the fleet write: more than one --port, any --ports, or a
// summary file.
bool wantsFleet(const QCommandLineParser& parser);

// The names given, comma lists split; empty parts dropped.
QStringList splitPortNames(const QStringList& values);

// Resolves each name as --port resolves one into targets. An unknown port, or two names for
// the same device, is said on standard error; returns the exit status then (a usage error), or
// -1 to go on.
int resolveTargets(const QStringList& names, const QString& verb,
                   std::vector<FleetTarget>& targets);

// The targets --port and --ports name, or the ports a radio answers on for all-found.
int fleetTargets(const QCommandLineParser& parser, const QString& verb,
                 std::vector<FleetTarget>& targets);

}  // namespace zr::cli
