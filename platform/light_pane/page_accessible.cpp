#include "page_accessible.h"
#include "document_interface.h"
#include "light_page_view.h"

#include <QAccessibleWidget>
#include <QScrollBar>

namespace {

class page_interface : public document_interface<QAccessibleTextInterface> {
  public:
    explicit page_interface(light_page_view* v) : document_interface(v) {}
    light_page_view* view() const { return static_cast<light_page_view*>(widget()); }

    QAccessible::State state() const override {
        QAccessible::State s = document_interface::state();
        s.selectableText = true;
        return s;
    }

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0) view()->selection(start, end);
    }
    int selectionCount() const override {
        int start = 0, end = 0;
        view()->selection(&start, &end);
        return start < end ? 1 : 0;
    }
    void addSelection(int start, int end) override { view()->set_selection(start, end); }
    void removeSelection(int) override { view()->set_selection(0, 0); }
    void setSelection(int, int start, int end) override { view()->set_selection(start, end); }
    int cursorPosition() const override {
        int start = 0, end = 0;
        view()->selection(&start, &end);
        return end;
    }
    void setCursorPosition(int position) override { view()->set_selection(position, position); }
    QString text(int start, int end) const override {
        const QString all = view()->text();
        start = std::clamp(start, 0, int(all.size()));
        end = end < 0 ? int(all.size()) : std::clamp(end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(view()->text().size()); }
    QRect characterRect(int offset) const override {
        const QRect r = view()->character_rect(offset);
        if (r.isEmpty()) return {};
        return QRect(view()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return view()->offset_at(view()->viewport()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override {
        const QRect r = view()->character_rect(start);
        if (r.isEmpty()) return;
        view()->verticalScrollBar()->setValue(view()->verticalScrollBar()->value() + r.top());
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = 0;
        *end = std::max(offset, characterCount());
        return {};
    }
};

QAccessibleInterface* page_interfaces(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String("light_page_view"))
        return new page_interface(static_cast<light_page_view*>(object));
    return nullptr;
}

} // namespace

void install_page_accessible() {
    static const bool installed = (QAccessible::installFactory(page_interfaces), true);
    (void)installed;
}
