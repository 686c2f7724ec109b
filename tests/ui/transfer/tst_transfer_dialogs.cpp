// frmClone and frmCP over a pseudo-terminal, reached the way the main window reaches them
// (the COM port number mapped to the pseudo-terminal), with scripted message boxes.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/main_values.h"
#include "core/messages.h"
#include "radio/port_advice.h"
#include "radio/sim/pty_radio.h"
#include "radio/sim/radio_seed.h"
#include "radio/transfer_record.h"
#include "tests/radio/transfer_tables.h"
#include "ui/common/scripted_prompts.h"
#include "ui/transfer/clone_dialog.h"
#include "ui/transfer/display_protect_dialog.h"
#include "ui/transfer/transfer_dialogs.h"

using namespace zr;

namespace {

// Builds the expected text for one or more numbered messages from messageLines, read as Latin-1,
// so that it can be compared with the QString texts of dialogs and prompts.
QString text(std::initializer_list<int> ids) {
    return QString::fromLatin1(messageLines(ids).c_str());
}

// A radio on a pseudo-terminal that COM3 stands for.
struct RadioOnCom3 {
    // Declared first, so it is destroyed after the destructor body has run: the COM3 mapping is
    // removed while the terminal is still open.
    PtyRadio radio;
    explicit RadioOnCom3(const sim::RadioMemory& memory) : radio(memory) {
        // A terminal that cannot be opened stops the whole test run instead of failing one test,
        // because no test here can run without it.
        if (const IoResult opened = radio.open(); !opened.ok())
            qFatal("pseudo-terminal: %s", qPrintable(opened.text()));
        // The main window's path treats COM port 3 as this variable's path, so a MainValues with
        // comPort 3 reaches this simulated radio.
        qputenv("ZR640_COM3", radio.slavePath().toLocal8Bit());
    }
    // Unset so that a later test that builds no radio sees no COM3 mapping.
    ~RadioOnCom3() { qunsetenv("ZR640_COM3"); }
};

// Runs code on the dialog that is open when the radio has seen n commands.
void whenCommands(PtyRadio& radio, int n, std::function<void()> action) {
    // The check runs on every received command and fires only when the log size equals n exactly.
    // The action is deferred with a zero timer so that it runs from the event loop after the
    // signal handler returns. The radio is the connection's context, so the hook dies with the
    // radio.
    QObject::connect(&radio, &PtyRadio::commandReceived, &radio, [&radio, n, action] {
        if (radio.commandLog().size() == n) QTimer::singleShot(0, &radio, action);
    });
}

template <typename Dialog>
Dialog* openDialog() {
    // Returns the first visible top-level widget of the wanted type, or nullptr when none is open.
    // The closing checks rely on the nullptr case.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<Dialog*>(w); d && d->isVisible()) return d;
    }
    return nullptr;
}

}  // namespace

class TestTransferDialogs : public QObject {
    Q_OBJECT

private slots:
    // Only the row where the radio falls silent expects a prompt: the communication timeout. A
    // completed read, Cancel and the close box all end without one.
    void cloneEndings_data() {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("message");
        QTest::newRow("completed") << "none" << QString();
        QTest::newRow("cancel") << "cancel" << QString();
        QTest::newRow("close box") << "close" << QString();
        QTest::newRow("radio falls silent") << "silent" << communicationTimeoutText();
    }
    void cloneEndings() {
        QFETCH(QString, ending);
        QFETCH(QString, message);
        // MKF is a known market code, so the optional is dereferenced without a check.
        sim::RadioMemory memory = *sim::factoryMemory("MKF", 100);
        sim::seedChannels(memory, 5);
        RadioOnCom3 line(memory);
        // The radio stops answering after 12 commands. That is the same count at which the hook
        // below reads the dialog, so the dialog is seen just as the radio goes quiet.
        if (ending == "silent") line.radio.radio().misbehaviour().silentAfterCommands = 12;
        ChannelTable table = zr::test::variedTable(100, 20);
        // Kept to show that closing the dialog with its close box leaves the table exactly as it
        // was.
        const ChannelTable before = table;
        MainValues values;
        values.comPort = 3;
        ScriptedPrompts prompts;
        QString caption, label;
        int progressMaximum = 0;
        // The caption, status text and progress maximum are taken while the dialog is open. Then
        // the row's user action is played: a click on Command1 for Cancel, or close() for the
        // close box.
        whenCommands(line.radio, 12, [&] {
            frmClone* dialog = openDialog<frmClone>();
            QVERIFY(dialog);
            caption = dialog->windowTitle();
            label = dialog->statusLabel()->text();
            progressMaximum = dialog->prgPercent()->maximum();
            if (ending == "cancel") QTest::mouseClick(dialog->Command1(), Qt::LeftButton);
            if (ending == "close") dialog->close();
        });
        // The call returns only when the transfer has ended, so every check below sees the final
        // state.
        runCloneTransfer(nullptr, TransferMode::ReadMemory, table, values, prompts);
        QCOMPARE(caption, text({112}));
        QCOMPARE(label, text({114}));
        QCOMPARE(progressMaximum, 121);
        // Cancel and the close box end quietly. Only the timeout shows a prompt, with the critical
        // icon.
        QCOMPARE(prompts.shown.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(prompts.shown[0].text, message);
            QCOMPARE(prompts.shown[0].icon, Prompts::Icon::Critical);
        }
        // The close box discards everything read. Cancel, the timeout and completion keep the
        // channels that had arrived before the ending.
        if (ending == "close") {
            QCOMPARE(table, before);
        } else {
            // Channel 2 came in before any ending; channel 10, empty in the radio, is emptied.
            QCOMPARE(readNumber(table, 2, field::rxFrequency),
                     std::optional<double>(double(memory.channels[2]->rxHz)));
            // Empty in the radio, so the read writes EMPTY_BYTE over what the varied table held.
            QCOMPARE(table.at(10, 0), EMPTY_BYTE);
        }
        // Every ending, including the timeout, leaves no frmClone open.
        QVERIFY(!openDialog<frmClone>());
    }

