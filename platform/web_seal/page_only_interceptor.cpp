// The browser-engine side of the result page's seal, built as a module of its own: it links
// Qt WebEngine, which the app opens at run time only (see result_webview.cpp).
#include <QQuickItem>
#include <QQuickWebEngineProfile>
#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>

namespace {

// Lets through the top-level load of a page held in memory (a data: address) and refuses
// every other request: sub-resources, frames, scripts' own requests, sockets, pings,
// prefetches and navigations elsewhere alike.
class page_only_interceptor : public QWebEngineUrlRequestInterceptor {
  public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const bool own_page =
            info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame &&
            info.requestUrl().scheme() == QLatin1String("data");
        if (!own_page) info.block(true);
    }
};

bool seal(QQuickWebEngineProfile* profile) {
    if (!profile) return false;
    // The interceptor lives as long as the profile that calls it.
    if (!profile->findChild<page_only_interceptor*>(QString(), Qt::FindDirectChildrenOnly))
        profile->setUrlRequestInterceptor(new page_only_interceptor(profile));
    return true;
}

// The page runs no script of its own: the app's pages have none, and a script could reach
// what no request shows (WebRTC's STUN and TURN traffic never passes the interceptor). The
// app's own scripts run in a world of their own, which this leaves on. False when the
// engine view has no settings to turn it off with.
bool silence(QObject* view) {
    QObject* settings = view->property("settings").value<QObject*>();
    if (!settings) return false;
    settings->setProperty("javascriptEnabled", false);
    settings->setProperty("javascriptCanOpenWindows", false);
    settings->setProperty("javascriptCanAccessClipboard", false);
    settings->setProperty("webRTCPublicInterfacesOnly", true);
    return !settings->property("javascriptEnabled").toBool();
}

// Seals the profile of every engine view at or under object, among its children and,
// for an item, its child items, and stops its page's own scripts. False when one could not
// be sealed.
bool seal_views(QObject* object) {
    bool sealed = true;
    if (auto* p =
            qobject_cast<QQuickWebEngineProfile*>(object->property("profile").value<QObject*>()))
        sealed = seal(p) && silence(object);
    for (QObject* child : object->children())
        sealed = seal_views(child) && sealed;
    if (auto* item = qobject_cast<QQuickItem*>(object))
        for (QQuickItem* child : item->childItems())
            if (child->parent() != object) sealed = seal_views(child) && sealed;
    return sealed;
}

} // namespace

// Seals the default profile and that of every engine view under root (the web view's own
// views are made lazily, so callers seal again before each load). False on a failure.
extern "C" Q_DECL_EXPORT bool caldrano_seal_web_engine(QObject* root) {
    const bool sealed = seal(QQuickWebEngineProfile::defaultProfile());
    return (root ? seal_views(root) : true) && sealed;
}
