// Radio > Port Select with the devices present (injected, as the system never lists
// pseudo-terminals), the port in the status bar, and Find Radio against the simulated radio
// among an absent device and a silent one.
#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>

#include "radio/port_latency.h"
#include "radio/sim/pty_radio.h"
#include "radio/sim/radio_seed.h"
#include "tests/silent_pty.h"
#include "tests/verify_ok.h"
#include "ui/common/scripted_prompts.h"
#include "ui/main/find_radio_dialog.h"
#include "ui/main/main_window.h"
#include "ui/main/radio_commands.h"

using namespace zr;

namespace {

using test::SilentPty;

PresentPort plain(const QString& device) {
    return {device, "", "", "", "", ""};
}

// Closes the Find Radio dialog the next command opens, once its search has ended.
void closeFindRadioWhenDone() {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        auto* dialog = qobject_cast<FindRadioDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->finder().isRunning()) return;
        dialog->cancelButton()->click();
        poll->deleteLater();
    });
    poll->start(10);
}

}  // namespace

class TestPortSelect : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    ScriptedPrompts prompts;
    QList<PresentPort> listed;  // what the system lists, as the tests say

    QString path(const QString& name) const { return dir->filePath(name); }
    QString iniPath() const { return path("settings.ini"); }
    QString device(const QString& name) {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot make %s", qPrintable(name));
        return file.fileName();
    }
    void link(const QString& name, const QString& target) {
        QFile::remove(path(name));
        if (!QFile::link(target, path(name))) qFatal("cannot link %s", qPrintable(name));
    }

    std::unique_ptr<frmMain> makeWindow() {
        RadioLink radio;
        radio.probePort = [](int) { return IoResult::success(); };
        radio.listPorts = [this] { return listed; };
        return std::make_unique<frmMain>(prompts, RememberedValuesStore::iniFile(iniPath()), radio,
                                         false);
    }
    QString stored(const QString& key) const {
        return QSettings(iniPath(), QSettings::IniFormat).value(key).toString();
    }
    // The items of the devices present, as the menu shows them when it opens.
    static QStringList deviceItems(frmMain& window) {
        window.radio().refreshPorts();
        QStringList texts;
        for (QAction* item : window.actions().presentDevices)
            if (!item->isSeparator()) texts << item->text();
        return texts;
    }
    static QAction* deviceItem(frmMain& window, const QString& device) {
        window.radio().refreshPorts();
        for (QAction* item : window.actions().presentDevices)
            if (item->text().startsWith(device)) return item;
        return nullptr;
    }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        prompts = ScriptedPrompts{};
        listed.clear();
        for (int n = 1; n <= 10; ++n) qunsetenv(QByteArray("ZR640_COM" + QByteArray::number(n)));
        qputenv("XDG_DATA_HOME", path("data").toLocal8Bit());
    }

    // A present device chosen is set for the selected COM number by its stable name; the COM
    // number then follows the adapter to another device and is absent while it is unplugged.
    void presentDeviceSetForTheSelectedNumber() {
        const QString usb0 = device("ttyUSB0");
        const QString usb1 = device("ttyUSB1");
        const QString stable = path("usb-FTDI_FT232R_A50-if00-port0");
        link("usb-FTDI_FT232R_A50-if00-port0", usb0);
        listed = {{usb0, "FT232R USB UART", "FTDI", "0403:6001", "A50", stable}, plain(usb1)};
        auto window = makeWindow();

        QCOMPARE(deviceItems(*window),
                 (QStringList{usb0 + "  FT232R USB UART (FTDI, USB 0403:6001, serial A50)", usb1}));
        QCOMPARE(window->actions().port[0]->text(), QString("Com&1\t/dev/ttyUSB0 (absent)"));
        QCOMPARE(window->radio().portLabel()->text(), QString("COM1 /dev/ttyUSB0 (absent)"));

        window->actions().port[2]->trigger();
        QCOMPARE(window->radio().portLabel()->text(), QString("COM3 /dev/ttyUSB2 (absent)"));
        deviceItem(*window, usb0)->trigger();
        QVERIFY2(prompts.shown.isEmpty(), qPrintable(prompts.shown.value(0).text));
        QCOMPARE(stored("Ports/COM3"), stable);
        QCOMPARE(window->values().comPort, 3);
        QCOMPARE(window->actions().port[2]->text(), "Com&3\t" + stable);
        QCOMPARE(window->radio().portLabel()->text(), "COM3 " + stable);
        QVERIFY(window->radio().portLabel()->toolTip().contains("FT232R USB UART"));

        // Plugged in after another adapter, it is now the second device.
        link("usb-FTDI_FT232R_A50-if00-port0", usb1);
        listed = {plain(usb0), {usb1, "FT232R USB UART", "FTDI", "0403:6001", "A50", stable}};
        window->radio().refreshPorts();
        QCOMPARE(window->radio().portLabel()->text(), "COM3 " + stable);
        QVERIFY(window->radio().portLabel()->toolTip().startsWith(usb1));
        // Unplugged: the system lists it no more and its stable name is gone.
        listed = {plain(usb0)};
        QVERIFY(QFile::remove(stable));
        window->radio().refreshPorts();
        QCOMPARE(window->radio().portLabel()->text(), "COM3 " + stable + " (absent)");

        // ZR640_COM3 wins over the settings: said, not silently ignored.
        qputenv("ZR640_COM3", usb0.toLocal8Bit());
        deviceItem(*window, usb0)->trigger();
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].text,
                 "COM3 stays " + usb0 + ": the environment variable ZR640_COM3 sets it.");
        QCOMPARE(stored("Ports/COM3"), stable);
    }

    void findRadioTakesTheOnlyRadioThatAnswers() {
        PtyRadio radio(*sim::factoryMemory("MC1", 100));
        ZR_VERIFY_OK(radio.open());
        SilentPty silent;
        listed = {plain(path("ttyUSB9")), plain(silent.path), plain(radio.slavePath())};
        auto window = makeWindow();
        window->actions().port[1]->trigger();
        window->actions().findRadio->trigger();
        QVERIFY2(prompts.shown.isEmpty(), qPrintable(prompts.shown.value(0).text));
        // No COM number stood for it: the selected one is set to it.
        QCOMPARE(window->values().comPort, 2);
        QCOMPARE(stored("Ports/COM2"), radio.slavePath());
        QCOMPARE(window->radio().portLabel()->text(), "COM2 " + radio.slavePath());
        QCOMPARE(window->statusBar()->currentMessage(),
                 "Found QM-840A -1 on COM2 (" + radio.slavePath() + ")");

        // A COM number that stands for it already is selected as it is.
        qputenv("ZR640_COM7", radio.slavePath().toLocal8Bit());
        QSettings(iniPath(), QSettings::IniFormat).remove("Ports/COM2");
        window->actions().findRadio->trigger();
        QCOMPARE(window->values().comPort, 7);
        QVERIFY(window->actions().port[6]->isChecked());
        QCOMPARE(stored("Ports/COM2"), QString());
        QCOMPARE(window->statusBar()->currentMessage(),
                 "Found QM-840A -1 on COM7 (" + radio.slavePath() + ")");
    }

    // No radio behind any device: once the dialog that listed why is closed, the status bar
    // still says how many were asked, and the port stays as it was.
    void findRadioNoneAnswered() {
        SilentPty first;
        SilentPty second;
        listed = {plain(first.path), plain(second.path), plain(path("ttyUSB9"))};
        auto window = makeWindow();
        closeFindRadioWhenDone();
        window->actions().findRadio->trigger();
        QVERIFY2(prompts.shown.isEmpty(), qPrintable(prompts.shown.value(0).text));
        QCOMPARE(window->statusBar()->currentMessage(), QString("No radio answered on 3 ports"));
        QCOMPARE(window->values().comPort, 1);
        QCOMPARE(stored("Ports/COM1"), QString());
    }

    void findRadioWithoutDevices() {
        auto window = makeWindow();
        window->actions().findRadio->trigger();
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].text,
                 QString("No serial device is present.\r\nPlug in the programming cable, then "
                         "try Find Radio again."));
        QCOMPARE(window->values().comPort, 1);
    }

    // Two radios: the user picks; none: the dialog says why for each device.
    void findRadioDialogLists() {
        PtyRadio first(*sim::factoryMemory("MKF", 200));
        PtyRadio second(*sim::factoryMemory("MM9", 100));
        ZR_VERIFY_OK(first.open());
        ZR_VERIFY_OK(second.open());
        FindRadioDialog two({plain(first.slavePath()), plain(second.slavePath())});
        QSignalSpy finished(&two.finder(), &PortFinder::finished);
        two.show();
        QVERIFY(finished.wait(10000));
        QCOMPARE(two.list()->count(), 2);
        QCOMPARE(two.status()->text(), QString("2 radios answered. Choose the one to use."));
        QVERIFY(two.list()->item(1)->text().contains("market code MM9"));
        two.list()->setCurrentRow(1);
        two.selectButton()->click();
        QCOMPARE(two.result(), int(QDialog::Accepted));
        QCOMPARE(two.chosen()->port.device, second.slavePath());

        SilentPty silent;
        FindRadioDialog none({plain(silent.path), plain(path("ttyUSB9"))});
        QSignalSpy noneFinished(&none.finder(), &PortFinder::finished);
        none.show();
        QVERIFY(noneFinished.wait(10000));
        QVERIFY(none.status()->text().startsWith("No radio answered."));
        QCOMPARE(none.list()->count(), 2);
        QCOMPARE(none.list()->item(0)->text(), silent.path + ": no radio answered");
        QVERIFY(none.list()->item(1)->text().startsWith(path("ttyUSB9") + ": "));
        QCOMPARE(none.cancelButton()->text(), QString("Close"));
        QVERIFY(!none.chosen());
    }

    // What is known of an adapter's chip goes into the device's tips in the menu and in the
    // port panel, and under the device in Find Radio when it means trouble.
    void cableNotes() {
        const QString usb0 = device("ttyUSB0");
        const QString usb1 = device("ttyUSB1");
        listed = {
            {usb0, "USB2.0-Serial", "1a86", "1a86:7523", "", ""},
            {usb1, "CP2102 USB to UART Bridge Controller", "Silicon Labs", "10c4:ea60", "", ""}};
        auto window = makeWindow();
        QAction* ch340 = deviceItem(*window, usb0);
        QVERIFY2(ch340->toolTip().startsWith("WCH CH340: "), qPrintable(ch340->toolTip()));
        const QString ch340Note = ch340->toolTip();
        QCOMPARE(ch340->statusTip(), usb0 + ": " + ch340Note);
        QAction* cp2102 = deviceItem(*window, usb1);
        QVERIFY2(cp2102->toolTip().contains("CP210x"), qPrintable(cp2102->toolTip()));
        deviceItem(*window, usb0)->trigger();
        QVERIFY2(window->radio().portLabel()->toolTip().endsWith("\n" + ch340Note),
                 qPrintable(window->radio().portLabel()->toolTip()));

        // Neither file is a serial port: the reason, then the chip's trouble; none for the CP2102.
        FindRadioDialog dialog(listed);
        QSignalSpy finished(&dialog.finder(), &PortFinder::finished);
        dialog.show();
        QVERIFY(finished.wait(10000));
        QCOMPARE(dialog.list()->count(), 2);
        QVERIFY2(dialog.list()->item(0)->text().endsWith("\n    " + ch340Note),
                 qPrintable(dialog.list()->item(0)->text()));
        QVERIFY2(!dialog.list()->item(1)->text().contains('\n'),
                 qPrintable(dialog.list()->item(1)->text()));
    }

    // An adapter whose latency timer stays high is said once, in the status bar after what the
    // user asked for.
    void slowCableSaidOnce() {
        PtyRadio radio(*sim::factoryMemory("MC1", 100));
        ZR_VERIFY_OK(radio.open());
        QTemporaryDir sys;
        QFile timer(sys.filePath("class/tty/" + QFileInfo(radio.slavePath()).fileName() +
                                 "/device/latency_timer"));
        QVERIFY(QDir().mkpath(QFileInfo(timer).path()));
        QVERIFY(timer.open(QIODevice::WriteOnly));
        timer.write("16\n");
        timer.close();
        resetSlowCableNotice();
        portLatencySeam().sysfsRoot = sys.path();
        portLatencySeam().writeFile = [](const QString&, const QByteArray&) { return false; };
        const auto restore = qScopeGuard([] {
            portLatencySeam() = systemLatencySeam();
            resetSlowCableNotice();
        });
        listed = {plain(radio.slavePath())};
        auto window = makeWindow();
        const QString found = "Found QM-840A -1 on COM1 (" + radio.slavePath() + ")";
        window->actions().findRadio->trigger();
        const QString message = window->statusBar()->currentMessage();
        QVERIFY2(message.startsWith(found + " The cable on " + radio.slavePath() +
                                    " holds each reply back 16 ms"),
                 qPrintable(message));
        window->actions().findRadio->trigger();
        QCOMPARE(window->statusBar()->currentMessage(), found);
    }

    // Cancel while a silent device is asked: the dialog closes once the port is let go, and
    // nothing is chosen.
    void findRadioCancelled() {
        PtyRadio silent;
        ZR_VERIFY_OK(silent.open());
        silent.radio().misbehaviour().silent = true;
        FindRadioDialog dialog({plain(silent.slavePath())});
        connect(&silent, &PtyRadio::commandReceived, &dialog, [&](const QByteArray& command) {
            if (command.isEmpty()) dialog.cancelButton()->click();
        });
        QSignalSpy finished(&dialog.finder(), &PortFinder::finished);
        dialog.show();
        QVERIFY(finished.wait(10000));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.isHidden());
        QVERIFY(!dialog.chosen());
    }
};

QTEST_MAIN(TestPortSelect)
#include "tst_port_select.moc"
