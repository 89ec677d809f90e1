#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVariant>

class QWidget;
class QQuickWidget;

// The result pane: Qt WebView's WebView item in a QQuickWidget (the phone's own engine on
// iOS and Android, Qt WebEngine on the desktop). Created off screen; the calculator screen
// puts it on the display, places it and loads HTML strings held in memory. The page never
// navigates: a link or a request for another address is stopped and the held page returns.
// Deleting the object disposes of the view.
class result_web_view : public QObject {
    Q_OBJECT
  public:
    explicit result_web_view(QObject* parent = nullptr);
    ~result_web_view() override;

    // Prepares the browser engine; every program that shows pages calls it once, before
    // the QApplication is made.
    static void prepare_engine();

    void attach(QWidget* display); // put on the screen, above every other control
    void detach();                 // take off the screen; the page is kept
    bool is_attached() const;
    void set_rect(const QRect& r);
    // Scales the page on engines that draw it in physical pixels (Qt WebEngine here), so
    // that its text grows with the screen like the app's own fonts.
    void set_zoom(double factor);
    QRect rect() const { return rect_; }
    void load_html(const QString& html);   // no base address
    QString html() const { return html_; } // the last page loaded
    bool has_engine() const;               // false when the web view could not be made

    // Runs a script in the shown page; script_result(ticket, value) reports its value.
    int evaluate(const QString& script);

  Q_SIGNALS:
    void page_loaded(bool ok);
    void navigation_refused(const QString& url);
    void script_result(int ticket, const QVariant& value);

  private:
    QPointer<QQuickWidget> view_; // the display deletes it with itself while attached
    QObject* page_ = nullptr;     // the QML root item
    QRect rect_;
    QString html_;
    int next_ticket_ = 0;
};
