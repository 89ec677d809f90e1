#pragma once

#include <QQuickWidget>

// The widget that shows the result page. A screen reader takes it as one document, named
// "Result" in the app's language and holding the shown result's plain text: what the page
// says, without the engine's own tree of the page.
class result_pane : public QQuickWidget {
    Q_OBJECT
  public:
    using QQuickWidget::QQuickWidget;
};
