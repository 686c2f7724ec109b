// The simulated radio behind a pseudo-terminal, seen through the program's serial link: wire
// timing, command framing and the faults the transport plays.
#include "radio/serial_link.h"
#include "radio/sim/pty_radio.h"
#include "tests/verify_ok.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using zr::PtyRadio;
using zr::SerialLink;

namespace {

struct Piece {
    qint64 atMs;
    QByteArray bytes;
};

// Collects what arrives until a CR ends it (or two seconds pass), piece by piece.
QList<Piece> collectReply(SerialLink& link, const QElapsedTimer& clock) {
    QList<Piece> pieces;
    QSignalSpy arrived(&link, &SerialLink::bytesArrived);
    while (pieces.isEmpty() || !pieces.last().bytes.endsWith('\r')) {
        if (!arrived.wait(2000)) break;
        const QByteArray bytes = link.readAll();
        if (!bytes.isEmpty()) pieces.append({clock.elapsed(), bytes});
    }
    return pieces;
}

QByteArray joined(const QList<Piece>& pieces) {
    QByteArray all;
    for (const Piece& piece : pieces) all += piece.bytes;
    return all;
}

}  // namespace

class TestSimulatedRadioPty : public QObject {
    Q_OBJECT

    PtyRadio* radio_ = nullptr;
    SerialLink* link_ = nullptr;

private slots:
    void init() {
        radio_ = new PtyRadio(this);
        link_ = new SerialLink(this);
        ZR_VERIFY_OK(radio_->open());
        ZR_VERIFY_OK(link_->open(radio_->slavePath()));
    }

    void cleanup() {
        delete link_;
        delete radio_;
    }

    // The reply cannot start before the command has crossed the wire, and takes its own wire
    // time: "ID" CR (3 bytes) and "ID QM640A" CR (10 bytes) at 10 bits a byte, plus 1 ms.
    void repliesKeepTheWiresTiming() {
        QElapsedTimer clock;
        clock.start();
        link_->write("ID\r");
        const QList<Piece> pieces = collectReply(*link_, clock);
        QCOMPARE(joined(pieces), QByteArray("ID QM640A\r"));
        const qint64 floorMs = (13 * PtyRadio::byteTimeNs) / 1000000 + 1;
        QVERIFY2(pieces.last().atMs >= floorMs, qPrintable(QString::number(pieces.last().atMs)));
        // Paced byte by byte, not written in one go. A reader the machine keeps waiting finds
        // every byte there at once, so a few exchanges are allowed for one to show the pieces.
        bool paced = pieces.size() > 1;
        for (int attempt = 0; attempt < 5 && !paced; ++attempt) {
            clock.restart();
            link_->write("ID\r");
            paced = collectReply(*link_, clock).size() > 1;
        }
        QVERIFY(paced);
    }

    void framesCommandsOnCr() {
        radio_->setTiming(PtyRadio::Timing::Instant);
        link_->write("M");
        link_->write("E 0");
        link_->write("05,\rME  L0\r");
        QTRY_COMPARE(radio_->commandLog(), QList<QByteArray>({"ME 005,", "ME  L0"}));
        QCOMPARE(radio_->receivedBytes(), QByteArray("ME 005,\rME  L0\r"));
    }

    void cutsRepliesIntoPieces() {
        radio_->setTiming(PtyRadio::Timing::Instant);
        radio_->radio().misbehaviour().pieceSize = 4;
        radio_->radio().misbehaviour().piecePauseMs = 80;
        QElapsedTimer clock;
        clock.start();
        link_->write("ID\r");
        const QList<Piece> pieces = collectReply(*link_, clock);
        QCOMPARE(joined(pieces), QByteArray("ID QM640A\r"));
        QCOMPARE(pieces.first().bytes, QByteArray("ID Q"));
        QVERIFY(pieces.size() >= 3);
        QVERIFY(pieces.last().atMs >= 160);
    }

    void slowRadio() {
        radio_->radio().misbehaviour().extraDelayMs = 150;
        QElapsedTimer clock;
        clock.start();
        link_->write("CQ\r");
        const QList<Piece> pieces = collectReply(*link_, clock);
        QCOMPARE(joined(pieces), QByteArray("CQ 0\r"));
        QVERIFY(pieces.first().atMs >= 150);
    }

    // The line drops when the second command arrives, before it is answered.
    void dropsTheLineAfterCommands() {
        radio_->radio().misbehaviour().dropLineAfterCommands = 2;
        QSignalSpy dropped(radio_, &PtyRadio::lineDropped);
        QSignalSpy lineEvents(link_, &SerialLink::lineEvent);
        QElapsedTimer clock;
        clock.start();
        link_->write("\r");
        QCOMPARE(joined(collectReply(*link_, clock)), QByteArray("E\r"));
        link_->write("ID\r");
        QVERIFY(lineEvents.wait(2000));
        QCOMPARE(dropped.size(), 1);
        QVERIFY(!radio_->isOpen());
        QCOMPARE(link_->readAll(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestSimulatedRadioPty)
#include "tst_simulated_radio_pty.moc"
