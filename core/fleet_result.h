// How writing one radio of several went: the row the summary shows for its port.
#pragma once

#include <string>

namespace zr {

enum class FleetOutcome {
    WrittenAndVerified,  // written, and the read-back holds what was written
    Written,             // written; no read-back was asked for
    Failed,              // the write or its read-back failed, or what was read back differs
    Refused,             // the market check refused the radio (or a mismatch was not accepted)
    Cancelled,           // the user stopped it
};

struct FleetRow {
    std::string port;    // as the user named it: "COM2" or a device path
    std::string device;  // the device opened
    std::string model;   // the model the radio's market code stands for; empty when unknown
    std::string market;  // the market code the radio reported, printable; empty when none came
    FleetOutcome outcome = FleetOutcome::Failed;
    std::string reason;  // why it failed or was refused; empty otherwise
    double seconds = 0;  // from opening the port to the end (of the read-back, with one)
    std::string backup;  // the backup of what was written; empty when none was kept
};

// "written and verified", "written", "failed: <reason>", "refused: <reason>", "cancelled"
// ("cancelled: <reason>" when there is one).
std::string fleetResultText(const FleetRow& row);
bool fleetSucceeded(const FleetRow& row);

}  // namespace zr
