// A frequency or offset box loaded with a value the table holds. Until the user changes the box
// or its step, the value stays as the table has it: no rule moves it and the editor writes
// nothing over it, so OK on an untouched channel leaves its bytes alone.
#pragma once

#include <QObject>
#include <QString>

class QComboBox;

namespace zr {

class EntryBox;

class HeldValue : public QObject {
    Q_OBJECT
public:
    // step: the box's step list, or none (the offset).
    HeldValue(EntryBox* box, const QComboBox* step, QObject* parent);

    // The box and its step now show what the table holds.
    void hold();
    // The box shows no stored value (an empty channel's defaults, the transmit box of a channel
    // not split): the rules apply to it as to a typed one.
    void release();
    // Held, and neither a key nor an edit nor a step choice has changed it since.
    bool isKept() const;

private:
    EntryBox* box_;
    const QComboBox* step_;
    bool held_ = false;
    bool edited_ = false;
    QString text_;
    int stepIndex_ = -1;
};

}  // namespace zr
