#include "radio/serial_trace.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTime>

#include <algorithm>
#include <cstdio>

namespace zr {
namespace {

constexpr int bytesPerLine = 16;
// Enough to hold a whole exchange of many commands, small enough to go out in one write.
constexpr qsizetype writeOutAt = 64 * 1024;
// The summary shows this much of a reply, then only its length.
constexpr int summaryShown = 40;

const char hexDigits[] = "0123456789ABCDEF";

void appendTime(QByteArray& out, qint64 msOfDay) {
    const qint64 ms = msOfDay % 1000;
    const qint64 s = msOfDay / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%03lld",
                  static_cast<long long>(s / 3600 % 24), static_cast<long long>(s / 60 % 60),
                  static_cast<long long>(s % 60), static_cast<long long>(ms));
    out += text;
}

}  // namespace

SerialTrace& SerialTrace::instance() {
    static SerialTrace trace;
    return trace;
}

SerialTrace::~SerialTrace() {
    // What is waiting goes out; a recorder that ends with its file open was not stopped by
    // its owner, and the lines are still worth having.
    if (file_.isOpen()) (void)stopFile();
}

QByteArray SerialTrace::formatChunk(qint64 msOfDay, const char* direction,
                                    const QByteArray& bytes) {
    QByteArray out;
    out.reserve((bytes.size() / bytesPerLine + 1) * 90);
    for (qsizetype start = 0; start < bytes.size() || start == 0; start += bytesPerLine) {
        if (start == 0) {
            appendTime(out, msOfDay);
            out += "  ";
            out += direction;
            out += "  ";
        } else {
            out += '\n';
            out += QByteArray(12 + 2 + 2 + 2, ' ');
        }
        const qsizetype end = std::min(bytes.size(), start + bytesPerLine);
        QByteArray text;
        for (qsizetype i = start; i < bytesPerLine + start; ++i) {
            if (i < end) {
                const auto b = static_cast<unsigned char>(bytes[i]);
                out += hexDigits[b >> 4];
                out += hexDigits[b & 15];
                text += (b >= 0x20 && b < 0x7F) ? char(b) : '.';
            } else {
                out += "  ";
            }
            if (i + 1 < bytesPerLine + start) out += ' ';
        }
        out += "  ";
        out += text;
        if (bytes.isEmpty()) break;
    }
    return out;
}

