// Writing several radios at once against writing one: a full 200-channel write through the
// fleet's lines, first to one simulated radio and then to four at the same time, each radio on
// a pseudo-terminal and a thread of its own at 9600-baud wire timing. Prints the times, their
// ratio, and how much the process's resident memory grew per radio while the four were written.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "radio/fleet_write.h"
#include "radio/sim/pty_radio_thread.h"
#include "radio/sim/radio_seed.h"
#include "radio/transfer_runner.h"

using namespace zr;

namespace {

// Resident memory in KiB, from /proc/self/status.
long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

struct Radios {
    std::vector<std::unique_ptr<PtyRadioThread>> threads;
    std::vector<FleetTarget> targets;
};

bool startRadios(int count, Radios& radios) {
    for (int i = 0; i < count; ++i) {
        auto thread = std::make_unique<PtyRadioThread>(*sim::factoryMemory("MKF", 200));
        IoResult opened = IoResult::success();
        QString device;
        thread->run([&](PtyRadio& r) {
            opened = r.open();
            device = r.slavePath();
        });
        if (!opened.ok()) {
            std::fprintf(stderr, "pseudo-terminal: %s\n", qPrintable(opened.text()));
            return false;
        }
        radios.targets.push_back({QStringLiteral("COM%1").arg(i + 1), device});
        radios.threads.push_back(std::move(thread));
    }
    return true;
}

struct Measured {
    double seconds = 0;
    long peakGrowthKiB = 0;
    bool ok = false;
};

Measured writeFleet(const ChannelTable& table, const MainValues& values, int count) {
    Measured m;
    Radios radios;
    if (!startRadios(count, radios)) return m;
    const long before = residentKiB();
    long peak = before;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&peak] { peak = std::max(peak, residentKiB()); });
    sampler.start(20);
    QElapsedTimer clock;
    clock.start();
    const std::vector<FleetRow> rows = runFleetWrite(table, values, FleetOptions{}, radios.targets);
    m.seconds = clock.nsecsElapsed() / 1e9;
    peak = std::max(peak, residentKiB());
    m.peakGrowthKiB = peak - before;
    m.ok = true;
    for (const FleetRow& row : rows) {
        std::printf("  %-5s %-13s %6.3f s  %s\n", row.port.c_str(), row.device.c_str(), row.seconds,
                    fleetResultText(row).c_str());
        m.ok = m.ok && fleetSucceeded(row);
    }
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The file: a full radio read once, answering at once since its time is not measured.
    sim::RadioMemory full = *sim::factoryMemory("MKF", 200);
    sim::seedChannels(full, 200);
    ChannelTable table;
    MainValues values;
    {
        PtyRadioThread source(full);
        QString device;
        source.run([&](PtyRadio& r) {
            r.setTiming(PtyRadio::Timing::Instant);
            (void)r.open();
            device = r.slavePath();
        });
        if (runTransfer(TransferMode::ReadAll, table, values, device).outcome !=
            TransferOutcome::Completed) {
            std::fprintf(stderr, "the source radio could not be read\n");
            return 1;
        }
    }
    std::printf("one radio:\n");
    const Measured one = writeFleet(table, values, 1);
    std::printf("four radios at once:\n");
    const Measured four = writeFleet(table, values, 4);
    if (!one.ok || !four.ok) {
        std::fprintf(stderr, "a write did not succeed\n");
        return 1;
    }
    std::printf("write all, 200 channels: one radio %.3f s, four at once %.3f s, ratio %.4f\n",
                one.seconds, four.seconds, four.seconds / one.seconds);
    std::printf("resident memory grew by %ld KiB while four were written: %.0f KiB per radio\n",
                four.peakGrowthKiB, four.peakGrowthKiB / 4.0);
    std::printf(
        "(target: four at once within 1.15 of one; under 2048 KiB per radio. Each simulated "
        "radio's own thread runs in this process, started before the measurement)\n");
    return 0;
}
