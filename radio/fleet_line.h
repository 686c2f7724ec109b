// One radio of several being written at once: its own engine, port, timers and trace, and with
// --verify its own read-back, on the thread it is moved to. Nothing is shared with the other
// radios' lines: each holds its own copy of the table and values it writes.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "core/channel_table.h"
#include "core/fleet_result.h"
#include "core/main_values.h"
#include "core/transfer_mode.h"
#include "radio/resend_counter.h"
#include "radio/transfer_runner.h"

namespace zr {

class SerialTrace;

struct FleetTarget {
    QString port;    // as the user named it ("COM2", or a device path)
    QString device;  // what is opened
};

struct FleetLineSetup {
    FleetTarget target;
    ChannelTable table;
    MainValues values;
    TransferPart part = TransferPart::All;
    bool verify = false;
    bool acceptMarketMismatch = false;  // answer Yes to the sister-model warning
    RetryLimit retryLimit = 10;
    QString tracePath;  // the line's own serial trace, appended to; empty for none
    QString traceProgram;
    // Hears each command and reply as one short line, the port before it; called on the line's
    // thread. Empty for none.
    std::function<void(const QString&)> summarySink;
};

class FleetLine : public QObject {
    Q_OBJECT
public:
    explicit FleetLine(FleetLineSetup setup);
    ~FleetLine() override;

    // Both run on the line's thread (invoke them there).
    void run();
    void cancel();

    // Read once finished() has been delivered to another thread: the line is idle by then.
    const FleetRow& row() const { return row_; }
    const TransferResult& writeResult() const { return writeResult_; }
    // The table as the write left it (the system slot updated), for the backup.
    const ChannelTable& writtenTable() const { return setup_.table; }
    int modelCode() const { return setup_.values.modelCode; }
    // What went wrong with the trace file (it lacks lines from there on); empty when nothing.
    const QString& traceProblem() const { return traceProblem_; }

signals:
    // The bar of the whole line: the write, then the read-back.
    void progress(int value, int maximum);
    void verifying();
    void finished();

private:
    TransferRunner* newRunner(TransferMode mode, ChannelTable& table, MainValues& values);
    void writeEnded();
    void verifyEnded();
    void finish(FleetOutcome outcome, const std::string& reason = {});
    void noteMarket(const TransferRunner& runner);

    FleetLineSetup setup_;
    std::unique_ptr<SerialTrace> trace_;
    TransferRunner* runner_ = nullptr;  // the write, then the read-back
    ChannelTable radioTable_;
    MainValues radioValues_;
    QElapsedTimer clock_;
    FleetRow row_;
    TransferResult writeResult_;
    QString traceProblem_;
    int writeMaximum_ = 0;
    bool cancelled_ = false;
    bool ended_ = false;
};

}  // namespace zr
