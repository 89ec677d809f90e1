#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QColor>
#include <QFont>

// A push button drawn flat by the app, the same on every platform: a face colour for the
// normal, pressed and disabled looks, an optional border, and a one-line label.
// Tab reaches it and Enter or Space presses it; a frame shows while Tab has put the focus
// there, so a touch or a click never leaves one. Among radio buttons the arrows choose.
class flat_button : public QAbstractButton {
    Q_OBJECT
  public:
    explicit flat_button(QWidget* parent = nullptr);

    struct faces {
        QColor normal{0xfb, 0xfb, 0xfb};
        QColor pressed;  // invalid: the normal face at pressed_opacity
        QColor disabled; // invalid: the normal face
        QColor border;   // invalid: no border
        QColor border_pressed;
        int border_width = 0;
        int border_width_pressed = -1; // -1: as border_width
        double pressed_opacity = 1.0;
        QColor text{0x5a, 0x5b, 0x5b};
        QColor text_disabled; // invalid: the text colour
    };
    void set_faces(const faces& f);
    const faces& current_faces() const { return faces_; }

    void set_alignment(Qt::Alignment a);

    // Where the label is drawn, and its font there: the button's own font, smaller where
    // the label would not fit (the fitting rule of platform/fonts.h).
    QRect text_area() const;
    QFont text_font() const;

    // Drops the pressed look, as a pointer leaving the control does.
    void reset_pressed_look();

    // What a screen reader calls the button: a push button, or one of a set of choices (a
    // tab, a colour) that says whether it is the current one.
    void set_spoken_role(QAccessible::Role role) { spoken_role_ = role; }
    QAccessible::Role spoken_role() const { return spoken_role_; }
    void set_current(bool current) { current_ = current; }
    bool is_current() const { return current_; }
    // The focus frame shows: the button holds a focus that came by Tab.
    bool shows_focus_frame() const { return tabbed_in_ && hasFocus(); }

  Q_SIGNALS:
    void touch_end();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    int border_width_now() const;
    bool choose_neighbour(const QKeyEvent& event);

    faces faces_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    QAccessible::Role spoken_role_ = QAccessible::Button;
    bool current_ = false;
    bool tabbed_in_ = false; // the focus came by Tab: the focus frame shows
};
