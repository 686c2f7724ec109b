#include "ui/main/toolbar_icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>
#include <map>

namespace zr {
namespace {

// Every picture is drawn on a 16 x 16 canvas and scaled to the size asked for.
using Drawing = std::function<void(QPainter&, const QColor& ink, const QColor& accent)>;

void page(QPainter& p, const QRectF& r, const QColor& ink) {
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 3, r.top());
    path.lineTo(r.right(), r.top() + 3);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setBrush(Qt::white);
    p.setPen(QPen(ink, 1));
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - 3, r.top()), QPointF(r.right() - 3, r.top() + 3));
    p.drawLine(QPointF(r.right() - 3, r.top() + 3), QPointF(r.right(), r.top() + 3));
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const QPointF unit = d / std::max(1.0, std::hypot(d.x(), d.y()));
    const QPointF side(-unit.y(), unit.x());
    QPolygonF head{to + unit * 1.5, to - unit * 2.5 + side * 2.5, to - unit * 2.5 - side * 2.5};
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
}

// Undo and Redo: a hooked arrow turning back to the left, or mirrored to the right.
void turningArrow(QPainter& p, bool toTheRight) {
    p.save();
    if (toTheRight) {
        p.translate(16, 0);
        p.scale(-1, 1);
    }
    const QColor colour(0x2f, 0x5d, 0x9e);
    QPainterPath hook;
    hook.moveTo(12.5, 13);
    hook.cubicTo(15.5, 8, 11, 4.5, 5.5, 5.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{{1.5, 5.5}, {6.5, 1.5}, {6.5, 9.5}});
    p.restore();
}

void radio(QPainter& p, const QColor& ink) {
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor(0x4a, 0x55, 0x63));
    p.drawRoundedRect(QRectF(1.5, 9.5, 13, 5.5), 1.5, 1.5);
    p.setBrush(QColor(0xf0, 0xa8, 0x30));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(3, 11, 6, 2.5));
    p.setBrush(QColor(0xd0, 0xd8, 0xe0));
    p.drawEllipse(QPointF(12, 12.25), 1.5, 1.5);
}

const std::map<QString, Drawing>& drawings() {
    static const std::map<QString, Drawing> table = {
        {"New", [](QPainter& p, const QColor& ink,
                   const QColor&) { page(p, QRectF(3.5, 1.5, 9, 13), ink); }},
        {"Open",
         [](QPainter& p, const QColor& ink, const QColor& accent) {
             p.setPen(QPen(ink, 1));
             p.setBrush(accent.lighter(130));
             p.drawRect(QRectF(1.5, 3.5, 12, 10));
             p.setBrush(accent);
             p.drawPolygon(QPolygonF{{1.5, 13.5}, {4.5, 7.5}, {15, 7.5}, {12.5, 13.5}});
         }},
        {"Save",
         [](QPainter& p, const QColor& ink, const QColor& accent) {
             p.setPen(QPen(ink, 1));
             p.setBrush(QColor(0x3c, 0x5a, 0x9a));
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(4.5, 1.5, 7, 5));
             p.setBrush(accent);
             p.drawRect(QRectF(4.5, 9.5, 7, 5));
         }},
        {"Print",
         [](QPainter& p, const QColor& ink, const QColor&) {
             page(p, QRectF(4.5, 1.5, 7, 6), ink);
             p.setBrush(QColor(0xb8, 0xc0, 0xc8));
             p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(4.5, 10.5, 7, 4));
         }},
        {"Read",
         [](QPainter& p, const QColor& ink, const QColor&) {
             radio(p, ink);
             arrow(p, QPointF(8, 8), QPointF(8, 1.5), QColor(0x2e, 0x8b, 0x3e));
         }},
        {"Write",
         [](QPainter& p, const QColor& ink, const QColor&) {
             radio(p, ink);
             arrow(p, QPointF(8, 1), QPointF(8, 6.5), QColor(0xc0, 0x39, 0x2b));
         }},
        {"Undo", [](QPainter& p, const QColor&, const QColor&) { turningArrow(p, false); }},
        {"Redo", [](QPainter& p, const QColor&, const QColor&) { turningArrow(p, true); }},
        {"Cut",
         [](QPainter& p, const QColor& ink, const QColor&) {
             p.setPen(QPen(ink, 1.2));
             p.drawLine(QPointF(4.5, 1), QPointF(10, 10));
             p.drawLine(QPointF(11.5, 1), QPointF(6, 10));
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 1.5));
             p.drawEllipse(QPointF(4.5, 12.5), 2.2, 2.2);
             p.drawEllipse(QPointF(11.5, 12.5), 2.2, 2.2);
         }},
        {"Copy",
         [](QPainter& p, const QColor& ink, const QColor&) {
             page(p, QRectF(1.5, 1.5, 8, 10), ink);
             page(p, QRectF(6.5, 4.5, 8, 10), ink);
         }},
        {"Paste",
         [](QPainter& p, const QColor& ink, const QColor& accent) {
             p.setPen(QPen(ink, 1));
             p.setBrush(accent);
             p.drawRoundedRect(QRectF(1.5, 2.5, 10, 12), 1, 1);
             p.setBrush(QColor(0xb8, 0xc0, 0xc8));
             p.drawRect(QRectF(4.5, 1.5, 4, 2.5));
             page(p, QRectF(7.5, 6.5, 7, 8), ink);
         }},
    };
    return table;
}

class PaintedIcon : public QIconEngine {
public:
    explicit PaintedIcon(Drawing drawing) : drawing_(std::move(drawing)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const bool disabled = mode == QIcon::Disabled;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        if (disabled) painter->setOpacity(0.35);
        drawing_(*painter, QColor(0x20, 0x26, 0x30), QColor(0xf0, 0xc0, 0x50));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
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
