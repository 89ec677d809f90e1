#include "calculator_keyboard.h"
#include "document.h"
#include "drop_list.h"
#include "scene.h"

#include <QApplication>
#include <QKeyEvent>

calculator_keyboard::calculator_keyboard(document_class& doc, QObject* watched)
    : QObject(watched), doc_(doc) {
    watched->installEventFilter(this);
}

namespace {

// The key's label in the key table ("=" for Calculate), or empty for a key we leave alone.
QString label_of(const QKeyEvent& e) {
    const int key = e.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return QString(QChar('0' + (key - Qt::Key_0)));
    switch (key) {
    case Qt::Key_Period:
        return QStringLiteral(".");
    case Qt::Key_Comma:
        return e.modifiers() & Qt::KeypadModifier ? QStringLiteral(".") : QString();
    case Qt::Key_Backspace:
        return QStringLiteral("←");
    case Qt::Key_Delete:
        return QStringLiteral("CE");
    case Qt::Key_Escape:
        return QStringLiteral("C");
    case Qt::Key_Enter:
    case Qt::Key_Return:
        return QStringLiteral("=");
    default:
        return {};
    }
}

} // namespace

bool calculator_keyboard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* e = static_cast<QKeyEvent*>(event);
    if (!scene::is_calculator(doc_.nav.mg_scene)) return false;
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString label = label_of(*e);
    if (label.isEmpty()) return false;
    // A key that types, pressed on a list, is the list's (its type-ahead): it must not edit a
    // field the focus is not on.
    const bool types = label != "C" && label != "=";
    if (types && qobject_cast<const drop_list*>(QApplication::focusWidget())) return false;
    if (label == "C" && !doc_.result.mg_keyboard) {
        doc_.button_show(); // Escape closes the result first
        return true;
    }
    doc_.press_key_of(label);
    return true;
}
