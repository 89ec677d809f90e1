#include "platform/result_webview.h"
#include "platform/request_seal.h"
#include "platform/result_pane.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QUrl>
#include <QWidget>
#if !defined(Q_OS_LINUX) || defined(Q_OS_ANDROID)
#include <QtWebView>
#endif

static void init_platform_resources() {
    Q_INIT_RESOURCE(platform);
}

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
// Qt's own hold of the OpenGL context that every context shares, exported by Qt GUI and
// declared in its private headers.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();

// Qt WebEngine draws through OpenGL contexts shared with the app's own. Asked for before the
// application object (Qt's way), the shared context is made at once and loads the OpenGL
// driver into every start, on a display server about as long as the rest of the start;
// made here with the first view, only a start that shows a result pays. Qt warns once that
// the sharing attribute comes late; it takes effect for the views made after it.
static void share_gl_contexts() {
    if (qt_gl_global_share_context()) return;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
}
#else
static void share_gl_contexts() {}
#endif

result_web_view::result_web_view(QWidget* display, QObject* parent) : QObject(parent) {
    init_platform_resources(); // resources of a static library are registered by hand
    share_gl_contexts();
    view_ = new result_pane(display);
    view_->hide();
    view_->setObjectName("result_webview");
    view_->setResizeMode(QQuickWidget::SizeRootObjectToView);
    view_->setSource(QUrl("qrc:/platform/result_view.qml")); // loads the browser engine
    page_ = view_->rootObject();
    if (!page_) {
        for (const QQmlError& e : view_->errors())
            qWarning("result view: %s", qPrintable(e.toString()));
        return;
    }
    connect(page_, SIGNAL(page_loaded(bool)), this, SIGNAL(page_loaded(bool)));
    connect(page_, SIGNAL(navigation_refused(QString)), this, SIGNAL(navigation_refused(QString)));
    connect(page_, SIGNAL(script_done(int, QVariant)), this, SIGNAL(script_result(int, QVariant)));
}

void result_web_view::prepare_engine() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // The engine library itself is not linked: the QML WebView item loads it with the first
    // view, so that a start that shows no page (the command-line calculations, the start
    // screen) never loads it. Qt Quick must draw with OpenGL for it.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
#else
    QtWebView::initialize();
#endif
}

result_web_view::~result_web_view() {
    delete view_.data();
}

bool result_web_view::has_engine() const {
    return view_ && page_;
}

void result_web_view::show_pane() {
    if (!view_) return;
    view_->setGeometry(rect_);
    view_->show();
    view_->raise();
}

void result_web_view::hide_pane() {
    if (view_) view_->hide();
}

bool result_web_view::is_shown() const {
    return view_ && !view_->isHidden();
}

void result_web_view::set_rect(const QRect& r) {
    rect_ = r;
    if (view_) view_->setGeometry(r);
}

void result_web_view::set_zoom(double factor) {
    if (has_engine() && factor > 0)
        QMetaObject::invokeMethod(page_, "set_zoom", Q_ARG(double, factor));
}

void result_web_view::set_spoken(const QString& name, const QString& text) {
    if (!view_) return;
    view_->setAccessibleName(name);
    view_->setAccessibleDescription(text);
}

void result_web_view::focus() {
    if (view_ && view_->isVisible()) view_->setFocus(Qt::OtherFocusReason);
}

void result_web_view::load_html(const QString& html) {
    html_ = html;
    // Unsealed, a page is not shown at all. The second seal covers an engine view that the
    // load itself made; the page's own requests come later, from the page's process.
    if (!has_engine() || !seal_result_page(page_)) return;
    QMetaObject::invokeMethod(page_, "show_page", Q_ARG(QString, html));
    seal_result_page(page_);
}

void result_web_view::clear_page() {
    if (!html_.isEmpty()) load_html(QString()); // an empty view stays as it is: no engine work
}

bool result_web_view::page_pending() const {
    return has_engine() && page_->property("pending").toBool();
}

int result_web_view::evaluate(const QString& script) {
    const int ticket = ++next_ticket_;
    if (has_engine())
        QMetaObject::invokeMethod(page_, "evaluate", Q_ARG(int, ticket), Q_ARG(QString, script));
    return ticket;
}
