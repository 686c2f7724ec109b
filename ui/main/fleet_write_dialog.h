// Radio > Write to Several Radios: the window's table written to the radios on the ports the
// user ticks, all at once (radio/fleet_write.h). Each radio has a row with its bar, its result
// and a Cancel of its own; once every line has ended a summary line stays and can be saved as
// CSV. The dialog never closes on radios still being written: it asks, then cancels them all
// and goes once they have stopped.
#pragma once

#include <QDialog>
#include <QList>
#include <QMap>

#include <memory>
#include <optional>
#include <vector>

#include "core/channel_table.h"
#include "core/main_values.h"
#include "radio/port_finder.h"
#include "store/backups.h"
#include "ui/main/fleet_ports.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QScrollArea;

namespace zr {

class FleetWrite;
class Prompts;

struct FleetDialogSetup {
    QList<FleetPortChoice> ports;
    QList<PresentPort> present;  // what Find Radio asks
    bool verify = false;
    std::optional<BackupFolder> backups;
    QString tracePath;  // the window's serial trace file; empty when none is being recorded
    // The devices the program's transfers hold; the dialog holds its own there while it writes.
    QMap<QString, QString>* portsInUse = nullptr;
};

class FleetWriteDialog : public QDialog {
    Q_OBJECT
public:
    FleetWriteDialog(const ChannelTable& table, const MainValues& values, FleetDialogSetup setup,
                     Prompts& prompts, QWidget* parent = nullptr);
    ~FleetWriteDialog() override;

    QListWidget* portList() const { return ports_; }
    QCheckBox* verifyBox() const { return verify_; }
    QComboBox* partBox() const { return part_; }
    QPushButton* findButton() const { return find_; }
    QPushButton* writeButton() const { return write_; }
    QPushButton* cancelAllButton() const { return cancelAll_; }
    QPushButton* saveSummaryButton() const { return saveSummary_; }
    QLabel* findStatus() const { return findStatus_; }
    QLabel* summaryLabel() const { return summary_; }
    int rowCount() const { return int(rows_.size()); }
    QLabel* resultLabel(int row) const { return rows_.at(std::size_t(row)).result; }
    QProgressBar* progressBar(int row) const { return rows_.at(std::size_t(row)).bar; }
    QPushButton* cancelButton(int row) const { return rows_.at(std::size_t(row)).cancel; }
    bool isWriting() const;
    bool isFinding() const { return finder_.isRunning(); }

    // Asks before cancelling radios still being written.
    void reject() override;

private:
    struct RowView {
        QString port;
        QLabel* name = nullptr;
        QProgressBar* bar = nullptr;
        QLabel* result = nullptr;
        QPushButton* cancel = nullptr;
    };
    void fillPorts();
    QList<int> tickedPorts() const;
    void findRadios();
    void findEnded();
    void startWrite();
    QString writeQuestion(const QList<int>& ticked) const;
    void makeRows(const QList<int>& ticked);
    void showRowState(int line, const QString& text);
    void lineEnded(int line);
    void allEnded();
    void saveSummary();
    void holdPorts(const QList<int>& ticked);
    void releasePorts();
    void updateButtons();

    ChannelTable table_;
    MainValues values_;
    FleetDialogSetup setup_;
    Prompts& prompts_;
    std::unique_ptr<FleetWrite> fleet_;
    PortFinder finder_;
    std::vector<RowView> rows_;
    QStringList heldPorts_;
    bool closeWhenStopped_ = false;

    QListWidget* ports_;
    QPushButton* find_;
    QLabel* findStatus_;
    QCheckBox* verify_;
    QComboBox* part_;
    QScrollArea* rowArea_;
    QGridLayout* rowGrid_;
    QLabel* summary_;
    QLabel* warnings_;
    QPushButton* write_;
    QPushButton* cancelAll_;
    QPushButton* saveSummary_;
    QPushButton* close_;
};

}  // namespace zr
