#include "platform/flat_button.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>

flat_button::flat_button(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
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

void flat_button::set_text_offset(int dx, int dy) {
    dx_ = dx;
    dy_ = dy;
    update();
}

void flat_button::set_rich_text(bool rich) {
    rich_ = rich;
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

bool flat_button::event(QEvent* event) {
    // A finger is taken as plain touch points: Qt synthesises the mouse events from them.
    return QAbstractButton::event(event);
}

void flat_button::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool pressed = isDown() && isEnabled();
    QColor face = faces_.normal;
    if (!isEnabled() && faces_.disabled.isValid()) face = faces_.disabled;
    if (pressed) {
        if (faces_.pressed.isValid()) face = faces_.pressed;
        else p.setOpacity(faces_.pressed_opacity);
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
    if (pressed && faces_.text_pressed.isValid()) tc = faces_.text_pressed;
    const QRect area = rect().adjusted(bw, bw, -bw, -bw).translated(dx_, dy_);
    if (rich_) {
        QTextDocument doc;
        doc.setDefaultFont(font());
        doc.setDocumentMargin(0);
        doc.setHtml(QString("<div style=\"color:%1\">%2</div>").arg(tc.name(), text()));
        const QSizeF size = doc.size();
        qreal x = area.left(), y = area.top();
        if (alignment_ & Qt::AlignHCenter) x += (area.width() - size.width()) / 2;
        else if (alignment_ & Qt::AlignRight) x += area.width() - size.width();
        if (alignment_ & Qt::AlignVCenter) y += (area.height() - size.height()) / 2;
        else if (alignment_ & Qt::AlignBottom) y += area.height() - size.height();
        p.translate(x, y);
        doc.drawContents(&p);
        return;
    }
    p.setPen(tc);
    p.setFont(font());
    p.drawText(area, int(alignment_) | Qt::TextSingleLine, text());
}
