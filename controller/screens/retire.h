#pragma once

#include <QWidget>

// Takes a control off the screen at once and deletes it once the event that may be running on
// it has finished: screens are taken down from their own buttons' presses.
// A focused control lets the focus go first, so that hiding it does not hand the focus on to
// another control of the going screen.
inline void retire_control(QWidget* w) {
    if (!w) return;
    if (w->hasFocus()) w->clearFocus();
    w->hide();
    w->setObjectName(QString());
    w->deleteLater();
}

template <typename T> void retire_field(T*& w) {
    retire_control(w);
    w = nullptr;
}

// The same for a control whose signals could still reach a handler meanwhile (main window,
// Settings): it is silenced first. Its signals are blocked rather than disconnected: Qt's
// accessibility cache must still hear of its destruction, or a new control at the same
// address is lost to a screen reader.
template <typename T> void retire_silenced(T*& w) {
    if (w) w->blockSignals(true);
    retire_field(w);
}
