#pragma once

#include <QSize>
#include <QWidget>

// The main window: every control of the shown screen is a child placed in logical pixels.
// Tab and Shift+Tab go through its controls in screen order.
class display_surface : public QWidget {
    Q_OBJECT
  public:
    explicit display_surface(QWidget* parent = nullptr);

    // A window size given in physical pixels (the command line's preview of a phone): the
    // window takes it in logical pixels at its screen's pixel ratio, and again when the ratio
    // changes.
    void set_physical_size(QSize pixels);
    // A visible-bounds height given for one screen size (the command line's preview of an
    // Android phone's system bars); -1: none given.
    void set_visible_height(int height, QSize measured_on);
    // Android's visible-bounds height in physical pixels for the window as it is now; -1 when
    // neither given nor reported. Read at every layout pass, so it follows a rotation.
    int visible_height() const;
    // The full-screen size in physical pixels: on Android the screen's, elsewhere the window's
    // (its logical size times the pixel ratio).
    QSize full_screen_size() const;
    // A new screen's first control takes the focus, with its frame shown, when no shown
    // control holds it.
    void focus_first_control();
    // Across a rebuild of a screen: notes the name of the control with the focus, then puts
    // the focus on the new control of that name; on `opening` (a screen's own first
    // control) when none was noted or it is gone, on the first control without one.
    void remember_focus();
    void restore_focus(QWidget* opening);
    void forget_focus() { focus_name_.clear(); } // a screen entered anew, not rebuilt

  Q_SIGNALS:
    void resized();
    void close_requested();
    void back_pressed(); // the hardware Back key (Android), on its release

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void follow_screen_bounds();

    QSize given_size_;
    double shown_ratio_ = 0; // the pixel ratio the window was last laid out at
    int given_visible_ = -1;
    QSize given_screen_;
    QString focus_name_;
};
