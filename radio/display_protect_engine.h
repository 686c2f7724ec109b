// The channel display protect exchange as a window-free state machine: a wake-up CR answered
// "E" CR, then "CP" CR to read the setting or "CP " + digit + CR to write it, each answered by
// 5 bytes. 50 ms before the first command of a read, 1 ms before that of a write, 1000 ms for
// each reply, and the end handed to a 1 ms time-out. Ends Completed (after a read
// displayProtectFlag holds the radio's setting), Failed ("Communication timeout error."),
// PortError or Closed.
#pragma once

#include "core/transfer_mode.h"
#include "radio/link_machine.h"
#include "radio/resend_counter.h"

namespace zr {

struct MainValues;

class DisplayProtectEngine : public LinkMachine {
public:
    static constexpr int readFirstSendMs = 50;
    static constexpr int writeFirstSendMs = 1;
    static constexpr int replyTimeoutMs = 1000;
    static constexpr int handOffMs = 1;
    // Time given to a reply to arrive whole once its first byte is in. The 5-byte CP reply is
    // about 5 ms on the wire at 9600 baud; a USB adapter may hold bytes back for up to 16 ms
    // (its latency timer), so a reply is judged 25 ms after it began to arrive.
    static constexpr int replySettleMs = 25;
    static constexpr int maxReplyBytes = 1024;

    // With a retry limit the exchange fails after that many line faults in a row on one command;
    // without one it resends on every line fault until the user closes the dialog.
    explicit DisplayProtectEngine(MainValues& values, RetryLimit retryLimit = unlimitedRetries);

    // The port is open: read the radio's setting.
    TransferActions startRead();
    // OK: displayProtectFlag = checked, then write it (the owner has opened the port again).
    TransferActions startWrite(bool checked);
    TransferActions portOpenFailed(const QString& errorText);
    // Cancel or the dialog closing: ends at once.
    TransferActions close();

    TransferActions sendTimerFired() override;
    TransferActions bytesArrived(const QByteArray& bytes) override;
    TransferActions lineEvent() override;
    TransferActions timeoutFired() override;

    bool busy() const { return phase_ != Phase::Idle; }
    TransferMode transferMode() const { return transferMode_; }
    const QByteArray& lastCommand() const { return lastCommand_; }

private:
    enum class Phase { Idle, Pacing, Awaiting, Settling, Ending };
    static constexpr int wakeUpState = 1;
    static constexpr int cpCommandState = 18;

    TransferActions begin(TransferMode mode, int firstSendMs);
    TransferActions judge();
    TransferActions finish();
    TransferActions end(TransferOutcome outcome, const QString& text);

    MainValues& values_;
    Phase phase_ = Phase::Idle;
    TransferMode transferMode_ = TransferMode::DisplayProtectRead;
    int cpState_ = wakeUpState;
    int sendIntervalMs_ = readFirstSendMs;
    bool cpSucceeded_ = false;
    QByteArray reply_;
    QByteArray lastCommand_;
    ResendCounter resends_;
    QString gaveUpText_;  // why the exchange gave up resending; empty when it did not
};

}  // namespace zr
