#pragma once

// The floor programs' window: what a plain widget program needs to show five full-width
// buttons, the start screen's entries, in a 410 by 640 window.

#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>

inline QWidget* make_floor_window() {
    auto* window = new QWidget;
    window->resize(410, 640);
    auto* column = new QVBoxLayout(window);
    for (const char* label : {"TDEE", "BMR", "BMI", "Settings", "About"})
        column->addWidget(new QPushButton(label, window));
    return window;
}

// Prints "interactive N" (milliseconds since since) once the event loop runs with the window
// shown, as the app's --print-interactive does.
inline void print_when_interactive(QWidget* window, const QElapsedTimer& since) {
    QTimer::singleShot(0, window, [since] {
        std::printf("interactive %lld\n", static_cast<long long>(since.elapsed()));
        std::fflush(stdout);
    });
}
