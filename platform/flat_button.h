#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>

// A push button drawn flat by the app, the same on every platform: a face colour for the
// normal, pressed and disabled looks, an optional border, and a one-line label.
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

    // Drops the pressed look, as a pointer leaving the control does.
    void reset_pressed_look();

  Q_SIGNALS:
    void touch_down();
    void touch_end();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    faces faces_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
};
