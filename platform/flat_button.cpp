#include "platform/flat_button.h"

#include <QMouseEvent>
#include <QPainter>

flat_button::flat_button(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    // A finger is taken as plain touch points: Qt synthesises the mouse events from them.
    setAttribute(Qt::WA_AcceptTouchEvents);
}

void flat_button::set_faces(const faces& f) {
    faces_ = f;
    update();
}

void flat_button::set_alignment(Qt::Alignment a) {
    alignment_ = a;
    update();
}

void flat_button::reset_pressed_look() {
    setDown(false);
    update();
}

void flat_button::mousePressEvent(QMouseEvent* event) {
    QAbstractButton::mousePressEvent(event);
    if (isEnabled()) Q_EMIT touch_down();
}

void flat_button::mouseReleaseEvent(QMouseEvent* event) {
    QAbstractButton::mouseReleaseEvent(event);
    Q_EMIT touch_end();
}

void flat_button::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool pressed = isDown() && isEnabled();
    QColor face = faces_.normal;
    if (!isEnabled() && faces_.disabled.isValid()) face = faces_.disabled;
    if (pressed) {
        if (faces_.pressed.isValid())
            face = faces_.pressed;
        else
            p.setOpacity(faces_.pressed_opacity);
    }
    p.fillRect(rect(), face);
    p.setOpacity(1.0);
    int bw = pressed && faces_.border_width_pressed >= 0 ? faces_.border_width_pressed
                                                         : faces_.border_width;
    QColor bc = pressed && faces_.border_pressed.isValid() ? faces_.border_pressed : faces_.border;
    if (bw > 0 && bc.isValid()) {
        p.setPen(Qt::NoPen);
        p.setBrush(bc);
        const QRect r = rect();
        p.drawRect(0, 0, r.width(), bw);
        p.drawRect(0, r.height() - bw, r.width(), bw);
        p.drawRect(0, 0, bw, r.height());
        p.drawRect(r.width() - bw, 0, bw, r.height());
    }
    if (text().isEmpty()) return;
    QColor tc = faces_.text;
    if (!isEnabled() && faces_.text_disabled.isValid()) tc = faces_.text_disabled;
    const QRect area = rect().adjusted(bw, bw, -bw, -bw);
    p.setPen(tc);
    p.setFont(font());
    p.drawText(area, int(alignment_) | Qt::TextSingleLine, text());
}
