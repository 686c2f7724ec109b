/*
 * Builds the user-facing texts for replies a transfer could not use, and for what a stopped write
 * left in the radio. writeLeftText asks tallyTransfer how many channels reached the radio and
 * chooses a message from that count. Partial writes are described as a range of channel names
 * taken from the walk order: numbered channels first, then the special rows.
 */
#include "radio/failure_words.h"

#include <QCoreApplication>

#include "core/channel_table.h"
#include "core/control_bytes.h"
#include "core/slot_names.h"
#include "radio/serial_trace.h"
#include "radio/transfer_tally.h"

namespace zr {
namespace {

// The market code is the three bytes starting at offset 3 of the TY reply.
constexpr qsizetype marketCodeAt = 3;
constexpr qsizetype marketCodeLength = 3;

bool printable(const QByteArray& text) {
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (isControlByte(b) || b >= 0x80) return false;
    }
    // An empty code also counts as unprintable, so a TY reply too short to reach offset 3 is
    // reported as not understood.
    return !text.isEmpty();
}

// The k-th channel (from 0) of the walk a transfer makes: the numbered channels, then L0 .. PR,
// named as the grids name them.
QString walkChannelName(int k, int channelCount) {
    // Walk positions below numbered are channel numbers. Position numbered is the first special
    // row label, and the positions after it follow specialRowLabels in order.
    const int numbered = walkLength(channelCount) - specialSlotCount;
    const std::string name = k < numbered
                                 ? channelNumberText(k)
                                 : std::string(specialRowLabels[std::size_t(k - numbered)]);
    return QString::fromStdString(name);
}

}  // namespace

QString replyNotUnderstoodText(const QString& command, const QByteArray& reply) {
    return QCoreApplication::translate("Radio", "The radio's reply to %1 was not understood: %2")
        .arg(command, SerialTrace::summaryOf(reply));
}

QString unknownMarketCodeText(const QByteArray& tyReply) {
    // mid stops at the end of the reply, so a short reply yields a shorter or empty code, which
    // printable then judges.
    const QByteArray code = tyReply.mid(marketCodeAt, marketCodeLength);
    if (!printable(code)) return replyNotUnderstoodText(QStringLiteral("TY"), tyReply);
    return QCoreApplication::translate(
               "Radio", "The radio reports the market code %1, which this program does not know.")
        .arg(QString::fromLatin1(code));
}

QString traceHint() {
    return QCoreApplication::translate(
        "Radio",
        "A serial trace shows what the radio sent (Radio > Serial Trace..., or zr640-cli --trace "
        "FILE); please attach it when you report the problem.");
}

QString writeLeftText(TransferMode transferMode, const TransferRecord& record, int channelCount,
                      TransferOutcome outcome) {
    const TransferTally tally = tallyTransfer(transferMode, record, outcome, channelCount);
    // Reads change nothing in the radio, and a write that moved no data left the radio as it was,
    // so neither gets a text.
    if (isRead(transferMode) || !tally.dataMoved) return {};
    if (!carriesMemory(transferMode)) {
        return QCoreApplication::translate(
            "Radio",
            "The radio may now hold some of the new menu settings and some of its old ones; "
            "write again to finish.");
    }
    if (tally.channels == 0) {
        return QCoreApplication::translate(
            "Radio", "No channel was written: the radio holds its old channels; write again.");
    }
    // A count at or past the walk length means every channel arrived, and only the data after the
    // channels may be stale.
    if (tally.channels >= walkLength(channelCount)) {
        return QCoreApplication::translate(
            "Radio",
            "The radio now holds all the channels written, but what was to follow them may still "
            "be old; write again to finish.");
    }
    const QString first = walkChannelName(0, channelCount);
    // The tally counts channels written in walk order, so with 44 channels the range runs from
    // walk position 0 to 43.
    const QString last = walkChannelName(tally.channels - 1, channelCount);
    // The cancelled and failed texts name the same range and differ only in how they say why the
    // write stopped.
    if (outcome == TransferOutcome::Cancelled) {
        return QCoreApplication::translate(
                   "Radio",
                   "The radio now holds the channels written before the write was cancelled (%1 "
                   "to %2) and its old channels after them; write again to finish.")
            .arg(first, last);
    }
    return QCoreApplication::translate(
               "Radio",
               "The radio now holds the channels written before the failure (%1 to %2) and its "
               "old channels after them; write again to finish.")
        .arg(first, last);
}

}  // namespace zr
