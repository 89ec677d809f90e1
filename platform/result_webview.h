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
class result_web_view : public result_pane_view {
    Q_OBJECT
  public:
    explicit result_web_view(QWidget* display, QObject* parent = nullptr);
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
    QPointer<QWidget> view_;  // a QQuickWidget; the display deletes it with itself
    QObject* page_ = nullptr; // the QML root item
    QRect rect_;
    QString html_;
    int next_ticket_ = 0;
};
