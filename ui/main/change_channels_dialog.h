// "Change Selected Channels": the channel settings of the memory editor, each starting as
// "unchanged", for many channels at once. The dialog only gathers what the user set; the rules
// that decide what applies to each channel are applyChannelChange's (core/channel_change.h).
#pragma once

#include <QDialog>

#include "core/channel_change.h"
#include "core/reference_tables.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace zr {

class ChangeChannelsDialog : public QDialog {
    Q_OBJECT
public:
    // channelCount: how many channels are selected, for the caption line.
    ChangeChannelsDialog(int modelCode, int channelCount, QWidget* parent = nullptr);

    // What the user set; every setting left at "unchanged" is nothing.
    ChannelChange change() const;

private:
    void toneModeChosen();

    StepList stepList_;
    QComboBox* step_;
    QComboBox* shift_;
    QLineEdit* offset_;
    QComboBox* toneMode_;
    QComboBox* toneCode_;
    QLabel* toneCodeLabel_;
    QComboBox* reverse_;
    QComboBox* beatShift_;
    QComboBox* narrowFm_;
    QComboBox* lockOut_;
};

}  // namespace zr
