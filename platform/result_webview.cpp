#include "platform/result_webview.h"
#include "platform/request_seal.h"

#include <QQmlError>
#include <QQuickItem>
#include <QQuickWidget>
#include <QUrl>
#include <QWidget>
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
#include <dlfcn.h>
#else
#include <QtWebView>
#endif

static void init_platform_resources() {
    Q_INIT_RESOURCE(platform);
}

result_web_view::result_web_view(QObject* parent) : QObject(parent) {
    init_platform_resources(); // resources of a static library are registered by hand
    view_ = new QQuickWidget;  // no parent: off screen until attached
    view_->setObjectName("result_webview");
    view_->setResizeMode(QQuickWidget::SizeRootObjectToView);
    view_->setSource(QUrl("qrc:/platform/result_view.qml"));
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
    // Opened by hand rather than linked: a linked Qt WebView loads the whole browser engine
    // into every process at start, the command-line calculations included, which never
    // show a page. The QML WebView item loads the same library again when a page is shown.
    void* library = ::dlopen("libQt6WebView.so.6", RTLD_NOW | RTLD_GLOBAL);
    if (!library) return;
    using initialize_fn = void (*)();
    if (auto initialize = reinterpret_cast<initialize_fn>(
            ::dlsym(library, "_ZN9QtWebView10initializeEv"))) // QtWebView::initialize()
        initialize();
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

void result_web_view::attach(QWidget* display) {
    if (!view_ || !display) return;
    if (view_->parentWidget() != display) view_->setParent(display);
    view_->setGeometry(rect_);
    view_->show();
    view_->raise();
}

void result_web_view::detach() {
    if (!view_) return;
    view_->hide();
    view_->setParent(nullptr);
}

bool result_web_view::is_attached() const {
    return view_ && view_->parentWidget();
}

void result_web_view::set_rect(const QRect& r) {
    rect_ = r;
    if (view_) view_->setGeometry(r);
}

void result_web_view::set_zoom(double factor) {
    if (has_engine() && factor > 0)
        QMetaObject::invokeMethod(page_, "set_zoom", Q_ARG(double, factor));
}

void result_web_view::load_html(const QString& html) {
    html_ = html;
    // Unsealed, a page is not shown at all. The second seal covers an engine view that the
    // load itself made; the page's own requests come later, from the page's process.
    if (!has_engine() || !seal_result_page(page_)) return;
    QMetaObject::invokeMethod(page_, "show_page", Q_ARG(QString, html));
    seal_result_page(page_);
}

int result_web_view::evaluate(const QString& script) {
    const int ticket = ++next_ticket_;
    if (has_engine())
        QMetaObject::invokeMethod(page_, "evaluate", Q_ARG(int, ticket), Q_ARG(QString, script));
    return ticket;
}
