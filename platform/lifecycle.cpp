/*
 * Turns the application object's state changes and quit notice into the watcher's own signals, all
 * connected in the constructor.
 */
#include "lifecycle.h"

#include <QGuiApplication>

lifecycle_watcher::lifecycle_watcher(QObject* parent) : QObject(parent) {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) return;
    connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        // Qt::ApplicationInactive, as when another window takes over, sends neither signal.
        if (s == Qt::ApplicationActive)
            Q_EMIT activated();
        else if (s == Qt::ApplicationSuspended || s == Qt::ApplicationHidden)
            Q_EMIT deactivated();
    });
    connect(app, &QCoreApplication::aboutToQuit, this, [this] { Q_EMIT exiting(); });
}
