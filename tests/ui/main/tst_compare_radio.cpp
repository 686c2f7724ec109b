// Radio > Compare with Radio and Verify after Writing, through the menus against the simulated
// radio behind a pseudo-terminal: the radio is read into a copy, the open table never changes,
// and a write the radio did not keep is reported with exactly what differs.
#include <QtTest>

#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTemporaryDir>

#include "radio/sim/pty_radio.h"
#include "radio/sim/radio_seed.h"
#include "tests/verify_ok.h"
#include "ui/common/difference_dialog.h"
#include "ui/common/scripted_prompts.h"
#include "ui/main/main_window.h"

using namespace zr;

namespace {

struct ShownDifferences {
    QString heading;
    QStringList lines;
};

// Reads and closes the difference window once the command opens it (the transfer dialog comes
// first).
void catchDifferences(ShownDifferences& shown) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &shown] {
        auto* dialog = qobject_cast<DifferenceDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        for (QLabel* label : dialog->findChildren<QLabel*>()) shown.heading += label->text();
        shown.lines = dialog->textView()->toPlainText().split('\n', Qt::SkipEmptyParts);
        dialog->reject();
        poll->deleteLater();
    });
    poll->start(10);
}

}  // namespace

class TestCompareRadio : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PtyRadio> radio;
    ScriptedPrompts prompts;

    QString path(const QString& name) const { return dir->filePath(name); }

    // A window holding what the radio holds: read all, nothing else shown.
    std::unique_ptr<frmMain> windowWithRadioRead() {
        auto window = std::make_unique<frmMain>(
            prompts, RememberedValuesStore::iniFile(path("s.ini")), realRadioLink(), false);
        window->actions().readAll->trigger();
        if (!prompts.shown.isEmpty()) return nullptr;
        return window;
    }

    sim::RadioMemory& radioMemory() { return radio->radio().memory(); }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", path("data").toLocal8Bit());
        prompts = ScriptedPrompts();
        sim::RadioMemory memory = *sim::factoryMemory("MKF", 100);
        sim::seedChannels(memory, 8);
        radio = std::make_unique<PtyRadio>(memory);
        // Not a test of the line's pace: the radio answers at once.
        radio->setTiming(PtyRadio::Timing::Instant);
        ZR_VERIFY_OK(radio->open());
        qputenv("ZR640_COM1", radio->slavePath().toLocal8Bit());
    }

    void compareWithRadio() {
        auto window = windowWithRadioRead();
        QVERIFY(window);
        const ChannelTable before = window->table();

        window->actions().compareAll->trigger();
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].text, QString("The radio holds the same as the file."));

        radioMemory().channels[3]->rxHz += 25000;
        int& keyBeep = radioMemory().menu.settings[field::keyBeep - field::sMeterSquelch];
        keyBeep = keyBeep ? 0 : 1;
        ShownDifferences shown;
        catchDifferences(shown);
        window->actions().compareMemory->trigger();
        QCOMPARE(shown.lines.size(), 1);
        QVERIFY2(shown.lines[0].startsWith("Channel 03: receive frequency "),
                 qPrintable(shown.lines[0]));
        QVERIFY2(shown.lines[0].endsWith(" in the radio"), qPrintable(shown.lines[0]));
        QVERIFY(shown.heading.startsWith("1 difference(s)"));

        shown = {};
        catchDifferences(shown);
        window->actions().compareMenu->trigger();
        QCOMPARE(shown.lines.size(), 1);
        QVERIFY2(shown.lines[0].startsWith("Menu: Key Beep"), qPrintable(shown.lines[0]));
        QCOMPARE(window->table(), before);
    }

    void compareWithSilentRadio() {
        auto window = windowWithRadioRead();
        QVERIFY(window);
        const ChannelTable before = window->table();
        radio->radio().misbehaviour().silent = true;
        window->actions().compareAll->trigger();
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].icon, Prompts::Icon::Critical);
        QCOMPARE(window->table(), before);
    }

    // The radio drops what was written to channel 4: the read-back names that channel and only
    // it. A radio that keeps everything gives no word beyond the write's own.
    void verifyAfterWriting() {
        auto window = windowWithRadioRead();
        QVERIFY(window);
        window->actions().verifyAfterWriting->setChecked(true);
        QVERIFY(
            QSettings(path("s.ini"), QSettings::IniFormat).value("VerifyAfterWriting").toBool());
        writeDigits(window->table(), 4, field::rxFrequency, 146'520'000);
        writeDigits(window->table(), 5, field::rxFrequency, 146'550'000);
        radio->radio().misbehaviour().ignoreWritesToTag = "004";

        ShownDifferences shown;
        catchDifferences(shown);
        window->actions().writeAll->trigger();
        QVERIFY2(shown.heading.startsWith("The write failed"), qPrintable(shown.heading));
        QCOMPARE(shown.lines.size(), 1);
        QVERIFY2(shown.lines[0].startsWith("Channel 04: receive frequency 146.520 in the file"),
                 qPrintable(shown.lines[0]));
        QCOMPARE(radioMemory().channels[5]->rxHz, 146'550'000);

        radio->radio().misbehaviour().ignoreWritesToTag.clear();
        prompts.shown.clear();
        window->actions().writeAll->trigger();
        QCOMPARE(prompts.shown.size(), 1);  // the confirmation only
        QCOMPARE(radioMemory().channels[4]->rxHz, 146'520'000);
    }

    // The read-back's verdict takes the write's line in the status bar, so a write the radio did
    // not keep is never left looking done.
    void verifyOutcomeInTheStatusBar_data() {
        QTest::addColumn<bool>("menuOnly");
        QTest::addColumn<bool>("dropChannel4");  // the radio keeps nothing written to channel 4
        QTest::addColumn<bool>("renameChannel4");
        QTest::addColumn<QString>("said");  // a pattern
        const QString seconds = QStringLiteral(" in \\d+\\.\\d s$");
        QTest::newRow("kept") << false << false << true
                              << "^Written and verified: 100 channels" + seconds;
        QTest::newRow("menu kept")
            << true << false << false << "^Menu written and verified" + seconds;
        QTest::newRow("one difference")
            << false << true << false << QString("^Write not verified: 1 difference$");
        QTest::newRow("two differences")
            << false << true << true << QString("^Write not verified: 2 differences$");
    }
    void verifyOutcomeInTheStatusBar() {
        QFETCH(bool, menuOnly);
        QFETCH(bool, dropChannel4);
        QFETCH(bool, renameChannel4);
        QFETCH(QString, said);
        auto window = windowWithRadioRead();
        QVERIFY(window);
        window->actions().verifyAfterWriting->setChecked(true);
        writeDigits(window->table(), 4, field::rxFrequency, 146'520'000);
        if (renameChannel4) writeText(window->table(), 4, field::name, "SIMPLEX");
        if (dropChannel4) radio->radio().misbehaviour().ignoreWritesToTag = "004";

        ShownDifferences shown;
        if (dropChannel4) catchDifferences(shown);
        (menuOnly ? window->actions().writeMenu : window->actions().writeAll)->trigger();
        const QString message = window->statusBar()->currentMessage();
        QVERIFY2(QRegularExpression(said).match(message).hasMatch(), qPrintable(message));
        QCOMPARE(shown.lines.size(), dropChannel4 ? (renameChannel4 ? 2 : 1) : 0);
        // Nothing told after the confirmation (a menu write may be warned of before it).
        QCOMPARE(prompts.shown.last().icon, Prompts::Icon::Question);
    }

    // The radio takes the write and falls silent before the read-back: the write is not claimed
    // verified, nor left standing as done.
    void verifyWithSilentReadBack() {
        auto window = windowWithRadioRead();
        QVERIFY(window);
        window->actions().verifyAfterWriting->setChecked(true);
        int wakeUps = 0;  // each transfer starts with a bare CR
        connect(radio.get(), &PtyRadio::commandReceived, window.get(), [&](const QByteArray& c) {
            if (c.isEmpty() && ++wakeUps == 2) radio->radio().misbehaviour().silent = true;
        });
        window->actions().writeMenu->trigger();
        QCOMPARE(window->statusBar()->currentMessage(),
                 QString("Write not verified: the radio could not be read back"));
        QCOMPARE(prompts.shown.last().icon, Prompts::Icon::Critical);
    }
};

QTEST_MAIN(TestCompareRadio)
#include "tst_compare_radio.moc"
