#include "display_surface.h"
#include "result_webview.h"
#include "test_support.h"
#include "web_view_script.h"

#include <QApplication>
#include <QNetworkDatagram>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QUdpSocket>
#include <QWidget>
#include <memory>

namespace {

// Waits for the page in view to finish loading.
bool wait_loaded(QSignalSpy& loaded) {
    return loaded.wait(30000) && loaded.last().value(0).toBool();
}

// Loads html into the view and waits for it; false when it did not load.
bool load_page(result_web_view& view, const QString& html) {
    QSignalSpy loaded(&view, &result_web_view::page_loaded);
    view.load_html(html);
    return wait_loaded(loaded);
}

// Local servers that stand for the network, on the loopback address only: a TCP server (web
// servers, web sockets, TURN over TCP) and a UDP socket (STUN, TURN over UDP). Nothing may
// reach them: requests counts connections and datagrams.
struct network_stand_in {
    QTcpServer server;
    QUdpSocket udp;
    int requests = 0;
    bool listen() {
        if (!server.listen(QHostAddress::LocalHost) || !udp.bind(QHostAddress::LocalHost))
            return false;
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] { ++requests; });
        QObject::connect(&udp, &QUdpSocket::readyRead, &udp, [this] {
            while (udp.hasPendingDatagrams()) {
                udp.receiveDatagram();
                ++requests;
            }
        });
        return true;
    }
    QString host() const { return QString("127.0.0.1:%1").arg(server.serverPort()); }
    QString udp_host() const { return QString("127.0.0.1:%1").arg(udp.localPort()); }
    // text with %1 as an http address, %2 a web socket's, %3 the UDP server's host and
    // port and %4 the TCP server's.
    QString addressed(QString text) const {
        return text.replace("%1", "http://" + host())
            .replace("%2", "ws://" + host())
            .replace("%3", udp_host())
            .replace("%4", host());
    }
};

// A peer connection that gathers its candidates from the ICE server in servers (a list of
// RTCIceServer objects in JavaScript), kept on the window so that it lives on.
QString peer_connection(const QString& servers) {
    return "window.pc = new RTCPeerConnection({iceServers: " + servers +
           "}); pc.createDataChannel('d');"
           " pc.createOffer().then(function (o) { return pc.setLocalDescription(o); });";
}

// Scripts that ask for something from elsewhere, by row name (addresses as in
// network_stand_in::addressed).
const struct {
    const char* name;
    QString script;
} request_scripts[] = {
    {"fetch", "fetch('%1/fetch');"},
    {"XHR", "var x = new XMLHttpRequest(); x.open('GET', '%1/xhr'); x.send();"},
    {"WebSocket", "new WebSocket('%2/socket');"},
    {"sendBeacon", "navigator.sendBeacon('%1/beacon', 'b');"},
    {"image made by script",
     "var i = new Image(); i.src = '%1/made.png'; document.body.append(i);"},
    {"form made by script", "var f = document.createElement('form'); f.action = '%1/form';"
                            " f.method = 'post'; document.body.append(f); f.submit();"},
    {"WebRTC STUN over UDP", peer_connection("[{urls: 'stun:%3'}]")},
    {"WebRTC TURN over UDP",
     peer_connection("[{urls: 'turn:%3?transport=udp', username: 'u', credential: 'p'}]")},
    {"WebRTC TURN over TCP",
     peer_connection("[{urls: 'turn:%4?transport=tcp', username: 'u', credential: 'p'}]")},
};

const char* stacked_unit_probe = R"(
(function () {
    var num = document.querySelector('div.numerator').getBoundingClientRect();
    var den = document.querySelector('div.denominator').getBoundingClientRect();
    var divider = getComputedStyle(document.querySelector('div.divider')).display;
    var bar = getComputedStyle(document.querySelector('div.denominator')).borderTopWidth;
    var centred = Math.abs((num.left + num.right) / 2 - (den.left + den.right) / 2) < 4;
    return ['divider ' + divider, 'bar ' + bar,
            den.top >= num.bottom - 1 ? 'below' : 'beside',
            centred ? 'centred' : 'off centre'].join(', ');
})()
)";

// How wide the shown page is against its pane: its scroll and client widths in page pixels,
// the pane's width in screen pixels as the page sees it, the height of a sideways scroll bar
// (none where the platform draws no bars), and the scale that fitting chose.
const char* width_probe = R"(
(function () {
    var page = document.documentElement;
    return [page.scrollWidth, page.clientWidth, Math.round(window.innerWidth * window.devicePixelRatio),
            window.innerHeight - page.clientHeight, document.body.style.zoom || '1'].join(' ');
})()
)";

