#pragma once

#include "result_pane_view.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVariant>

class QWidget;

// The result pane: Qt WebView's WebView item in a QQuickWidget (the phone's own engine on
// iOS and Android, Qt WebEngine on the desktop). Made hidden on the display it stays on for
// its whole life; the calculator screen shows and hides it there, places it and loads HTML
// strings held in memory. The browser engine is loaded when the first one is made. The page
// never navigates: a link or a request for another address is stopped and the held page
// returns. Deleting the object disposes of the view.
//
// The engine's page process keeps some of every page it showed, whatever the app clears, so
// a view shows at most pages_per_view pages: the next page goes to a fresh view (with a fresh
// page process) in the old one's place, sealed, placed, zoomed and spoken like it, with the
// focus and the Tab order it had. A shown old view stays on top until the fresh one has
// drawn its page, so the screen never shows an empty pane between the two.
class result_web_view : public result_pane_view {
    Q_OBJECT
  public:
    static constexpr int default_pages_per_view = 300;

    explicit result_web_view(QWidget* display, QObject* parent = nullptr,
                             int pages_per_view = default_pages_per_view);
    ~result_web_view() override;

    // The engine's settings that must precede the application object; loads no engine,
    // no OpenGL driver and no Qt Quick.
    static void prepare_engine();
    // Readies what the first pane draws with, without the engine: on the desktop, Qt Quick
    // and the OpenGL driver, the slowest part of the first pane after the engine itself.
    // For an idle moment before a result is likely; the first pane does it otherwise.
    static void prepare_drawing();

    void show_pane() override;
    void hide_pane() override;
    bool is_shown() const override;
    void set_rect(const QRect& r) override;
    // Scales the page on engines that draw it in physical pixels (Qt WebEngine here), so
    // that its text grows with the screen like the app's own fonts.
    void set_zoom(double factor) override;
    QRect rect() const override { return rect_; }
    void load_html(const QString& html) override;
    void clear_page() override;
    QString html() const override { return html_; }
    bool has_engine() const override;
    bool page_pending() const override;
    void set_spoken(const QString& name, const QString& text) override;
    void focus() override;

    // Runs a script in the shown page; script_result(ticket, value) reports its value.
    int evaluate(const QString& script);

  Q_SIGNALS:
    void navigation_refused(const QString& url);
    void script_result(int ticket, const QVariant& value);

  private:
    void make_view();
    void renew_view();
    void retire_old_view();

    QPointer<QWidget> display_;
    QPointer<QWidget> view_;     // a QQuickWidget; the display deletes it with itself
    QObject* page_ = nullptr;    // the QML root item
    QPointer<QWidget> retiring_; // the view replaced, shown until its successor drew a page
    const int pages_per_view_;
    int pages_in_view_ = 0;
    double zoom_ = 0; // 0: never set
    QRect rect_;
    QString html_;
    int next_ticket_ = 0;
};
