// Writing one data file to several radios at once, each on a line of its own (radio/fleet_line.h)
// running on a thread of its own, so that one radio's pace, retries or failure never touch
// another's. The lines end on their own; each leaves one summary row, and the backup of what it
// wrote is kept with its port in the name.
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include "radio/fleet_line.h"
#include "store/backups.h"

class QThread;

namespace zr {

struct FleetOptions {
    TransferPart part = TransferPart::All;
    bool verify = false;
    bool acceptMarketMismatch = false;
    RetryLimit retryLimit = 10;
    // The trace file of a port; empty (or no function) for no trace.
    std::function<QString(const QString& port)> tracePath;
    QString traceProgram;
    std::function<void(const QString&)> summarySink;  // see FleetLineSetup
    std::optional<BackupFolder> backups;              // none: keep no backups
};

class FleetWrite : public QObject {
    Q_OBJECT
public:
    // The table and values are copied for every line.
    FleetWrite(const ChannelTable& table, const MainValues& values, FleetOptions options,
               QObject* parent = nullptr);
    // Cancels the lines still running and waits for their threads.
    ~FleetWrite() override;

    // Starts one line per target; each device must be a different port. Once only.
    void start(const std::vector<FleetTarget>& targets);
    void cancel(int line);
    void cancelAll();

    int lineCount() const { return int(lines_.size()); }
    bool isRunning() const;
    bool hasEnded(int line) const { return lines_.at(std::size_t(line)).ended; }
    // The line's row: the port and device from the start, the rest once the line has ended.
    const FleetRow& row(int line) const { return lines_.at(std::size_t(line)).row; }
    std::vector<FleetRow> rows() const;
    // Backups that could not be written and traces that could not be written whole, one line
    // each, naming the port.
    const QStringList& warnings() const { return warnings_; }

signals:
    void lineProgress(int line, int value, int maximum);
    void lineVerifying(int line);
    void lineEnded(int line);
    void finished();

private:
    struct Line {
        FleetLine* worker = nullptr;
        QThread* thread = nullptr;
        FleetRow row;
        bool ended = false;
    };
    void onLineFinished(int index);
    void backUp(Line& line);

    ChannelTable table_;
    MainValues values_;
    FleetOptions options_;
    std::vector<Line> lines_;
    QStringList warnings_;
    bool started_ = false;
};

// The trace file of one port beside the trace the user named: "trace.txt" and COM2 give
// "trace-COM2.txt"; a device path gives its last part ("trace-ttyUSB0.txt").
QString fleetTracePath(const QString& tracePath, const QString& port);

// Writes to every target and waits for the last line to end; progress, when given, hears each
// line's bar.
std::vector<FleetRow> runFleetWrite(
    const ChannelTable& table, const MainValues& values, const FleetOptions& options,
    const std::vector<FleetTarget>& targets, QStringList* warnings = nullptr,
    const std::function<void(int line, int value, int maximum)>& progress = {});

}  // namespace zr
