// Through the menus against the simulated radio behind a pseudo-terminal: a read fills the grids
// and the settings, a write sends the table back.
#include <QtTest>

#include <QCheckBox>
#include <QTemporaryDir>

#include "radio/sim/pty_radio.h"
#include "radio/sim/radio_seed.h"
#include "tests/verify_ok.h"
#include "ui/common/scripted_prompts.h"
#include "ui/main/grid_control.h"
#include "ui/main/limited_text_box.h"
#include "ui/main/main_window.h"
#include "ui/main/settings_tab.h"

using namespace zr;

class TestMainWindowRadio : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<PtyRadio> radio;

private slots:
    void initTestCase() {
        // The backups every transfer leaves stay in the test's own folder.
        qputenv("XDG_DATA_HOME", dir.filePath("data").toLocal8Bit());
        std::optional<sim::RadioMemory> memory = sim::factoryMemory("MC1", 100);
        QVERIFY(memory);
        sim::seedChannels(*memory, 6);
        radio = std::make_unique<PtyRadio>(*memory);
        // Not a test of the line's pace: the radio answers at once.
        radio->setTiming(PtyRadio::Timing::Instant);
        ZR_VERIFY_OK(radio->open());
        qputenv("ZR640_COM1", radio->slavePath().toLocal8Bit());
    }

    void readThenWriteThroughTheMenus() {
        ScriptedPrompts prompts;  // warnings get OK, the confirmation Yes
        frmMain window(prompts, RememberedValuesStore::iniFile(dir.filePath("s.ini")),
                       realRadioLink(), false);
        const sim::RadioMemory& memory = radio->radio().memory();

        window.actions().readAll->trigger();
        QVERIFY2(prompts.shown.isEmpty(), qPrintable(prompts.shown.value(0).text));
        QCOMPARE(window.values().modelCode, 12);
        QCOMPARE(window.values().channelCount, 100);
        QCOMPARE(window.grids().memGrid->rows(), 108);
        QCOMPARE(window.grids().vfoGrid->text(1, 1), QString("430MHz"));
        for (int slot = 0; slot < 6; ++slot) {
            QVERIFY(memory.channels[slot]);
            QCOMPARE(readNumber(window.table(), slot, field::rxFrequency),
                     std::optional<double>(memory.channels[slot]->rxHz));
            QVERIFY(!window.grids().memGrid->text(slot + 1, 2).isEmpty());
        }
        QVERIFY(window.grids().memGrid->text(8, 2).isEmpty());
        QCOMPARE(window.settingsTab().powerOnMessageBox()->text(),
                 QString::fromLatin1(memory.powerOnMessage));
        QCOMPARE(window.settingsTab().priorityScanChecked(), memory.menu.priorityScan == 1);
        QVERIFY(window.isDataChanged());

        // Channel 10 becomes a copy of channel 0 on another frequency; a new power-on message
        // is still in its box, not yet stored.
        for (int f = 0; f < FIELD_COUNT; ++f) window.table().at(10, f) = window.table().at(0, f);
        writeDigits(window.table(), 10, field::rxFrequency, 425000000);
        window.settingsTab().powerOnMessageBox()->setText("MENU1");
        window.actions().writeAll->trigger();
        QCOMPARE(prompts.shown.last().text,
                 "Do you want to write to the transceiver on COM1 (" + radio->slavePath() + ")?");
        QVERIFY(memory.channels[10]);
        QCOMPARE(memory.channels[10]->rxHz, 425000000);
        QCOMPARE(memory.powerOnMessage, QByteArray("MENU1"));
    }

    void portSelectProbesTheDevice() {
        qputenv("ZR640_COM2", dir.filePath("no-such-tty").toLocal8Bit());
        ScriptedPrompts prompts;
        frmMain window(prompts, RememberedValuesStore::iniFile(dir.filePath("p.ini")),
                       realRadioLink(), false);
        window.actions().port[1]->trigger();
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY(
            prompts.shown[0].text.startsWith("The COM2 port is unavailable.\r\n"
                                             "Please check the COM2 port status.\r\n"));
        QCOMPARE(window.values().comPort, 1);
        window.actions().port[0]->trigger();  // the radio's pseudo-terminal opens
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY(window.actions().port[0]->isChecked());
        QVERIFY(window.actions().port[0]->statusTip().contains(radio->slavePath()));
    }
};

QTEST_MAIN(TestMainWindowRadio)
#include "tst_main_window_radio.moc"
