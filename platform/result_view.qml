import QtQuick
import QtWebView

// The result pane's page: one HTML string held in memory, shown with no base address.
// The page may not leave itself. Where the engine asks before it navigates (Qt WebEngine,
// the inner view of the desktop's WebView), any other address is rejected before a request
// goes out; on every engine a load of another address that starts anyway is stopped and the
// held page is shown again.
//
// Pages are numbered in the order they are handed over, and the engine loads one at a time:
// loads that overlap are merged by the engine and reported only in part, so a report could
// not tell which page it belongs to. A page handed over while another loads waits; a newer
// one replaces it, and the held (newest) page is always the one that ends up shown.
Item {
    id: root

    property string held_html: ""
    property int wanted: 0           // number of the newest page handed over
    property int loading: 0          // number of the page the engine loads now; 0: none
    property int shown: 0            // number of the page the engine loaded last
    property string own_url: ""      // the address the engine gave the page it loads or shows
    property var guarded: null       // the inner engine view whose navigation requests we answer
    property string rejected_url: "" // its last rejected address, whose load reports follow
    property real zoom: 1.0          // page scale, so its text follows the app's own fonts
    readonly property bool pending: wanted !== shown
    // A load the engine has not reported within this bound is given up, so that a load whose
    // end is never reported (a page process that hangs, a report the engine drops) cannot
    // hold every later page back.
    readonly property int load_bound_ms: 5000
    property string abandoned_url: "" // the address of the load given up last

    // Result lines do not wrap. Where the widest one is wider than the pane, the page is drawn
    // smaller until it fits, a pixel to spare, and fitted again whenever what the fit depends
    // on changes: the pane's size, the engine's zoom (the page's pixel ratio) and the room a
    // vertical scroll bar leaves, which can change without a resize event; a page that fits
    // keeps its scale. Widths are whole pixels, so a line less than a pixel too wide shows only
    // as a sideways scroll bar. Below half its size text is too small to read, so a page that
    // would need less stays at half and scrolls sideways. The held HTML text itself is not
    // changed.
    // The engine draws a page once before this script can run, so the page is reported loaded
    // only once the fit was made at the engine's zoom and a frame of it was drawn: the script
    // runs again until its value, the pixel ratio of a drawn fit, is the zoom (0: it ran in the
    // engine's blank document, before the page replaced it; -1: not drawn yet).
    readonly property string fit_width_script: "(function () {
        function too_wide(page) {
            return page.scrollWidth > page.clientWidth || window.innerHeight > page.clientHeight;
        }
        function layout_inputs() {
            var page = document.documentElement;
            return [window.innerWidth, window.innerHeight, window.devicePixelRatio,
                    page.clientWidth].join(' ');
        }
        var fitted = '';
        function fit() {
            var page = document.documentElement, body = document.body;
            if (!body) return;
            body.style.zoom = '';
            var scale = 1;
            for (var i = 0; i < 5 && scale > 0.5 && page.clientWidth > 1 && too_wide(page); ++i) {
                scale = Math.max(0.5, scale * (page.clientWidth - 1) / page.scrollWidth);
                body.style.zoom = scale;
            }
            fitted = layout_inputs();
            // A frame that follows the next one was begun after the fit's frame was drawn.
            window.caldrano_drawn = false;
            requestAnimationFrame(function () {
                requestAnimationFrame(function () { window.caldrano_drawn = true; });
            });
        }
        function refit() {
            if (layout_inputs() !== fitted) fit();
        }
        if (location.protocol !== 'data:') return 0;
        if (window.caldrano_refit) {
            window.caldrano_refit();
        } else {
            window.addEventListener('resize', fit);
            new ResizeObserver(refit).observe(document.documentElement);
            window.caldrano_refit = refit;
            fit();
        }
        return window.caldrano_drawn || document.hidden ? window.devicePixelRatio : -1;
    })()"
    // The script runs again at every frame until the fit is drawn, for at most this many tries.
    readonly property int fit_tries: 120
    property int fit_tries_left: 0

    // Qt WebEngine's world for an application's own scripts (ApplicationWorld): the page's own
    // world runs no script (the page seal turns it off), this one shares its document.
    readonly property int app_world: 1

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
        held_html = html
        wanted += 1
        if (loading === 0)
            hand_over()
    }

    function hand_over() {
        guard_engine()
        apply_zoom()
        loading = wanted
        own_url = "" // learnt from the engine's first report of this load
        load_watch.restart()
        view.loadHtml(held_html)
    }

    // The load has not reported within its bound: it ends as failed, and the newest page
    // follows if one waits.
    function give_up_load() {
        if (loading === 0)
            return
        abandoned_url = own_url
        view.stop()
        finish_load(false)
    }

    function evaluate(ticket: int, script: string) {
        run_script(script, function (result) { root.script_done(ticket, result) })
    }

    // On Qt WebEngine in the app's own world; the phones' engines have one world.
    function run_script(script, done) {
        if (guarded && typeof guarded.runJavaScript === "function")
            guarded.runJavaScript(script, app_world, done)
        else
            view.runJavaScript(script, done)
    }

    // Ours: the address of the page the engine loads or shows, or, before the engine has
    // named the page it now loads, any page given as data.
    function is_own(url) {
        if (url === "" || url === "about:blank") return true
        if (loading !== 0 && own_url === "" && url.startsWith("data:")) return true
        return url === own_url
    }

    function refuse(url) {
        rejected_url = url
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
                    root.refuse(url)
                }
            })
            guarded = inner
        }
    }

    // The page never goes back or forward, but the engine keeps a list of the pages it showed,
    // each with its whole text: emptied after every load, it does not grow with every result.
    function forget_past_pages() {
        if (guarded && guarded.history && typeof guarded.history.clear === "function")
            guarded.history.clear()
    }

    // A loaded page is reported once its fit is drawn at the engine's zoom (engines that scale
    // pages themselves have no zoom to wait for).
    function finish_when_fitted(ratio) {
        if (loading === 0)
            return
        const zoomed = !guarded || guarded.zoomFactor === undefined ||
                       Math.abs(ratio - zoom) < 0.005
        if ((ratio > 0 && zoomed) || fit_tries_left <= 0) {
            finish_load(true)
            return
        }
        fit_tries_left -= 1
        fit_again.start()
    }

    Timer {
        id: fit_again
        interval: 16
        onTriggered: root.run_script(root.fit_width_script, root.finish_when_fitted)
    }

    // The end of the engine's load of page `loading` (a page that loaded is fitted first);
    // the newest page follows if it waited.
    function finish_load(ok) {
        load_watch.stop()
        shown = loading
        loading = 0
        forget_past_pages()
        root.page_loaded(ok)
        if (wanted !== shown) hand_over()
    }

    Timer {
        id: load_watch
        interval: root.load_bound_ms
        onTriggered: root.give_up_load()
    }

    WebView {
        id: view
        anchors.fill: parent

        Component.onCompleted: root.guard_engine()

        onLoadingChanged: function (request) {
            const url = request.url.toString()
            if (!root.is_own(url)) {
                if (url === root.rejected_url) return // the echo of an address refused already
                view.stop()
                root.refuse(url)
                root.hand_over()
                return
            }
            // Reports of the blank page a fresh engine starts from belong to no page of ours.
            if (root.loading === 0 || !url.startsWith("data:")) return
            // Nor do the late reports of a load given up, until the next load has started.
            if (url === root.abandoned_url && root.own_url === ""
                    && request.status !== WebView.LoadStartedStatus)
                return
            if (request.status === WebView.LoadStartedStatus) {
                root.abandoned_url = ""
                root.own_url = url
            } else if (request.status === WebView.LoadSucceededStatus) {
                root.apply_zoom()
                root.fit_tries_left = root.fit_tries
                root.run_script(root.fit_width_script, root.finish_when_fitted)
            } else if (request.status === WebView.LoadFailedStatus) {
                root.finish_load(false)
            }
        }
    }
}
