// A full read and a full write of a 200-channel radio over a pseudo-terminal, against the
// simulated radio at 9600-baud wire timing. Prints the time each took, the floor the line sets
// (every command and reply byte at 10 bits, plus the 5 ms pause before each command) and their
// ratio; then the same with the simulated radio's own time to answer each command added to the
// floor, since no program can save that time. With --trace FILE every byte is recorded in the
// serial trace as well, to show that recording costs a transfer nothing.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "core/channel_table.h"
#include "core/main_values.h"
#include "radio/serial_trace.h"
#include "radio/sim/pty_radio.h"
#include "radio/sim/pty_radio_thread.h"
#include "radio/sim/radio_seed.h"
#include "radio/transfer_engine.h"
#include "radio/transfer_record.h"
#include "radio/transfer_runner.h"

using namespace zr;

namespace {

struct Floor {
    double line = 0;       // the bytes on the wire and the pause before each command
    double withRadio = 0;  // and the radio's time between a command and its reply
};

// The floor of the exchanges the radio saw: replays its commands on a copy of the radio it
// started as, to learn the reply lengths.
Floor floorOf(const sim::RadioMemory& startMemory, const QList<QByteArray>& commands,
              int replyDelayMs) {
    SimulatedRadio replay(startMemory);
    qint64 bytes = 0;
    qint64 replies = 0;
    for (const QByteArray& command : commands) {
        bytes += command.size() + 1;
        if (const auto reply = replay.answer(command)) {
            bytes += reply->size();
            ++replies;
        }
    }
    Floor floor;
    floor.line =
        double(bytes) * 10.0 / 9600.0 + commands.size() * TransferEngine::sendIntervalMs / 1000.0;
    floor.withRadio = floor.line + replies * replyDelayMs / 1000.0;
    return floor;
}

void printRow(const char* what, const QString& commands, double measured, const Floor& floor) {
    std::printf(
        "%-24s %13s  measured %7.3f s  floor %7.3f s  ratio %.4f  with radio %7.3f s  "
        "ratio %.4f\n",
        what, qPrintable(commands), measured, floor.line, measured / floor.line, floor.withRadio,
        measured / floor.withRadio);
}

bool measure(const char* what, TransferMode mode, const sim::RadioMemory& memory,
             ChannelTable& table, MainValues& values, double& measured, Floor& floor) {
    PtyRadioThread radio(memory);
    IoResult opened = IoResult::success();
    QString device;
    radio.run([&](PtyRadio& r) {
        opened = r.open();
        device = r.slavePath();
    });
    if (!opened.ok()) {
        std::fprintf(stderr, "pseudo-terminal: %s\n", qPrintable(opened.text()));
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    const TransferResult result = runTransfer(mode, table, values, device);
    measured = clock.nsecsElapsed() / 1e9;
    QList<QByteArray> commands;
    PtyRadio::LineTiming timing;
    int replyDelayMs = 0;
    radio.run([&](PtyRadio& r) {
        commands = r.commandLog();
        timing = r.lineTiming();
        replyDelayMs = r.processingDelayMs();
    });
    floor = floorOf(memory, commands, replyDelayMs);
    if (result.outcome != TransferOutcome::Completed) {
        std::fprintf(stderr, "%s did not complete: %s\n", what, qPrintable(result.message));
        return false;
    }
    printRow(what, QStringLiteral("%1 commands").arg(commands.size()), measured, floor);
    // Where the time beyond the floor goes: the radio's lateness and the program's turnaround.
    const double lateMs = timing.replies ? timing.lastByteLateNs / 1e6 / timing.replies : 0;
    const double turnMs = timing.turnarounds ? timing.turnaroundNs / 1e6 / timing.turnarounds : 0;
    std::printf(
        "%-24s reply's last byte late by %.3f ms on average; reply to next command "
        "%.3f ms (%.3f ms beyond the pause)\n",
        "", lateMs, turnMs, turnMs - TransferEngine::sendIntervalMs);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype traceAt = arguments.indexOf(QStringLiteral("--trace"));
    if (traceAt > 0) {
        if (traceAt + 1 >= arguments.size()) {
            std::fprintf(stderr, "usage: bench_transfer [--trace FILE]\n");
            return 2;
        }
        const IoResult started = SerialTrace::instance().startFile(
            arguments[traceAt + 1], false, QStringLiteral("bench_transfer"));
        if (!started.ok()) {
            std::fprintf(stderr, "%s\n", qPrintable(started.text()));
            return 1;
        }
        std::printf("recording the serial trace in %s\n", qPrintable(arguments[traceAt + 1]));
    }
    sim::RadioMemory full = *sim::factoryMemory("MKF", 200);
    sim::seedChannels(full, 200);

    ChannelTable table;
    MainValues values;
    double readTime = 0, writeTime = 0;
    Floor readFloor, writeFloor;
    if (!measure("read all, 200 channels", TransferMode::ReadAll, full, table, values, readTime,
                 readFloor)) {
        return 1;
    }
    // Write what was read to a factory-fresh radio of the same market.
    const sim::RadioMemory fresh = *sim::factoryMemory("MKF", 100);
    if (!measure("write all, 200 channels", TransferMode::WriteAll, fresh, table, values, writeTime,
                 writeFloor)) {
        return 1;
    }
    const Floor both{readFloor.line + writeFloor.line, readFloor.withRadio + writeFloor.withRadio};
    printRow("both", QString(), readTime + writeTime, both);
    std::printf(
        "(target: read all and write all each within 1.010 of the floor \"with radio\", which "
        "adds the simulated radio's %d ms before each reply: no program can save that time)\n",
        PtyRadio::defaultProcessingDelayMs);
    if (const IoResult stopped = SerialTrace::instance().stopFile(); !stopped.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(stopped.text()));
        return 1;
    }
    return 0;
}
