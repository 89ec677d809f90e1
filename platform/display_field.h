#pragma once

#include <QLabel>

// The part of a text that an edit changed, between what stayed the same at its start and its
// end: a screen reader speaks the removed part (Backspace on "42" removed "2" at 1).
struct text_change {
    int at = 0;
    QString removed, inserted;
    bool operator==(const text_change&) const = default;
};
text_change changed_part(const QString& before, const QString& after);

// A display-only text field: plain text or a small HTML subset, never a system keyboard.
// A tap emits tapped(); only announce_change() emits changed(), so the app decides which
// writes count as edits. A screen reader hears every change of a value field's text.
class display_field : public QLabel {
    Q_OBJECT
  public:
    explicit display_field(QWidget* parent = nullptr);

    // How a screen reader takes the field: a text to read, a value the keypad types into
    // (Tab reaches it, and it takes the focus when selected), or a link that a tap opens.
    enum class spoken_as { text, value, link };
    void set_spoken_as(spoken_as role) { spoken_ = role; }
    spoken_as spoken() const { return spoken_; }
    bool takes_tab() const; // Tab stops here

    void set_text_color(const QColor& c);
    // What lies behind a link (the field draws no background): its focus frame stands out
    // from it.
    void set_backdrop(const QColor& c) { backdrop_ = c; }
    // The size the text is shown at where it fits; a one-line text that would not fit the
    // field is shown smaller until it does (the fitting rule of platform/fonts.h).
    void set_pixel_size(int px, bool bold = false);
    // Hides QLabel::setText so that every write of a value field reaches the screen reader.
    void setText(const QString& text);
    void announce_change() { Q_EMIT changed(); }
    void press() { Q_EMIT tapped(); } // a link's press by keyboard or screen reader
    // On the BMI screen a field that receives the computed value is not selectable.
    bool selectable() const { return selectable_; }
    void set_selectable(bool s) { selectable_ = s; }

  Q_SIGNALS:
    void tapped();
    void changed();
    void focused(); // a value field took the keyboard focus

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void fit_text();

    int wanted_px_ = 0;      // 0: no size asked for, the font stays as set
    bool tabbed_in_ = false; // a link's focus came by Tab: its frame shows
    QColor backdrop_;
    bool selectable_ = true;
    spoken_as spoken_ = spoken_as::text;
};
