#include "ui/common/difference_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "core/messages.h"
#include "ui/common/screen_fit.h"

namespace zr {
namespace {

// Wide enough for a typical line, tall enough for a screenful; never more than most of the
// screen, so that a 1366x768 display shows the Close button.
constexpr int preferredColumns = 90;
constexpr int preferredRows = 30;
constexpr double screenShare = 0.8;

}  // namespace

DifferenceDialog::DifferenceDialog(QWidget* parent, const QString& heading,
                                   const std::vector<std::string>& lines)
    : QDialog(parent) {
    setWindowTitle(QString::fromLatin1(messageTitle));
    setObjectName(QStringLiteral("frmDifferences"));

    auto* label = new QLabel(heading, this);
    label->setObjectName(QStringLiteral("LblDifferences"));
    label->setWordWrap(true);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("TxtDifferences"));
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QString all;
    for (const std::string& line : lines) all += QString::fromStdString(line) + u'\n';
    all.chop(1);
    text_->setPlainText(all);
    // The heading says what the list compares; a reader gives it as the list's name.
    label->setBuddy(text_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("CmdClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(text_, 1);
    layout->addWidget(buttons);

    const QFontMetrics metrics(text_->font());
    QSize size(metrics.averageCharWidth() * preferredColumns,
               metrics.lineSpacing() * preferredRows);
    fitOnScreen(this, size.boundedTo(shareOfScreen(parent, screenShare)));
}

void showDifferences(QWidget* parent, const QString& heading,
                     const std::vector<std::string>& lines) {
    DifferenceDialog dialog(parent, heading, lines);
    dialog.exec();
}

}  // namespace zr
