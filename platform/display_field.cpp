#include "display_field.h"
#include "focus_frame.h"
#include "fonts.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <utility>

text_change changed_part(const QString& before, const QString& after) {
    qsizetype start = 0;
    while (start < before.size() && start < after.size() && before[start] == after[start])
        ++start;
    qsizetype end = 0; // the same characters at both ends, after the start
    while (end < before.size() - start && end < after.size() - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    return {int(start), before.mid(start, before.size() - start - end),
            after.mid(start, after.size() - start - end)};
}

display_field::display_field(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setAttribute(Qt::WA_TranslucentBackground);
}

// Tab reaches the links and the value fields a key may type into, never a plain text. The
// focus policy stays NoFocus: with another one QLabel lays its text out a pixel higher.
bool display_field::takes_tab() const {
    return spoken_ == spoken_as::link || (spoken_ == spoken_as::value && selectable_);
}

void display_field::setText(const QString& text) {
    const QString old = this->text();
    QLabel::setText(text);
    fit_text();
    if (spoken_ != spoken_as::value || old == text) return;
    const text_change change = changed_part(old, text);
    QAccessibleTextUpdateEvent update(this, change.at, change.removed, change.inserted);
    QAccessible::updateAccessibility(&update);
    QAccessibleValueChangeEvent value(this, text);
    QAccessible::updateAccessibility(&value);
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
    wanted_px_ = f.pixelSize();
    fit_text();
}

void display_field::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fit_text();
}

// One-line plain texts only: a wrapped or rich text lays itself out. Until the field is
// placed its box is Qt's default, so the text keeps the size asked for.
void display_field::fit_text() {
    if (wanted_px_ <= 0 || wordWrap()) return;
    QFont f = font();
    f.setPixelSize(wanted_px_);
    if (!testAttribute(Qt::WA_Resized)) {
        if (f.pixelSize() != font().pixelSize()) QLabel::setFont(f);
        return;
    }
    const QString shown = text();
    if (textFormat() == Qt::RichText ||
        (textFormat() == Qt::AutoText && Qt::mightBeRichText(shown)))
        return;
    f = fitted_font(f, shown, contentsRect().width());
    if (f.pixelSize() != font().pixelSize()) QLabel::setFont(f);
}

void display_field::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    Q_EMIT tapped();
}

void display_field::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool opens = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (spoken_ == spoken_as::link && opens && !event->isAutoRepeat())
        press();
    else
        event->ignore(); // digits, Enter, Delete and Escape reach the calculator screen
}

void display_field::focusInEvent(QFocusEvent* event) {
    // Not QLabel's own: it makes a text control for selecting the text (none of ours is
    // selectable), which lays the text out a pixel higher from then on.
    QWidget::focusInEvent(event);
    tabbed_in_ = spoken_ == spoken_as::link && came_by_keyboard(event->reason());
    if (tabbed_in_) update();
    if (spoken_ == spoken_as::value) Q_EMIT focused();
}

void display_field::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    if (std::exchange(tabbed_in_, false)) update();
}

// A link draws the focus frame in its text colour where that stands out from the backdrop.
void display_field::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!tabbed_in_ || !hasFocus()) return;
    QPainter p(this);
    const QColor text = palette().color(QPalette::WindowText);
    draw_focus_frame(p, rect(), backdrop_.isValid() ? focus_mark_colour(text, backdrop_) : text);
}
