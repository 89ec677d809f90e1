/*
 * Paints the button from the colours in faces_ and turns keys and focus changes into clicks and a
 * focus frame. Setters and focus events change state and ask for a repaint; paintEvent() then
 * works the look out afresh from isDown(), isEnabled() and faces_. border_width_now() feeds
 * text_area(), which feeds text_font(), so a press can change the label's room and size as well as
 * the colours. tabbed_in_ is set on focus in, cleared on focus out, and gates the frame.
 */
#include "flat_button.h"
#include "focus_frame.h"
#include "fonts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {}

flat_button::flat_button(QWidget* parent) : QAbstractButton(parent) {
    // With Tab focus only, a click presses the button but leaves the keyboard where it was.
    setFocusPolicy(Qt::TabFocus);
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

// The base class goes first, so directly connected clicked() handlers have run when touch_end goes
// out. A release outside the button sends it too, though it clicks nothing.
void flat_button::mouseReleaseEvent(QMouseEvent* event) {
    QAbstractButton::mouseReleaseEvent(event);
    Q_EMIT touch_end();
}

void flat_button::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A held Enter clicks once; its repeats go on to the base class.
    if (enter && !event->isAutoRepeat() && isEnabled())
        click();
    else if (spoken_role_ == QAccessible::RadioButton && choose_neighbour(*event))
        event->accept();
    else
        QAbstractButton::keyPressEvent(event);
}

// The arrows choose the next or the previous radio button of the same parent, in screen
// order and round the end; the chosen one takes the focus first, then is pressed.
bool flat_button::choose_neighbour(const QKeyEvent& event) {
    const int k = event.key();
    const bool next = k == Qt::Key_Right || k == Qt::Key_Down;
    if (!next && k != Qt::Key_Left && k != Qt::Key_Up) return false;
    QList<flat_button*> set;
    for (QObject* o : parent()->children())
        if (auto* b = qobject_cast<flat_button*>(o);
            b && b->spoken_role_ == QAccessible::RadioButton && b->isVisible() && b->isEnabled())
            set << b;
    std::stable_sort(set.begin(), set.end(), [](const flat_button* a, const flat_button* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    const qsizetype at = set.indexOf(this);
    // A hidden or disabled button is not in the set, and a lone one has no neighbour: the key then
    // goes to the base class.
    if (at < 0 || set.size() < 2) return false;
    // Going back adds size - 1 so the index never turns negative: from 0 of 3, (0 + 2) % 3 is 2,
    // the last.
    flat_button* chosen = set[(at + (next ? 1 : set.size() - 1)) % set.size()];
    // The Tab reason makes focusInEvent() show the frame on the chosen button.
    chosen->setFocus(Qt::TabFocusReason);
    chosen->click();
    return true;
}

void flat_button::focusInEvent(QFocusEvent* event) {
    tabbed_in_ = came_by_keyboard(event->reason());
    QAbstractButton::focusInEvent(event);
    update();
}

void flat_button::focusOutEvent(QFocusEvent* event) {
    tabbed_in_ = false;
    QAbstractButton::focusOutEvent(event);
    update();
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
    // The pressed opacity fades the face alone; border, frame and label are drawn in full.
    p.setOpacity(1.0);
    const int bw = border_width_now();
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
    if (tabbed_in_ && hasFocus()) {
        const int inside = bc.isValid() ? bw : 0; // on the face, inside the border
        draw_focus_frame(p, rect().adjusted(inside, inside, -inside, -inside),
                         focus_mark_colour(faces_.text, face));
    }
    if (text().isEmpty()) return;
    QColor tc = faces_.text;
    if (!isEnabled() && faces_.text_disabled.isValid()) tc = faces_.text_disabled;
    p.setPen(tc);
    p.setFont(text_font());
    p.drawText(text_area(), int(alignment_) | Qt::TextSingleLine, text());
}

int flat_button::border_width_now() const {
    const bool pressed = isDown() && isEnabled();
    return pressed && faces_.border_width_pressed >= 0 ? faces_.border_width_pressed
                                                       : faces_.border_width;
}

// A button 100 wide with a border of 1, or 3 while pressed, leaves its label 98, or 94 while
// pressed.
QRect flat_button::text_area() const {
    const int bw = border_width_now();
    return rect().adjusted(bw, bw, -bw, -bw);
}

QFont flat_button::text_font() const {
    return fitted_font(font(), text(), text_area().width());
}
