// The result pane's Qt Quick side: Qt WebView's WebView item in a QQuickWidget. On the
// desktop it is a module of its own, opened with the first pane (see result_webview.cpp), so
// that a start that shows no result never loads Qt Quick and Qt QML.
#include "result_pane.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QUrl>

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
// Qt's own hold of the OpenGL context that every context shares, exported by Qt GUI and
// declared in its private headers.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();

namespace {

// Qt WebEngine draws through OpenGL contexts shared with the app's own. Asked for before the
// application object (Qt's way), the shared context is made at once and loads the OpenGL
// driver into every start, on a display server about as long as the rest of the start;
// made here with the first view, only a start that shows a result pays. Qt warns once that
// the sharing attribute comes late; it takes effect for the views made after it.
void share_gl_contexts() {
    if (qt_gl_global_share_context()) return;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
}

// Qt Quick must draw with OpenGL for the engine; set before the first Quick window, which
// the first pane makes.
void prepare_quick() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
    share_gl_contexts();
}

} // namespace
#else
static void prepare_quick() {}
#endif

extern "C" Q_DECL_EXPORT void caldrano_prepare_result_pane() {
    prepare_quick();
}

// A hidden pane on display with the result page's QML loaded (which loads the browser
// engine); *page is its root item, nullptr (with the errors logged) when it failed.
extern "C" Q_DECL_EXPORT QWidget* caldrano_make_result_pane(QWidget* display, QObject** page) {
    prepare_quick();
    auto* view = new result_pane(display);
    view->hide();
    view->setObjectName("result_webview");
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    view->setSource(QUrl("qrc:/platform/result_view.qml"));
    *page = view->rootObject();
    if (!*page)
        for (const QQmlError& e : view->errors())
            qWarning("result view: %s", qPrintable(e.toString()));
    return view;
}
