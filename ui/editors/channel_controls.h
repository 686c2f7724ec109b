// The controls the memory, CALL and VFO editors share: the "Frequency" frame (receive box and
// step, offset, transmit box and step of a split channel, shift options, Reverse), the
// "Tone/CTCSS/DCS" frame, and the Beat Shift and FM Narrow boxes that each editor places in its
// "Option" frame. Controls are named <Kind><prefix>(<index>), e.g. TxtMemEd(1), as objectName.
// The Tone/CTCSS/DCS exclusion and the split view (offset swapped for the transmit box and
// step list, Reverse cleared and disabled) hold whether a change comes from the user or from
// loading.
#pragma once

#include <QObject>
#include <array>
#include <optional>

#include "core/channel.h"
#include "core/channel_table.h"
#include "core/reference_tables.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace zr {

class EntryBox;

class ChannelControls : public QObject {
    Q_OBJECT
public:
    // withSplit: the "Split Channel" option with the transmit box and step list.
    ChannelControls(QWidget* dialog, const QString& prefix, bool withSplit);

    // Step lists by model (none for a model without a list), tone, CTCSS and DCS lists.
    void fillLists(int modelCode);
    StepList stepList() const { return stepList_; }
    // Step in 10 Hz units of a step list's selection; 0 with nothing selected.
    static int stepUnits(const QComboBox* list);
    void selectStepCode(QComboBox* list, std::optional<int> code) const;
    std::optional<int> stepCode(const QComboBox* list) const;

    bool isSplit() const;
    int shiftCode() const;  // 1 plus, 2 minus, 0 simplex and split
    // Field 11: 2 minus, 1 plus, otherwise split when there is a transmit frequency, else simplex.
    void selectShift(int shiftField, bool hasTxFrequency);

    // Reverse, Tone, CTCSS, DCS, then Beat Shift and FM Narrow.
    void loadFlags(const Channel& channel);
    // Tone, CTCSS and DCS positions; a position outside its list selects 0. With holdOutside
    // such a stored index stays what a store writes until the user chooses from that list.
    void loadTonePositions(const Channel& channel, bool holdOutside);
    // Offset box from the channel's offset as the table holds it.
    void loadOffset(const Channel& channel);

    // The note under a frequency or offset box about a value the table holds off its rule; an
    // empty text hides it. Screen readers get it as the box's description too.
    void setNote(QLabel* note, const QString& text);

    // DCS code chosen from the list, or position 0 for a typed text that is no list choice.
    int dcsPosition() const;
    // Shift, flags, tone mode and positions, offset (unless withOffset is false, which keeps
    // the channel's), FM Narrow, Beat Shift.
    void fillCommon(Channel& channel, bool withOffset) const;

    EntryBox* rx;
    EntryBox* tx = nullptr;
    EntryBox* offset;
    QComboBox* rxStep;
    QComboBox* txStep = nullptr;
    QComboBox* tone;
    QComboBox* ctcss;
    QComboBox* dcs;
    QRadioButton* split = nullptr;
    QRadioButton* simplex;
    QRadioButton* plus;
    QRadioButton* minus;
    QCheckBox* reverse;
    QCheckBox* toneOn;
    QCheckBox* ctcssOn;
    QCheckBox* dcsOn;
    QCheckBox* beatShift;
    QCheckBox* narrowFm;
    QLabel* rxNote;
    QLabel* txNote = nullptr;
    QLabel* offsetNote;
    QGroupBox* frequencyFrame;
    QGroupBox* toneFrame;

private:
    void showShift();
    void showNotes();
    void excludeOthers(QCheckBox* checked);
    // The index a store writes for a tone list: the list's, or a held one it does not have.
    int toneIndexToStore(int list) const;

    StepList stepList_ = StepList::None;
    QList<QWidget*> offsetParts_;
    QList<QWidget*> splitParts_;
    // Per tone list (Tone, CTCSS, DCS): a stored index outside it, kept until the user chooses.
    struct HeldIndex {
        std::optional<int> index;
        bool chosen = false;
    };
    std::array<HeldIndex, 3> heldTones_;
};

// A frequency in MHz as hertz, rounded to unitHz (10 for memory and CALL channels, 1 for the VFO).
std::uint64_t frequencyHz(const std::string& mhzText, int unitHz);
// Writes it as ten digit fields.
void writeFrequency(ChannelTable& table, int slot, FieldRun run, const std::string& mhzText,
                    int unitHz);

}  // namespace zr
