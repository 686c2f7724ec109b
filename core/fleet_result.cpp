/*
 * Turns a FleetRow's outcome into the text of its summary row and tells whether that radio counts
 * as written.
 */
#include "core/fleet_result.h"

namespace zr {

std::string fleetResultText(const FleetRow& row) {
    switch (row.outcome) {
        case FleetOutcome::WrittenAndVerified:
            return "written and verified";
        case FleetOutcome::Written:
            return "written";
        case FleetOutcome::Refused:
            return "refused: " + row.reason;
        case FleetOutcome::Cancelled:
            return row.reason.empty() ? "cancelled" : "cancelled: " + row.reason;
        case FleetOutcome::Failed:
            // Failed, and any value outside the enum, leaves the switch and reaches the final
            // return.
            break;
    }
    return "failed: " + row.reason;
}

bool fleetSucceeded(const FleetRow& row) {
    return row.outcome == FleetOutcome::WrittenAndVerified || row.outcome == FleetOutcome::Written;
}

}  // namespace zr
