#pragma once

#include <QLabel>

// A display-only text field: plain text or a small HTML subset, never a system keyboard.
// A tap emits tapped(); only announce_change() emits changed(), so the app decides which
// writes count as edits.
class display_field : public QLabel {
    Q_OBJECT
  public:
    explicit display_field(QWidget* parent = nullptr);

    void set_text_color(const QColor& c);
    void set_pixel_size(int px, bool bold = false);
    void announce_change() { Q_EMIT changed(); }
    // On the BMI screen a field that receives the computed value is not selectable.
    bool selectable() const { return selectable_; }
    void set_selectable(bool s) { selectable_ = s; }

  Q_SIGNALS:
    void tapped();
    void changed();

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    bool selectable_ = true;
};
