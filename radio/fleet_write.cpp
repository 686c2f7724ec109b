/*
 * Runs one FleetLine worker per target, each on a QThread of its own, and gathers their results on
 * the owner's thread. start builds a setup per target, moves the worker onto its thread and relays
 * its progress, verifying and finished signals as signals tagged with the line's index.
 * onLineFinished reads the worker's row and trace problem, makes the backup, marks the line ended
 * and quits its thread, and emits finished once no line is left running. The destructor cancels
 * lines not yet ended and waits for every thread; runFleetWrite wraps all of this in a local event
 * loop to give a blocking call.
 */
#include "radio/fleet_write.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QThread>

#include "radio/transfer_backup.h"

namespace zr {

FleetWrite::FleetWrite(const ChannelTable& table, const MainValues& values, FleetOptions options,
                       QObject* parent)
    : QObject(parent), table_(table), values_(values), options_(std::move(options)) {}

FleetWrite::~FleetWrite() {
    for (Line& line : lines_) {
        // The cancel is posted to the worker's own thread before its thread is told to quit; ended
        // lines are skipped because their worker is already on its way to deletion.
        if (!line.ended) QMetaObject::invokeMethod(line.worker, &FleetLine::cancel);
        line.thread->quit();
    }
    // The workers go with their threads (deleteLater on finished); their ports close as they go.
    for (Line& line : lines_) line.thread->wait();
}

// A second call returns at once, so the line indices handed out by the first call stay valid.
void FleetWrite::start(const std::vector<FleetTarget>& targets) {
    if (started_) return;
    started_ = true;
    // Sized once before the loop, so the Line references and the indices captured below never move
    // while the loop runs.
    lines_.resize(targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const int index = int(i);
        FleetLineSetup setup{
            .target = targets[i],
            .table = table_,
            .values = values_,
            .part = options_.part,
            .verify = options_.verify,
            .acceptMarketMismatch = options_.acceptMarketMismatch,
            .retryLimit = options_.retryLimit,
            .tracePath = options_.tracePath ? options_.tracePath(targets[i].port) : QString(),
            .traceProgram = options_.traceProgram,
            .summarySink = options_.summarySink};
        Line& line = lines_[i];
        line.worker = new FleetLine(std::move(setup));
        // Taken before the worker leaves this thread; until the line ends, the row carries only
        // what the worker knew at construction.
        line.row = line.worker->row();
        line.thread = new QThread(this);
        line.thread->setObjectName(QStringLiteral("fleet ") + targets[i].port);
        line.worker->moveToThread(line.thread);
        // The worker is deleted on its own thread once that thread's event loop stops, which is
        // what makes the quit in onLineFinished and in the destructor release it.
        connect(line.thread, &QThread::finished, line.worker, &QObject::deleteLater);
        // Each lambda captures the line's index rather than the Line, and has this as its context,
        // so the relayed signals are emitted on the owner's thread.
        connect(line.worker, &FleetLine::progress, this, [this, index](int value, int maximum) {
            emit lineProgress(index, value, maximum);
        });
        connect(line.worker, &FleetLine::verifying, this,
                [this, index] { emit lineVerifying(index); });
        connect(line.worker, &FleetLine::finished, this, [this, index] { onLineFinished(index); });
        line.thread->start();
        // Posted after the thread starts, so run executes on the worker's thread and not here.
        QMetaObject::invokeMethod(line.worker, &FleetLine::run);
    }
    // With no targets no line will ever end, so finished is posted from here instead and arrives
    // through the event loop rather than inside start.
    if (lines_.empty())
        QMetaObject::invokeMethod(this, &FleetWrite::finished, Qt::QueuedConnection);
}

void FleetWrite::cancel(int index) {
    // at() throws for an index outside 0..lineCount()-1.
    Line& line = lines_.at(std::size_t(index));
    if (!line.ended) QMetaObject::invokeMethod(line.worker, &FleetLine::cancel);
}

void FleetWrite::cancelAll() {
    for (int i = 0; i < lineCount(); ++i) cancel(i);
}

bool FleetWrite::isRunning() const {
    return std::any_of(lines_.begin(), lines_.end(), [](const Line& l) { return !l.ended; });
}

std::vector<FleetRow> FleetWrite::rows() const {
    std::vector<FleetRow> rows;
    for (const Line& line : lines_) rows.push_back(line.row);
    return rows;
}

void FleetWrite::onLineFinished(int index) {
    Line& line = lines_.at(std::size_t(index));
    // A line that has already ended is not read, backed up or counted a second time.
    if (line.ended) return;
    // The worker has emitted its last signal and waits idle; what it holds is read here before
    // its thread is let go.
    line.row = line.worker->row();
    if (!line.worker->traceProblem().isEmpty()) {
        warnings_ << tr("%1: the trace could not be written whole (%2).")
                         .arg(QString::fromStdString(line.row.port), line.worker->traceProblem());
    }
    // Runs before the thread is let go, because the backup reads the worker's result, written
    // table and model code, and it fills row.backup in the row just taken.
    backUp(line);
    line.ended = true;
    line.thread->quit();
    emit lineEnded(index);
    // Only the last line to end emits finished.
    if (!isRunning()) emit finished();
}

void FleetWrite::backUp(Line& line) {
    // Without a backup folder, nothing is written and row.backup is left as the worker reported
    // it.
    if (!options_.backups) return;
    const QString port = QString::fromStdString(line.row.port);
    const BackupNote note = backUpTransfer(
        *options_.backups, writeMode(options_.part), line.worker->writeResult(),
        line.worker->writtenTable(), line.worker->modelCode(), QDateTime::currentDateTime(), port);
    line.row.backup = note.path.toStdString();
    if (note.problem) warnings_ << port + QStringLiteral(": ") + note.text;
}

QString fleetTracePath(const QString& tracePath, const QString& port) {
    const QFileInfo info(tracePath);
    // For "logs/run.v2.txt", completeBaseName gives "run.v2" and the suffix "txt", so the result
    // is "logs/run.v2-" plus the port tag plus ".txt"; a name without a suffix gets no dot.
    QString name = info.completeBaseName() + QLatin1Char('-') + backupPortTag(port);
    if (!info.suffix().isEmpty()) name += QLatin1Char('.') + info.suffix();
    return info.dir().filePath(name);
}

std::vector<FleetRow> runFleetWrite(const ChannelTable& table, const MainValues& values,
                                    const FleetOptions& options,
                                    const std::vector<FleetTarget>& targets, QStringList* warnings,
                                    const std::function<void(int, int, int)>& progress) {
    FleetWrite fleet(table, values, options);
    QEventLoop loop;
    QObject::connect(&fleet, &FleetWrite::finished, &loop, &QEventLoop::quit);
    // fleet is the context, so the callback runs on the calling thread.
    if (progress) QObject::connect(&fleet, &FleetWrite::lineProgress, &fleet, progress);
    fleet.start(targets);
    // With no targets nothing is running, and the empty rows come back at once.
    if (fleet.isRunning()) loop.exec();
    if (warnings) *warnings = fleet.warnings();
    return fleet.rows();
}

}  // namespace zr
