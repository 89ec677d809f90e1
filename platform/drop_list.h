#pragma once

#include <QColor>
#include <QComboBox>

// A drop-down list that tells when it opens and closes, can be opened and closed by the app,
// and takes a visible row count, a row height and a popup width. Its open list shows at most
// maxVisibleItems() whole rows, below the box or, where the window has no room, above it.
// Tab reaches it; Enter (unless the screen takes it), Space and the arrow keys open it, and a
// closed list changes only by a pick from the open one.
class drop_list : public QComboBox {
    Q_OBJECT
  public:
    explicit drop_list(QWidget* parent = nullptr);

    void set_row_height(int px);
    void set_popup_width(int px);
    struct looks {
        QColor face;
        QColor text;
        QColor popup_face;
        QColor popup_text;
        QColor popup_current_face; // the chosen row, and the row under the finger
        QColor popup_current_text;
        QColor popup_frame; // invalid: the style's own frame
        int popup_frame_width = 1;
        QColor border; // invalid: none
        int border_width = 0;
        int pixel_size = 16;
        bool centred = false;      // the box's text and the open rows
        int text_right_margin = 6; // room kept free at the right end (a marker stands there)
    };
    void set_looks(const looks& l);
    // What Enter does on the closed list: open it, or go on to the screen (a calculator's Enter
    // calculates wherever the keyboard is in its form). On the open list Enter chooses a row.
    enum class enter_key { opens, to_screen };
    void set_enter_key(enter_key k) { enter_key_ = k; }
    bool is_open() const { return open_; }
    void open() { showPopup(); }
    void close() { hidePopup(); }

    void showPopup() override;
    void hidePopup() override;

    // Where the closed list draws its choice, and the font there: the list's own font,
    // smaller where the choice would not fit (the fitting rule of platform/fonts.h). The open
    // rows follow the same rule in the room row_text_width leaves them.
    QRect text_area() const;
    QFont text_font() const;
    static int row_text_width(int row_width);

  Q_SIGNALS:
    void opened();
    void closed();

  protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void apply_row_looks();
    void place_popup();
    void name_rows(int first, int last);

    bool open_ = false;
    bool tabbed_in_ = false; // the focus came by Tab: the focus frame shows
    int row_height_ = 0;
    int popup_width_ = 0;
    looks looks_;
    enter_key enter_key_ = enter_key::opens;
};
