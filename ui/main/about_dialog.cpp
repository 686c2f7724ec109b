/*
 * Builds the About dialog: the program icon and a transceiver picture side by side on the left,
 * two text labels on the right, and an OK button below them that only accepts. The window has a
 * fixed size, both from the window hint and from the layout's size constraint, so it always fits
 * its contents exactly.
 */
#include "ui/main/about_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "text/table_text.h"
#include "ui/main/splash_window.h"
#include "ui/main/transceiver_picture.h"

namespace zr {
namespace {

constexpr const char* productName = "ZR-640";
constexpr const char* versionText = "v1.01";
// Both pictures are drawn this many pixels high; the transceiver picture also gets the device
// pixel ratio.
constexpr int pictureHeight = 64;
// QT_TRANSLATE_NOOP only marks the text for translation under the frmAbout context; the tr() call
// that builds the second label does the translating.
constexpr const char* legalNotice = QT_TRANSLATE_NOOP(
    "zr::frmAbout", "This program comes with no warranty; keep a saved copy of your radio's data.");

}  // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(messageQText(126) + " " + productName);
    setWindowIcon(QIcon());

    auto* icon = new QLabel;
    icon->setObjectName("Icon");
    icon->setPixmap(programIcon().pixmap(pictureHeight, pictureHeight));
    icon->setAlignment(Qt::AlignTop);
    auto* picture = new QLabel;
    picture->setObjectName("Picture");
    picture->setPixmap(transceiverPicture(pictureHeight, devicePixelRatioF()));
    picture->setAlignment(Qt::AlignTop);
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(icon);
    pictures->addWidget(picture);

    // Four lines joined with newlines; the empty QString leaves a blank line before the version
    // line.
    auto* label1 = new QLabel(QStringList{messageQText(127), messageQText(128) + productName,
                                          QString(), messageQText(129) + " " + versionText}
                                  .join('\n'));
    label1->setObjectName("Label1");
    auto* label2 = new QLabel(tr(legalNotice));
    label2->setObjectName("Label2");

    auto* ok = new QPushButton(tr("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    // The pictures span both text rows in column 0, and OK takes the third row across both
    // columns, aligned right.
    layout->addLayout(pictures, 0, 0, 2, 1);
    layout->addWidget(label1, 0, 1);
    layout->addWidget(label2, 1, 1);
    layout->addWidget(ok, 2, 0, 1, 2, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace zr
