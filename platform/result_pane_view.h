#pragma once

#include <QObject>
#include <QRect>
#include <QString>

// The result pane as the calculator screen uses it, whichever engine draws the page: made
// hidden on the display it stays on for its whole life, shown and hidden there, placed, and
// given HTML strings held in memory. Every engine gets the same page string and loads
// nothing else. The widget it shows is named "result_webview".
class result_pane_view : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    virtual void show_pane() = 0; // above every other control of the display
    virtual void hide_pane() = 0; // the page is kept
    virtual bool is_shown() const = 0;
    virtual void set_rect(const QRect& r) = 0;
    virtual QRect rect() const = 0;
    // The page's CSS pixel in device pixels, so that its text grows with the screen like the
    // app's own fonts; a page wider than the pane is then drawn smaller until it fits.
    virtual void set_zoom(double factor) = 0;
    virtual void load_html(const QString& html) = 0; // no base address
    virtual void clear_page() = 0;                   // an empty page, as a fresh pane shows
    virtual QString html() const = 0;                // the last page loaded
    virtual bool has_engine() const = 0;             // false when the engine could not start
    // True from a load until the engine has shown the last page handed over.
    virtual bool page_pending() const = 0;
    // What a screen reader hears of the pane: its name and the shown result's plain text.
    virtual void set_spoken(const QString& name, const QString& text) = 0;
    virtual void focus() = 0; // takes the keyboard focus while on the screen

  Q_SIGNALS:
    // Once for every page the engine shows; a page replaced before the engine took it up
    // may never be (the newest page always is).
    void page_loaded(bool ok);
};
