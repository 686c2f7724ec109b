// ImportChannelsDialog: how an import places its channels (at their own numbers, in the empty
// channels, or inserted at a channel), the channel to fill from or insert at, and for another
// data file which of its channels come along, all ticked at first. The file commands take the
// choice to the document.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

#include "core/channel_merge.h"

class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace zr {

class ImportChannelsDialog : public QDialog {
    Q_OBJECT
public:
    struct SourceChannel {
        int number = 0;
        QString text;  // "07  145.500  HOME"
    };
    // channelCount: the target's memory channels, the start channel's range. Without source
    // channels (a CSV import) the list is left out.
    ImportChannelsDialog(const QString& title, int channelCount,
                         const QList<SourceChannel>& channels, QWidget* parent = nullptr);

    MergeMode mode() const;
    // The channel Fill starts from or Insert puts the channels at; nothing for Replace.
    std::optional<int> startChannel() const;
    // The ticked source channels, in the list's order.
    std::vector<int> chosenChannels() const;

private:
    void tickAll(bool ticked);
    void updateControls();

    QRadioButton* replace_;
    QRadioButton* fill_;
    QRadioButton* insert_;
    QSpinBox* start_;
    QListWidget* list_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

}  // namespace zr
