/*
 * Runs a simulated radio on the master side of a pseudo-terminal. open() creates the pty, makes
 * the slave raw, and watches two descriptors: the master for incoming bytes and a timerfd that
 * wakes delivery. onReadable() splits the input into CR-ended commands and tracks when each byte
 * finishes crossing the wire. onCommand() gets the reply from the SimulatedRadio, and schedule()
 * stamps every reply byte with a due time. sendDue() writes the bytes whose time has come and
 * re-arms the timer for the next one. All times are nanoseconds on clock_, which open() restarts.
 */
#include "radio/sim/pty_radio.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <pty.h>
#include <sys/timerfd.h>
#include <termios.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace zr {
namespace {

// Turns the millisecond delays of the settings and faults into the nanosecond timeline of the
// queue.
constexpr qint64 nsPerMs = 1000000;

// Reads errno, so it must run before any other call can change it.
QString systemError(const char* what) {
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(strerror(errno)));
}

}  // namespace

// Takes the memory of a default SimulatedRadio, so both constructors start from the same state.
PtyRadio::PtyRadio(QObject* parent) : PtyRadio(SimulatedRadio().memory(), parent) {}

PtyRadio::PtyRadio(sim::RadioMemory memory, QObject* parent)
    : QObject(parent), radio_(std::move(memory)) {}

PtyRadio::~PtyRadio() {
    closeFds();
}

IoResult PtyRadio::open() {
    // Reopening drops the old pty, its notifiers and any queued bytes, so nothing meant for the
    // old line reaches the new one.
    closeFds();
    char name[256] = {};
    if (openpty(&masterFd_, &slaveFd_, name, nullptr, nullptr) != 0) {
        const QString reason = systemError("openpty");
        // Keeps isOpen() false after a failure.
        masterFd_ = slaveFd_ = -1;
        return IoResult::failure(reason);
    }
    // Raw bytes both ways: no echo, no CR/LF translation, no line editing.
    termios settings{};
    // A pseudo-terminal does not pace bytes, so the speed set here only records 9600 baud; the
    // pacing comes from byteTimeNs.
    tcgetattr(slaveFd_, &settings);
    cfmakeraw(&settings);
    cfsetispeed(&settings, B9600);
    cfsetospeed(&settings, B9600);
    tcsetattr(slaveFd_, TCSANOW, &settings);
    // A non-blocking master makes a read without data return EAGAIN, which onReadable() ignores,
    // instead of stalling the event loop.
    fcntl(masterFd_, F_SETFL, fcntl(masterFd_, F_GETFL) | O_NONBLOCK);
    fcntl(masterFd_, F_SETFD, FD_CLOEXEC);
    fcntl(slaveFd_, F_SETFD, FD_CLOEXEC);
    slavePath_ = QString::fromLocal8Bit(name);
    // A timerfd can fire to the nanosecond; non-blocking so the wake handler's read never waits.
    wakeFd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (wakeFd_ < 0) {
        const QString reason = systemError("timerfd_create");
        closeFds();
        return IoResult::failure(reason);
    }

    readNotifier_ = new QSocketNotifier(masterFd_, QSocketNotifier::Read, this);
    connect(readNotifier_, &QSocketNotifier::activated, this, &PtyRadio::onReadable);
    wakeNotifier_ = new QSocketNotifier(wakeFd_, QSocketNotifier::Read, this);
    // Reading the expiration count clears the timerfd's readability; without the read the notifier
    // would fire again and again.
    connect(wakeNotifier_, &QSocketNotifier::activated, this, [this] {
        std::uint64_t expirations = 0;
        if (::read(wakeFd_, &expirations, sizeof expirations) > 0) sendDue();
    });
    // Restarting the clock voids every earlier time stamp, so the wire ends, the timing figures
    // and both buffers are reset with it.
    clock_.start();
    inWireEndNs_ = outWireEndNs_ = 0;
    lineTiming_ = {};
    lastReplyEndNs_ = -1;
    pending_.clear();
    outQueue_.clear();
    return IoResult::success();
}

void PtyRadio::clearLog() {
    commandLog_.clear();
    received_.clear();
}

