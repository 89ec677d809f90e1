#pragma once

// How the benchmarks see that a page is painted: the window as the display server shows it,
// polled on the event loop until the pane holds a page (more than one colour) that differs
// from the picture it showed before. Needs a display server (Xvfb), not offscreen.

#include "pane_picture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

// Later loads measured after the first one, by both the app and the floor program.
inline constexpr int later_loads = 6;

// A person's pause between a screen appearing and the press that asks for the first page:
// both programs idle this long before the first load is timed, so what an app readies on an
// idle moment is ready, as it would be for a person.
inline constexpr int person_pause_ms = 500;

inline void idle_for(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

inline QImage pane_picture(QWidget* window, const QRect& pane) {
    QScreen* screen = window->screen();
    if (!screen) return {};
    return screen->grabWindow(window->winId(), pane.x(), pane.y(), pane.width(), pane.height())
        .toImage();
}

// The painted picture, or a null one after ten seconds.
inline QImage wait_until_painted(QWidget* window, const QRect& pane, const QImage& before) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const QImage now = pane_picture(window, pane);
        if (now != before && shows_content(now)) return now;
    }
    return {};
}
