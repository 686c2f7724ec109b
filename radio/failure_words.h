// What the user is told when a transfer ends on a reply it could not use, and what a write that
// stopped part-way left in the radio. A radio that answers wrongly is no cable problem: these
// texts point at a serial trace, not at the cable.
#pragma once

#include <QByteArray>
#include <QString>

#include "core/transfer_mode.h"
#include "radio/link_machine.h"
#include "radio/transfer_record.h"

namespace zr {

// "The radio's reply to ME 005 was not understood: ME 005,0145\x00... (68 bytes)".
QString replyNotUnderstoodText(const QString& command, const QByteArray& reply);
// "The radio reports the market code XYZ, which this program does not know."; a code that is no
// text at all is a reply not understood.
QString unknownMarketCodeText(const QByteArray& tyReply);
// Where to look next: a serial trace of the exchange.
QString traceHint();

// After a write that failed or was cancelled (outcome) past the model check: which of the
// radio's channels are new and which old ("... (00 to 43) and its old channels after them; write
// again to finish."); empty when nothing could have been written.
QString writeLeftText(TransferMode transferMode, const TransferRecord& record, int channelCount,
                      TransferOutcome outcome);

}  // namespace zr
