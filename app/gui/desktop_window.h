#pragma once

#include <QRect>

class QWidget;

// How the app's window meets a desktop: its name and icon for the window manager and the
// desktop entry, and its place on the screen.

// The desktop entry's name, for the whole process; before the window is shown.
void set_desktop_file_name();
// The window icon from the app's logo, for the whole process. It decodes every drawn size,
// so the start sets it once the first screen is up; the window manager takes it then.
void set_window_icon();

// A phone-like portrait window inside available (the screen less its panels), centred.
QRect fitted_window_rect(const QRect& available);

// Places the window at fitted_window_rect() of its screen's available area; phones keep
// the full screen.
void fit_to_screen(QWidget& window);
