#pragma once

#include <QWidget>

// The main window: every control of the shown screen is a child placed in physical pixels.
class display_surface : public QWidget {
    Q_OBJECT
  public:
    explicit display_surface(QWidget* parent = nullptr);

    // Android reports visible bounds smaller than the full height; -1 when not reported.
    void set_visible_height(int height) { visible_height_ = height; }
    int visible_height() const { return visible_height_; }

  Q_SIGNALS:
    void resized();
    void close_requested();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    int visible_height_ = -1;
};
