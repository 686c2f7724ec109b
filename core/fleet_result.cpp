#include "core/fleet_result.h"

#include "core/reference_tables.h"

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
            return "cancelled";
        case FleetOutcome::Failed:
            break;
    }
    return "failed: " + row.reason;
}

bool fleetSucceeded(const FleetRow& row) {
    return row.outcome == FleetOutcome::WrittenAndVerified || row.outcome == FleetOutcome::Written;
}

std::string marketRefusalReason(const std::string& market, int radioModelCode, int fileModelCode) {
    std::string reason = "market code " + market;
    if (const std::string radioModel = modelListName(radioModelCode); !radioModel.empty())
        reason += " is a " + radioModel;
    const std::string fileModel = modelListName(fileModelCode);
    return reason + ", the file is for a " +
           (fileModel.empty() ? "model it does not name" : fileModel);
}

}  // namespace zr
