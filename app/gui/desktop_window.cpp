#include "desktop_window.h"
#include "caldrano_version.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QWidget>

#include <algorithm>

// The drawn icons are in the controller's logo resource.
static void init_logo_resources() {
    Q_INIT_RESOURCE(logo);
}

namespace {

// The portrait design size: the window keeps its proportions.
constexpr int design_width = 410;
constexpr int design_height = 640;
// The share of the available width and height the window may take, leaving room for the
// window's frame and a glimpse of the desktop around it.
constexpr int share_numerator = 7;
constexpr int share_denominator = 8;
// The largest icon a window manager shows for a window (a task switcher's); the larger drawn
// sizes are for the installed icon theme alone. X11 is handed every size the window's icon
// has, each converted in memory, so the window's icon stops here.
constexpr int largest_window_icon = 128;

} // namespace

void set_desktop_file_name() {
    QGuiApplication::setDesktopFileName(QStringLiteral(CALDRANO_APP_ID));
}

void set_window_icon() {
    init_logo_resources();
    QIcon icon; // the drawn sizes up to the largest a window manager shows
    for (const QFileInfo& file : QDir(":/icons").entryInfoList(QDir::Files))
        if (file.baseName().toInt() <= largest_window_icon) icon.addFile(file.filePath());
    QGuiApplication::setWindowIcon(icon);
}

QRect fitted_window_rect(const QRect& available) {
    const int room_width = available.width() * share_numerator / share_denominator;
    const int room_height = available.height() * share_numerator / share_denominator;
    int height = room_height;
    int width = height * design_width / design_height;
    if (width > room_width) {
        width = room_width;
        height = width * design_height / design_width;
    }
    QRect r(0, 0, std::max(width, 1), std::max(height, 1));
    r.moveCenter(available.center());
    return r;
}

void fit_to_screen(QWidget& window) {
#if !defined(Q_OS_ANDROID) && !defined(Q_OS_IOS)
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen) window.setGeometry(fitted_window_rect(screen->availableGeometry()));
#else
    (void)window;
#endif
}
