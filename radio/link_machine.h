// The events a serial exchange is driven by, shared by the clone transfer and the channel
// display protect exchange so that one adapter can run either over a port and two timers.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace zr {

enum class TransferOutcome {
    Completed,
    Failed,     // no reply in time, or a reply that did not fit: "Communication timeout error."
    Refused,    // the market check refused the radio; nothing was written
    Declined,   // the user answered No to the market warning
    Cancelled,  // Cancel: a read keeps what it received
    PortError,  // the port could not be opened; the table is untouched
    Closed,     // the close box: ended at once, the table untouched
};

struct TransferAction {
    enum class Kind {
        Send,             // bytes
        Pause,            // value ms, a blocking pause
        DiscardReceived,  // drop what is waiting in the receive buffer
        ArmSendTimer,     // value ms, single shot
        StopSendTimer,
        ArmTimeout,  // value ms, single shot
        StopTimeout,
        SetProgressMaximum,  // value
        SetProgressValue,    // value
        ShowRetries,         // text: command letters; value: resends so far (0 once a reply fits)
        Ask,                 // text: a Yes/No question; answer with TransferEngine::answer
        End,                 // outcome and text (the message to show, empty for none)
    };
    Kind kind = Kind::Send;
    int value = 0;
    QByteArray bytes;
    QString text;
    TransferOutcome outcome = TransferOutcome::Completed;
};
using TransferActions = std::vector<TransferAction>;

// An action that carries at most a number (an interval, a progress value).
inline TransferAction action(TransferAction::Kind kind, int value = 0) {
    TransferAction a;
    a.kind = kind;
    a.value = value;
    return a;
}

class LinkMachine {
public:
    virtual ~LinkMachine() = default;
    virtual TransferActions sendTimerFired() = 0;
    virtual TransferActions bytesArrived(const QByteArray& bytes) = 0;
    virtual TransferActions lineEvent() = 0;
    virtual TransferActions timeoutFired() = 0;
};

}  // namespace zr
