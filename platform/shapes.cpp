/*
 * Three small widgets that paint themselves from stored state: a rectangle with an optional
 * outline, a triangle that reports taps, and a bitmap stretched to fill its widget. The setters
 * only store the new look and call update(), so the drawing follows later in paintEvent. The
 * rectangle and the bitmap let mouse events through to what lies beneath them.
 */
#include "shapes.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

filled_rect::filled_rect(QWidget* parent, QColor fill) : QWidget(parent), fill_(fill) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// A shape repaints only when its look changes: the form's refresh sets every frame after
// each key press, and most of them stay as they were.
void filled_rect::set_fill(const QColor& c) {
    if (c == fill_) return;
    fill_ = c;
    update();
}

void filled_rect::set_outline(const QColor& c, int width) {
    if (c == outline_ && width == outline_width_) return;
    outline_ = c;
    outline_width_ = width;
    update();
}

void filled_rect::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    if (outline_width_ > 0 && outline_.isValid()) {
        // The outline is the whole rectangle painted first, with the fill laid over it: width 2 on
        // 100 by 40 leaves a fill of 96 by 36.
        p.fillRect(r, outline_);
        p.fillRect(r.adjusted(outline_width_, outline_width_, -outline_width_, -outline_width_),
                   fill_);
    } else {
        p.fillRect(r, fill_);
    }
}

triangle_shape::triangle_shape(QWidget* parent, direction d, QColor fill)
    : QWidget(parent), direction_(d), fill_(fill) {}

void triangle_shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill_);
    const int w = width(), h = height();
    QPolygon poly;
    if (direction_ == direction::down)
        poly << QPoint(0, 0) << QPoint(w, 0) << QPoint(w / 2, h);
    else
        poly << QPoint(0, h) << QPoint(w, h) << QPoint(w / 2, 0);
    p.drawPolygon(poly);
}

void triangle_shape::mousePressEvent(QMouseEvent* event) {
    // The base class leaves the press ignored, so it also goes on to the parent widget.
    QWidget::mousePressEvent(event);
    Q_EMIT tapped();
}

image_view::image_view(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void image_view::set_image(const QImage& image) {
    image_ = image;
    update();
}

void image_view::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), image_);
}
