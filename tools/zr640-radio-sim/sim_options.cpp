/*
 * Turns the command line into SimOptions. parseSimOptions declares the options and rejects parse
 * errors and extra arguments. It answers --help and --version with text only. It then fills the
 * radio's memory through readMemory and its faults and pace through readFaults. The number readers
 * write only when an option is given, so the defaults in SimOptions, Misbehaviour or the caller's
 * locals stay otherwise. *exitCode stays 2 on every failure and becomes 0 only for help, version
 * or success.
 */
#include "sim_options.h"

#include "radio/sim/radio_memory.h"
#include "radio/sim/radio_seed.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// A whole number within limits, or an error naming the option.
bool readNumber(const QCommandLineParser& parser, const QString& name, int low, int high,
                int* value, QString* error) {
    // An option not given on the command line is not read, so the help text's default value never
    // reaches *value.
    if (!parser.isSet(name)) return true;
    bool ok = false;
    // Anything that is not a whole number, including an overflowing one, clears ok. For example,
    // "--slow abc" gives: --slow takes a whole number from 0 to 10000, not "abc".
    const int number = parser.value(name).toInt(&ok);
    if (!ok || number < low || number > high) {
        *error = QStringLiteral("--%1 takes a whole number from %2 to %3, not \"%4\".")
                     .arg(name)
                     .arg(low)
                     .arg(high)
                     .arg(parser.value(name));
        return false;
    }
    *value = number;
    return true;
}

// A count of spoilt replies: a whole number within limits, or "always".
bool readCount(const QCommandLineParser& parser, const QString& name, int high, int* value,
               QString* error) {
    // "always" is checked before any number, so it never reaches toInt.
    if (parser.isSet(name) && parser.value(name) == QLatin1String("always")) {
        *value = zr::Misbehaviour::always;
        return true;
    }
    // On failure the message from readNumber is replaced with one that also mentions "always".
    if (readNumber(parser, name, 0, high, value, error)) return true;
    *error = QStringLiteral("--%1 takes a whole number from 0 to %2 or \"always\", not \"%3\".")
                 .arg(name)
                 .arg(high)
                 .arg(parser.value(name));
    return false;
}

// The tag the line uses for a channel given as 0..199 or L0 .. PR.
std::optional<QByteArray> channelTagOf(const QString& channel) {
    bool isNumber = false;
    const int number = channel.toInt(&isNumber);
    // For example, "7" becomes "007" and "l0" becomes " L0", with a leading space and in upper
    // case.
    const QByteArray tag = isNumber ? QByteArray::number(number).rightJustified(3, '0')
                                    : " " + channel.trimmed().toUpper().toLatin1();
    // Negative numbers are refused here. Otherwise -1 would pad to "0-1". Numbers from
    // firstSpecialSlot up are refused too.
    if (isNumber && (number < 0 || number >= zr::sim::firstSpecialSlot)) return std::nullopt;
    if (!zr::sim::slotOfChannelTag(tag)) return std::nullopt;
    return tag;
}

// Every option but --help and --version.
void addSimOptions(QCommandLineParser& parser, const QString& markets) {
    // The fourth field is the value that parser.value returns when the option is absent. "market"
    // relies on it to default to MKF.
    parser.addOptions({
        {"market", "Market code of the radio: " + markets + ". Default MKF.", "code", "MKF"},
        {"channels", "Channel count of the radio, 100 or 200. Default 200.", "count", "200"},
        {"seed",
         "Fill this many memory channels (and the scan edges, DTMF memories, menu) "
         "with varied content. Default 0: an empty radio.",
         "count", "0"},
        {"instant", "Answer at once instead of at the pace of a 9600-baud line."},
        {"processing-delay", "Milliseconds the radio takes before each reply. Default 1.", "ms",
         "1"},
        {"log", "Print every command received."},
        {"verbose", "Print every command received and every reply on standard error."},
        {"silent", "Answer nothing at all."},
        {"silent-after", "Answer this many commands, then nothing.", "count"},
        {"wrong-id-length", "Answer ID with this many bytes (9 or 11) ...", "bytes"},
        {"wrong-id-times", "... this many times before the right reply, or always. Default 1.",
         "count", "1"},
        {"garbage", "Send garbage instead of this many replies, or always.", "count"},
        {"garbage-for", "Only spoil replies to these command letters (for example ME).", "letters"},
        {"garble-every",
         "A noisy line: every Nth command (1: every one) arrives garbled; the radio does "
         "nothing and answers E.",
         "N"},
        {"garble-for", "Only garble commands with these letters (for example ME).", "letters"},
        {"report-market",
         "Report this market code in the TY reply (a wrong or lower-case "
         "code) instead of the radio's own.",
         "code"},
        {"pieces", "Send each reply in pieces of this many bytes ...", "bytes"},
        {"piece-pause", "... with this many milliseconds between them. Default 20.", "ms", "20"},
        {"slow", "Wait this many milliseconds more before each reply.", "ms"},
        {"drop-after", "Drop the line when this many commands have arrived.", "count"},
        {"ignore-writes-to",
         "Acknowledge writes to this channel (0..199, or L0, U0, L1, U1, L2, U2, PR) but keep "
         "what it held.",
         "channel"},
    });
}

