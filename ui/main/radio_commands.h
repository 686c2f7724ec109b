// The main window's Radio menu and what it runs: reads and writes with their backups, Compare
// with Radio and the read-back after a write, Port Select with Find Radio and the port in the
// status bar, Channel Display, Memory Channel Select, Mode Select and the serial trace. The window
// owns it; it works on the window's document and tells the user through the window's prompts.
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/channel_table.h"
#include "core/main_values.h"
#include "radio/present_ports.h"
#include "radio/transfer_runner.h"
#include "ui/main/radio_link.h"

class QElapsedTimer;
class QLabel;
class QMenu;

namespace zr {

class frmMain;
struct BackupNote;

class RadioCommands {
    // The menu's texts keep the window's translations.
    Q_DECLARE_TR_FUNCTIONS(zr::frmMain)
public:
    RadioCommands(frmMain& window, RadioLink link);

    // The Radio menu in the window's menu bar, its items in the window's actions.
    void buildMenu();
    void radioRead(TransferPart part);
    void radioWrite(TransferPart part);
    // Write to Several Radios: the window's table to the radios on the ports the user ticks.
    void writeSeveral();
    // The Port Select items and the port in the status bar, against the devices present now.
    void refreshPorts();
    void updatePortChecks();
    QLabel* portLabel() const { return portLabel_; }

private:
    // The window's port while a transfer runs on it: the program's other windows cannot start
    // one there meanwhile.
    class PortHold {
    public:
        PortHold(QMap<QString, QString>& inUse, QString key) : inUse_(&inUse), key_(key) {}
        PortHold(PortHold&& other) noexcept
            : inUse_(std::exchange(other.inUse_, nullptr)), key_(other.key_) {}
        PortHold(const PortHold&) = delete;
        PortHold& operator=(const PortHold&) = delete;
        PortHold& operator=(PortHold&&) = delete;
        ~PortHold();

    private:
        QMap<QString, QString>* inUse_;
        QString key_;
    };
    // Holds the window's port, or tells the user that another window's transfer holds it.
    std::optional<PortHold> holdPort();
    static QString busyPortText(const QString& port);
    void buildPortMenu(QMenu* radio);
    // A read runs into a copy of the table and values, adopted only when the read completes;
    // every read and write leaves a backup (see radio/transfer_backup.h).
    void runTransfer(TransferMode transferMode);
    // The message a transfer ended with and what became of its backup, in one box.
    void tellTransferEnd(const TransferResult& result, const BackupNote& note);
    // The radio read into a copy of the table and values; nothing when the read did not complete
    // (the user has been told).
    struct RadioCopy {
        ChannelTable table;
        MainValues values;
    };
    std::optional<RadioCopy> readRadioCopy(TransferPart part);
    std::vector<std::string> differencesWithRadio(TransferPart part, const RadioCopy& radio);
    void radioCompare(TransferPart part);
    // Reads back what a completed write sent and reports a write the radio did not keep; the
    // status bar gets the verdict, timed on the write's clock.
    void verifyWrite(TransferPart part, const QElapsedTimer& clock);
    // "Do you want to write to the transceiver on COM1 (/dev/ttyUSB0)?"
    QString writeQuestion() const;
    bool verifyAfterWriting() const;
    void setVerifyAfterWriting(bool on);
    void selectPort(int comPort);
    // Sets the selected COM number to a present device, kept by its stable name.
    void selectPresentDevice(const PresentPort& port);
    // Ends with what it found in the status bar, or how many devices it asked in vain.
    void findRadio();
    static QString noRadioText(int probed);
    // The devices present now: the system's list and the ones a COM number is set to by hand.
    QList<PresentPort> presentPorts() const;
    void channelDisplay();
    // Starts recording the serial trace in a file the user chooses, or stops it.
    void serialTrace();
    void memoryChannelSelect();
    void modeSelect();

    frmMain& w_;
    RadioLink link_;
    QMenu* portMenu_ = nullptr;
    QLabel* portLabel_ = nullptr;  // "COM1 /dev/ttyUSB0", always shown
};

}  // namespace zr