// Can run repeatedly: notifiers already null and descriptors already -1 are skipped. pending_ and
// the logs are kept.
void PtyRadio::closeFds() {
    for (QSocketNotifier** notifier : {&readNotifier_, &wakeNotifier_}) {
        if (!*notifier) continue;
        // May run inside the notifier's own signal, so let the event loop delete it.
        (*notifier)->setEnabled(false);
        (*notifier)->deleteLater();
        *notifier = nullptr;
    }
    for (int* fd : {&masterFd_, &slaveFd_, &wakeFd_}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
    outQueue_.clear();
}

// A closed radio returns at once, so lineDropped is emitted once per open.
void PtyRadio::dropLine() {
    if (!isOpen()) return;
    closeFds();
    emit lineDropped();
}

void PtyRadio::onReadable() {
    char buffer[512];
    const ssize_t count = ::read(masterFd_, buffer, sizeof buffer);
    if (count <= 0) {
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
        // Cannot happen while we hold the slave open; stop rather than spin.
        readNotifier_->setEnabled(false);
        return;
    }
    const qint64 now = clock_.nsecsElapsed();
    // A turnaround is counted only when a reply has ended and no command is half received, that
    // is, on the first byte of the next command.
    if (lastReplyEndNs_ >= 0 && pending_.isEmpty()) {
        ++lineTiming_.turnarounds;
        lineTiming_.turnaroundNs += now - lastReplyEndNs_;
        lastReplyEndNs_ = -1;
    }
    const qint64 byteTime = timing_ == Timing::Wire ? byteTimeNs : 0;
    // The bytes started crossing when they were written (about now), or when the wire was free.
    qint64 wireAt = qMax(now, inWireEndNs_);
    // onCommand() may drop the line; the rest of the buffer is then discarded.
    for (ssize_t k = 0; k < count && isOpen(); ++k) {
        const char byte = buffer[k];
        wireAt += byteTime;
        received_ += byte;
        if (byte != '\r') {
            pending_ += byte;
            continue;
        }
        const QByteArray command = pending_;
        pending_.clear();
        onCommand(command, wireAt);
    }
    inWireEndNs_ = wireAt;
}

// The command is logged before the fault check, so with dropLineAfterCommands 3 the third command
// drops the line. The radio has already acted on it, and no reply is sent.
void PtyRadio::onCommand(const QByteArray& command, qint64 commandEndNs) {
    commandLog_ << command;
    emit commandReceived(command);
    const std::optional<QByteArray> reply = radio_.answer(command);
    const Misbehaviour& fault = radio_.misbehaviour();
    if (fault.dropLineAfterCommands >= 0 && commandLog_.size() >= fault.dropLineAfterCommands) {
        dropLine();
        return;
    }
    if (!reply) return;
    emit replyQueued(*reply);
    // With Wire timing, the default 1 ms and no extra delay, the reply starts 1,000,000 ns after
    // the command ends. Instant timing keeps only the fault's extra delay.
    const qint64 delayMs = (timing_ == Timing::Wire ? processingDelayMs_ : 0) + fault.extraDelayMs;
    schedule(*reply, commandEndNs + delayMs * nsPerMs);
}

// A reply starts no earlier than the end of any reply still queued, so replies never overlap. With
// pieceSize 4, a pause comes before bytes 4, 8 and so on. Each due time marks the end of its byte.
void PtyRadio::schedule(const QByteArray& reply, qint64 startNs) {
    const Misbehaviour& fault = radio_.misbehaviour();
    const qint64 byteTime = timing_ == Timing::Wire ? byteTimeNs : 0;
    qint64 at = qMax(startNs, outWireEndNs_);
    for (int k = 0; k < reply.size(); ++k) {
        if (fault.pieceSize > 0 && k > 0 && k % fault.pieceSize == 0) {
            at += qint64(fault.piecePauseMs) * nsPerMs;
        }
        at += byteTime;
        outQueue_.push_back({at, reply[k]});
    }
    outWireEndNs_ = at;
    // Bytes already due go out at once, as they do under Instant timing, without a trip through
    // the timer.
    sendDue();
}

void PtyRadio::sendDue() {
    if (!isOpen()) return;
    const qint64 now = clock_.nsecsElapsed();
    QByteArray due;
    qint64 lastDueNs = 0;
    // Bytes that fall due together are gathered into one write; lastDueNs keeps the due time of
    // the last of them.
    while (!outQueue_.empty() && outQueue_.front().dueNs <= now) {
        due += outQueue_.front().byte;
        lastDueNs = outQueue_.front().dueNs;
        outQueue_.pop_front();
    }
    if (!due.isEmpty()) {
        const ssize_t written = ::write(masterFd_, due.constData(), size_t(due.size()));
        // The tty's input queue is far larger than any reply; a short write means the program
        // is not reading, and a real line would lose those bytes too.
        Q_UNUSED(written);
        // An empty queue marks the end of a reply. Its lateness is measured on the last byte
        // written: how long after its due time the write happened.
        if (outQueue_.empty()) {
            ++lineTiming_.replies;
            lineTiming_.lastByteLateNs += now - lastDueNs;
            // The clock is read again after the write, so the turnaround starts when the bytes
            // left.
            lastReplyEndNs_ = clock_.nsecsElapsed();
        }
    }
    if (outQueue_.empty()) return;
    // A zero it_value would disarm the timerfd, hence the floor of 1 ns.
    armWake(qMax<qint64>(1, outQueue_.front().dueNs - clock_.nsecsElapsed()));
}

// Sets a one-shot relative timer with no interval, replacing any earlier setting. For example,
// 1,041,666 ns becomes 0 s and 1,041,666 ns.
void PtyRadio::armWake(qint64 inNs) {
    itimerspec when{};
    when.it_value.tv_sec = time_t(inNs / 1000000000);
    when.it_value.tv_nsec = long(inNs % 1000000000);
    // Cannot fail for an open timerfd and a positive time.
    timerfd_settime(wakeFd_, 0, &when, nullptr);
}

}  // namespace zr
