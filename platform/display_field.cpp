#include "platform/display_field.h"

#include <QMouseEvent>
#include <QPalette>

display_field::display_field(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setAttribute(Qt::WA_TranslucentBackground);
}

void display_field::set_text_color(const QColor& c) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    // Inside a button a label draws with the button's text role.
    p.setColor(QPalette::ButtonText, c);
    setPalette(p);
}

void display_field::set_pixel_size(int px, bool bold) {
    QFont f = font();
    f.setFamily("Helvetica");
    f.setPixelSize(px > 0 ? px : 1);
    f.setBold(bold);
    setFont(f);
}

void display_field::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    Q_EMIT tapped();
}
