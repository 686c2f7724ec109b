// Shared by the transfer tests: a small channel table, and a driver that runs a machine
// against the simulated radio in-process, firing its timers at once.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "core/band_values.h"
#include "core/channel_defaults.h"
#include "core/channel_table.h"
#include "radio/link_machine.h"
#include "radio/sim/simulated_radio.h"

namespace zr::test {

// Channel 5 of the example: 145.5 MHz, step code 3, tone on, tone and CTCSS index 8, DCS index
// 0, offset 0.6 MHz, everything else 0.
inline void setExampleChannel(ChannelTable& table, int slot) {
    table.fillSlot(slot, 0);
    writeDigits(table, slot, field::rxFrequency, 145500000);
    table.at(slot, field::stepCode) = 3;
    table.at(slot, field::toneOn) = 1;
    writeDigits(table, slot, field::toneIndex, 8);
    writeDigits(table, slot, field::ctcssIndex, 8);
    writeDigits(table, slot, field::offset, 600000);
    writeText(table, slot, field::name, "");
}

inline const QByteArray examplePayload =
    "0145500000,3,0,0,1,0,0,08,08,000,00600000,0,0,0000000000,0,0";

// A table as the program holds it after start-up for a model, with a few channels set.
inline ChannelTable modelTable(int modelCode) {
    ChannelTable table;
    BandValues band;
    applyModelBand(modelCode, band);
    resetToModelDefaults(table, modelCode, band);
    return table;
}

// Runs a machine against an in-process radio that answers at once: its reply is waiting as soon
// as the command is sent, so a discard after the send loses it, as it would with a radio or
// adapter that answers within a millisecond. Replies come in pieces of pieceSize bytes when
// set; timers fire at once, the send timer first.
class Driver {
public:
    Driver(LinkMachine& machine, SimulatedRadio& radio) : machine_(machine), radio_(radio) {}

    int pieceSize = 0;
    std::function<bool(const QString&)> answer = [](const QString&) { return true; };
    // Called before each command is answered; returning false keeps the radio silent.
    std::function<bool(const QByteArray&)> beforeAnswer;
    // Replaces the radio's reply to a command when it returns one.
    std::function<std::optional<QByteArray>(const QByteArray&)> replyFor;
    // Called after each command is sent; returning true gives a line fault instead of a reply.
    std::function<bool(const QByteArray&)> lineFaultFor;

    QList<QByteArray> sent;
    QStringList questions;
    int progressMaximum = -1;
    int progressValue = -1;
    int pauses = 0;
    // The dialog's retry line as it stood after each ShowRetries: "ID 3", "ID 0" when a reply fits.
    QStringList retries;
    std::optional<TransferOutcome> outcome;
    QString endText;

    void apply(const TransferActions& actions) {
        using Kind = TransferAction::Kind;
        for (const auto& a : actions) {
            switch (a.kind) {
                case Kind::Send: {
                    sent << a.bytes;
                    inFlight_.reset();
                    const QByteArray command = a.bytes.chopped(1);
                    if (!beforeAnswer || beforeAnswer(command)) inFlight_ = radio_.answer(command);
                    if (replyFor) {
                        if (auto reply = replyFor(command)) inFlight_ = reply;
                    }
                    if (lineFaultFor && lineFaultFor(command)) {
                        inFlight_.reset();
                        lineFaultPending_ = true;
                    }
                    break;
                }
                case Kind::Pause:
                    ++pauses;
                    break;
                case Kind::DiscardReceived:
                    inFlight_.reset();
                    break;
                case Kind::ArmSendTimer:
                    sendArmed_ = true;
                    break;
                case Kind::StopSendTimer:
                    sendArmed_ = false;
                    break;
                case Kind::ArmTimeout:
                    timeoutArmed_ = true;
                    break;
                case Kind::StopTimeout:
                    timeoutArmed_ = false;
                    break;
                case Kind::SetProgressMaximum:
                    progressMaximum = a.value;
                    break;
                case Kind::SetProgressValue:
                    progressValue = a.value;
                    break;
                case Kind::ShowRetries:
                    retries << QStringLiteral("%1 %2").arg(a.text).arg(a.value);
                    break;
                case Kind::Ask:
                    pendingQuestion_ = a.text;
                    break;
                case Kind::End:
                    outcome = a.outcome;
                    endText = a.text;
                    sendArmed_ = timeoutArmed_ = false;
                    break;
            }
        }
    }

    // Feeds events until the machine ends or stepLimit events have passed. Calls pick the next
    // event: a pending reply, a question, the send timer, then the time-out.
    void run(int stepLimit = 100000) {
        for (int i = 0; i < stepLimit && !outcome; ++i) {
            if (!step()) break;
        }
    }

    bool step() {
        if (inFlight_ && !inFlight_->isEmpty()) {
            const int n = pieceSize > 0 ? pieceSize : int(inFlight_->size());
            const QByteArray piece = inFlight_->left(n);
            inFlight_->remove(0, n);
            apply(machine_.bytesArrived(piece));
            return true;
        }
        if (lineFaultPending_) {
            lineFaultPending_ = false;
            apply(machine_.lineEvent());
            return true;
        }
        if (pendingQuestion_) {
            const QString text = *pendingQuestion_;
            pendingQuestion_.reset();
            questions << text;
            onAnswer(answer(text));
            return true;
        }
        if (sendArmed_) {
            sendArmed_ = false;
            apply(machine_.sendTimerFired());
            return true;
        }
        if (timeoutArmed_) {
            timeoutArmed_ = false;
            apply(machine_.timeoutFired());
            return true;
        }
        return false;
    }

    std::function<void(bool)> onAnswer = [](bool) {};

    QStringList letters() const {
        QStringList list;
        for (const QByteArray& c : sent) list << QString::fromLatin1(c.left(2)).trimmed();
        return list;
    }

private:
    LinkMachine& machine_;
    SimulatedRadio& radio_;
    std::optional<QByteArray> inFlight_;
    std::optional<QString> pendingQuestion_;
    bool lineFaultPending_ = false;
    bool sendArmed_ = false;
    bool timeoutArmed_ = false;
};

}  // namespace zr::test
