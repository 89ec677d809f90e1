/*
 * Presents the app's own widgets to screen readers and works out their Tab order. app_interfaces,
 * registered once as a Qt factory, picks an interface by class name; the interfaces hold no state
 * of their own but ask the live widget at each query. Shapes and widgets marked by keep_silent are
 * filtered out below the application and below a display_surface. focus_chain stands apart from
 * that tree: it orders the reachable controls by their positions on screen.
 */
#include "accessibility.h"

#include "display_field.h"
#include "display_surface.h"
#include "document_interface.h"
#include "drop_list.h"
#include "flat_button.h"
#include "pane_caret.h"
#include "shapes.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLocale>
#include <QTextDocumentFragment>
#include <algorithm>

namespace {

// The dynamic property that keep_silent sets and is_silent reads; a widget that never got it reads
// as false.
constexpr const char* silent_property = "caldrano_silent";

// Only text that Qt takes for markup goes through the HTML parser, so a label such as "a < b",
// which has no closing bracket, keeps its sign.
QString plain_text(const QString& text) {
    return Qt::mightBeRichText(text) ? spoken_html(text) : text.simplified();
}

// The spoken children of a widget: its child widgets but windows and silent ones.
QList<QWidget*> spoken_children(const QWidget* w) {
    QList<QWidget*> children;
    // Only direct children are looked at, so a silent widget takes everything inside it out of
    // this list as well.
    for (QObject* o : w->children())
        if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow() && !is_silent(c))
            children << c;
    return children;
}

