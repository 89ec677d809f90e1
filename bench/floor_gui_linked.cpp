// The same floor linked to the GUI libraries the app links (Widgets, Quick, Quick Widgets,
// QML) without using them: what loading them alone costs a process.
#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QWidget>

int main(int argc, char** argv) {
    // One reference into each library keeps it among the process's dependencies.
    const void* volatile kept[] = {&QWidget::staticMetaObject, &QQuickItem::staticMetaObject,
                                   &QQuickWidget::staticMetaObject, &QQmlEngine::staticMetaObject};
    (void)kept;
    QCoreApplication app(argc, argv);
    return 0;
}