    // While ID is sent again the status line says so, with the resends so far, and returns to
    // its own text once a reply fits; the desktop program sets no bound, so only Cancel ends a
    // radio that never answers right.
    void cloneRetryLine_data() {
        // -1 tells the simulated radio never to send the right ID reply. A count gives that many
        // wrong replies before the right one.
        QTest::addColumn<int>("wrongIds");        // -1: never right
        QTest::addColumn<QList<int>>("at");       // commands the radio has seen ...
        QTest::addColumn<QStringList>("labels");  // ... and the status line then
        const QString reading = text({114});
        QTest::newRow("never right")
            << -1 << QList<int>{4, 25} << QStringList{"Retrying ID (2)", "Retrying ID (23)"};
        QTest::newRow("right at the fourth try")
            << 3 << QList<int>{4, 7} << QStringList{"Retrying ID (2)", reading};
    }
    void cloneRetryLine() {
        QFETCH(int, wrongIds);
        QFETCH(QList<int>, at);
        QFETCH(QStringList, labels);
        RadioOnCom3 line(*sim::factoryMemory("MKF", 100));
        // Each wrong reply has 11 bytes instead of the expected length.
        line.radio.radio().misbehaviour().wrongIdLength = 11;
        line.radio.radio().misbehaviour().wrongIdTimes = wrongIds;
        ChannelTable table = zr::test::modelTable(7);
        MainValues values;
        values.comPort = 3;
        ScriptedPrompts prompts;
        QStringList shown;
        for (int n : at) {
            // n is copied because the loop variable changes. The hook at the last count clicks
            // Cancel, which is the only way out when the radio never answers right.
            whenCommands(line.radio, n, [&, n] {
                frmClone* dialog = openDialog<frmClone>();
                QVERIFY(dialog);
                shown << dialog->statusLabel()->text();
                if (n == at.last()) QTest::mouseClick(dialog->Command1(), Qt::LeftButton);
            });
        }
        const TransferResult result =
            runCloneTransfer(nullptr, TransferMode::ReadMenu, table, values, prompts);
        QCOMPARE(shown, labels);
        // A Cancel during the ID retries ends the transfer as Cancelled, with no prompt.
        QCOMPARE(result.outcome, TransferOutcome::Cancelled);
        QCOMPARE(prompts.shown.size(), 0);
        if (wrongIds < 0) {
            // Only in the never-right case is every command after the first one an ID, so the ID
            // count is one less than the last count.
            QCOMPARE(line.radio.commandLog().count("ID"), at.last() - 1);
        }
    }