// The radio's content: its market, channel count and seeded channels.
bool readMemory(const QCommandLineParser& parser, const QString& markets, SimOptions& options,
                QString* message) {
    int channels = 200;
    int seed = 0;
    if (!readNumber(parser, "channels", 100, 200, &channels, message) ||
        !readNumber(parser, "seed", 0, 200, &seed, message))
        return false;
    // readNumber accepts 100 to 200, so counts in between are refused here.
    if (channels != 100 && channels != 200) {
        *message = QStringLiteral("--channels is 100 or 200, not %1.").arg(channels);
        return false;
    }
    const QString market = parser.value("market");
    // factoryMemory returns nothing for a market code it does not know.
    const auto memory = zr::sim::factoryMemory(market.toLatin1(), channels);
    if (!memory) {
        *message =
            QStringLiteral("Unknown market code \"%1\"; the radio knows %2.").arg(market, markets);
        return false;
    }
    options.memory = *memory;
    zr::sim::seedChannels(options.memory, seed);
    return true;
}

// The faults the radio plays, and how fast it answers.
bool readFaults(const QCommandLineParser& parser, SimOptions& options, QString* message) {
    zr::Misbehaviour& fault = options.misbehaviour;
    // The && chain stops at the first bad option, so the message names that option. Fields already
    // written do not matter, because the options are then discarded.
    const bool numbersOk =
        readNumber(parser, "processing-delay", 0, 10000, &options.processingDelayMs, message) &&
        readNumber(parser, "silent-after", 0, 1000000, &fault.silentAfterCommands, message) &&
        readNumber(parser, "wrong-id-length", 1, 100, &fault.wrongIdLength, message) &&
        readCount(parser, "wrong-id-times", 1000000, &fault.wrongIdTimes, message) &&
        readCount(parser, "garbage", 1000000, &fault.garbageTimes, message) &&
        readNumber(parser, "garble-every", 1, 1000000, &fault.garbledEvery, message) &&
        readNumber(parser, "pieces", 1, 100, &fault.pieceSize, message) &&
        readNumber(parser, "piece-pause", 0, 10000, &fault.piecePauseMs, message) &&
        readNumber(parser, "slow", 0, 10000, &fault.extraDelayMs, message) &&
        readNumber(parser, "drop-after", 1, 1000000, &fault.dropLineAfterCommands, message);
    if (!numbersOk) return false;
    // --wrong-id-times alone has no effect: without a wrong length, no wrong ID replies are sent.
    if (!parser.isSet("wrong-id-length")) fault.wrongIdTimes = 0;
    fault.silent = parser.isSet("silent");
    fault.garbageFor = parser.value("garbage-for").toLatin1();
    fault.garbledFor = parser.value("garble-for").toLatin1();
    if (parser.isSet("report-market")) {
        fault.reportedMarketCode = parser.value("report-market").toLatin1();
        // An empty value given on purpose, such as --report-market=, is refused.
        if (fault.reportedMarketCode.isEmpty()) {
            *message = QStringLiteral("--report-market needs a code.");
            return false;
        }
    }
    if (parser.isSet("ignore-writes-to")) {
        const auto tag = channelTagOf(parser.value("ignore-writes-to"));
        if (!tag) {
            *message = QStringLiteral(
                           "--ignore-writes-to takes a channel 0..199 or L0 .. PR, not "
                           "\"%1\".")
                           .arg(parser.value("ignore-writes-to"));
            return false;
        }
        fault.ignoreWritesToTag = *tag;
    }
    // Only --instant turns off the paced replies.
    options.timing =
        parser.isSet("instant") ? zr::PtyRadio::Timing::Instant : zr::PtyRadio::Timing::Wire;
    return true;
}

}  // namespace

std::optional<SimOptions> parseSimOptions(const QStringList& arguments, QString* message,
                                          int* exitCode) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Plays a ZR-640 radio on a pseudo-terminal until stopped with Ctrl+C.\n"
                       "Point the programmer at the printed path, for example:\n"
                       "  ZR640_COM1=/dev/pts/5 zr640\n"
                       "and choose Com1 in Radio > Port Select."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // One list serves both the help text and the unknown-market error.
    const QString markets = zr::sim::knownMarketCodes().join(QStringLiteral(", "));
    addSimOptions(parser, markets);

    *exitCode = 2;
    // parse() is used instead of process(), so errors come back to the caller instead of ending
    // the program.
    if (!parser.parse(arguments)) {
        *message = parser.errorText() + QStringLiteral("\nSee --help.");
        return std::nullopt;
    }
    if (parser.isSet(help) || parser.isSet(version)) {
        *exitCode = 0;
        *message = parser.isSet(help) ? parser.helpText()
                                      : QStringLiteral("zr640-radio-sim ") +
                                            QCoreApplication::applicationVersion();
        return std::nullopt;
    }
    // The tool takes no positional arguments. Only the first extra one is named.
    if (!parser.positionalArguments().isEmpty()) {
        *message = QStringLiteral("Unexpected argument \"%1\". See --help.")
                       .arg(parser.positionalArguments().first());
        return std::nullopt;
    }

    SimOptions options;
    // readFaults runs only if the memory was read without error.
    if (!readMemory(parser, markets, options, message) || !readFaults(parser, options, message))
        return std::nullopt;
    options.logCommands = parser.isSet("log");
    options.verbose = parser.isSet("verbose");
    *exitCode = 0;
    return options;
}
