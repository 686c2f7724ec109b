// The command line of zr640-radio-sim: the radio's content and the faults it plays.
#pragma once

#include "radio/sim/pty_radio.h"
#include "radio/sim/radio_memory.h"
#include "radio/sim/simulated_radio.h"

#include <QString>
#include <QStringList>

#include <optional>

struct SimOptions {
    zr::sim::RadioMemory memory;
    zr::Misbehaviour misbehaviour;
    zr::PtyRadio::Timing timing = zr::PtyRadio::Timing::Wire;
    int processingDelayMs = 1;
    bool logCommands = false;
    bool verbose = false;  // commands and replies on standard error
};

// Parses the arguments (program name first). Returns the options, or nothing with the text to
// print in *message: an error, or the help or version text when *exitCode is 0.
std::optional<SimOptions> parseSimOptions(const QStringList& arguments, QString* message,
                                          int* exitCode);
