// The clone transfer as a window-free state machine. Its owner feeds it events (the send timer
// fired, bytes arrived, a line event, the time-out timer fired, Cancel, the close box, the answer
// to a question) and carries out the actions it returns, in order. One command and one reply at a
// time: 5 ms before each command, 500 ms for each reply, a reply framed by its final CR. The end
// of a transfer is handed to a 1 ms time-out so that nothing closes inside a serial
// notification; a read then commits what it received and every transfer that got past opening
// stores the channel count, display protect flag and model code in slot 209.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "radio/link_machine.h"
#include "radio/resend_counter.h"
#include "radio/transfer_record.h"

namespace zr {

class ChannelTable;
class StagingGrids;
struct MainValues;

class TransferEngine : public LinkMachine {
public:
    static constexpr int sendIntervalMs = 5;
    static constexpr int replyTimeoutMs = 500;
    static constexpr int handOffMs = 1;
    static constexpr int namePauseMs = 5;
    // More than any reply can hold: a stream without a CR is noise, not a reply.
    static constexpr int maxReplyBytes = 1024;

    // The table and values must outlive the engine; the table is written only when the transfer
    // closes, the values as their replies arrive (channelCount, modelCode, program VFO limits).
    // With a retry limit the transfer fails after that many wrong answers (or line faults) in a
    // row on one command; without one it resends until a reply fits or the user cancels.
    TransferEngine(TransferMode transferMode, ChannelTable& table, MainValues& values,
                   RetryLimit retryLimit = unlimitedRetries);
    ~TransferEngine();

    // The port is open: prepare the record and staging grids and arm the first command.
    TransferActions start();
    // The port could not be opened: ends with PortError and the system's text.
    TransferActions portOpenFailed(const QString& errorText);

    TransferActions sendTimerFired() override;
    TransferActions bytesArrived(const QByteArray& bytes) override;
    TransferActions lineEvent() override;
    TransferActions timeoutFired() override;
    TransferActions cancel();
    TransferActions closeBox();
    TransferActions answer(bool yes);

    TransferMode transferMode() const { return transferMode_; }
    bool ended() const { return phase_ == Phase::Ended; }
    TransferOutcome outcome() const { return outcome_; }
    int progressValue() const { return progress_; }
    const TransferRecord& record() const { return record_; }
    // The command last sent, for tests and diagnostics.
    const QByteArray& lastCommand() const { return lastCommand_; }

private:
    enum class Phase { Idle, Pacing, Awaiting, Asking, Ending, Ended };

    SequenceContext context();
    TransferActions handleReply();
    // The reply to the current command could not be used: the command and what came.
    QString notUnderstoodText(const QByteArray& reply) const;
    // A resend of the current command for this cause, or the end when the limit is reached.
    void resend(ResendCounter::Cause cause, TransferActions& actions);
    void beginEnd(TransferActions& actions);
    TransferActions close();

    TransferMode transferMode_;
    ChannelTable& table_;
    MainValues& values_;
    std::unique_ptr<StagingGrids> staging_;
    TransferRecord record_;
    Phase phase_ = Phase::Idle;
    TransferOutcome outcome_ = TransferOutcome::Completed;
    QString endText_;
    ResendCounter resends_;
    QString gaveUpText_;  // why the transfer gave up resending; empty when it did not
    QByteArray replyBuffer_;
    QByteArray lastCommand_;
    int progress_ = 0;
};

}  // namespace zr
