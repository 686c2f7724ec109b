// The serial trace of a whole read over a pseudo-terminal holds every command and reply byte in
// the order they passed, and its lines keep their form.
#include "radio/serial_trace.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "core/channel_table.h"
#include "core/main_values.h"
#include "radio/sim/pty_radio.h"
#include "radio/sim/radio_seed.h"
#include "radio/transfer_runner.h"
#include "tests/verify_ok.h"

using namespace zr;

namespace {

struct Chunk {
    QString direction;
    QByteArray bytes;
    bool operator==(const Chunk& o) const { return direction == o.direction && bytes == o.bytes; }
};

// The byte chunks of a trace file, with the bytes of one direction in a row joined: a reply
// arrives in as many pieces as the line delivers.
QList<Chunk> chunksOf(const QByteArray& file, QStringList& problems) {
    static const QRegularExpression first(
        QStringLiteral("^(\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d)  (->|<-|<x|--)  (.*)$"));
    static const QRegularExpression more(QStringLiteral("^ {18}(.*)$"));
    QList<Chunk> chunks;
    QString lastTime;
    for (const QByteArray& raw : file.split('\n')) {
        const QString line = QString::fromLatin1(raw);
        if (line.isEmpty() || line.startsWith('#')) continue;
        QString hex;
        QString direction;
        if (const auto m = first.match(line); m.hasMatch()) {
            if (m.captured(1) < lastTime) problems << "time goes back: " + line;
            lastTime = m.captured(1);
            direction = m.captured(2);
            hex = m.captured(3);
        } else if (const auto c = more.match(line); c.hasMatch() && !chunks.isEmpty()) {
            direction = chunks.last().direction;
            hex = c.captured(1);
        } else {
            problems << "not a trace line: " + line;
            continue;
        }
        if (direction == "--") continue;
        // 16 bytes as hex take 47 columns; the text follows after two spaces.
        const QByteArray bytes = QByteArray::fromHex(hex.left(47).toLatin1());
        const QString text = hex.mid(49);
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const char b = bytes[i];
            const QChar shown = (b >= 0x20 && b < 0x7F) ? QChar(b) : QChar('.');
            if (i >= text.size() || text[i] != shown)
                problems << "text does not match the hex: " + line;
        }
        if (!chunks.isEmpty() && chunks.last().direction == direction)
            chunks.last().bytes += bytes;
        else
            chunks.append({direction, bytes});
    }
    return chunks;
}

}  // namespace

class TstSerialTrace : public QObject {
    Q_OBJECT
private slots:
    void wholeReadInOrder() {
        sim::RadioMemory memory = *sim::factoryMemory("MKF", 100);
        sim::seedChannels(memory, 8);
        PtyRadio radio(memory);
        ZR_VERIFY_OK(radio.open());
        QTemporaryDir dir;
        const QString path = dir.filePath("trace.txt");
        ZR_VERIFY_OK(SerialTrace::instance().startFile(path, false, "tst_serial_trace"));

        ChannelTable table;
        MainValues values;
        const TransferResult result =
            runTransfer(TransferMode::ReadAll, table, values, radio.slavePath());
        QCOMPARE(result.outcome, TransferOutcome::Completed);
        ZR_VERIFY_OK(SerialTrace::instance().stopFile());
        QVERIFY(!SerialTrace::instance().active());

        // What the radio saw and answered, command by command, replayed on its first memory.
        SimulatedRadio replay(memory);
        QList<Chunk> expected;
        for (const QByteArray& command : radio.commandLog()) {
            expected.append({"->", command + '\r'});
            if (const auto reply = replay.answer(command)) expected.append({"<-", *reply});
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(content.startsWith("# tst_serial_trace serial trace, started "));
        QStringList problems;
        const QList<Chunk> traced = chunksOf(content, problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 5).join('\n')));
        QCOMPARE(traced.size(), expected.size());
        for (qsizetype i = 0; i < traced.size(); ++i) {
            QCOMPARE(traced[i].direction, expected[i].direction);
            QCOMPARE(traced[i].bytes, expected[i].bytes);
        }
        // Every byte sent, as the radio received it.
        QByteArray sent;
        for (const Chunk& c : traced)
            if (c.direction == "->") sent += c.bytes;
        QCOMPARE(sent, radio.receivedBytes());
        // The port's opening and closing are events of the trace.
        QVERIFY(content.contains("--  opened " + radio.slavePath().toLatin1()));
        QVERIFY(content.contains("--  closed " + radio.slavePath().toLatin1()));
    }

    // Lines of a long chunk: 16 bytes each, the continuation without time and direction.
    void chunkLayout() {
        const QByteArray bytes = "ME 012,1234567\r" + QByteArray("\x00\x1B\xFF", 3);
        const QByteArray text =
            SerialTrace::formatChunk((13 * 3600 + 5 * 60 + 9) * 1000 + 7, "<-", bytes);
        const QByteArray expected =
            "13:05:09.007  <-  4D 45 20 30 31 32 2C 31 32 33 34 35 36 37 0D 00  ME "
            "012,1234567..\n" +
            QByteArray(18, ' ') + QByteArray("1B FF").leftJustified(47, ' ') + "  ..";
        QCOMPARE(text, expected);
    }

    void recordingFileThatCannotBeOpened() {
        QTemporaryDir dir;
        const IoResult started = SerialTrace::instance().startFile(dir.path(), true, "x");
        QVERIFY(!started.ok());
        QVERIFY2(started.text().startsWith(dir.path() + ": "), qPrintable(started.text()));
        QVERIFY(!SerialTrace::instance().active());
    }
};

QTEST_GUILESS_MAIN(TstSerialTrace)
#include "tst_serial_trace.moc"
