#pragma once

#include <QWidget>

// What a screen reader is told at once, without the screen changing: a notification node of
// the window that shows itself with the text as its name for every announcement (the showing
// notification is what the reader speaks). It draws nothing, takes no focus and lets every touch
// through; between announcements it is hidden.
class announcer : public QWidget {
    Q_OBJECT
  public:
    explicit announcer(QWidget* window);
    void announce(const QString& text);
    QString last() const { return accessibleName(); } // what was said last, for tests
};
