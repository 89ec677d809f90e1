#pragma once

#include <QObject>

// Application lifecycle from Qt: activation, the move into the background, and exit.
class lifecycle_watcher : public QObject {
    Q_OBJECT
  public:
    explicit lifecycle_watcher(QObject* parent = nullptr);

  Q_SIGNALS:
    void activated();
    void deactivated(); // suspended or hidden: phones end background apps without an exit
    void exiting();
};