// The application: its shown windows, without the off-screen window that renders the result
// page, a tooltip or an open list (which its list reaches).
class app_interface : public QAccessibleObject {
  public:
    app_interface() : QAccessibleObject(qApp) {}
    // Built afresh on each call. childCount, child and indexOfChild all go through it, so an index
    // means the same window in all three as long as no window is shown or hidden between the
    // calls.
    static QList<QWidget*> windows() {
        QList<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // Qt's window types share bits, and Popup includes those of Window, so the types are
            // compared whole; a bit test for Popup would drop ordinary windows too.
            const Qt::WindowType type = w->windowType();
            if (w->isVisible() && type != Qt::Popup && type != Qt::ToolTip && !is_silent(w))
                shown << w;
        }
        return shown;
    }
    // The application is the root of the tree: it has no parent and belongs to no single window.
    QWindow* window() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return nullptr; }
    int childCount() const override { return int(windows().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> shown = windows();
        return index >= 0 && index < shown.size()
                   ? QAccessible::queryAccessibleInterface(shown[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // An interface whose object is not a widget casts to null, which the list never holds, so
        // the answer is -1.
        return child ? int(windows().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }
    // The way down to the focused control starts at the active window; while the app has none,
    // there is no focus child.
    QAccessibleInterface* focusChild() const override {
        QWidget* w = QApplication::activeWindow();
        return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QApplication::applicationName();
        if (t == QAccessible::Description) return QApplication::applicationFilePath();
        return {};
    }
    QAccessible::Role role() const override { return QAccessible::Application; }
    QAccessible::State state() const override { return {}; }
};

// A widget whose accessible children leave out the silent ones.
class quiet_parent : public QAccessibleWidget {
  public:
    using QAccessibleWidget::QAccessibleWidget;
    // The three overrides must filter alike. With children A, a silent B and C, the count is 2 and
    // C has index 1; the base class, which knows nothing of silence, would count B too and shift
    // the index.
    int childCount() const override { return int(spoken_children(widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = spoken_children(widget());
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child
                   ? int(spoken_children(widget()).indexOf(qobject_cast<QWidget*>(child->object())))
                   : -1;
    }
};

// A flat button: a push button, a tab or a colour; the label and glyph inside it only draw.
class button_interface : public QAccessibleWidget {
  public:
    explicit button_interface(flat_button* b) : QAccessibleWidget(b, QAccessible::Button) {
        // Qt reports the objects connected to this signal as controlled by the button.
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }
    flat_button* button() const { return static_cast<flat_button*>(widget()); }
    // Asked of the button at each query, so the Button role given to the base constructor does not
    // decide what is reported.
    QAccessible::Role role() const override { return button()->spoken_role(); }
    QString text(QAccessible::Text t) const override {
        // A name set on the button wins; only without one does its label serve, freed of markup.
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return plain_text(button()->text());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        // Every role but a plain push button stands for a choice. Checked and selected are set
        // together from is_current, so a reader gets the same answer whichever of the two it looks
        // at for the role.
        if (role() != QAccessible::Button) {
            s.checkable = true;
            s.checked = button()->is_current();
            s.selectable = true;
            s.selected = button()->is_current();
        }
        return s;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // Pressing is listed first, and only while the button is enabled. doAction tests that again,
    // since the button can be disabled between the listing and the call.
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (button()->isEnabled()) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && button()->isEnabled())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

// Read-only text of a field, a list or the result pane, for the text interface.
class read_only_text : public QAccessibleTextInterface {
  public:
    // The one thing a derived class must supply; length, ranges and the default cursor position
    // are worked out from it at each call. Offsets count UTF-16 units, as QString does.
    virtual QString whole_text() const = 0;
    // Nothing is ever selected: the empty range at 0 goes with a count of 0, and the selection
    // setters do nothing.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // The cursor rests at the end of the text; pane_interface replaces this with a movable one.
    int cursorPosition() const override { return int(whole_text().size()); }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString all = whole_text();
        // start is clamped first because it is the lower bound for end. A negative end means the
        // end of the text. With "hello", (1, -1) gives "ello", (3, 99) gives "lo" and (4, 2) gives
        // an empty text, since end is raised to 4.
        start = std::clamp(start, 0, int(all.size()));
        end = end < 0 ? int(all.size()) : std::clamp(end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(whole_text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is in the app's language, which a screen reader picks its voice by.
    QString attributes(int offset, int* start, int* end) const override {
        *start = 0;
        *end = std::max(offset, characterCount());
        // QLocale() is the default locale, so the tag follows QLocale::setDefault; for German it
        // reads "language:de;".
        return QStringLiteral("language:%1;").arg(QLocale().bcp47Name());
    }
};

// A drop-down list, named by its title, its current entry as its value.
class list_interface : public QAccessibleWidget, public read_only_text {
  public:
    explicit list_interface(drop_list* l) : QAccessibleWidget(l, QAccessible::ComboBox) {}
    drop_list* list() const { return static_cast<drop_list*>(widget()); }
    QString whole_text() const override { return list()->currentText().trimmed(); }
    // The text interface is a second base class at its own address within the object, so the
    // pointer is cast to it before it turns into void*; a bare this would hand the caller the
    // wrong address.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return list()->currentText().trimmed();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = list()->is_open();
        s.collapsed = !list()->is_open();
        s.hasPopup = true;
        return s;
    }
    // The open rows: Qt's list of the popup, whose parent is this list.
    int childCount() const override { return 1; }
    // The popup's view takes over the list's name whenever it is asked for, so a changed title
    // reaches it too; it is written only when it differs.
    QAccessibleInterface* child(int index) const override {
        if (index != 0) return nullptr;
        QAbstractItemView* rows = list()->view();
        const QString name = text(QAccessible::Name);
        if (rows->accessibleName() != name) rows->setAccessibleName(name);
        return QAccessible::queryAccessibleInterface(rows);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == list()->view() ? 0 : -1;
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (list()->isEnabled()) names.prepend(showMenuAction());
        return names;
    }
    // A press opens the list just as the menu action does, though this class adds only the latter
    // to the action names.
    void doAction(const QString& action) override {
        if ((action == showMenuAction() || action == pressAction()) && list()->isEnabled())
            list()->open();
        else
            QAccessibleWidget::doAction(action);
    }
};

// A display field: a text, a value the keypad types into, or a link.
class field_interface : public QAccessibleWidget, public read_only_text {
  public:
    explicit field_interface(display_field* f) : QAccessibleWidget(f, QAccessible::StaticText) {}
    display_field* field() const { return static_cast<display_field*>(widget()); }
    QString whole_text() const override { return field()->text(); }
    // Decided at each query by what the field is spoken as: only a value offers the text
    // interface, while a text or a link is read through its name.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface && field()->spoken() == display_field::spoken_as::value)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::Role role() const override {
        switch (field()->spoken()) {
        case display_field::spoken_as::value:
            return QAccessible::EditableText;
        case display_field::spoken_as::link:
            return QAccessible::Link;
        default:
            return QAccessible::StaticText;
        }
    }
    // A value field titled "Width" and holding "12" gives the name "Width" and the value "12". A
    // plain text "Width" without a name of its own gives "Width" as its name and an empty value,
    // so its content is not reported twice.
    QString text(QAccessible::Text t) const override {
        const bool value = field()->spoken() == display_field::spoken_as::value;
        if (t == QAccessible::Value) return value ? field()->text() : QString();
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        // A value field's name is its title's text, through the title's buddy link.
        const QString own = QAccessibleWidget::text(t);
        // A value field without a name stays nameless here; its content is never passed off as its
        // name.
        return own.isEmpty() && !value ? plain_text(field()->text()) : own;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // takes_tab replaces the base class's answer, so this state agrees with the actions below
        // and with focus_chain.
        s.focusable = field()->takes_tab();
        if (field()->spoken() == display_field::spoken_as::value) {
            s.editable = field()->selectable();
            s.readOnly = !field()->selectable();
        }
        if (field()->spoken() == display_field::spoken_as::link) s.linked = true;
        return s;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // Starts from an empty list, not the base class's, so that it names just the actions doAction
    // carries out; doAction ignores all others.
    QStringList actionNames() const override {
        QStringList names;
        if (field()->spoken() == display_field::spoken_as::link) names << pressAction();
        if (field()->takes_tab()) names << setFocusAction();
        return names;
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && field()->spoken() == display_field::spoken_as::link)
            field()->press();
        else if (action == setFocusAction() && field()->takes_tab())
            field()->setFocus(Qt::OtherFocusReason);
    }
};

// The result pane: a document named "Result" whose text is the shown result's plain text,
// with a reading point that the arrow keys move line by line (the pane keeps it).
class pane_interface : public document_interface<read_only_text> {
  public:
    explicit pane_interface(QWidget* w) : document_interface(w) {}
    // The text is the pane's accessible description, so what is read changes only when that
    // description is set anew.
    QString whole_text() const override { return widget()->accessibleDescription(); }
    // The position is a property of the widget, not of this object. It is clamped on reading as
    // well as on writing because the text may have become shorter since: a stored 40 reads as 25
    // once the text has 25 characters. An unset property reads as 0.
    int cursorPosition() const override {
        return std::clamp(widget()->property(pane_caret_property).toInt(), 0, characterCount());
    }
    void setCursorPosition(int position) override {
        widget()->setProperty(pane_caret_property, std::clamp(position, 0, characterCount()));
        // Sent after the property is stored, because the event takes its position by reading it
        // back.
        QAccessibleTextCursorEvent moved(widget(), cursorPosition());
        QAccessible::updateAccessibility(&moved);
    }
};

// A named group of controls.
class group_interface : public QAccessibleWidget {
  public:
    explicit group_interface(QWidget* w) : QAccessibleWidget(w, QAccessible::Grouping) {}
};

// An announcement: a notification whose name is what it says (the role screen readers speak
// when it shows; an alert is spoken only as a dialog).
class announcer_interface : public QAccessibleWidget {
  public:
    explicit announcer_interface(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

// Qt calls this with the object's class name and then, as long as the answer is null, with those
// of its base classes, so a class derived from flat_button gets button_interface too. The final
// null leaves a widget to Qt's own interfaces. The names must match the classes exactly: a renamed
// class would still compile but lose its interface here. Qt takes ownership of the returned
// object.
QAccessibleInterface* app_interfaces(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String("QApplication") && object == qApp) return new app_interface;
    if (class_name == QLatin1String("display_surface"))
        return new quiet_parent(static_cast<QWidget*>(object), QAccessible::Window);
    if (class_name == QLatin1String("flat_button"))
        return new button_interface(static_cast<flat_button*>(object));
    if (class_name == QLatin1String("drop_list"))
        return new list_interface(static_cast<drop_list*>(object));
    if (class_name == QLatin1String("display_field"))
        return new field_interface(static_cast<display_field*>(object));
    if (class_name == QLatin1String("result_pane"))
        return new pane_interface(static_cast<QWidget*>(object));
    if (class_name == QLatin1String("control_group"))
        return new group_interface(static_cast<QWidget*>(object));
    if (class_name == QLatin1String("announcer"))
        return new announcer_interface(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

QString spoken_html(const QString& html) {
    // toPlainText turns line breaks and paragraphs into line feeds, which simplified makes spaces:
    // "x<sup>2</sup><br>y" becomes "x2 y".
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

void install_accessibility() {
    // The static's initialiser runs on the first call only; the comma drops installFactory's void
    // result and leaves true to store.
    static const bool installed = (QAccessible::installFactory(app_interfaces), true);
    (void)installed;
}

void keep_silent(QWidget* w) {
    // Null is ignored here, whereas is_silent must be given a widget.
    if (w) w->setProperty(silent_property, true);
}

bool is_silent(const QWidget* w) {
    // Shapes only draw: the frame of a field, the band, a list's marker, the logo.
    if (qobject_cast<const filled_rect*>(w) || qobject_cast<const triangle_shape*>(w) ||
        qobject_cast<const image_view*>(w))
        return true;
    return w->property(silent_property).toBool();
}

// Picks the stops, sorts them by top edge, then cuts them into lines and sorts each line by left
// edge. The list is a snapshot: it has to be made again once controls move, appear or become
// disabled.
QList<QWidget*> focus_chain(const QWidget* surface) {
    QList<QWidget*> reached;
    for (QWidget* w : surface->findChildren<QWidget*>()) {
        const auto* field = qobject_cast<const display_field*>(w);
        // A display field answers for itself; for other widgets the bit test also accepts
        // StrongFocus and WheelFocus, which include TabFocus, but not ClickFocus alone.
        bool stop = field ? field->takes_tab() : bool(w->focusPolicy() & Qt::TabFocus);
        // A set of radio buttons is one stop, its current one; the arrows move inside it.
        if (const auto* b = qobject_cast<const flat_button*>(w);
            b && b->spoken_role() == QAccessible::RadioButton && !b->is_current())
            stop = false;
        // findChildren also goes down into windows nested below the surface, such as popups;
        // comparing the windows leaves out the controls inside them.
        if (stop && w->isVisible() && w->isEnabled() && !w->isWindow() &&
            w->window() == surface->window())
            reached << w;
    }
    const auto place = [surface](const QWidget* w) {
        // Controls may have different parents, so their own coordinates cannot be compared; all
        // are mapped to the surface.
        return QRect(w->mapTo(surface, QPoint(0, 0)), w->size());
    };
    // The cut into lines below relies on this order, as it stops at the first control that lies
    // too low. Equal tops keep the order in which they were found.
    std::stable_sort(reached.begin(), reached.end(), [&](const QWidget* a, const QWidget* b) {
        return place(a).top() < place(b).top();
    });
    // A control whose top lies above the middle of a line's first control joins that line.
    QList<QWidget*> ordered;
    for (qsizetype first = 0; first < reached.size();) {
        // A first control with top 10 and height 21 has its middle at 20: tops of 14 and 19 join
        // its line, 20 starts the next. The middle stays that of the first control, so a staircase
        // of slightly lower controls does not run together into one line.
        const int middle = place(reached[first]).center().y();
        qsizetype end = first + 1;
        while (end < reached.size() && place(reached[end]).top() < middle)
            ++end;
        QList<QWidget*> line = reached.mid(first, end - first);
        // Within a line height no longer counts: a control at left 5 and top 14 comes before one
        // at left 80 and top 10.
        std::stable_sort(line.begin(), line.end(), [&](const QWidget* a, const QWidget* b) {
            return place(a).left() < place(b).left();
        });
        ordered << line;
        // end is at least first + 1, so each round takes one control or more and the loop ends.
        first = end;
    }
    return ordered;
}
