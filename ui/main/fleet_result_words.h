// How Write to Several Radios tells a radio's row and the whole run in the user's language. The
// command line and the CSV keep their English words (core/fleet_result.h).
#pragma once

#include <QCoreApplication>
#include <QString>

#include <vector>

#include "core/fleet_result.h"

namespace zr {

class FleetResultWords {
    Q_DECLARE_TR_FUNCTIONS(zr::FleetWriteDialog)
public:
    // "written and verified", "failed: <reason>", ...
    static QString outcome(const FleetRow& row);
    // The outcome, then what the radio reported and how long it took: "written and verified;
    // QM-640A -1, market code MKF; 12.3 s".
    static QString result(const FleetRow& row);
    // "3 written and verified, 1 failed": only the outcomes that occurred, in a fixed order.
    static QString summary(const std::vector<FleetRow>& rows);
};

}  // namespace zr
