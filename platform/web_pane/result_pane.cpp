#include "result_pane.h"
#include "pane_caret.h"

#include <QAccessible>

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

// Up and Down move the reading point a line, Home and End to the first and the last line;
// a screen reader reads the line it lands on.
void result_pane::move_reading_point(const QKeyEvent& e) {
    const QString text = accessibleDescription();
    const int caret = property(pane_caret_property).toInt();
    int to = caret;
    if (e.key() == Qt::Key_Up || e.key() == Qt::Key_Down)
        to = line_start_after(text, caret, e.key() == Qt::Key_Down ? 1 : -1);
    else if (e.key() == Qt::Key_Home)
        to = 0;
    else if (e.key() == Qt::Key_End)
        to = line_start_after(text, int(text.size()), 0);
    else
        return;
    setProperty(pane_caret_property, to);
    QAccessibleTextCursorEvent moved(this, to);
    QAccessible::updateAccessibility(&moved);
}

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
    if (scrolls_the_page(*event)) {
        move_reading_point(*event);
        QQuickWidget::keyPressEvent(event);
    } else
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
