import QtQuick
import QtWebView

// The result pane's page: one HTML string held in memory, shown with no base address.
// The page may not leave itself. Where the engine asks before it navigates (Qt WebEngine,
// the inner view of the desktop's WebView), any other address is rejected before a request
// goes out; on every engine a load of another address that starts anyway is stopped and the
// held page is shown again.
Item {
    id: root

    property string held_html: ""
    property string own_url: ""    // the address the engine gave the held page
    property bool expecting: false // a page of ours was just handed to the engine
    property var guarded: null     // the inner engine view whose navigation requests we answer
    property string rejected_url: "" // its last rejected address, whose load reports follow
    property real zoom: 1.0          // page scale, so its text follows the app's own fonts

    // Result lines do not wrap. Where the widest one is wider than the pane, the page is drawn
    // smaller until it fits, a pixel to spare, and fitted again whenever the pane changes
    // size; a page that fits keeps its scale. Widths are whole pixels, so a line less than a
    // pixel too wide shows only as a sideways scroll bar. Below half its size text is too
    // small to read, so a page that would need less stays at half and scrolls sideways. The
    // held HTML text itself is not changed.
    readonly property string fit_width_script: "(function () {
        function too_wide(page) {
            return page.scrollWidth > page.clientWidth || window.innerHeight > page.clientHeight;
        }
        function fit() {
            var page = document.documentElement, body = document.body;
            if (!body) return;
            body.style.zoom = '';
            var scale = 1;
            for (var i = 0; i < 5 && scale > 0.5 && page.clientWidth > 1 && too_wide(page); ++i) {
                scale = Math.max(0.5, scale * (page.clientWidth - 1) / page.scrollWidth);
                body.style.zoom = scale;
            }
        }
        window.addEventListener('resize', fit);
        fit();
    })()"

    signal page_loaded(bool ok)
    signal navigation_refused(string url)
    signal script_done(int ticket, var result)

    function set_zoom(factor: real) {
        zoom = factor
        apply_zoom()
    }

    // Engines that scale pages themselves (the phones') have no zoom factor to set.
    function apply_zoom() {
        if (guarded && guarded.zoomFactor !== undefined && guarded.zoomFactor !== zoom)
            guarded.zoomFactor = zoom
    }

    function show_page(html: string) {
        guard_engine()
        apply_zoom()
        held_html = html
        expecting = true
        view.loadHtml(html)
    }

    function evaluate(ticket: int, script: string) {
        view.runJavaScript(script, function (result) { root.script_done(ticket, result) })
    }

    function is_own(url) {
        if (url === "" || url === "about:blank") return true
        if (expecting && url.startsWith("data:")) return true
        return url === own_url
    }

    function refuse(url) {
        root.navigation_refused(url)
    }

    function guard_engine() {
        for (let i = 0; i < view.children.length; ++i) {
            const inner = view.children[i]
            if (typeof inner.navigationRequested !== "function" || inner === guarded)
                continue
            inner.navigationRequested.connect(function (request) {
                const url = request.url.toString()
                if (root.is_own(url)) {
                    request.accept()
                } else {
                    request.reject()
                    root.rejected_url = url
                    root.refuse(url)
                }
            })
            guarded = inner
        }
    }

    WebView {
        id: view
        anchors.fill: parent

        Component.onCompleted: root.guard_engine()

        onLoadingChanged: function (request) {
            const url = request.url.toString()
            if (url === root.rejected_url) return // the echo of a request refused in advance
            if (!root.is_own(url)) {
                view.stop()
                root.refuse(url)
                root.expecting = true
                view.loadHtml(root.held_html)
                return
            }
            if (request.status === WebView.LoadStartedStatus && url.startsWith("data:")) {
                root.own_url = url
                root.expecting = false
            } else if (request.status === WebView.LoadSucceededStatus) {
                root.apply_zoom()
                view.runJavaScript(root.fit_width_script, function () { root.page_loaded(true) })
            } else if (request.status === WebView.LoadFailedStatus) {
                root.page_loaded(false)
            }
        }
    }
}
