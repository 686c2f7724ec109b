// The window that lists difference lines: a heading, a read-only text view that scrolls and a
// Close button, sized to fit a small screen however long the list.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QPlainTextEdit;

namespace zr {

class DifferenceDialog : public QDialog {
    Q_OBJECT
public:
    // lines are UTF-8, as tableDifferences writes them.
    DifferenceDialog(QWidget* parent, const QString& heading,
                     const std::vector<std::string>& lines);

    QPlainTextEdit* textView() const { return text_; }

private:
    QPlainTextEdit* text_;
};

// Shows the dialog modally.
void showDifferences(QWidget* parent, const QString& heading,
                     const std::vector<std::string>& lines);

}  // namespace zr
