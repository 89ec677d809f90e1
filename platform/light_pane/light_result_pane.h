#pragma once

#include "result_pane_view.h"

#include <QPointer>

#include "light_page_view.h"

// The result pane drawn by litehtml on QPainter (light_page_view), in the app's own
// process: a page is laid out when it is loaded and shown at once.
class light_result_pane : public result_pane_view {
    Q_OBJECT
  public:
    explicit light_result_pane(QWidget* display, QObject* parent = nullptr);
    ~light_result_pane() override;

    void show_pane() override;
    void hide_pane() override;
    bool is_shown() const override;
    void set_rect(const QRect& r) override;
    QRect rect() const override { return rect_; }
    void set_zoom(double factor) override;
    void load_html(const QString& html) override;
    void clear_page() override;
    QString html() const override { return html_; }
    bool has_engine() const override { return true; }
    bool page_pending() const override { return false; }
    void set_spoken(const QString& name, const QString& text) override;
    void focus() override;

    light_page_view* view() const { return view_; }

  private:
    QPointer<light_page_view> view_; // the display deletes it with itself
    QRect rect_;
    QString html_;
};
