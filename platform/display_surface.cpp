#include "platform/display_surface.h"

#include <QCloseEvent>
#include <QPalette>

display_surface::display_surface(QWidget* parent) : QWidget(parent) {
    setObjectName("display");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setWindowTitle("Caldrano");
}

void display_surface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Q_EMIT resized();
}

void display_surface::closeEvent(QCloseEvent* event) {
    Q_EMIT close_requested();
    QWidget::closeEvent(event);
}
