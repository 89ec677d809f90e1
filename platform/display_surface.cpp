#include "platform/display_surface.h"
#include "platform/device_readers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>

display_surface::display_surface(QWidget* parent) : QWidget(parent) {
    setObjectName("display");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setWindowTitle("Caldrano");
    // The Back key goes to whichever control has the focus: watch for it app-wide.
    qApp->installEventFilter(this);
    follow_screen_bounds();
}

void display_surface::set_visible_height(int height, QSize measured_on) {
    given_visible_ = height;
    given_screen_ = measured_on;
}

int display_surface::visible_height() const {
    if (given_visible_ > 0) return visible_height_for_window(size(), given_screen_, given_visible_);
#ifdef Q_OS_ANDROID
    if (const QScreen* s = screen())
        return visible_height_from({s->geometry(), s->availableGeometry(), s->devicePixelRatio()});
#endif
    return -1;
}

QSize display_surface::full_screen_size() const {
#ifdef Q_OS_ANDROID
    if (const QScreen* s = screen()) return physical_size(s->size(), s->devicePixelRatio());
#endif
    return physical_size(size(), devicePixelRatio());
}

// On Android the system bars can change without the window changing size (a rotation that
// moves the navigation bar): a change of the free area asks for a layout pass too.
void display_surface::follow_screen_bounds() {
#ifdef Q_OS_ANDROID
    if (QScreen* s = screen())
        connect(s, &QScreen::availableGeometryChanged, this, [this] { Q_EMIT resized(); });
#endif
}

void display_surface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Q_EMIT resized();
}

void display_surface::closeEvent(QCloseEvent* event) {
    Q_EMIT close_requested();
    QWidget::closeEvent(event);
}

bool display_surface::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!key || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Back || !isVisible())
        return QWidget::eventFilter(watched, event);
    // Taken whole: an unaccepted Back would close the app on Android without the save.
    const auto* k = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyRelease && !k->isAutoRepeat()) {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close(); // an open list
        else
            Q_EMIT back_pressed();
    }
    event->accept();
    return true;
}
