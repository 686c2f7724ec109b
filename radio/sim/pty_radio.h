// A simulated radio behind a pseudo-terminal. Open it, hand slavePath() to the program (or to
// QSerialPort in a test), and the radio answers over a real tty. By default it keeps a real
// 9600-baud line's timing: a reply cannot start before the command has crossed the wire (10
// bits a byte), the radio takes a short processing time, and the reply then arrives byte by
// byte at wire speed, each byte written when it is due (to the microsecond, not on the next
// whole millisecond). Instant timing answers at once, for quick unit tests only: a program that
// discards its receive buffer right after sending would lose such replies.
#pragma once

#include "radio/sim/simulated_radio.h"
#include "store/io_result.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

#include <deque>

class QSocketNotifier;

namespace zr {

class PtyRadio : public QObject {
    Q_OBJECT
public:
    enum class Timing { Wire, Instant };

    // Plays a factory-fresh 200-channel radio of market MKF.
    explicit PtyRadio(QObject* parent = nullptr);
    explicit PtyRadio(sim::RadioMemory memory, QObject* parent = nullptr);
    ~PtyRadio() override;

    // Creates the pseudo-terminal; a failure carries the system's reason.
    IoResult open();
    bool isOpen() const { return masterFd_ >= 0; }
    QString slavePath() const { return slavePath_; }

    SimulatedRadio& radio() { return radio_; }
    const SimulatedRadio& radio() const { return radio_; }

    void setTiming(Timing timing) { timing_ = timing; }
    Timing timing() const { return timing_; }
    // Time the radio takes between the end of a command and the start of its reply.
    static constexpr int defaultProcessingDelayMs = 1;
    void setProcessingDelayMs(int ms) { processingDelayMs_ = ms; }
    int processingDelayMs() const { return processingDelayMs_; }

    // Commands received, without their CR, in order; and every byte received.
    const QList<QByteArray>& commandLog() const { return commandLog_; }
    const QByteArray& receivedBytes() const { return received_; }
    void clearLog();
    // Nanoseconds a byte takes on the wire at 9600 baud with 10 bits a byte.
    static constexpr qint64 byteTimeNs = 10LL * 1000000000LL / 9600;

    // Where the time of an exchange goes, for the transfer benchmark: how late the last byte of
    // each reply left the radio against its wire time, and how long the program took from that
    // byte to the first byte of its next command (the pause it keeps before a command included).
    struct LineTiming {
        qint64 replies = 0;
        qint64 lastByteLateNs = 0;  // summed over the replies
        qint64 turnarounds = 0;
        qint64 turnaroundNs = 0;  // summed over the turnarounds
    };
    const LineTiming& lineTiming() const { return lineTiming_; }

    // Pulls the cable: the pseudo-terminal closes and the program sees its line drop.
    void dropLine();

signals:
    void commandReceived(const QByteArray& command);
    // The reply to the command just received, as it is queued for the line.
    void replyQueued(const QByteArray& reply);
    void lineDropped();

private:
    void onReadable();
    void onCommand(const QByteArray& command, qint64 commandEndNs);
    void schedule(const QByteArray& reply, qint64 startNs);
    void sendDue();
    // Wakes sendDue() in the given nanoseconds (at least 1).
    void armWake(qint64 inNs);
    void closeFds();

    SimulatedRadio radio_;
    Timing timing_ = Timing::Wire;
    int processingDelayMs_ = defaultProcessingDelayMs;

    int masterFd_ = -1;
    int slaveFd_ = -1;  // kept open so the line stays up while the program has it closed
    QString slavePath_;
    QSocketNotifier* readNotifier_ = nullptr;
    int wakeFd_ = -1;  // a timerfd: millisecond timers would deliver each reply up to 1 ms late
    QSocketNotifier* wakeNotifier_ = nullptr;
    QElapsedTimer clock_;

    QByteArray pending_;      // bytes of a command whose CR has not arrived
    qint64 inWireEndNs_ = 0;  // when the last received byte finished crossing the wire
    qint64 outWireEndNs_ = 0;
    struct OutByte {
        qint64 dueNs;  // when the byte has fully arrived at the other end
        char byte;
    };
    std::deque<OutByte> outQueue_;

    QList<QByteArray> commandLog_;
    QByteArray received_;
    LineTiming lineTiming_;
    qint64 lastReplyEndNs_ = -1;  // when the last byte of the latest reply was written
};

}  // namespace zr
