/*
 * Runs the display-protect exchange as a state machine that does no I/O itself. Every call returns
 * a list of actions (send bytes, arm or stop timers, discard input, end) for the owner to carry
 * out. begin resets the per-exchange state; the send timer then sends the wake-up CR. The first
 * reply bytes switch to a short settling wait, and judge then either moves on to the CP command or
 * finishes. finish hands the outcome to a 1 ms time-out, whose firing ends the exchange as
 * Completed or Failed.
 */
#include "radio/display_protect_engine.h"

#include "core/main_values.h"
#include "core/messages.h"
#include "radio/port_advice.h"

namespace zr {
namespace {

using Kind = TransferAction::Kind;

}  // namespace

DisplayProtectEngine::DisplayProtectEngine(MainValues& values, RetryLimit retryLimit)
    : values_(values), resends_(retryLimit) {}

// Every per-exchange field is reset here, so one engine can run a read and then a write. The reply
// time-out is stopped before the first send is scheduled.
TransferActions DisplayProtectEngine::begin(TransferMode mode, int firstSendMs) {
    transferMode_ = mode;
    cpState_ = wakeUpState;
    cpSucceeded_ = false;
    sendIntervalMs_ = firstSendMs;
    resends_.reset();
    gaveUpText_.clear();
    phase_ = Phase::Pacing;
    return {action(Kind::StopTimeout), action(Kind::ArmSendTimer, firstSendMs)};
}

TransferActions DisplayProtectEngine::startRead() {
    return begin(TransferMode::DisplayProtectRead, readFirstSendMs);
}

TransferActions DisplayProtectEngine::startWrite(bool checked) {
    // The flag is set before the exchange starts because sendTimerFired builds "CP 1\r" or "CP
    // 0\r" from it.
    values_.displayProtectFlag = checked ? 1 : 0;
    return begin(TransferMode::DisplayProtectWrite, writeFirstSendMs);
}

TransferActions DisplayProtectEngine::portOpenFailed(const QString& errorText) {
    return end(TransferOutcome::PortError, errorText);
}

// Works in any phase: both timers are stopped first, so neither can fire into the idle engine.
TransferActions DisplayProtectEngine::close() {
    TransferActions actions = {action(Kind::StopSendTimer), action(Kind::StopTimeout)};
    TransferActions ended = end(TransferOutcome::Closed, QString());
    actions.insert(actions.end(), ended.begin(), ended.end());
    return actions;
}

TransferActions DisplayProtectEngine::sendTimerFired() {
    // Once a reply has begun arriving (Settling) or the exchange is ending, a late send timer
    // sends nothing.
    if (phase_ != Phase::Pacing && phase_ != Phase::Awaiting) return {};
    if (cpState_ == wakeUpState) {
        lastCommand_ = "\r";
    } else if (transferMode_ == TransferMode::DisplayProtectRead) {
        lastCommand_ = "CP\r";
    } else {
        lastCommand_ = values_.displayProtectFlag ? "CP 1\r" : "CP 0\r";
    }
    // Clearing the reply keeps stray bytes from an earlier command out of the next judgement.
    reply_.clear();
    TransferAction send = action(Kind::Send);
    send.bytes = lastCommand_;
    phase_ = Phase::Awaiting;
    // Drop what came before the command before sending it, so that a reply that arrives at
    // once is not dropped with it.
    return {action(Kind::DiscardReceived), send, action(Kind::ArmTimeout, replyTimeoutMs)};
}

// Bytes received while Pacing, Ending or Idle are dropped.
TransferActions DisplayProtectEngine::bytesArrived(const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};
    if (phase_ == Phase::Awaiting) {
        // The first bytes of the reply: give the rest time to arrive, then judge it whole.
        reply_ = bytes;
        phase_ = Phase::Settling;
        return {action(Kind::StopTimeout), action(Kind::ArmTimeout, replySettleMs)};
    }
    // The cap is checked before appending, so the reply can exceed maxReplyBytes by at most one
    // chunk.
    if (phase_ == Phase::Settling && reply_.size() <= maxReplyBytes) reply_.append(bytes);
    return {};
}

// A line fault while a command is pending or queued schedules a resend of the same command. Once
// the limit is reached, gaveUpText names the command that failed ("CR" or "CP") and the exchange
// finishes unsuccessfully.
TransferActions DisplayProtectEngine::lineEvent() {
    if (phase_ != Phase::Pacing && phase_ != Phase::Awaiting) return {};
    if (!resends_.allowAnother(ResendCounter::Cause::LineFault)) {
        gaveUpText_ = resends_.giveUpText(cpState_ == wakeUpState ? QStringLiteral("CR")
                                                                  : QStringLiteral("CP"));
        cpSucceeded_ = false;
        return finish();
    }
    return {action(Kind::ArmSendTimer, sendIntervalMs_)};
}

TransferActions DisplayProtectEngine::timeoutFired() {
    switch (phase_) {
        case Phase::Awaiting:  // no reply within the time-out
            cpSucceeded_ = false;
            return finish();
        case Phase::Settling:
            return judge();
        case Phase::Ending: {
            // The outcome was decided before the hand-off; this time-out only turns it into the
            // final End action. A give-up reason goes on a new line after the time-out text.
            if (cpSucceeded_) return end(TransferOutcome::Completed, QString());
            QString text = communicationTimeoutText();
            if (!gaveUpText_.isEmpty()) text += QStringLiteral("\r\n") + gaveUpText_;
            return end(TransferOutcome::Failed, text);
        }
        default:
            return {};
    }
}

TransferActions DisplayProtectEngine::judge() {
    // Only an exact "E\r" moves on to the CP command; any other wake-up reply ends the exchange
    // unsuccessfully. The resend count is reset so the CP command gets a fresh allowance.
    if (cpState_ == wakeUpState) {
        if (reply_ == "E\r") {
            resends_.reset();
            cpState_ = cpCommandState;
            phase_ = Phase::Pacing;
            return {action(Kind::ArmSendTimer, sendIntervalMs_)};
        }
        return finish();
    }
    // For a write, any 5-byte reply counts as success. For a read, byte 3 carries the setting: "CP
    // 1\r" has '1' at index 3, giving displayProtectFlag 1.
    if (reply_.size() == 5) {
        if (transferMode_ == TransferMode::DisplayProtectWrite) {
            cpSucceeded_ = true;
        } else if (reply_[3] == '0' || reply_[3] == '1') {
            // Only the two settings the radio has; anything else is a garbled reply.
            values_.displayProtectFlag = reply_[3] - '0';
            cpSucceeded_ = true;
        }
    }
    return finish();
}

// Only the send timer is stopped here; re-arming the time-out replaces any wait still pending with
// the 1 ms hand-off.
TransferActions DisplayProtectEngine::finish() {
    phase_ = Phase::Ending;
    return {action(Kind::StopSendTimer), action(Kind::ArmTimeout, handOffMs)};
}

TransferActions DisplayProtectEngine::end(TransferOutcome outcome, const QString& text) {
    // Idle makes busy() false again, and stray timer or byte events are ignored from now on.
    phase_ = Phase::Idle;
    TransferAction a = action(Kind::End);
    a.outcome = outcome;
    a.text = text;
    return {a};
}

}  // namespace zr
