#pragma once

#include <QQuickWidget>

// The widget that shows the result page. A screen reader takes it as one document, named
// "Result" in the app's language and holding the shown result's plain text: what the page
// says, without the engine's own tree of the page.
//
// The keyboard stays the app's: Tab and Shift+Tab leave the pane for the next and previous
// controls, the keys that scroll go to the page, and every other key (digits, Enter, Escape,
// Delete) goes on to the calculator screen as if the pane were not there. Only the scrolling
// keys ever reach the engine, so no page it shows can hold the focus or swallow a key.
class QKeyEvent;

class result_pane : public QQuickWidget {
    Q_OBJECT
  public:
    using QQuickWidget::QQuickWidget;

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void move_reading_point(const QKeyEvent& e);
};
