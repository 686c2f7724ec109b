// What is known of a USB serial adapter from what it tells the system: the description texts
// a counterfeit or withdrawn chip reports, and the USB ids of the common chips. Shown where a
// port is listed, so that a user whose radio does not answer sees a likely cause beside it.
#pragma once

#include <QString>

#include "radio/present_ports.h"

namespace zr {

struct CableNote {
    QString text;          // one short sentence; empty when nothing is known
    bool trouble = false;  // the chip is known to fail or to need something done
};

// The note for a port: a description text the table knows comes first (it says more than the
// id the same chip reports), then the USB id.
CableNote cableNoteOf(const PresentPort& port);
// The note when it means trouble, else empty: what a search that found no radio shows.
QString cableTroubleOf(const PresentPort& port);

}  // namespace zr
