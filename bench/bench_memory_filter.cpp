// Prints what the memory grid's filter costs on each key press over 200 channels in use: the
// matching alone, the matching with the grid's rows refilled, and that with the grid drawn
// (offscreen). A key press should take well under 5 ms.
#include <QApplication>
#include <QLineEdit>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "core/channel_filter.h"
#include "tests/files/sample_tables.h"
#include "ui/main/channel_grids.h"
#include "ui/main/grid_control.h"
#include "ui/main/memory_filter.h"

namespace {

constexpr int channelCount = 200;

// What a user types, one key at a time: a frequency, then a name.
const std::vector<std::vector<std::string>> typings = {
    {"1", "14", "145", "145.", "145,5"},
    {"R", "RE", "REP"},
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const zr::ChannelTable table = zr::fullSampleTable();

    zr::GridControl grid;
    zr::setupMemGrid(grid, channelCount);
    zr::fitGrid(&grid, 16, true);
    zr::MemoryFilter filterBar;
    grid.show();

    for (const auto& typing : typings) {
        std::printf("typing \"%s\":\n", typing.back().c_str());
        for (const std::string& text : typing) {
            zr::ChannelFilter filter;
            filter.setText(text);
            std::size_t shown = 0;
            const double matchUs = zr::bench::microsecondsPerCall(
                [&] { shown = filter.shownSlots(table, channelCount).size(); });
            filterBar.box()->setText(QString::fromStdString(text));
            const double refillUs = zr::bench::microsecondsPerCall(
                [&] { filterBar.fillMemGrid(grid, table, channelCount); });
            const double drawnUs = zr::bench::microsecondsPerCall([&] {
                filterBar.fillMemGrid(grid, table, channelCount);
                grid.viewport()->repaint();
            });
            std::printf(
                "  %-6s %3zu rows: match %7.1f us, with the rows refilled %7.1f us, "
                "drawn %7.1f us\n",
                text.c_str(), shown, matchUs, refillUs, drawnUs);
        }
        // The whole typing, each key press refilling from the rows the one before left.
        const double perKeyUs = zr::bench::microsecondsPerCall([&] {
                                    filterBar.box()->clear();
                                    filterBar.fillMemGrid(grid, table, channelCount);
                                    for (const std::string& text : typing) {
                                        filterBar.box()->setText(QString::fromStdString(text));
                                        filterBar.fillMemGrid(grid, table, channelCount);
                                        grid.viewport()->repaint();
                                    }
                                }) /
                                double(typing.size() + 1);
        std::printf("  per key press, refilled and drawn: %.1f us (%.2f ms)\n", perKeyUs,
                    perKeyUs / 1000);
    }
    return 0;
}
