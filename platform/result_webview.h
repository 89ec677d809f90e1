#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QWidget;
class QQuickWidget;

// The result pane: Qt WebView's WebView item in a QQuickWidget (the phone's own engine on
// iOS and Android, Qt WebEngine on the desktop). Created off screen; the calculator screen
// puts it on the display, places it and loads HTML strings held in memory.
class result_web_view : public QObject {
    Q_OBJECT
  public:
    explicit result_web_view(QObject* parent = nullptr);
    ~result_web_view() override;

    void attach(QWidget* display); // put on the screen, above every other control
    void detach();                 // take off the screen
    bool is_attached() const;
    void set_rect(const QRect& r);
    QRect rect() const { return rect_; }
    void load_html(const QString& html);
    QString html() const { return html_; } // the last page loaded

  Q_SIGNALS:
    void page_loaded(bool ok);

  private:
    QQuickWidget* view_ = nullptr;
    QRect rect_;
    QString html_;
};
