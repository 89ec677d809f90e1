#pragma once

#include <QWidget>

// Takes a control off the screen at once and deletes it once the event that may be running on
// it has finished: screens are taken down from their own buttons' presses.
inline void retire_control(QWidget* w) {
    if (!w) return;
    w->hide();
    w->setObjectName(QString());
    w->deleteLater();
}

template <typename T> void retire_field(T*& w) {
    retire_control(w);
    w = nullptr;
}

// The same for a control whose signals could still reach a handler meanwhile (main window,
// Settings): it is silenced first.
template <typename T> void retire_silenced(T*& w) {
    if (w) w->disconnect();
    retire_field(w);
}
