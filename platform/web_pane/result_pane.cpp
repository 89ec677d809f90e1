#include "platform/web_pane/result_pane.h"

#include <QKeyEvent>

namespace {

bool scrolls_the_page(const QKeyEvent& e) {
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (e.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

bool result_pane::event(QEvent* event) {
    // A key the page may not have is not offered to it as a shortcut either.
    if (event->type() == QEvent::ShortcutOverride &&
        !scrolls_the_page(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return false;
    }
    return QQuickWidget::event(event);
}

void result_pane::keyPressEvent(QKeyEvent* event) {
    if (scrolls_the_page(*event))
        QQuickWidget::keyPressEvent(event);
    else
        event->ignore(); // on to the screen's own keys
}

void result_pane::keyReleaseEvent(QKeyEvent* event) {
    if (scrolls_the_page(*event))
        QQuickWidget::keyReleaseEvent(event);
    else
        event->ignore();
}

// Tab goes through the screen's controls, never into the page.
bool result_pane::focusNextPrevChild(bool next) {
    return QWidget::focusNextPrevChild(next);
}
