// The progress line of several radios at once on a terminal, rewritten in place:
// "COM1 45%  COM2 40%  COM3 failed".
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "core/fleet_result.h"
#include "radio/fleet_line.h"

namespace zr::cli {

class FleetProgressLine {
public:
    FleetProgressLine(const std::vector<FleetTarget>& targets, bool shown);
    void progress(int line, int value, int maximum);
    void ended(int line, const FleetRow& row);
    // Ends the line, keeping its last state on the screen.
    void finish();
    QString text() const;

private:
    void show();

    QStringList ports_;
    QStringList states_;
    bool shown_;
    bool written_ = false;
};

}  // namespace zr::cli
