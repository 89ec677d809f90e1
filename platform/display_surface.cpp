#include "display_surface.h"
#include "accessibility.h"
#include "device_readers/device_readers.h"
#include "focus_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QPixmapCache>
#include <QScreen>
#include <utility>

namespace {

// Qt's cache of drawn style pieces (list scroll bars, frames), in KiB: none. Besides the
// pieces, up to its cap, the cache keeps the name of every piece it has ever held, about
// 200 bytes each, and neither its cap, nor emptying it, nor its timer lets go of a name;
// only a piece drawn again under the same name does. A scroll bar's name holds its size and
// its slider's place, so a window resized and scrolled often holds ever more names. Drawn
// afresh, the pieces look the same.
constexpr int style_pixmap_cache_kib = 0;

} // namespace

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
    install_accessibility();
    QPixmapCache::setCacheLimit(style_pixmap_cache_kib);
}

void display_surface::set_physical_size(QSize pixels) {
    given_size_ = pixels;
    shown_ratio_ = devicePixelRatio();
    resize(logical_size(pixels, shown_ratio_));
}

void display_surface::set_visible_height(int height, QSize measured_on) {
    given_visible_ = height;
    given_screen_ = measured_on;
}

int display_surface::visible_height() const {
    if (given_visible_ > 0)
        return visible_height_for_window(full_screen_size(), given_screen_, given_visible_);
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
    // A given phone size stands as given while the window has it: 1125 pixels at ratio 2
    // is a 563-unit window, not 1126 pixels.
    if (given_size_.isValid() && size() == logical_size(given_size_, devicePixelRatio()))
        return given_size_;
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

// Moved to a screen of another pixel ratio (or the ratio changed): a phone preview keeps its
// physical size, and the layout is redone for the new ratio.
bool display_surface::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show) {
        const double ratio = devicePixelRatio();
        if (shown_ratio_ > 0 && ratio != shown_ratio_) {
            shown_ratio_ = ratio;
            if (given_size_.isValid()) resize(logical_size(given_size_, ratio));
            Q_EMIT resized();
        }
        shown_ratio_ = ratio;
    }
    return handled;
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

void display_surface::focus_first_control() {
    if (const QWidget* holder = focusWidget(); holder && holder->isVisible()) return;
    const QList<QWidget*> chain = focus_chain(this);
    if (!chain.isEmpty()) chain.first()->setFocus(opening_focus);
}

void display_surface::remember_focus() {
    const QWidget* holder = focusWidget();
    focus_name_ = holder && holder->isVisible() ? holder->objectName() : QString();
}

void display_surface::restore_focus(QWidget* opening) {
    const QString name = std::exchange(focus_name_, QString());
    const QList<QWidget*> chain = focus_chain(this);
    for (QWidget* w : chain)
        if (!name.isEmpty() && w->objectName() == name) return w->setFocus(Qt::TabFocusReason);
    if (opening && chain.contains(opening)) return opening->setFocus(opening_focus);
    focus_first_control();
}

bool display_surface::focusNextPrevChild(bool next) {
    const QList<QWidget*> chain = focus_chain(this);
    if (chain.isEmpty()) return false;
    const qsizetype at = chain.indexOf(focusWidget());
    const qsizetype n = chain.size();
    const qsizetype to = at < 0 ? (next ? 0 : n - 1) : (at + (next ? 1 : n - 1)) % n;
    chain[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
