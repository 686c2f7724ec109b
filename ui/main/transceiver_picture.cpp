/*
 * Paints a stylised transceiver front panel into a transparent pixmap. transceiverPicture scales a
 * painter from the fixed 250 by 100 grid to the size asked for, then calls the helpers in order.
 * The body goes first, so the knob, display, keys and speaker lines land on top of it. Each helper
 * works only in grid units and sets the pen it needs before drawing.
 */
#include "ui/main/transceiver_picture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace zr {
namespace {

// The panel is laid out on a 250 x 100 grid and scaled to the size asked for.
constexpr qreal gridWidth = 250;
constexpr qreal gridHeight = 100;

void drawBody(QPainter& p) {
    QLinearGradient metal(0, 0, 0, gridHeight);
    metal.setColorAt(0, QColor(0x5a, 0x60, 0x66));
    metal.setColorAt(1, QColor(0x22, 0x26, 0x2a));
    p.setPen(QPen(QColor(0x15, 0x17, 0x19), 1.5));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(2, 8, gridWidth - 4, gridHeight - 10), 9, 9);
    // The mounting bracket's lip along the top.
    p.setBrush(QColor(0x30, 0x34, 0x38));
    // Because it is drawn after the body, the lip's lower part (y 8 to 12) overlaps the body's top
    // edge.
    p.drawRoundedRect(QRectF(14, 2, gridWidth - 28, 10), 3, 3);
}

void drawKnob(QPainter& p, QPointF centre, qreal radius) {
    QRadialGradient shine(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    shine.setColorAt(0, QColor(0x9a, 0xa0, 0xa6));
    shine.setColorAt(1, QColor(0x18, 0x1a, 0x1c));
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(shine);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(0xe8, 0xe8, 0xe8), 2.5, Qt::SolidLine, Qt::RoundCap));
    // The pointer runs toward the upper right, 0.55 of the radius along each axis, which makes it
    // about 0.78 of the radius long.
    p.drawLine(centre, centre + QPointF(radius * 0.55, -radius * 0.55));
}

void drawDisplay(QPainter& p) {
    const QRectF lcd(64, 22, 122, 46);
    QLinearGradient glow(lcd.topLeft(), lcd.bottomLeft());
    glow.setColorAt(0, QColor(0xf4, 0xc8, 0x6a));
    glow.setColorAt(1, QColor(0xd8, 0x96, 0x2c));
    p.setPen(QPen(QColor(0x10, 0x10, 0x10), 3));
    p.setBrush(glow);
    p.drawRoundedRect(lcd, 4, 4);

    p.setPen(QColor(0x2a, 0x1a, 0x08));
    QFont digits(QStringLiteral("DejaVu Sans Mono"));
    digits.setStyleHint(QFont::Monospace);
    digits.setBold(true);
    digits.setPixelSize(22);
    p.setFont(digits);
    // Pixel sizes here are grid units, so the text scales with the painter like the shapes; the
    // monospace style hint lets another fixed-width face stand in if the named family is absent.
    p.drawText(lcd.adjusted(4, 8, -4, 0), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("145.500"));
    QFont small = digits;
    small.setPixelSize(9);
    p.setFont(small);
    p.drawText(lcd.adjusted(6, 0, -6, -3), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("MR 01"));
    p.drawText(lcd.adjusted(6, 0, -6, -3), Qt::AlignRight | Qt::AlignBottom,
               QStringLiteral("T 88.5"));
}

void drawKeys(QPainter& p) {
    p.setPen(QPen(QColor(0x10, 0x10, 0x10), 1));
    p.setBrush(QColor(0x7a, 0x80, 0x86));
    // Four keys, 26 wide on a 30 pitch, span x 66 to 182, inside the display's 64 to 186.
    for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRectF(66 + i * 30, 76, 26, 9), 3, 3);
    // Microphone socket below the knob.
    p.setBrush(QColor(0x10, 0x10, 0x10));
    p.drawEllipse(QPointF(33, 82), 5, 5);
}

void drawSpeaker(QPainter& p) {
    p.setPen(QPen(QColor(0x12, 0x14, 0x16), 2, Qt::SolidLine, Qt::RoundCap));
    for (int row = 0; row < 6; ++row) {
        const qreal y = 28 + row * 9;
        p.drawLine(QPointF(200, y), QPointF(236, y));
    }
}

}  // namespace

QPixmap transceiverPicture(int height, qreal devicePixelRatio) {
    // The width follows the grid's 2.5 to 1 ratio. A height of 40 gives 100 logical pixels; at
    // ratio 2 the pixmap is 200 by 80 device pixels, and setting the ratio on it makes it draw at
    // 100 by 40.
    const QSize logical(qRound(height * gridWidth / gridHeight), height);
    QPixmap pixmap(logical * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(logical.width() / gridWidth, logical.height() / gridHeight);
    drawBody(p);
    drawKnob(p, QPointF(33, 45), 20);
    drawDisplay(p);
    drawKeys(p);
    drawSpeaker(p);
    return pixmap;
}

}  // namespace zr
