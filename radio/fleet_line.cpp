#include "radio/fleet_line.h"

#include <QCoreApplication>

#include "core/reference_tables.h"
#include "core/table_differences.h"
#include "radio/market_codes.h"
#include "radio/serial_trace.h"

namespace zr {
namespace {

std::string readBackCancelled() {
    return QCoreApplication::translate("Radio", "written; the read-back was cancelled")
        .toStdString();
}

// A market code as the summary may show it: printable ASCII, short.
std::string printableMarket(const std::string& code) {
    std::string shown;
    for (const char c : code) {
        if (c >= 0x20 && c < 0x7F) shown += c;
        if (shown.size() == 8) break;
    }
    return shown;
}

// The first line of a transfer's message, which says what happened; the lines after it are
// advice for a person at the one radio.
std::string firstLineOf(const QString& message) {
    for (const QString& line : message.split(QLatin1Char('\n'))) {
        if (const QString text = line.trimmed(); !text.isEmpty()) return text.toStdString();
    }
    return {};
}

}  // namespace

FleetLine::FleetLine(FleetLineSetup setup) : setup_(std::move(setup)) {
    row_.port = setup_.target.port.toStdString();
    row_.device = setup_.target.device.toStdString();
}

FleetLine::~FleetLine() {
    // The runners (the one running and one let go but not yet deleted) close their ports into
    // the trace, which therefore goes after them.
    qDeleteAll(findChildren<TransferRunner*>(Qt::FindDirectChildrenOnly));
    if (trace_ && trace_->recordingFile()) (void)trace_->stopFile();
}

TransferRunner* FleetLine::newRunner(TransferMode mode, ChannelTable& table, MainValues& values) {
    auto* runner = new TransferRunner(mode, table, values, setup_.retryLimit, this);
    runner->setTrace(*trace_);
    return runner;
}

void FleetLine::run() {
    clock_.start();
    // A recorder of its own even when nothing is recorded: the process's recorder keeps the last
    // transfer of the one port a window works with, and lines running side by side would
    // interleave in it.
    trace_ = std::make_unique<SerialTrace>();
    if (!setup_.tracePath.isEmpty()) {
        const IoResult started = trace_->startFile(setup_.tracePath, true, setup_.traceProgram);
        // A record was asked for: the radio is not touched without one.
        if (!started.ok())
            return finish(FleetOutcome::Failed, QCoreApplication::translate("Radio", "trace: %1")
                                                    .arg(started.text())
                                                    .toStdString());
    }
    if (setup_.summarySink) {
        trace_->setSummarySink(
            [sink = setup_.summarySink, port = setup_.target.port](const QString& line) {
                sink(port + QStringLiteral(": ") + line);
            });
    }
    runner_ = newRunner(writeMode(setup_.part), setup_.table, setup_.values);
    connect(runner_, &TransferRunner::progressMaximumChanged, this, [this](int maximum) {
        writeMaximum_ = maximum;
        emit progress(0, setup_.verify ? 2 * maximum : maximum);
    });
    connect(runner_, &TransferRunner::progressValueChanged, this, [this](int value) {
        emit progress(value, setup_.verify ? 2 * writeMaximum_ : writeMaximum_);
    });
    connect(runner_, &TransferRunner::questionAsked, this,
            [this] { runner_->answer(setup_.acceptMarketMismatch); });
    connect(runner_, &TransferRunner::ended, this, &FleetLine::writeEnded, Qt::QueuedConnection);
    runner_->start(setup_.target.device);
}

void FleetLine::noteMarket(const TransferRunner& runner) {
    const std::string& market = runner.engine().record().marketCode;
    if (market.empty()) return;
    row_.market = printableMarket(market);
    if (const auto model = modelCodeOfMarket(market)) row_.model = modelListName(*model);
}

void FleetLine::writeEnded() {
    writeResult_ = runner_->result();
    noteMarket(*runner_);
    switch (writeResult_.outcome) {
        case TransferOutcome::Completed:
            break;
        case TransferOutcome::Refused:
        case TransferOutcome::Declined: {
            // A refusal comes only after a market code the program knows: the model is named.
            return finish(
                FleetOutcome::Refused,
                QCoreApplication::translate("Radio", "market code %1 is a %2, the file is for a %3")
                    .arg(QString::fromStdString(row_.market), QString::fromStdString(row_.model),
                         QString::fromStdString(modelListName(setup_.values.modelCode)))
                    .toStdString());
        }
        case TransferOutcome::Cancelled:
        case TransferOutcome::Closed:
            return finish(FleetOutcome::Cancelled);
        default:
            return finish(FleetOutcome::Failed, firstLineOf(writeResult_.message));
    }
    if (!setup_.verify) return finish(FleetOutcome::Written);
    if (cancelled_) return finish(FleetOutcome::Cancelled, readBackCancelled());

    // The read-back goes into a copy of what was written, never into it.
    runner_->deleteLater();
    radioTable_ = setup_.table;
    radioValues_ = setup_.values;
    runner_ = newRunner(readMode(setup_.part), radioTable_, radioValues_);
    connect(runner_, &TransferRunner::progressValueChanged, this, [this](int value) {
        emit progress(std::min(writeMaximum_ + value, 2 * writeMaximum_), 2 * writeMaximum_);
    });
    connect(runner_, &TransferRunner::questionAsked, this, [this] { runner_->answer(false); });
    connect(runner_, &TransferRunner::ended, this, &FleetLine::verifyEnded, Qt::QueuedConnection);
    emit verifying();
    runner_->start(setup_.target.device);
}

void FleetLine::verifyEnded() {
    const TransferResult read = runner_->result();
    if (read.outcome == TransferOutcome::Cancelled || read.outcome == TransferOutcome::Closed)
        return finish(FleetOutcome::Cancelled, readBackCancelled());
    if (read.outcome != TransferOutcome::Completed) {
        return finish(FleetOutcome::Failed,
                      QCoreApplication::translate("Radio", "written, but the read-back failed: %1")
                          .arg(QString::fromStdString(firstLineOf(read.message)))
                          .toStdString());
    }
    const auto differences = radioDifferences(setup_.table, setup_.values.channelCount, radioTable_,
                                              radioValues_.channelCount, setup_.part);
    if (differences.empty()) return finish(FleetOutcome::WrittenAndVerified);
    finish(FleetOutcome::Failed,
           QCoreApplication::translate("Radio",
                                       "read back, the radio differs from the file in %1 place(s)")
               .arg(differences.size())
               .toStdString());
}

void FleetLine::cancel() {
    cancelled_ = true;
    if (runner_ && runner_->isRunning()) runner_->cancel();
}

void FleetLine::finish(FleetOutcome outcome, const std::string& reason) {
    if (ended_) return;
    ended_ = true;
    row_.outcome = outcome;
    row_.reason = reason;
    row_.seconds = double(clock_.elapsed()) / 1000.0;
    if (trace_ && trace_->recordingFile()) {
        if (const IoResult stopped = trace_->stopFile(); !stopped.ok())
            traceProblem_ = stopped.text();
    }
    emit finished();
}

}  // namespace zr