// What the engine made of a result's additions: the resources the page loaded, the goals
// table's rows and column headers, the scale's text, and where the scale's parts sit against
// its width: the marker's pin in percent, the bands' total width in percent and whether they
// share one line.
const char* additions_probe = R"(
(function () {
    var loaded = performance.getEntriesByType('resource').length;
    var table = document.querySelector('table.goals');
    var rows = table ? table.rows.length : 0;
    var headers = document.querySelectorAll('table.goals th[scope=col]').length;
    var scale = document.querySelector('div.bmi_scale');
    if (!scale) return ['loaded ' + loaded, 'rows ' + rows, 'headers ' + headers].join(', ');
    var box = scale.getBoundingClientRect();
    var pin = scale.querySelector('div.bmi_marker');
    var style = getComputedStyle(pin);
    var p = pin.getBoundingClientRect();
    var at = style.borderLeftWidth !== '0px' ? p.left : p.right;
    var bands = scale.querySelector('div.bmi_bands').children, width = 0, tops = {};
    for (var i = 0; i < bands.length; ++i) {
        var b = bands[i].getBoundingClientRect();
        width += b.width;
        tops[Math.round(b.top)] = true;
    }
    return ['loaded ' + loaded, 'rows ' + rows, 'headers ' + headers,
            'text ' + scale.getAttribute('aria-label'),
            'pin ' + (100 * (at - box.left) / box.width).toFixed(0),
            'bands ' + (100 * width / box.width).toFixed(0),
            'lines ' + Object.keys(tops).length].join(', ');
})()
)";

constexpr const auto& shapes = layout_shapes;

// Values every calculator accepts, with the widest choices: 160 lb, 5 ft 10 in, female,
// the highest activity level; the BMI screen computes the BMI.
const char* wide_values = "mg_DP_max_1;mg_format0_0;mg_format1_0;mg_format2_1;mg_format3_4;"
                          "mg_age_30;mg_weight_160;mg_height1_5;mg_height2_10;mg_bmi_0;"
                          "mg_selectable0_1;mg_selectable1_1;mg_selectable2_1;";

// A 400 by 200 pane shown on a 500 by 300 display.
struct shown_pane {
    shown_pane() {
        display.resize(500, 300);
        display.show();
        view.set_rect(QRect(0, 0, 400, 200));
        view.show_pane();
    }
    QWidget display;
    result_web_view view{&display};
};

// The app's result pane drawn by the web view from the first result on.
document_class& web_view_panes(document_class& doc) {
    doc.m_result_pane_kind = result_pane_kind::web_view;
    return doc;
}

result_web_view* web_view_of(document_class& doc) {
    return qobject_cast<result_web_view*>(doc.result_webview);
}

// Typed values that every calculator accepts (English: lb, ft with in).
void give_values(document_class& doc) {
    doc.input.mg_age = 30;
    doc.input.mg_weight = 160;
    doc.input.mg_height1 = 5;
    doc.input.mg_height2 = 10;
}

} // namespace

class tst_result_webview : public QObject {
    Q_OBJECT

    // The app on one screen shape, started with wide_values; kept while rows use that shape,
    // so they share its web view.
    std::unique_ptr<app_fixture> shaped_app;
    int shaped_as = -1;

    document_class& app_in_shape(int shape) {
        if (shape != shaped_as) {
            shaped_app.reset();
            shaped_app = std::make_unique<app_fixture>("en", shapes[shape].size, shapes[shape].os);
            shaped_app->write_settings(wide_values);
            web_view_panes(shaped_app->start());
            shaped_as = shape;
        }
        return *shaped_app->doc;
    }

  private Q_SLOTS:
    void cleanupTestCase() { shaped_app.reset(); }
    void result_page_stacks_the_unit() {
        app_fixture app;
        document_class& doc = app.make();
        result_web_view view(doc.m_display);
        doc.result_webview = &view;
        QSignalSpy loaded(&view, &result_web_view::page_loaded);
        const auto& f = doc.result.ma_mg_resFormat;
        const QString unit =
            "Cal" + f[4][2] + "kcal" + f[5][2] + f[6][2] + f[7][2] + "day" + f[8][2];
        doc.show_results("TDEE = 2000 " + unit + "<br>BMI < 18.5 - Underweight <br>", 0);
        QVERIFY(wait_loaded(loaded));
        QCOMPARE(view.html(), doc.result.ml_page);

        QCOMPARE(evaluate(view, stacked_unit_probe),
                 QString("divider none, bar 2px, below, centred"));
        // The free-standing "<" reads as text, not as the start of a tag.
        QCOMPARE(evaluate(view, "document.body.innerText.indexOf('BMI < 18.5 - Underweight') >= 0"
                                " ? 'shown as text' : document.body.innerText"),
                 QString("shown as text"));
        QCOMPARE(evaluate(view, "location.protocol"), QString("data:"));
        doc.result_webview = nullptr;
    }

