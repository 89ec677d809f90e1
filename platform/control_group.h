#pragma once

#include <QWidget>

// A named group of controls that draws nothing, such as a row of radio buttons: a screen
// reader says its name as the focus enters it. It covers its controls' bounding box.
class control_group : public QWidget {
    Q_OBJECT
  public:
    explicit control_group(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
    }
};
