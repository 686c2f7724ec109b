/*
 * Shows a frameless, always-on-top splash dialog centred on the primary screen and painted
 * entirely in paintEvent. It closes through accept, either when a single-shot timer fires or on
 * any mouse press. programIcon builds the program's picture from resource files at four sizes, so
 * Qt can pick the nearest one for each request.
 */
#include "ui/main/splash_window.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "ui/main/form_units.h"

namespace zr {
namespace {

constexpr int splashMilliseconds = 1200;

}  // namespace

QIcon programIcon() {
    QIcon icon;
    for (int size : {32, 64, 128, 256})
        icon.addFile(QStringLiteral(":/zr640/zr640-%1.png").arg(size), QSize(size, size));
    return icon;
}

frmStart::frmStart(QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(tr("Welcome"));
    setFixedSize(twipsToPixels(this, 7500), twipsToPixels(this, 1935));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QTimer::singleShot(splashMilliseconds, this, &QDialog::accept);
}

void frmStart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(0x2b, 0x35, 0x42));
    sky.setColorAt(1, QColor(0x12, 0x18, 0x20));
    p.fillRect(rect(), sky);

    // Every length here follows height(): at a height of 100, the margin is 10, the icon is 80
    // pixels square and the text starts at x = 100.
    const int margin = height() / 10;
    const int iconSize = height() - 2 * margin;
    p.drawPixmap(margin, margin, programIcon().pixmap(iconSize, iconSize));

    // Radio waves fanning out to the right of the picture.
    p.setPen(QPen(QColor(0xf0, 0xa8, 0x30, 90), 2));
    for (int i = 1; i <= 4; ++i) {
        // The radii run from 1/5 to 4/5 of the height around a point half a height in from the
        // right edge. Qt counts angles in sixteenths of a degree, so each arc spans 100 degrees,
        // starting 50 below the horizontal.
        const int r = i * height() / 5;
        p.drawArc(QRect(width() - height() / 2 - r, height() / 2 - r, 2 * r, 2 * r), -50 * 16,
                  100 * 16);
    }

    const int textLeft = 2 * margin + iconSize;
    QFont title = font();
    title.setBold(true);
    title.setPixelSize(height() * 3 / 10);
    p.setFont(title);
    p.setPen(QColor(0xff, 0xd2, 0x7a));
    p.drawText(QRect(textLeft, margin, width() - textLeft, height() / 2),
               Qt::AlignLeft | Qt::AlignBottom, "ZR-640");
    QFont subtitle = font();
    subtitle.setPixelSize(height() / 9);
    p.setFont(subtitle);
    p.setPen(QColor(0xe8, 0xed, 0xf2));
    p.drawText(QRect(textLeft, height() / 2 + margin / 2, width() - textLeft, height() / 3),
               Qt::AlignLeft | Qt::AlignTop, tr("Programming tool for FM transceivers"));
}

void frmStart::mousePressEvent(QMouseEvent*) {
    accept();
}

}  // namespace zr
