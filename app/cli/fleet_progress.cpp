/*
 * Keeps one state text per target, in target order, and redraws them all as one terminal line on
 * standard error whenever a line's percentage or outcome changes. The line indexes that progress
 * and ended receive are positions in the targets vector, and indexes out of range are ignored.
 * Nothing is drawn when shown is false, and finish adds the closing newline only if something was
 * drawn.
 */
#include "app/cli/fleet_progress.h"

#include <cstdio>

namespace zr::cli {

FleetProgressLine::FleetProgressLine(const std::vector<FleetTarget>& targets, bool shown)
    : shown_(shown) {
    for (const FleetTarget& target : targets) {
        ports_ << target.port;
        states_ << QStringLiteral("0%");
    }
}

void FleetProgressLine::progress(int line, int value, int maximum) {
    if (maximum <= 0 || line < 0 || line >= states_.size()) return;
    // Integer division rounds down: value 45 of maximum 100 gives "45%", and 2 of 3 gives "66%". A
    // maximum of 0 or less was already turned away, so there is no division by zero.
    const QString state = QStringLiteral("%1%").arg(value * 100 / maximum);
    // A line reports every command: the terminal is written only when a number changes.
    if (states_[line] == state) return;
    states_[line] = state;
    show();
}

void FleetProgressLine::ended(int line, const FleetRow& row) {
    if (line < 0 || line >= states_.size()) return;
    switch (row.outcome) {
        case FleetOutcome::WrittenAndVerified:
        case FleetOutcome::Written:
            states_[line] = QStringLiteral("done");
            break;
        case FleetOutcome::Failed:
            states_[line] = QStringLiteral("failed");
            break;
        case FleetOutcome::Refused:
            states_[line] = QStringLiteral("refused");
            break;
        case FleetOutcome::Cancelled:
            states_[line] = QStringLiteral("cancelled");
            break;
    }
    show();
}

QString FleetProgressLine::text() const {
    QStringList parts;
    for (int i = 0; i < ports_.size(); ++i) parts << ports_[i] + QLatin1Char(' ') + states_[i];
    return parts.join(QStringLiteral("  "));
}

void FleetProgressLine::show() {
    if (!shown_) return;
    // The carriage return goes back to the start of the same terminal line, and the escape
    // sequence clears whatever a longer earlier text left after the new one.
    std::fprintf(stderr, "\r%s\x1b[K", text().toLocal8Bit().constData());
    std::fflush(stderr);
    written_ = true;
}

void FleetProgressLine::finish() {
    if (written_) std::fputs("\n", stderr);
    written_ = false;
}

}  // namespace zr::cli