    void cloneWriteQuestions_data() {
        QTest::addColumn<QByteArray>("market");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("messages");
        // With MM4 the write first shows a five-line warning with the exclamation icon. Both
        // answers show the same single prompt.
        QTest::newRow("warning, Yes")
            << QByteArray("MM4") << true << QStringList{text({119, 120, 121, 122, 123})};
        QTest::newRow("warning, No")
            << QByteArray("MM4") << false << QStringList{text({119, 120, 121, 122, 123})};
        // MC1 is refused with a two-line critical prompt, and no answer is asked for.
        QTest::newRow("refused") << QByteArray("MC1") << true << QStringList{text({117, 118})};
    }
    void cloneWriteQuestions() {
        QFETCH(QByteArray, market);
        QFETCH(bool, yes);
        QFETCH(QStringList, messages);
        RadioOnCom3 line(*sim::factoryMemory(market, 100));
        ChannelTable table = zr::test::variedTable(100, 3);
        MainValues values;
        values.comPort = 3;
        values.modelCode = 9;
        ScriptedPrompts prompts;
        // One scripted answer. Prompts that ask nothing do not use it.
        prompts.answers = {yes ? Prompts::Answer::Yes : Prompts::Answer::No};
        runCloneTransfer(nullptr, TransferMode::WriteMenu, table, values, prompts);
        QStringList shown;
        for (const auto& s : prompts.shown) shown << s.text;
        QCOMPARE(shown, messages);
        QCOMPARE(prompts.shown[0].icon,
                 market == "MC1" ? Prompts::Icon::Critical : Prompts::Icon::Exclamation);
        // The radio's power-on message changes only when MM4 is answered with Yes. No and the
        // refusal leave it empty.
        QCOMPARE(line.radio.radio().memory().powerOnMessage,
                 market == "MM4" && yes ? QByteArray("HI 640") : QByteArray());
    }

    void missingPort() {
        // COM4 is mapped to a path that does not exist, so opening the port fails in both entry
        // points.
        qputenv("ZR640_COM4", "/dev/zr640-no-such-port-dialogs");
        ChannelTable table = zr::test::modelTable(7);
        const ChannelTable before = table;
        MainValues values;
        values.comPort = 4;
        ScriptedPrompts prompts;
        runCloneTransfer(nullptr, TransferMode::ReadAll, table, values, prompts);
        runChannelDisplayProtect(nullptr, table, values, prompts);
        // The mapping is removed before the checks, because a failing QCOMPARE returns at once and
        // would otherwise leave it set.
        qunsetenv("ZR640_COM4");
        // Each entry point shows exactly one exclamation prompt with some text, and neither
        // changes the table.
        QCOMPARE(prompts.shown.size(), 2);
        for (const auto& s : prompts.shown) {
            QVERIFY(!s.text.isEmpty());
            QCOMPARE(s.icon, Prompts::Icon::Exclamation);
        }
        QCOMPARE(table, before);
    }

    // frmCP reads the setting into its check box; OK writes the box back and closes.
    void displayProtectReadThenWrite() {
        sim::RadioMemory memory = *sim::factoryMemory("MKF", 100);
        memory.displayProtect = 1;
        RadioOnCom3 line(memory);
        ChannelTable table;
        MainValues values;
        values.comPort = 3;
        ScriptedPrompts prompts;
        bool shownChecked = false;
        bool hasCloseButton = true;
        // After the first two commands the dialog may still be reading. So a 10 ms timer polls
        // until frmCP is visible and CmdCP(0) is enabled. Only then does it record the box and the
        // close-button flag, clear the box and click CmdCP(0). The timer is owned by the radio, so
        // it is deleted with it.
        whenCommands(line.radio, 2, [&] {
            QTimer* poll = new QTimer(&line.radio);
            QObject::connect(poll, &QTimer::timeout, [&, poll] {
                frmCP* dialog = openDialog<frmCP>();
                if (!dialog || !dialog->CmdCP(0)->isEnabled()) return;
                poll->stop();
                shownChecked = dialog->ChkCp()->isChecked();
                hasCloseButton = dialog->windowFlags() & Qt::WindowCloseButtonHint;
                dialog->ChkCp()->setChecked(false);
                QTest::mouseClick(dialog->CmdCP(0), Qt::LeftButton);
            });
            poll->start(10);
        });
        runChannelDisplayProtect(nullptr, table, values, prompts);
        QVERIFY(shownChecked);
        QVERIFY(!hasCloseButton);
        QCOMPARE(prompts.shown.size(), 0);
        // A read ("" then "CP"), then a write of the cleared box ("" then "CP 0").
        QCOMPARE(line.radio.commandLog(), (QList<QByteArray>{"", "CP", "", "CP 0"}));
        // OK also stores the written value in MainValues.
        QCOMPARE(values.displayProtectFlag, 0);
        QCOMPARE(line.radio.radio().memory().displayProtect, 0);
    }

    void displayProtectSilentRadio() {
        sim::RadioMemory memory = *sim::factoryMemory("MKF", 100);
        RadioOnCom3 line(memory);
        line.radio.radio().misbehaviour().silent = true;
        ChannelTable table;
        MainValues values;
        values.comPort = 3;
        ScriptedPrompts prompts;
        runChannelDisplayProtect(nullptr, table, values, prompts);
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].text, communicationTimeoutText());
        QCOMPARE(prompts.shown[0].icon, Prompts::Icon::Critical);
        // The dialog gives up after the first command, which gets no reply, and sends nothing
        // more.
        QCOMPARE(line.radio.commandLog(), QList<QByteArray>{""});
    }
};

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(TestTransferDialogs)
#include "tst_transfer_dialogs.moc"
