#include "ui/main/toolbar_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

#include <functional>
#include <map>

#include "ui/common/contrast.h"

namespace zr {
namespace {

// Every picture is drawn on a 16 x 16 canvas and scaled to the size asked for, in one ink: the
// palette's button text, which reads on the toolbar in a light desktop and a dark one alike.
// Surfaces get a faint wash of the same ink; nothing carries a colour of its own that could
// vanish into a dark or a light toolbar.
struct Inks {
    QColor ink;
    QColor wash;
};
using Drawing = std::function<void(QPainter&, const Inks&)>;

// A surface drawn over others hides what lies beneath it before its wash goes on.
void clearUnder(QPainter& p, const QPainterPath& shape) {
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillPath(shape, Qt::transparent);
    p.restore();
}

void page(QPainter& p, const QRectF& r, const Inks& inks) {
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 3, r.top());
    path.lineTo(r.right(), r.top() + 3);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    clearUnder(p, path);
    p.setBrush(inks.wash);
    // A little over a pixel, so that the outline stays solid at 1.5 times the canvas.
    p.setPen(QPen(inks.ink, 1.3));
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - 3, r.top()), QPointF(r.right() - 3, r.top() + 3));
    p.drawLine(QPointF(r.right() - 3, r.top() + 3), QPointF(r.right(), r.top() + 3));
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& ink) {
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const QPointF unit = d / std::max(1.0, std::hypot(d.x(), d.y()));
    const QPointF side(-unit.y(), unit.x());
    QPolygonF head{to + unit * 1.5, to - unit * 2.5 + side * 2.5, to - unit * 2.5 - side * 2.5};
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(head);
}

// Undo and Redo: a hooked arrow turning back to the left, or mirrored to the right.
void turningArrow(QPainter& p, bool toTheRight, const QColor& ink) {
    p.save();
    if (toTheRight) {
        p.translate(16, 0);
        p.scale(-1, 1);
    }
    QPainterPath hook;
    hook.moveTo(12.5, 13);
    hook.cubicTo(15.5, 8, 11, 4.5, 5.5, 5.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(QPolygonF{{1.5, 5.5}, {6.5, 1.5}, {6.5, 9.5}});
    p.restore();
}

void radio(QPainter& p, const Inks& inks) {
    p.setPen(QPen(inks.ink, 1));
    p.setBrush(inks.wash);
    p.drawRoundedRect(QRectF(1.5, 9.5, 13, 5.5), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(inks.ink);
    p.drawRect(QRectF(3, 11, 6, 2.5));
    p.drawEllipse(QPointF(12, 12.25), 1.5, 1.5);
}

const std::map<QString, Drawing>& drawings() {
    static const std::map<QString, Drawing> table = {
        {"New", [](QPainter& p, const Inks& inks) { page(p, QRectF(3.5, 1.5, 9, 13), inks); }},
        {"Open",
         [](QPainter& p, const Inks& inks) {
             p.setPen(QPen(inks.ink, 1));
             p.setBrush(inks.wash);
             p.drawRect(QRectF(1.5, 3.5, 12, 10));
             QPainterPath flap;
             flap.addPolygon(QPolygonF{{1.5, 13.5}, {4.5, 7.5}, {15, 7.5}, {12.5, 13.5}});
             flap.closeSubpath();
             clearUnder(p, flap);
             p.drawPath(flap);
         }},
        {"Save",
         [](QPainter& p, const Inks& inks) {
             p.setPen(QPen(inks.ink, 1));
             p.setBrush(inks.wash);
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(4.5, 1.5, 7, 5));
             p.setBrush(inks.ink);
             p.drawRect(QRectF(8.5, 2.5, 2, 3));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(4.5, 9.5, 7, 5));
         }},
        {"Print",
         [](QPainter& p, const Inks& inks) {
             page(p, QRectF(4.5, 1.5, 7, 6), inks);
             QPainterPath body;
             body.addRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
             clearUnder(p, body);
             p.setPen(QPen(inks.ink, 1));
             p.setBrush(inks.wash);
             p.drawPath(body);
             QPainterPath sheet;
             sheet.addRect(QRectF(4.5, 10.5, 7, 4));
             clearUnder(p, sheet);
             p.setBrush(Qt::NoBrush);
             p.drawPath(sheet);
         }},
        {"Read",
         [](QPainter& p, const Inks& inks) {
             radio(p, inks);
             arrow(p, QPointF(8, 8), QPointF(8, 1.5), inks.ink);
         }},
        {"Write",
         [](QPainter& p, const Inks& inks) {
             radio(p, inks);
             arrow(p, QPointF(8, 1), QPointF(8, 6.5), inks.ink);
         }},
        {"Undo", [](QPainter& p, const Inks& inks) { turningArrow(p, false, inks.ink); }},
        {"Redo", [](QPainter& p, const Inks& inks) { turningArrow(p, true, inks.ink); }},
        {"Cut",
         [](QPainter& p, const Inks& inks) {
             p.setPen(QPen(inks.ink, 1.2));
             p.drawLine(QPointF(4.5, 1), QPointF(10, 10));
             p.drawLine(QPointF(11.5, 1), QPointF(6, 10));
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(inks.ink, 1.5));
             p.drawEllipse(QPointF(4.5, 12.5), 2.2, 2.2);
             p.drawEllipse(QPointF(11.5, 12.5), 2.2, 2.2);
         }},
        {"Copy",
         [](QPainter& p, const Inks& inks) {
             page(p, QRectF(1.5, 1.5, 8, 10), inks);
             page(p, QRectF(6.5, 4.5, 8, 10), inks);
         }},
        {"Paste",
         [](QPainter& p, const Inks& inks) {
             p.setPen(QPen(inks.ink, 1));
             p.setBrush(inks.wash);
             p.drawRoundedRect(QRectF(1.5, 2.5, 10, 12), 1, 1);
             p.setBrush(inks.ink);
             p.drawRect(QRectF(4.5, 1.5, 4, 2.5));
             page(p, QRectF(7.5, 6.5, 7, 8), inks);
         }},
    };
    return table;
}

// The ink of the moment's palette: a palette changed while the program runs repaints the
// toolbar, and the pictures follow it.
Inks currentInks() {
    const QPalette palette = QApplication::palette("QToolBar");
    const QColor ink =
        readableOn(palette.color(QPalette::Window), palette.color(QPalette::ButtonText));
    QColor wash = ink;
    wash.setAlphaF(0.2f);
    return {ink, wash};
}

class PaintedIcon : public QIconEngine {
public:
    explicit PaintedIcon(Drawing drawing) : drawing_(std::move(drawing)) {}

    // Drawn apart and then laid down whole: a surface clearing what is under it must not clear
    // the button beneath the picture.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * scale, mode, state);
        picture.setDevicePixelRatio(scale);
        painter->drawPixmap(rect, picture);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size.width() / 16.0, size.height() / 16.0);
        if (mode == QIcon::Disabled) painter.setOpacity(0.35);
        drawing_(painter, currentInks());
        return pixmap;
    }

    QIconEngine* clone() const override { return new PaintedIcon(drawing_); }

private:
    Drawing drawing_;
};

}  // namespace

QIcon toolbarIcon(const QString& key) {
    const auto it = drawings().find(key);
    if (it == drawings().end()) return {};
    return QIcon(new PaintedIcon(it->second));
}

}  // namespace zr
