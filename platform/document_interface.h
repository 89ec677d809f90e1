#pragma once

#include <QAccessibleWidget>

// A widget that a screen reader takes as one read-only, multi-line document: the text
// interface (text_interface, QAccessibleTextInterface or one that derives from it) and no
// children. Both result panes read their pages through one.
template <class text_interface>
class document_interface : public QAccessibleWidget, public text_interface {
  public:
    explicit document_interface(QWidget* w) : QAccessibleWidget(w, QAccessible::Document) {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};
