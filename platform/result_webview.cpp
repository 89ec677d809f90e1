#include "result_webview.h"
#include "pane_caret.h"
#include "request_seal.h"

#include <QWidget>
#if defined(CALDRANO_PANE_MODULE_NAME)
#include "module_loader.h"
#else
#include <QtWebView>
#endif

static void init_platform_resources() {
    Q_INIT_RESOURCE(platform);
}

using make_pane_fn = QWidget* (*)(QWidget* display, QObject** page);
using prepare_pane_fn = void (*)();

#if defined(CALDRANO_PANE_MODULE_NAME)
// Qt Quick and Qt QML come with the pane's module, opened with the first pane or the first
// preparation, whichever comes first.
static void* pane_symbol(const char* symbol) {
    return open_app_module(CALDRANO_PANE_MODULE_NAME, symbol, "pane");
}
static make_pane_fn pane_maker() {
    static const auto make =
        reinterpret_cast<make_pane_fn>(pane_symbol("caldrano_make_result_pane"));
    return make;
}
static prepare_pane_fn pane_preparer() {
    static const auto prepare =
        reinterpret_cast<prepare_pane_fn>(pane_symbol("caldrano_prepare_result_pane"));
    return prepare;
}
#else
extern "C" QWidget* caldrano_make_result_pane(QWidget* display, QObject** page);
extern "C" void caldrano_prepare_result_pane();
static make_pane_fn pane_maker() {
    return &caldrano_make_result_pane;
}
static prepare_pane_fn pane_preparer() {
    return &caldrano_prepare_result_pane;
}
#endif

// The desktop engine's own switches, read when it starts with the first pane. The page is a
// string in memory and needs no network, but WebRTC's STUN and TURN traffic never passes the
// request seal: WebRTC may send only through a proxy, and the proxy is an address that
// refuses every connection, loopback included.
static void wall_off_engine_network() {
    const QByteArray name = "QTWEBENGINE_CHROMIUM_FLAGS";
    const QByteArray flags = qgetenv(name);
    if (flags.contains("--force-webrtc-ip-handling-policy")) return;
    qputenv(name, flags + " --force-webrtc-ip-handling-policy=disable_non_proxied_udp"
                          " --proxy-server=socks5://127.0.0.1:0 --proxy-bypass-list=<-loopback>");
}

result_web_view::result_web_view(QWidget* display, QObject* parent, int pages_per_view)
    : result_pane_view(parent), display_(display), pages_per_view_(pages_per_view) {
    init_platform_resources(); // resources of a static library are registered by hand
    wall_off_engine_network();
    connect(this, &result_pane_view::page_loaded, this, [this] { retire_old_view(); });
    make_view();
}

// A hidden view on the display with the page's QML loaded; page_ is null when it failed.
void result_web_view::make_view() {
    page_ = nullptr;
    const make_pane_fn make = pane_maker();
    if (make) view_ = make(display_, &page_);
    if (!page_) return;
    connect(page_, SIGNAL(page_loaded(bool)), this, SIGNAL(page_loaded(bool)));
    connect(page_, SIGNAL(navigation_refused(QString)), this, SIGNAL(navigation_refused(QString)));
    connect(page_, SIGNAL(script_done(int, QVariant)), this, SIGNAL(script_result(int, QVariant)));
}

// A fresh view takes the old one's place: on the screen, in the Tab order, with the focus,
// the zoom and what a screen reader hears. Where no fresh view can be made the old one stays.
void result_web_view::renew_view() {
    QWidget* const old_view = view_;
    QObject* const old_page = page_;
    make_view();
    if (!page_) {
        delete view_.data();
        view_ = old_view;
        page_ = old_page;
        return;
    }
    disconnect(old_page, nullptr, this, nullptr);
    pages_in_view_ = 0;
    view_->setGeometry(rect_);
    view_->setAccessibleName(old_view->accessibleName());
    view_->setAccessibleDescription(old_view->accessibleDescription());
    view_->setProperty(pane_caret_property, old_view->property(pane_caret_property));
    set_zoom(zoom_); // nothing while no zoom was set
    QWidget::setTabOrder(old_view, view_);
    const bool had_focus = old_view->hasFocus();
    retire_old_view();
    if (old_view->isHidden()) {
        delete old_view;
        return;
    }
    view_->show();
    if (had_focus) view_->setFocus(Qt::OtherFocusReason);
    old_view->raise();
    retiring_ = old_view;
}

void result_web_view::retire_old_view() {
    delete retiring_.data();
}

void result_web_view::prepare_engine() {
#if !defined(CALDRANO_PANE_MODULE_NAME)
    QtWebView::initialize();
#endif
    // With the pane's module, the engine library is not linked: the QML WebView item loads it
    // with the first pane, and the module sets Qt Quick to OpenGL for it then, so that a
    // start that shows no page (the command-line calculations, the start screen) loads
    // neither.
}

void result_web_view::prepare_drawing() {
    if (const prepare_pane_fn prepare = pane_preparer()) prepare();
}

result_web_view::~result_web_view() {
    retire_old_view();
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
    if (retiring_) retiring_->raise();
}

void result_web_view::hide_pane() {
    retire_old_view();
    if (view_) view_->hide();
}

bool result_web_view::is_shown() const {
    return view_ && !view_->isHidden();
}

void result_web_view::set_rect(const QRect& r) {
    rect_ = r;
    if (view_) view_->setGeometry(r);
    if (retiring_) retiring_->setGeometry(r);
}

void result_web_view::set_zoom(double factor) {
    if (factor <= 0) return;
    zoom_ = factor;
    if (has_engine()) QMetaObject::invokeMethod(page_, "set_zoom", Q_ARG(double, factor));
}

void result_web_view::set_spoken(const QString& name, const QString& text) {
    if (!view_) return;
    view_->setAccessibleName(name);
    if (view_->accessibleDescription() != text) view_->setProperty(pane_caret_property, 0);
    view_->setAccessibleDescription(text);
}

void result_web_view::focus() {
    if (view_ && view_->isVisible()) view_->setFocus(Qt::OtherFocusReason);
}

void result_web_view::load_html(const QString& html) {
    html_ = html;
    if (has_engine() && pages_in_view_ >= pages_per_view_) renew_view();
    // Unsealed, a page is not shown at all. The second seal covers an engine view that the
    // load itself made; the page's own requests come later, from the page's process.
    if (!has_engine() || !seal_result_page(page_)) return;
    QMetaObject::invokeMethod(page_, "show_page", Q_ARG(QString, html));
    seal_result_page(page_);
    ++pages_in_view_;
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