    void refuses_navigation_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("link click") << "document.getElementById('out').click()";
        QTest::newRow("script assignment") << "location.href = document.getElementById('out').href";
        QTest::newRow("form submit") << "document.getElementById('form').submit()";
    }
    void refuses_navigation() {
        QFETCH(QString, action);
        network_stand_in network;
        QVERIFY(network.listen());
        const QString address = "http://" + network.host() + "/elsewhere";

        result_web_view view(nullptr);
        const QString page = QString("<body><p id='mark'>held page</p><a id='out' href='%1'>out</a>"
                                     "<form id='form' action='%1'></form></body>")
                                 .arg(address);
        QVERIFY(load_page(view, page));

        QSignalSpy refused(&view, &result_web_view::navigation_refused);
        evaluate(view, action + "; 'done'");
        QTRY_VERIFY_WITH_TIMEOUT(refused.count() > 0, 10000);
        QVERIFY(refused.first().value(0).toString().startsWith(address));
        QTest::qWait(1000); // time for a request that slipped through to arrive
        QCOMPARE(refused.count(), 1);
        QCOMPARE(network.requests, 0);
        QCOMPARE(
            evaluate(view, "location.protocol + ' ' + document.getElementById('mark').textContent"),
            QString("data: held page"));
    }

    // Markup that asks for something from elsewhere; %1 is an http address, %2 the same
    // server as a web socket.
    void seals_the_page_data() {
        QTest::addColumn<QString>("markup");
        QTest::newRow("image") << "<img src='%1/image.png'>";
        QTest::newRow("style sheet") << "<link rel='stylesheet' href='%1/sheet.css'>";
        QTest::newRow("@import") << "<style>@import url('%1/import.css');</style>";
        QTest::newRow("css background") << "<div style=\"background: url('%1/back.png')\">b</div>";
        QTest::newRow("@font-face")
            << "<style>@font-face { font-family: f; src: url('%1/font.woff'); }</style>"
               "<span style='font-family: f'>f</span>";
        QTest::newRow("script source") << "<script src='%1/script.js'></script>";
        for (const auto& row : request_scripts)
            QTest::addRow("page script: %s", row.name) << "<script>" + row.script + "</script>";
        QTest::newRow("event handler")
            << "<img src='x:' onerror=\"fetch('%1/onerror')\"><body onload=\"fetch('%1/onload')\">";
        QTest::newRow("prefetch") << "<link rel='prefetch' href='%1/prefetch'>";
        QTest::newRow("video") << "<video src='%1/video.mp4' autoplay muted></video>";
    }
    void seals_the_page() {
        QFETCH(QString, markup);
        network_stand_in network;
        QVERIFY(network.listen());

        app_fixture app;
        document_class& doc = app.make();
        result_web_view view(doc.m_display);
        doc.result_webview = &view;
        QSignalSpy loaded(&view, &result_web_view::page_loaded);
        doc.show_results("TDEE = 2000<br>" + network.addressed(markup), 0);
        QVERIFY(wait_loaded(loaded));
        QTest::qWait(1000); // time for a request that slipped through to arrive
        QCOMPARE(network.requests, 0);
        QCOMPARE(
            evaluate(view, "location.protocol + ' ' + document.body.innerText.split('\\n')[0]"),
            QString("data: TDEE = 2000"));
        doc.result_webview = nullptr;
    }

    // The same requests made by a script that runs beside the page, as the app's own do (the
    // page itself runs none): refused all the same, WebRTC's among them.
    void seals_requests_of_scripts_data() {
        QTest::addColumn<QString>("script");
        for (const auto& row : request_scripts)
            QTest::newRow(row.name) << row.script;
    }
    void seals_requests_of_scripts() {
        QFETCH(QString, script);
        network_stand_in network;
        QVERIFY(network.listen());
        shown_pane pane;
        result_web_view& view = pane.view;
        QVERIFY(load_page(view, "<body><p id='mark'>held page</p></body>"));
        QCOMPARE(evaluate(view, network.addressed(script) + " 'ran'"), QString("ran"));
        QTest::qWait(2000); // time for a request, or ICE gathering, that slipped through
        QCOMPARE(network.requests, 0);
    }

    // The page runs no script of its own: not its script elements, not its event handlers,
    // not a javascript: address; the app's own scripts still run beside it.
    void page_runs_no_script() {
        shown_pane pane;
        result_web_view& view = pane.view;
        QVERIFY(load_page(
            view, "<body onload=\"document.title = 'onload'\"><p id='mark'>held page</p>"
                  "<script>document.title = 'script';</script>"
                  "<img src='x:' onerror=\"document.title = 'onerror'\">"
                  "<a id='run' href=\"javascript:document.title = 'link'\">run</a></body>"));
        evaluate(view, "document.getElementById('run').click(); 'clicked'");
        QTest::qWait(500);
        QCOMPARE(evaluate(view, "'[' + document.title + '] ' + document.getElementById('mark')"
                                ".textContent"),
                 QString("[] held page"));
    }

    // Pages that move their own #fragment or follow a download while they load, or after: the
    // next page is shown all the same (the load bound is the last resort when a load never
    // reports).
    void stuck_load_gives_way_to_the_next_page_data() {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("then"); // run in the loaded page before the next one
        QTest::newRow("fragment by refresh")
            << "<meta http-equiv='refresh' content='0; url=#later'><p>stuck</p>"
            << "";
        QTest::newRow("download by refresh")
            << "<meta http-equiv='refresh' content='0; url=data:application/octet-stream,x'>"
               "<p>stuck</p>"
            << "";
        QTest::newRow("download link")
            << "<a id='d' download='x.bin' href='data:application/octet-stream,x'>d</a>"
            << "document.getElementById('d').click();";
        QTest::newRow("fragment while loading") << "<p>stuck</p><img src='x:'>"
                                                << "location.hash = 'later';";
    }
    void stuck_load_gives_way_to_the_next_page() {
        QFETCH(QString, markup);
        QFETCH(QString, then);
        shown_pane pane;
        result_web_view& view = pane.view;
        QSignalSpy loaded(&view, &result_web_view::page_loaded);
        view.load_html("<body>" + markup + "</body>");
        if (!then.isEmpty()) {
            QTest::qWait(300);
            evaluate(view, then + " 'done'");
        }
        view.load_html("<body><p id='n'>next</p></body>");
        QTRY_VERIFY_WITH_TIMEOUT(!view.page_pending(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(view, "document.getElementById('n') ? 'next' : 'stuck'"),
                                  QString("next"), 5000);
    }

    // A load that cannot report in time (here: the page's process is kept busy for longer
    // than the bound) is given up as failed, so the pane is no longer pending; the newest
    // page is shown once the engine can show it.
    void load_not_reported_in_time_is_given_up() {
        shown_pane pane;
        result_web_view& view = pane.view;
        QSignalSpy loaded(&view, &result_web_view::page_loaded);
        view.load_html("<body>first</body>");
        QVERIFY(wait_loaded(loaded));
        loaded.clear();
        view.evaluate("var t = Date.now(); while (Date.now() - t < 20000); 'busy'");
        QTest::qWait(200);
        view.load_html("<body><p id='n'>stuck</p></body>");
        // The bound (5 s) and some, well before the page's process is free again.
        QTRY_VERIFY_WITH_TIMEOUT(!view.page_pending(), 12000);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(loaded.first().value(0).toBool(), false);
        view.load_html("<body><p id='n'>next</p></body>");
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(view, "document.getElementById('n').textContent"),
                                  QString("next"), 30000);
    }

    void shows_above_other_controls_and_hides_in_place() {
        QWidget display;
        display.resize(400, 600);
        auto* before = new QPushButton("before", &display);
        display.show();
        result_web_view view(&display);
        QWidget* pane = display.findChild<QWidget*>("result_webview");
        QVERIFY(pane);
        QVERIFY(!view.is_shown());
        QVERIFY(!pane->isVisible());
        view.set_rect(QRect(0, 300, 400, 300));
        view.show_pane();
        auto* after = new QPushButton("after", &display); // a control made later
        after->show();
        view.show_pane(); // showing again raises the pane above it
        QVERIFY(view.is_shown());
        QCOMPARE(display.children().last(), pane);
        QCOMPARE(pane->geometry(), QRect(0, 300, 400, 300));
        QVERIFY(pane->isVisible());
        view.set_rect(QRect(0, 200, 400, 400));
        QCOMPARE(pane->geometry(), QRect(0, 200, 400, 400));
        view.hide_pane();
        QVERIFY(!view.is_shown());
        QVERIFY(before && !pane->isVisible());
        QCOMPARE(pane->parentWidget(), &display); // hidden where it stands, never taken off
    }

    void scrolls_a_larger_page() {
        QWidget display;
        display.resize(300, 300);
        display.show();
        result_web_view view(&display);
        view.set_rect(QRect(0, 0, 200, 100));
        view.show_pane();
        QSignalSpy loaded(&view, &result_web_view::page_loaded);
        QString lines;
        // Lines more than twice the pane's width: drawn at half size, they still run past it.
        for (int i = 0; i < 40; ++i)
            lines += QString("line %1 of a long result that runs far past the pane, more than "
                             "twice its width<br>")
                         .arg(i);
        view.load_html("<body style='white-space: nowrap'>" + lines + "</body>");
        QVERIFY(wait_loaded(loaded));
        QCOMPARE(evaluate(view, "document.body.style.zoom"), QString("0.5"));
        QCOMPARE(evaluate(view, "window.scrollTo(60, 150); window.scrollX + ' ' + window.scrollY"),
                 QString("60 150"));
    }

    void zoom_scales_the_page_data() {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QString>("css_width"); // of a 400-pixel pane
        QTest::newRow("design size") << 1.0 << "400";
        QTest::newRow("notched phone") << 2.5 << "160";
    }
    void zoom_scales_the_page() {
        QFETCH(double, zoom);
        QFETCH(QString, css_width);
        shown_pane pane;
        result_web_view& view = pane.view;
        view.set_zoom(zoom);
        QVERIFY(load_page(view, "<body>text</body>"));
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(view, "String(document.documentElement.clientWidth)"),
                                  css_width, 10000);
    }

    // Every result page of every calculator and language fits its pane across: the page is
    // drawn smaller only where its widest line would not fit.
    void widest_line_fits_the_pane_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("scene");
        QTest::addColumn<int>("language");
        const char* calculators[] = {"TDEE", "BMR", "BMI"};
        for (int shape = 0; shape < int(std::size(shapes)); ++shape)
            for (int scene = 1; scene <= 3; ++scene)
                for (int language = 0; language < language_count; ++language)
                    QTest::addRow("%s %s language %d", shapes[shape].name, calculators[scene - 1],
                                  language)
                        << shape << scene << language;
    }
    void widest_line_fits_the_pane() {
        QFETCH(int, shape);
        QFETCH(int, scene);
        QFETCH(int, language);
        document_class& doc = app_in_shape(shape);
        if (doc.nav.mg_scene != 0) QVERIFY(press(doc, "btn_main_window")); // after a failed row
        doc.prefs.mg_language = language;
        doc.btn_ProductClick(QStringLiteral("btn_Product_%1").arg(scene));
        settle();
        QVERIFY(press(doc, "=")); // the first result of the app makes the web view
        QVERIFY2(!doc.result.mg_keyboard, qPrintable(doc.result.mg_result));
        QVERIFY(doc.result_webview);
        result_web_view& view = *web_view_of(doc);
        QTRY_VERIFY_WITH_TIMEOUT(!view.page_pending(), 30000);
        QCOMPARE(view.html(), doc.result.ml_page);
        const int pane = view.rect().width();
        QStringList widths;
        // The pane may still be taking its size and scale when the page arrives.
        QTRY_VERIFY2_WITH_TIMEOUT(
            (widths = evaluate(view, width_probe).split(' ')).size() == 5 &&
                widths[0].toInt() <= widths[1].toInt() && std::abs(widths[2].toInt() - pane) <= 1 &&
                widths[3] == "0",
            qPrintable(
                QString("scroll width, client width, pane, sideways bar, scale: %1; pane %2 px")
                    .arg(widths.join(' '))
                    .arg(pane)),
            5000);
        QVERIFY(press(doc, "btn_main_window"));
        settle();
    }

    // The fit is chosen once the page's layout is final, every time: the same result, shown on
    // the notched phone by a new pane again and again and then loaded again and again into
    // one pane, fits its pane each time the engine reports the page loaded, with no sideways
    // bar and without waiting for a later correction.
    void same_page_fits_on_every_load_data() {
        QTest::addColumn<int>("scene");
        QTest::newRow("BMI") << 3;
        QTest::newRow("TDEE") << 1;
    }
    void same_page_fits_on_every_load() {
        QFETCH(int, scene);
        constexpr int notched_portrait = 4;
        const auto check_fit = [](result_web_view& view, const QString& when) {
            const QStringList widths = evaluate(view, width_probe).split(' ');
            const int pane = view.rect().width();
            return widths.size() == 5 && widths[0].toInt() <= widths[1].toInt() &&
                           std::abs(widths[2].toInt() - pane) <= 1 && widths[3] == "0"
                       ? QString()
                       : QString("%1: scroll width, client width, pane, sideways bar, scale: %2; "
                                 "pane %3 px")
                             .arg(when, widths.join(' '))
                             .arg(pane);
        };
        QString page;
        for (int pane = 0; pane < 8; ++pane) {
            shaped_app.reset();
            shaped_as = -1;
            document_class& doc = app_in_shape(notched_portrait);
            doc.btn_ProductClick(QStringLiteral("btn_Product_%1").arg(scene));
            settle();
            QVERIFY(press(doc, "="));
            QVERIFY(doc.result_webview);
            result_web_view& view = *web_view_of(doc);
            QTRY_VERIFY_WITH_TIMEOUT(!view.page_pending(), 30000);
            const QString failed = check_fit(view, QString("new pane %1").arg(pane));
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
            page = view.html();
        }
        result_web_view& view = *web_view_of(*shaped_app->doc);
        for (int load = 0; load < 16; ++load) {
            QVERIFY(load_page(view, page));
            const QString failed = check_fit(view, QString("load %1").arg(load));
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
        }
        QVERIFY(press(*shaped_app->doc, "btn_main_window"));
        settle();
    }

    // The goals table and the BMI scale as the engine draws them, in both orientations: the
    // page loads nothing, the table has its rows and column headers, the scale its text, and
    // the marker sits at the BMI's place on bands that fill the scale's width on one line.
    // wide_values: 160 lb, 5 ft 10 in, a woman with the most activity; BMI 22.96 at 31.8%.
    void additions_as_drawn_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("scene");
        QTest::addColumn<QString>("drawn");
        const QString tdee = "loaded 0, rows 7, headers 2";
        const QString bmi = "loaded 0, rows 0, headers 0, text BMI 23: normal/healthy weight; "
                            "underweight below 18.5, overweight from 25, obese from 30, pin 32, "
                            "bands 100, lines 1";
        QTest::newRow("portrait tdee") << 0 << 1 << tdee;
        QTest::newRow("portrait bmi") << 0 << 3 << bmi;
        QTest::newRow("landscape tdee") << 1 << 1 << tdee;
        QTest::newRow("landscape bmi") << 1 << 3 << bmi;
        QTest::newRow("notched portrait bmi") << 4 << 3 << bmi;
    }
    void additions_as_drawn() {
        QFETCH(int, shape);
        QFETCH(int, scene);
        QFETCH(QString, drawn);
        document_class& doc = app_in_shape(shape);
        if (doc.nav.mg_scene != 0) QVERIFY(press(doc, "btn_main_window"));
        doc.prefs.mg_language = language::english;
        doc.btn_ProductClick(QStringLiteral("btn_Product_%1").arg(scene));
        settle();
        QVERIFY(press(doc, "="));
        QVERIFY2(!doc.result.mg_keyboard, qPrintable(doc.result.mg_result));
        result_web_view& view = *web_view_of(doc);
        QTRY_VERIFY_WITH_TIMEOUT(!view.page_pending(), 30000);
        QCOMPARE(evaluate(view, additions_probe), drawn);
        QVERIFY(press(doc, "btn_main_window"));
        settle();
    }

    // The goals table and the BMI scale never widen the page: the page is as wide with them
    // as without them (where they would be wider, the pane would draw the whole result
    // smaller), in every language, on a narrow and on a notched phone.
    void additions_never_widen_the_page_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("scene");
        QTest::addColumn<int>("language");
        for (int shape : {0, 4})
            for (int scene : {1, 3})
                for (int language = 0; language < language_count; ++language)
                    QTest::addRow("%s %s language %d", shapes[shape].name,
                                  scene == 1 ? "TDEE" : "BMI", language)
                        << shape << scene << language;
    }
    void additions_never_widen_the_page() {
        QFETCH(int, shape);
        QFETCH(int, scene);
        QFETCH(int, language);
        document_class& doc = app_in_shape(shape);
        if (doc.nav.mg_scene != 0) QVERIFY(press(doc, "btn_main_window"));
        doc.prefs.mg_language = language;
        doc.btn_ProductClick(QStringLiteral("btn_Product_%1").arg(scene));
        settle();
        QVERIFY(press(doc, "="));
        QVERIFY2(!doc.result.mg_keyboard, qPrintable(doc.result.mg_result));
        result_web_view& view = *web_view_of(doc);
        QTRY_VERIFY_WITH_TIMEOUT(!view.page_pending(), 30000);
        // Both widths at the page's own scale; the additions hidden for the second.
        const QStringList widths = evaluate(view, R"((function () {
            var page = document.documentElement, body = document.body;
            var zoom = body.style.zoom;
            body.style.zoom = '';
            var parts = document.querySelectorAll('table.goals, div.goals_note, div.bmi_scale');
            var with_them = page.scrollWidth;
            for (var i = 0; i < parts.length; ++i) parts[i].style.display = 'none';
            var without = page.scrollWidth;
            for (var i = 0; i < parts.length; ++i) parts[i].style.display = '';
            body.style.zoom = zoom;
            return [parts.length, with_them, without].join(' ');
        })())")
                                       .split(' ');
        QCOMPARE(widths.size(), 3);
        QCOMPARE(widths[0], scene == 1 ? "2" : "1");
        QVERIFY2(widths[1].toInt() <= widths[2].toInt(), qPrintable(widths.join(' ')));
        QVERIFY(press(doc, "btn_main_window"));
        settle();
    }

    // Pages handed over faster than the engine loads them, some of them the same page again:
    // nothing of ours is refused, the engine's loads are all reported and succeed, and the
    // newest page ends up shown with the zoom; a later load of the same page is reported too.
    void newest_page_stays_whatever_the_timing_data() {
        QTest::addColumn<int>("gap_ms"); // 0: one pass of the event loop between two pages
        QTest::newRow("machine speed") << 0;
        QTest::newRow("50 ms apart") << 50;
    }
    void newest_page_stays_whatever_the_timing() {
        QFETCH(int, gap_ms);
        shown_pane pane;
        result_web_view& view = pane.view;
        view.set_zoom(2.0);
        QSignalSpy loaded(&view, &result_web_view::page_loaded);
        QSignalSpy refused(&view, &result_web_view::navigation_refused);
        view.load_html("<body>first</body>"); // the engine starts
        QVERIFY(wait_loaded(loaded));

        const int pages = 10;
        for (int i = 0; i < pages; ++i) {
            view.load_html(QString("<body><p id='n'>page %1</p></body>").arg(i % 2));
            if (gap_ms == 0)
                QCoreApplication::processEvents();
            else
                QTest::qWait(gap_ms);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!view.page_pending(), 10000);
        QVERIFY(loaded.count() >= 2);
        for (const auto& args : loaded)
            QVERIFY(args.value(0).toBool());
        QCOMPARE(evaluate(view, "document.getElementById('n').textContent"), QString("page 1"));
        QCOMPARE(evaluate(view, "String(document.documentElement.clientWidth)"), QString("200"));

        const int before = int(loaded.count());
        view.load_html(QString("<body><p id='n'>page 1</p></body>"));
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), before + 1, 10000);
        QVERIFY(loaded.last().value(0).toBool());
        QTest::qWait(200); // time for a stray report to come in
        QCOMPARE(loaded.count(), before + 1);
        QCOMPARE(refused.count(), 0);
    }

    // Each result is a new page, but no way leads back to an earlier one: the engine keeps no
    // list of past pages, which would grow with every result.
    void keeps_no_past_pages() {
        shown_pane pane;
        result_web_view& view = pane.view;
        QSignalSpy loaded(&view, &result_web_view::page_loaded);
        for (int i = 0; i < 4; ++i) {
            view.load_html(QString("<body>page %1</body>").arg(i));
            QVERIFY(wait_loaded(loaded));
        }
        QCOMPARE(evaluate(view, "String(history.length)"), QString("1"));
    }

    // Calculate and the bar back to the keypad, in turns, through the app: each Calculate
    // shows the same page again, and the last one is shown, loaded and zoomed.
    void calculate_shows_its_page_whatever_the_timing_data() {
        QTest::addColumn<int>("gap_ms");
        QTest::newRow("machine speed") << 0;
        QTest::newRow("50 ms apart") << 50;
    }
    void calculate_shows_its_page_whatever_the_timing() {
        QFETCH(int, gap_ms);
        app_fixture app("en", QSize(600, 940));
        document_class& doc = web_view_panes(app.start());
        give_values(doc);
        doc.btn_ProductClick("btn_Product_1");
        settle();
        QVERIFY(press(doc, "="));
        result_web_view* view = web_view_of(doc);
        QVERIFY(view);
        QSignalSpy loaded(view, &result_web_view::page_loaded);
        QSignalSpy refused(view, &result_web_view::navigation_refused);
        for (int i = 1; i <= 10; ++i) {
            if (gap_ms == 0)
                QCoreApplication::processEvents();
            else
                QTest::qWait(gap_ms);
            QVERIFY(press(doc, i % 2 == 0 ? "=" : "show_hide"));
        }
        QVERIFY(view->is_shown());
        QTRY_VERIFY_WITH_TIMEOUT(!view->page_pending(), 30000);
        QVERIFY(!loaded.isEmpty());
        for (const auto& args : loaded)
            QVERIFY(args.value(0).toBool());
        QCOMPARE(view->html(), doc.result.ml_page);
        QCOMPARE(evaluate(*view, "document.body.innerText.indexOf('TDEE') >= 0 ? 'result' : "
                                 "document.body.innerText"),
                 QString("result"));
        // Zoomed like the app's fonts: the page's pixel ratio is the zoom, in thousandths.
        QCOMPARE(evaluate(*view, "String(Math.round(window.devicePixelRatio * 1000))"),
                 QString::number(doc.scale_font(1000)));
        QCOMPARE(refused.count(), 0);
    }

    // A Calculate hands its page to the pane once; the view is made with the first result and
    // kept, in place, across visits of the start screen, which empties it.
    void one_view_loaded_once_per_calculate() {
        app_fixture app;
        document_class& doc = web_view_panes(app.start());
        QVERIFY(!doc.result_webview); // nothing of the engine on the start screen
        give_values(doc);
        doc.btn_ProductClick("btn_Product_1");
        settle();
        QVERIFY(!doc.result_webview);
        QVERIFY(press(doc, "="));
        result_web_view* view = web_view_of(doc);
        QVERIFY(view);
        QSignalSpy loaded(view, &result_web_view::page_loaded);
        QTRY_VERIFY_WITH_TIMEOUT(!view->page_pending(), 30000);
        QTest::qWait(200);
        QCOMPARE(loaded.count(), 1);
        QWidget* pane = doc.m_display->findChild<QWidget*>("result_webview");
        QVERIFY(pane && pane->isVisible());

        QVERIFY(press(doc, "btn_main_window"));
        settle();
        QCOMPARE(doc.result_webview, view);
        QCOMPARE(view->html(), QString()); // what a fresh view shows
        QVERIFY(!pane->isVisible());
        QCOMPARE(pane->parentWidget(), static_cast<QWidget*>(doc.m_display));
        doc.btn_ProductClick("btn_Product_1");
        settle();
        QTRY_VERIFY_WITH_TIMEOUT(!view->page_pending(), 30000);
        loaded.clear();
        QVERIFY(press(doc, "="));
        QTRY_VERIFY_WITH_TIMEOUT(!view->page_pending(), 30000);
        QTest::qWait(200);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(doc.result_webview, view);
        QCOMPARE(doc.m_display->findChildren<QWidget*>("result_webview").size(), 1);
        QVERIFY(pane->isVisible());
    }

    // A view shows a bounded number of pages; the next page goes to a fresh view in the old
    // one's place. The old view stays on the screen until the fresh one has drawn its page;
    // the fresh one is placed, zoomed, sealed and spoken like it, holds the focus it had and
    // keeps its place in the Tab order.
    void fresh_view_after_its_pages() {
        network_stand_in network;
        QVERIFY(network.listen());
        QWidget display;
        display.resize(500, 300);
        auto* before = new QPushButton("before", &display);
        const int pages_per_view = 3;
        result_web_view view(&display, nullptr, pages_per_view);
        auto* after = new QPushButton("after", &display); // next in the Tab order
        display.show();
        display.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&display));
        view.set_rect(QRect(0, 0, 400, 200));
        view.set_zoom(2.0);
        view.show_pane();
        view.set_spoken("Result", "page 3");
        QSignalSpy loaded(&view, &result_web_view::page_loaded);
        for (int i = 0; i < pages_per_view; ++i) {
            view.load_html(QString("<body><p id='n'>page %1</p></body>").arg(i));
            QVERIFY(wait_loaded(loaded));
        }
        QPointer<QWidget> old_pane = display.findChild<QWidget*>("result_webview");
        QVERIFY(old_pane);
        view.focus();
        QTRY_VERIFY(old_pane->hasFocus());

        view.load_html(network.addressed("<body><p id='n'>page 3</p><img src='%1/image.png'>"
                                         "<script>document.title = 'script';</script></body>"));
        QVERIFY(old_pane && old_pane->isVisible());
        QVERIFY(wait_loaded(loaded));
        QVERIFY(!old_pane);
        const QList<QWidget*> panes = display.findChildren<QWidget*>("result_webview");
        QCOMPARE(panes.size(), 1);
        QWidget* pane = panes.first();
        QVERIFY(view.is_shown() && pane->isVisible());
        QCOMPARE(pane->geometry(), QRect(0, 0, 400, 200));
        QCOMPARE(pane->accessibleName(), QString("Result"));
        QCOMPARE(pane->accessibleDescription(), QString("page 3"));
        QCOMPARE(evaluate(view, "document.getElementById('n').textContent + ' [' + document.title"
                                " + '] ' + document.documentElement.clientWidth"),
                 QString("page 3 [] 200"));
        evaluate(view, network.addressed("fetch('%1/fetch'); 'sent'"));
        QTest::qWait(1000); // time for a request that slipped through to arrive
        QCOMPARE(network.requests, 0);

        QCOMPARE(QApplication::focusWidget(), pane);
        QTest::keyClick(pane, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        QTest::keyClick(after, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), pane);
        QTest::keyClick(pane, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), before);

        // A hidden view is replaced at once.
        for (int i = 0; i < pages_per_view - 1; ++i) {
            view.load_html(QString("<body><p id='n'>page %1</p></body>").arg(4 + i));
            QVERIFY(wait_loaded(loaded));
        }
        view.hide_pane();
        view.load_html("<body><p id='n'>hidden</p></body>");
        QCOMPARE(display.findChildren<QWidget*>("result_webview").size(), 1);
        QVERIFY(!view.is_shown());
        QVERIFY(wait_loaded(loaded));
        view.show_pane();
        QCOMPARE(evaluate(view, "document.getElementById('n').textContent"), QString("hidden"));
    }

    void survives_the_display_going_first() {
        auto* display = new QWidget;
        result_web_view view(display);
        view.show_pane();
        delete display; // the display takes the pane with it
        QVERIFY(!view.is_shown());
        view.load_html("<p>after</p>");
        view.hide_pane();
        QCOMPARE(view.html(), QString("<p>after</p>"));
    }
};

int main(int argc, char** argv) {
    result_web_view::prepare_engine(); // before the application object
    QApplication app(argc, argv);
    tst_result_webview t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_result_webview.moc"
