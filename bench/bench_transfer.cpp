// A full read and a full write of a 200-channel radio over a pseudo-terminal, against the
// simulated radio at 9600-baud wire timing. Prints the time each took, the floor the line sets
// (every command and reply byte at 10 bits, plus the 5 ms pause before each command) and their
// ratio.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "core/main_values.h"
#include "core/channel_table.h"
#include "radio/sim/pty_radio.h"
#include "radio/sim/radio_seed.h"
#include "radio/transfer_engine.h"
#include "radio/transfer_record.h"
#include "radio/transfer_runner.h"

using namespace zr;

namespace {

// The floor of the exchanges the radio saw: replays its commands on a copy of the radio it
// started as, to learn the reply lengths.
double floorSeconds(const sim::RadioMemory& startMemory, const QList<QByteArray>& commands) {
    SimulatedRadio replay(startMemory);
    qint64 bytes = 0;
    for (const QByteArray& command : commands) {
        bytes += command.size() + 1;
        if (const auto reply = replay.answer(command)) bytes += reply->size();
    }
    return double(bytes) * 10.0 / 9600.0 +
           commands.size() * TransferEngine::sendIntervalMs / 1000.0;
}

bool measure(const char* what, TransferMode mode, const sim::RadioMemory& memory, ChannelTable& table,
             MainValues& values, double& measured, double& floor) {
    PtyRadio radio(memory);
    if (const IoResult opened = radio.open(); !opened.ok()) {
        std::fprintf(stderr, "pseudo-terminal: %s\n", qPrintable(opened.text()));
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    const TransferResult result = runTransfer(mode, table, values, radio.slavePath());
    measured = clock.nsecsElapsed() / 1e9;
    floor = floorSeconds(memory, radio.commandLog());
    if (result.outcome != TransferOutcome::Completed) {
        std::fprintf(stderr, "%s did not complete: %s\n", what, qPrintable(result.message));
        return false;
    }
    std::printf("%-28s %5lld commands  measured %7.3f s  floor %7.3f s  ratio %.4f\n", what,
                static_cast<long long>(radio.commandLog().size()), measured, floor,
                measured / floor);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    sim::RadioMemory full = *sim::factoryMemory("MKF", 200);
    sim::seedChannels(full, 200);

    ChannelTable table;
    MainValues values;
    double readTime = 0, readFloor = 0, writeTime = 0, writeFloor = 0;
    if (!measure("read all, 200 channels", TransferMode::ReadAll, full, table, values, readTime,
                 readFloor)) {
        return 1;
    }
    // Write what was read to a factory-fresh radio of the same market.
    const sim::RadioMemory fresh = *sim::factoryMemory("MKF", 100);
    if (!measure("write all, 200 channels", TransferMode::WriteAll, fresh, table, values,
                 writeTime, writeFloor)) {
        return 1;
    }
    std::printf("%-28s %5s           measured %7.3f s  floor %7.3f s  ratio %.4f (target 1.05)\n",
                "both", "", readTime + writeTime, readFloor + writeFloor,
                (readTime + writeTime) / (readFloor + writeFloor));
    return 0;
}
