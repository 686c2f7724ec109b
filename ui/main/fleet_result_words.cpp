/*
 * Turns one radio's FleetRow into translated text, and a whole run's rows into a one-line tally.
 * result starts from outcome and adds the radio's model, market code and time. summary counts the
 * rows of each outcome. The strings go through tr in the context the header declares.
 */
#include "ui/main/fleet_result_words.h"

#include <QStringList>

#include <algorithm>

#include "core/number_text.h"

namespace zr {

// Refused always keeps its colon, even with an empty reason. Cancelled and Failed drop the colon
// when there is no reason. Failed breaks out of the switch to the shared return at the end.
QString FleetResultWords::outcome(const FleetRow& row) {
    const QString reason = QString::fromStdString(row.reason);
    switch (row.outcome) {
        case FleetOutcome::WrittenAndVerified:
            return tr("written and verified");
        case FleetOutcome::Written:
            return tr("written");
        case FleetOutcome::Refused:
            return tr("refused: %1").arg(reason);
        case FleetOutcome::Cancelled:
            return reason.isEmpty() ? tr("cancelled") : tr("cancelled: %1").arg(reason);
        case FleetOutcome::Failed:
            break;
    }
    return reason.isEmpty() ? tr("failed") : tr("failed: %1").arg(reason);
}

// The parts are joined with "; ". A model shown without a market code adds nothing. A time under
// 0.05 s is left out, so a row with 0.02 s and no market code reads just "written".
QString FleetResultWords::result(const FleetRow& row) {
    QStringList parts{outcome(row)};
    // A refusal names the market code and model itself.
    if (row.outcome == FleetOutcome::Refused) return parts.front();
    const QString model = QString::fromStdString(row.model);
    const QString market = QString::fromStdString(row.market);
    if (!model.isEmpty() && !market.isEmpty())
        parts << tr("%1, market code %2").arg(model, market);
    else if (!market.isEmpty())
        parts << tr("market code %1").arg(market);
    // A radio refused at once took no time worth telling.
    if (row.seconds >= 0.05)
        parts << tr("%1 s").arg(QString::fromStdString(fixedDecimalsText(row.seconds, 1)));
    return parts.join(QStringLiteral("; "));
}

QString FleetResultWords::summary(const std::vector<FleetRow>& rows) {
    // Counts the rows that have one outcome. Each call runs through all the rows.
    const auto count = [&rows](FleetOutcome outcome) {
        return int(std::count_if(rows.begin(), rows.end(),
                                 [outcome](const FleetRow& r) { return r.outcome == outcome; }));
    };
    // QT_TR_NOOP only marks these strings for translation. tr translates them below, when they are
    // used. The order of this table fixes the order of the tally, whatever order the rows are in.
    const struct {
        FleetOutcome outcome;
        const char* text;
    } words[] = {
        {FleetOutcome::WrittenAndVerified, QT_TR_NOOP("%1 written and verified")},
        {FleetOutcome::Written, QT_TR_NOOP("%1 written")},
        {FleetOutcome::Failed, QT_TR_NOOP("%1 failed")},
        {FleetOutcome::Refused, QT_TR_NOOP("%1 refused")},
        {FleetOutcome::Cancelled, QT_TR_NOOP("%1 cancelled")},
    };
    QStringList parts;
    // Outcomes with no rows are left out. Rows [Written, Failed, Written] give "2 written, 1
    // failed", and no rows at all give an empty string.
    for (const auto& w : words)
        if (const int n = count(w.outcome); n > 0) parts << tr(w.text).arg(n);
    return parts.join(QStringLiteral(", "));
}

}  // namespace zr