QString SerialTrace::summaryOf(const QByteArray& bytes) {
    QByteArray body = bytes;
    if (body.endsWith('\r')) body.chop(1);
    QString shown;
    for (qsizetype i = 0; i < body.size() && i < summaryShown; ++i) {
        const auto b = static_cast<unsigned char>(body[i]);
        if (b >= 0x20 && b < 0x7F)
            shown += QLatin1Char(char(b));
        else
            shown += QStringLiteral("\\x") +
                     QString::number(b, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    }
    if (body.isEmpty()) shown = bytes.isEmpty() ? QStringLiteral("nothing") : QStringLiteral("CR");
    if (body.size() > summaryShown) shown += QStringLiteral("...");
    return shown + (bytes.size() == 1 ? QStringLiteral(" (1 byte)")
                                      : QStringLiteral(" (%1 bytes)").arg(bytes.size()));
}

IoResult SerialTrace::startFile(const QString& path, bool append, const QString& program) {
    if (recordingFile()) {
        if (const IoResult stopped = stopFile(); !stopped.ok()) return stopped;
    }
    QMutexLocker lock(&mutex_);
    file_.setFileName(path);
    // Unbuffered: the lines are gathered in pending_ already, and a write that fails then says
    // why (a short write into a buffer is reported as an unknown error).
    // A device or a pipe (/dev/stderr, a FIFO) has no end to seek to.
    const QFileInfo info(path);
    const bool toEnd = append && (!info.exists() || info.isFile());
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered |
                                     (toEnd ? QIODevice::Append : QIODevice::Truncate);
    if (!file_.open(mode)) {
        const QString reason = file_.errorString();
        return IoResult::failure(path + QStringLiteral(": ") + reason);
    }
    writeError_.clear();
    clock_.start();
    const QDateTime now = QDateTime::currentDateTime();
    startMsOfDay_ = now.time().msecsSinceStartOfDay();
    pending_ = "# " + program.toUtf8() + " serial trace, started " +
               now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toUtf8() +
               ". -> sent, <- received, <x received and discarded unread, -- the port.\n";
    writeOut();
    if (!writeError_.isEmpty()) {
        // Not even the header went in (a full disk): no recording, and nothing left to report
        // when the program ends.
        const QString error = writeError_;
        writeError_.clear();
        pending_.clear();
        file_.close();
        file_.unsetError();
        return IoResult::failure(error);
    }
    updateActive();
    return IoResult::success();
}

IoResult SerialTrace::stopFile() {
    QMutexLocker lock(&mutex_);
    if (!file_.isOpen()) return IoResult::success();
    writeOut();
    file_.close();
    if (file_.error() != QFileDevice::NoError && writeError_.isEmpty())
        writeError_ = file_.fileName() + QStringLiteral(": ") + file_.errorString();
    updateActive();
    const QString error = writeError_;
    writeError_.clear();
    return error.isEmpty() ? IoResult::success() : IoResult::failure(error);
}

bool SerialTrace::recordingFile() const {
    QMutexLocker lock(&mutex_);
    return file_.isOpen();
}

QString SerialTrace::filePath() const {
    QMutexLocker lock(&mutex_);
    return file_.isOpen() ? file_.fileName() : QString();
}

void SerialTrace::setSummarySink(std::function<void(const QString&)> sink) {
    QMutexLocker lock(&mutex_);
    sink_ = std::move(sink);
    replySoFar_.clear();
    if (!clock_.isValid()) clock_.start();
    updateActive();
}

void SerialTrace::updateActive() {
    active_.store(file_.isOpen() || bool(sink_) || keeping_, std::memory_order_relaxed);
}

void SerialTrace::keepLastTransfer(bool on) {
    QMutexLocker lock(&mutex_);
    keeping_ = on;
    if (on && !clock_.isValid()) {
        startMsOfDay_ = QTime::currentTime().msecsSinceStartOfDay();
        clock_.start();
    }
    updateActive();
}

QByteArray SerialTrace::lastTransfer() const {
    QMutexLocker lock(&mutex_);
    QByteArray out = keptStart_;
    if (leftOutLines_ > 0) {
        out += "... " + QByteArray::number(leftOutLines_) + " lines (" +
               QByteArray::number(leftOutBytes_) + " bytes) left out here ...\n";
    }
    for (const QByteArray& lines : keptEnd_) out += lines;
    return out;
}

void SerialTrace::keep(const QByteArray& lines) {
    if (!keeping_) return;
    constexpr qsizetype half = lastTransferBound / 2;
    if (keptEnd_.empty() && keptStart_.size() + lines.size() <= half) {
        keptStart_ += lines;
        return;
    }
    keptEnd_.push_back(lines);
    keptEndSize_ += lines.size();
    while (keptEndSize_ > half && keptEnd_.size() > 1) {
        const QByteArray& oldest = keptEnd_.front();
        leftOutLines_ += oldest.count('\n');
        leftOutBytes_ += oldest.size();
        keptEndSize_ -= oldest.size();
        keptEnd_.pop_front();
    }
}

qint64 SerialTrace::msOfDay() const {
    return startMsOfDay_ + clock_.elapsed();
}

void SerialTrace::append(const char* direction, const QByteArray& bytes) {
    if (!file_.isOpen() && !keeping_) return;
    const QByteArray lines = formatChunk(msOfDay(), direction, bytes) + '\n';
    keep(lines);
    if (!file_.isOpen()) return;
    pending_ += lines;
    if (pending_.size() >= writeOutAt) writeOut();
}

void SerialTrace::note(const QString& text) {
    if (!file_.isOpen() && !keeping_) return;
    QByteArray line;
    appendTime(line, msOfDay());
    line += "  --  " + text.toUtf8() + '\n';
    keep(line);
    if (file_.isOpen()) pending_ += line;
}

void SerialTrace::startKeeping() {
    keptStart_.clear();
    keptEnd_.clear();
    keptEndSize_ = 0;
    leftOutLines_ = 0;
    leftOutBytes_ = 0;
}

void SerialTrace::writeOut() {
    if (pending_.isEmpty() || !file_.isOpen()) return;
    // After a failed write the file would have a hole; the rest is dropped and the first
    // failure is what the user hears of when the recording stops.
    if (writeError_.isEmpty()) {
        // A write that stops at a size limit first writes what fits; the next one tells why.
        qint64 written = 0;
        while (written < pending_.size()) {
            const qint64 n = file_.write(pending_.constData() + written, pending_.size() - written);
            if (n <= 0) break;
            written += n;
        }
        if (written < pending_.size())
            writeError_ = file_.fileName() + QStringLiteral(": ") + file_.errorString();
    }
    pending_.clear();
}

void SerialTrace::summarise(const QString& line) {
    if (sink_) sink_(line);
}

void SerialTrace::summariseReplyEnd() {
    if (replySoFar_.isEmpty()) return;
    summarise(QStringLiteral("<- ") + summaryOf(replySoFar_));
    replySoFar_.clear();
}

void SerialTrace::portOpened(const QString& device) {
    QMutexLocker lock(&mutex_);
    startKeeping();
    note(QStringLiteral("opened ") + device + QStringLiteral(" at 9600,N,8,1"));
    replySoFar_.clear();
}

void SerialTrace::portOpenFailed(const QString& device, const QString& text) {
    QMutexLocker lock(&mutex_);
    QString oneLine = text;
    oneLine.replace(QLatin1String("\r\n"), QLatin1String(" / "));
    // An attempt that failed is the transfer a report is about.
    startKeeping();
    note(QStringLiteral("could not open ") + device + QStringLiteral(": ") + oneLine);
    writeOut();
}

void SerialTrace::portClosed(const QString& device) {
    QMutexLocker lock(&mutex_);
    summariseReplyEnd();
    note(QStringLiteral("closed ") + device);
    // A transfer has ended: a good moment to put its lines on the disk.
    writeOut();
}

void SerialTrace::sent(const QByteArray& bytes) {
    QMutexLocker lock(&mutex_);
    append("->", bytes);
    // A reply cut short by the next command is still worth a line.
    summariseReplyEnd();
    if (sink_) summarise(QStringLiteral("-> ") + summaryOf(bytes));
}

void SerialTrace::received(const QByteArray& bytes) {
    QMutexLocker lock(&mutex_);
    append("<-", bytes);
    if (!sink_) return;
    // One line a reply: pieces are gathered up to each CR.
    qsizetype from = 0;
    for (qsizetype cr = bytes.indexOf('\r'); cr >= 0; cr = bytes.indexOf('\r', from)) {
        replySoFar_ += bytes.mid(from, cr + 1 - from);
        summariseReplyEnd();
        from = cr + 1;
    }
    replySoFar_ += bytes.mid(from);
}

void SerialTrace::discarded(const QByteArray& bytes) {
    QMutexLocker lock(&mutex_);
    append("<x", bytes);
    if (sink_) summarise(QStringLiteral("<x ") + summaryOf(bytes) + QStringLiteral(" discarded"));
}

void SerialTrace::lineEvent(const QString& text) {
    QMutexLocker lock(&mutex_);
    summariseReplyEnd();
    note(QStringLiteral("line event: ") + text);
    summarise(QStringLiteral("-- line event: ") + text);
}

void SerialTrace::portNote(const QString& text, bool inSummary) {
    QMutexLocker lock(&mutex_);
    note(text);
    if (inSummary) summarise(QStringLiteral("-- ") + text);
}

}  // namespace zr
