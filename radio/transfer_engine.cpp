/*
 * A window-free state machine that runs one clone transfer: each event method first checks the
 * phase (Idle, Pacing, Awaiting, Asking, Ending, Ended), then changes the engine's state and
 * returns the actions its owner must carry out, in order. Commands are composed, and replies
 * judged, by the read or write sequence functions, which see the record, the staging grids and the
 * main values through a SequenceContext. A finished reply goes through handleReply, which
 * continues, resends, asks or ends. Every normal end goes through beginEnd, whose 1 ms time-out
 * later reaches close; close sets the final text and writes the table.
 */
#include "radio/transfer_engine.h"

#include <QCoreApplication>
#include <QStringList>

#include <string_view>

#include "core/channel_table.h"
#include "core/main_values.h"
#include "core/messages.h"
#include "radio/command_table.h"
#include "radio/failure_words.h"
#include "radio/port_advice.h"
#include "radio/read_sequence.h"
#include "radio/staging_grids.h"
#include "radio/write_sequence.h"

namespace zr {
namespace {

using Kind = TransferAction::Kind;

// Converts byte for byte, with no UTF-8 decoding; the length is passed explicitly because a
// string_view need not be null-terminated.
QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The command as the user is told of it: its letters, "CR" for the lone wake-up CR.
QString commandLetters(const CommandRow& row) {
    return row.letters.empty() ? QStringLiteral("CR") : latin1(row.letters);
}

// handleReply also sends this with a count of 0, once a reply fits after resends, so the count
// shown goes back to zero.
TransferAction showRetries(const CommandRow& row, int resends) {
    TransferAction show = action(Kind::ShowRetries, resends);
    show.text = commandLetters(row);
    return show;
}

// The sequences speak in the numbered messages (core/messages), one to a line; each line is shown
// in the user's language, as the windows show those messages.
QString messageLinesText(const std::string& text) {
    // Empty lines are kept and not translated, so blank lines survive the join. A line with no
    // translation comes back unchanged from QCoreApplication::translate.
    QStringList lines = latin1(text).split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        if (!line.isEmpty())
            line = QCoreApplication::translate("Messages", line.toLatin1().constData());
    }
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace

// The staging grids are allocated once, here; start clears them for each transfer.
TransferEngine::TransferEngine(TransferMode transferMode, ChannelTable& table, MainValues& values,
                               RetryLimit retryLimit)
    : transferMode_(transferMode),
      table_(table),
      values_(values),
      staging_(std::make_unique<StagingGrids>()),
      resends_(retryLimit) {}

TransferEngine::~TransferEngine() = default;

// The context holds references, so whatever a handler changes lands in the engine's own record,
// staging grids and values.
SequenceContext TransferEngine::context() {
    return SequenceContext{transferMode_, record_, *staging_, values_};
}

// Does nothing unless the phase is Idle, so a second call has no effect. A write knows its length
// at once and sets the progress maximum here; a read waits for the maximum a reply provides.
TransferActions TransferEngine::start() {
    TransferActions actions;
    if (phase_ != Phase::Idle) return actions;
    // Resets transferState to WakeUp and the tag to "000", so every transfer opens with the lone
    // CR.
    record_ = TransferRecord{};
    staging_->clear();
    progress_ = 0;
    if (!isRead(transferMode_)) {
        stageTableForWrite(table_, *staging_);
        actions.push_back(
            action(Kind::SetProgressMaximum, progressMaximum(transferMode_, values_.channelCount)));
    }
    actions.push_back(action(Kind::SetProgressValue, 0));
    actions.push_back(action(Kind::StopTimeout));
    actions.push_back(action(Kind::ArmSendTimer, sendIntervalMs));
    phase_ = Phase::Pacing;
    return actions;
}

// Goes straight to Ended, without beginEnd or close, so the table and the system slot are left
// untouched.
TransferActions TransferEngine::portOpenFailed(const QString& errorText) {
    phase_ = Phase::Ended;
    outcome_ = TransferOutcome::PortError;
    TransferAction end = action(Kind::End);
    end.outcome = outcome_;
    end.text = errorText;
    return {end};
}

// Awaiting is accepted too: a line event re-arms the send timer while a reply is awaited, and the
// command is then sent again.
TransferActions TransferEngine::sendTimerFired() {
    TransferActions actions;
    if (phase_ != Phase::Pacing && phase_ != Phase::Awaiting) return actions;
    // Without this, a partial reply to the previous command would be joined to the next reply.
    replyBuffer_.clear();
    const SequenceContext c = context();
    // The command depends only on the record, so an unchanged transferState sends the same command
    // again; resends work this way.
    const std::string command =
        isRead(transferMode_) ? composeReadCommand(c) : composeWriteCommand(c);
    lastCommand_ = QByteArray(command.data(), static_cast<qsizetype>(command.size()));
    // Whatever waits at the port now came before this command (the tail of a reply given up
    // on, noise of the line): drop it before sending, not after. A radio or adapter that
    // answers within a millisecond has its reply here before the send has returned, and a
    // discard after the send would take that reply with it.
    actions.push_back(action(Kind::DiscardReceived));
    TransferAction send = action(Kind::Send);
    send.bytes = lastCommand_;
    actions.push_back(send);
    // The radio needs a moment after a name request; a reply that comes meanwhile is kept.
    if (isRead(transferMode_) && commandRow(record_.transferState).pauseAfterReadCommand) {
        actions.push_back(action(Kind::Pause, namePauseMs));
    }
    // If nothing arrives, timeoutFired runs close directly from Awaiting. transferDone is still
    // false there, so the transfer ends as Failed with the time-out text.
    actions.push_back(action(Kind::ArmTimeout, replyTimeoutMs));
    phase_ = Phase::Awaiting;
    return actions;
}

// Each chunk stops the time-out and re-arms it while no final CR has come, so the 500 ms count
// from the last byte and not from the send.
TransferActions TransferEngine::bytesArrived(const QByteArray& bytes) {
    TransferActions actions;
    // Between a handled reply and the next command nothing is awaited; the next send would
    // discard such bytes anyway.
    if (phase_ != Phase::Awaiting || bytes.isEmpty()) return actions;
    actions.push_back(action(Kind::StopTimeout));
    replyBuffer_.append(bytes);
    // For example, a stream that reaches 1025 bytes without ending in a CR ends the transfer as
    // not understood.
    if (replyBuffer_.size() > maxReplyBytes) {
        outcome_ = TransferOutcome::Failed;
        endText_ = notUnderstoodText(replyBuffer_);
        beginEnd(actions);
        return actions;
    }
    // Only the last byte counts: a CR in the middle, with more bytes after it, does not complete
    // the reply.
    if (!replyBuffer_.endsWith('\r')) {
        actions.push_back(action(Kind::ArmTimeout, replyTimeoutMs));
        return actions;
    }
    TransferActions handled = handleReply();
    actions.insert(actions.end(), handled.begin(), handled.end());
    return actions;
}

QString TransferEngine::notUnderstoodText(const QByteArray& reply) const {
    const CommandRow& row = commandRow(record_.transferState);
    const std::string head = commandHead(row, record_);
    // An empty head falls back to the command's letters, or to "CR" for the wake-up.
    return replyNotUnderstoodText(head.empty() ? commandLetters(row) : latin1(head), reply);
}

TransferActions TransferEngine::handleReply() {
    TransferActions actions;
    // Captured before the handler runs, because the handler may move transferState on; the retry
    // reset is shown against the command that got the fitting reply.
    const TransferState asked = record_.transferState;
    SequenceContext c = context();
    const std::string_view reply(replyBuffer_.constData(),
                                 static_cast<std::size_t>(replyBuffer_.size()));
    const ReplyOutcome result =
        isRead(transferMode_) ? handleReadReply(c, reply) : handleWriteReply(c, reply);
    if (result.progressMaximum) {
        actions.push_back(action(Kind::SetProgressMaximum, *result.progressMaximum));
    }
    // A resend that is still allowed leaves the phase unchanged and falls through. The kind is
    // still Continue, so the same command is paced again without a progress step.
    if (result.resend) {
        resend(ResendCounter::Cause::WrongAnswer, actions);
        if (phase_ == Phase::Ending) return actions;
    } else if (resends_.resends() > 0) {
        resends_.reset();
        actions.push_back(showRetries(commandRow(asked), 0));
    }
    switch (result.kind) {
        case ReplyOutcome::Kind::Continue:
            // A pre-increment, so the first step shows 1.
            if (result.step) actions.push_back(action(Kind::SetProgressValue, ++progress_));
            if (result.discardWaiting) actions.push_back(action(Kind::DiscardReceived));
            actions.push_back(action(Kind::ArmSendTimer, sendIntervalMs));
            phase_ = Phase::Pacing;
            break;
        case ReplyOutcome::Kind::Finish:
            // With transferDone set, beginEnd does not mark replyFailed and close keeps Completed
            // instead of turning it into Failed.
            record_.transferDone = true;
            outcome_ = TransferOutcome::Completed;
            beginEnd(actions);
            break;
        case ReplyOutcome::Kind::Fail:
            // transferDone stays false here, so close keeps Failed. Because endText_ is already
            // filled, close does not add the time-out text.
            outcome_ = TransferOutcome::Failed;
            endText_ = result.failCause == FailCause::UnknownMarketCode
                           ? unknownMarketCodeText(replyBuffer_)
                           : notUnderstoodText(replyBuffer_);
            endText_ += QStringLiteral("\r\n") + traceHint();
            beginEnd(actions);
            break;
        case ReplyOutcome::Kind::Refuse:
            // transferDone is set so that close keeps Refused and the translated message.
            record_.transferDone = true;
            outcome_ = TransferOutcome::Refused;
            endText_ = messageLinesText(result.message);
            beginEnd(actions);
            break;
        case ReplyOutcome::Kind::Ask: {
            // No timer is armed: while Asking, time-outs and bytes are ignored until answer is
            // called.
            TransferAction ask = action(Kind::Ask);
            ask.text = messageLinesText(result.message);
            actions.push_back(ask);
            phase_ = Phase::Asking;
            break;
        }
    }
    return actions;
}

TransferActions TransferEngine::lineEvent() {
    TransferActions actions;
    // The line hiccuped: send the current command again.
    if (phase_ == Phase::Pacing || phase_ == Phase::Awaiting) {
        resend(ResendCounter::Cause::LineFault, actions);
        if (phase_ != Phase::Ending) actions.push_back(action(Kind::ArmSendTimer, sendIntervalMs));
    }
    return actions;
}

void TransferEngine::resend(ResendCounter::Cause cause, TransferActions& actions) {
    const CommandRow& row = commandRow(record_.transferState);
    // The counter decides by cause whether one more is allowed. Otherwise its give-up text is kept
    // for close, which uses it only when no reply has set endText_.
    if (resends_.allowAnother(cause)) {
        actions.push_back(showRetries(row, resends_.resends()));
        return;
    }
    const std::string head = commandHead(row, record_);
    gaveUpText_ = resends_.giveUpText(head.empty() ? commandLetters(row) : latin1(head));
    outcome_ = TransferOutcome::Failed;
    beginEnd(actions);
}

TransferActions TransferEngine::timeoutFired() {
    // In Pacing or Awaiting this is the reply time-out; in Ending it is the hand-off. Both close
    // at once.
    if (phase_ == Phase::Idle || phase_ == Phase::Asking || phase_ == Phase::Ended) return {};
    return close();
}

TransferActions TransferEngine::cancel() {
    TransferActions actions;
    if (phase_ != Phase::Pacing && phase_ != Phase::Awaiting && phase_ != Phase::Asking) {
        return actions;
    }
    // transferDone keeps close from overriding Cancelled with Failed; close adds what a write left
    // on the radio.
    record_.transferDone = true;
    outcome_ = TransferOutcome::Cancelled;
    beginEnd(actions);
    return actions;
}

// Ends without close, so a read's staging is not committed and the system slot is not written.
// This also applies from Ending, where the pending hand-off time-out is stopped.
TransferActions TransferEngine::closeBox() {
    if (phase_ == Phase::Ended) return {};
    phase_ = Phase::Ended;
    outcome_ = TransferOutcome::Closed;
    TransferAction end = action(Kind::End);
    end.outcome = outcome_;
    return {action(Kind::StopSendTimer), action(Kind::StopTimeout), end};
}

TransferActions TransferEngine::answer(bool yes) {
    TransferActions actions;
    if (phase_ != Phase::Asking) return actions;
    // Yes resumes pacing with whatever command transferState now holds; No ends the transfer as
    // Declined.
    if (yes) {
        phase_ = Phase::Pacing;
        actions.push_back(action(Kind::ArmSendTimer, sendIntervalMs));
    } else {
        record_.transferDone = true;
        outcome_ = TransferOutcome::Declined;
        beginEnd(actions);
    }
    return actions;
}

void TransferEngine::beginEnd(TransferActions& actions) {
    actions.push_back(action(Kind::StopSendTimer));
    // Only ends without transferDone reach this line: a Fail reply, or resends that gave up. A
    // time-out in Awaiting bypasses beginEnd, so it never sets replyFailed.
    if (!record_.transferDone) record_.replyFailed = true;
    // When this fires, timeoutFired sees Ending and calls close. Until then, Ending ignores bytes,
    // send timers, line events and Cancel.
    actions.push_back(action(Kind::ArmTimeout, handOffMs));
    phase_ = Phase::Ending;
}

TransferActions TransferEngine::close() {
    phase_ = Phase::Ended;
    if (!record_.transferDone) {
        outcome_ = TransferOutcome::Failed;
        // A reply that ended the transfer has said why; otherwise the radio fell silent, or
        // kept answering wrongly until the resends ran out.
        if (endText_.isEmpty()) {
            // endText_ is still empty only after silence or a resend give-up. A give-up then reads
            // as the time-out text, CRLF, then gaveUpText_.
            endText_ = communicationTimeoutText();
            if (!gaveUpText_.isEmpty()) endText_ += QStringLiteral("\r\n") + gaveUpText_;
        }
        const QString left = writeLeftText(transferMode_, record_, values_.channelCount, outcome_);
        if (!left.isEmpty()) endText_ += QStringLiteral("\r\n") + left;
    } else if (outcome_ == TransferOutcome::Cancelled) {
        // A write cancelled part-way leaves the radio as mixed as one that failed.
        endText_ = writeLeftText(transferMode_, record_, values_.channelCount, outcome_);
    }
    // A read commits its staging whatever the outcome, so a partial read still reaches the table.
    if (isRead(transferMode_)) commitStaging(transferMode_, *staging_, table_);
    // Written on every close, reads included, because replies may have updated these values; each
    // is cut to one byte.
    table_.at(systemSlot, field::channelCount) = static_cast<std::uint8_t>(values_.channelCount);
    table_.at(systemSlot, field::displayProtect) =
        static_cast<std::uint8_t>(values_.displayProtectFlag);
    table_.at(systemSlot, field::modelCode) = static_cast<std::uint8_t>(values_.modelCode);
    TransferAction end = action(Kind::End);
    end.outcome = outcome_;
    end.text = endText_;
    return {action(Kind::StopTimeout), end};
}

}  // namespace zr
