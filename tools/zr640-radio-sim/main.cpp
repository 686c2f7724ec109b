// zr640-radio-sim: a simulated ZR-640 radio on a pseudo-terminal, so that the programmer can
// be tried without a radio. Prints the terminal's path and plays the radio until Ctrl+C.
#include "sim_options.h"

#include "radio/serial_trace.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>

namespace {

// Written by the signal handler through [1] and read by the event loop through [0].
int signalPipe[2] = {-1, -1};

// Only an async-signal-safe write here; the event loop does the rest.
void onSignal(int) {
    const char byte = 1;
    // The result is ignored. If the write fails, no quit is signalled.
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}

void print(const QString& text) {
    // Flushed at once, so that a process reading stdout through a pipe sees the terminal's path
    // without waiting for a buffer to fill.
    std::fputs(qPrintable(text + '\n'), stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zr640-radio-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZR640_VERSION));

    QString message;
    int exitCode = 0;
    const std::optional<SimOptions> options =
        parseSimOptions(QCoreApplication::arguments(), &message, &exitCode);
    if (!options) {
        // Help and version go to stdout with exit code 0. Errors go to stderr with the code the
        // parser set.
        std::fputs(qPrintable(message + '\n'), exitCode == 0 ? stdout : stderr);
        return exitCode;
    }

    zr::PtyRadio radio(options->memory);
    // The faults, pace and delay are applied before the terminal is opened.
    radio.radio().misbehaviour() = options->misbehaviour;
    radio.setTiming(options->timing);
    radio.setProcessingDelayMs(options->processingDelayMs);
    if (const zr::IoResult opened = radio.open(); !opened.ok()) {
        std::fputs(qPrintable("Cannot open a pseudo-terminal: " + opened.text() + '\n'), stderr);
        return 1;
    }

    // The handlers are installed only after the pair exists, so onSignal never writes to -1.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) {
        std::perror("socketpair");
        return 1;
    }
    QSocketNotifier stopNotifier(signalPipe[0], QSocketNotifier::Read);
    // A byte arriving on the pair ends the event loop, so the shutdown runs outside the signal
    // handler.
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    const zr::sim::RadioMemory& memory = radio.radio().memory();
    print(QStringLiteral("Simulated radio QM%1, market code %2, %3 channels, on %4")
              .arg(QString::fromLatin1(memory.idModel), QString::fromLatin1(memory.marketCode))
              .arg(memory.channelCount)
              .arg(radio.slavePath()));
    print(QStringLiteral("Try it with:  ZR640_COM1=%1 zr640   (Radio > Port Select > Com1)")
              .arg(radio.slavePath()));
    print(QStringLiteral("Stop with Ctrl+C."));

    if (options->logCommands) {
        // --log prints to stdout and --verbose to stderr. Both can be on at once.
        QObject::connect(&radio, &zr::PtyRadio::commandReceived, [](const QByteArray& command) {
            print(QStringLiteral("<- \"%1\"").arg(QString::fromLatin1(command)));
        });
    }
    if (options->verbose) {
        QObject::connect(&radio, &zr::PtyRadio::commandReceived, [](const QByteArray& command) {
            // A CR is added to the received command before it is summarised. Replies are
            // summarised as queued.
            std::fputs(qPrintable("<- " + zr::SerialTrace::summaryOf(command + '\r') + '\n'),
                       stderr);
        });
        QObject::connect(&radio, &zr::PtyRadio::replyQueued, [](const QByteArray& reply) {
            std::fputs(qPrintable("-> " + zr::SerialTrace::summaryOf(reply) + '\n'), stderr);
        });
    }
    // A line dropped on request by --drop-after also ends the program.
    QObject::connect(&radio, &zr::PtyRadio::lineDropped, &app, [] {
        print(QStringLiteral("Line dropped as asked; stopping."));
        QCoreApplication::quit();
    });

    const int result = app.exec();
    // The command count is printed after the loop ends, whether Ctrl+C or a dropped line stopped
    // it.
    print(QStringLiteral("Stopped after %1 commands.").arg(radio.commandLog().size()));
    return result;
}
