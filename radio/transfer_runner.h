// A clone transfer over a real port: the engine, the port and its two timers, for the transfer
// dialog, the command-line tool and the tests.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "radio/transfer_engine.h"
#include "radio/transfer_tally.h"

namespace zr {

class ChannelTable;
class LinkRunner;
class SerialTrace;
struct MainValues;

struct TransferResult {
    TransferOutcome outcome = TransferOutcome::Failed;
    QString message;  // what the user is to be told; empty for none
    TransferTally tally;
};

class TransferRunner : public QObject {
    Q_OBJECT
public:
    // retryLimit: see TransferEngine; the desktop program passes unlimitedRetries.
    TransferRunner(TransferMode transferMode, ChannelTable& table, MainValues& values,
                   RetryLimit retryLimit = unlimitedRetries, QObject* parent = nullptr);
    ~TransferRunner() override;

    // Opens the device of values.comPort (or the given device) and starts. A port that cannot
    // be opened ends the transfer at once (ended() with PortError and the system's text).
    void start();
    void start(const QString& device);
    // Records the port's traffic into this trace instead of the process's; call before start().
    void setTrace(SerialTrace& trace);
    void cancel();
    void closeBox();
    // The answer to questionAsked().
    void answer(bool yes);

    const TransferEngine& engine() const { return engine_; }
    bool isRunning() const { return started_ && !engine_.ended(); }
    // How the transfer ended, once it has.
    TransferResult result() const;

signals:
    void progressMaximumChanged(int maximum);
    void progressValueChanged(int value);
    void retriesChanged(const QString& command, int resends);
    void questionAsked(const QString& text);
    void ended(zr::TransferOutcome outcome, const QString& message);

private:
    TransferEngine engine_;
    MainValues& values_;
    LinkRunner* runner_;
    bool started_ = false;
    QString endMessage_;
};

// Runs a transfer over a device to its end in a local event loop. ask answers the market
// warning (no answer given means No); progress, when given, hears every progress value with
// the bar's maximum; retryLimit bounds the resends as TransferEngine says.
TransferResult runTransfer(TransferMode transferMode, ChannelTable& table, MainValues& values,
                           const QString& device,
                           const std::function<bool(const QString&)>& ask = {},
                           const std::function<void(int value, int maximum)>& progress = {},
                           RetryLimit retryLimit = unlimitedRetries);

}  // namespace zr
