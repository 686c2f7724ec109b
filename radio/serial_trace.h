// The serial trace: every byte the program sends and receives on any port, with the time to
// the millisecond, for the user to attach to a problem report; and the same traffic as one
// line per command and per reply, for --verbose. One recorder serves the whole process, since
// the port the trace is about is opened by whichever dialog or command runs next; a transfer
// that runs beside others (writing several radios at once) records into one of its own.
//
// A file line: "14:23:10.123  ->  49 44 0D                                         ID."
// that is the time of day, the direction (-> sent, <- received, <x received and then discarded
// unread, -- an event of the port), up to 16 bytes in hex and the same bytes as text (bytes
// outside printable ASCII shown as '.'). Longer chunks go on in lines without time and
// direction.
//
// The file is a log, appended to as the bytes pass rather than written whole at the end: what
// led up to a hang or a crash is exactly what a report needs, and an atomic save would leave
// nothing until the recording stops. Lines are gathered in memory and written out when the port
// closes, when a few kilobytes are waiting and when the recording stops, so that recording
// costs a transfer no write to the disk per byte.
//
// Apart from the file, the lines of the last transfer (from a port's open to its close) can be
// kept in memory, so that a failure can still be reported after it happened with no file trace
// on. They are bounded: past the bound the start (the wake-up and the ID) and the end (where it
// failed) are kept, with a line saying how much was left out between them.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QString>

#include <atomic>
#include <deque>
#include <functional>

#include "store/io_result.h"

namespace zr {

class SerialTrace {
public:
    // The process's recorder, which every port uses unless given another.
    static SerialTrace& instance();
    SerialTrace() = default;
    SerialTrace(const SerialTrace&) = delete;
    SerialTrace& operator=(const SerialTrace&) = delete;
    ~SerialTrace();

    // True while a file is recorded or a summary sink is set; the port checks this first, so
    // that without a trace nothing is formatted.
    bool active() const { return active_.load(std::memory_order_relaxed); }

    // Starts recording to a file, emptied first or appended to; a recording already running
    // is stopped first. The header line names the program and the date.
    IoResult startFile(const QString& path, bool append, const QString& program);
    // Stops recording and writes out what is waiting. A failure tells the first write that
    // failed since the start (the file then lacks lines from there on).
    IoResult stopFile();
    bool recordingFile() const;
    QString filePath() const;

    // Keeps the last transfer's lines in memory from now on; the programs turn it on at start.
    void keepLastTransfer(bool on);
    // The last transfer's lines, ended by a line break each; empty when no port was opened
    // while kept. A next open starts afresh.
    QByteArray lastTransfer() const;
    // How many bytes of lines the memory holds at most, the line about the gap aside.
    static constexpr qsizetype lastTransferBound = 256 * 1024;

    // Each command sent and each reply received as one short line ("-> ID", "<- ID QM640A"),
    // handed to the sink as it happens; an empty sink turns it off.
    void setSummarySink(std::function<void(const QString&)> sink);

    // What the port reports; cheap to call, but callers check active() first.
    void portOpened(const QString& device);
    void portOpenFailed(const QString& device, const QString& text);
    void portClosed(const QString& device);
    void sent(const QByteArray& bytes);
    void received(const QByteArray& bytes);
    void discarded(const QByteArray& bytes);
    void lineEvent(const QString& text);
    // Something the program found out about the port ("low latency on ..."), as a "--" line;
    // in the summary too when it is worth the user's notice.
    void portNote(const QString& text, bool inSummary);

    // The lines of one chunk in the file's form, without the end of line of the last; the
    // time is milliseconds since midnight.
    static QByteArray formatChunk(qint64 msOfDay, const char* direction, const QByteArray& bytes);
    // A command or reply as the summary shows it: control bytes escaped, a long one cut with
    // its length.
    static QString summaryOf(const QByteArray& bytes);

private:
    void updateActive();
    qint64 msOfDay() const;
    void append(const char* direction, const QByteArray& bytes);
    void note(const QString& text);
    void writeOut();
    void keep(const QByteArray& lines);
    void startKeeping();
    void summarise(const QString& line);
    void summariseReplyEnd();

    std::atomic<bool> active_{false};
    mutable QMutex mutex_;
    QFile file_;
    QByteArray pending_;  // lines not yet written to the file
    QString writeError_;
    qint64 startMsOfDay_ = 0;
    QElapsedTimer clock_;
    std::function<void(const QString&)> sink_;
    QByteArray replySoFar_;  // received bytes of a reply not ended by CR yet, for the summary
    // The last transfer in memory: the start up to half the bound, then the latest lines up to
    // the other half, the ones pushed out between them counted.
    bool keeping_ = false;
    QByteArray keptStart_;
    std::deque<QByteArray> keptEnd_;
    qsizetype keptEndSize_ = 0;
    qsizetype leftOutLines_ = 0;
    qsizetype leftOutBytes_ = 0;
};

}  // namespace zr
