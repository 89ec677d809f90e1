#include "platform/result_webview.h"
#include "tests/test_support.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QWidget>

namespace {

// Waits for the page in view to finish loading.
bool wait_loaded(QSignalSpy& loaded) {
    return loaded.wait(30000) && loaded.last().value(0).toBool();
}

// The value of script in the page shown by view, as text.
QString evaluate(result_web_view& view, const QString& script) {
    QSignalSpy done(&view, &result_web_view::script_result);
    const int ticket = view.evaluate(script);
    for (int i = 0; i < 100; ++i) {
        for (const auto& args : done)
            if (args.value(0).toInt() == ticket) return args.value(1).toString();
        done.wait(100);
    }
    return "(no answer)";
}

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

} // namespace

class tst_result_webview : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void result_page_stacks_the_unit() {
        app_fixture app;
        document_class& doc = app.make();
        result_web_view view;
        doc.result_webview = &view;
        QSignalSpy loaded(&view, &result_web_view::page_loaded);
        const auto& f = doc.ma_mg_resFormat;
        const QString unit = "Cal" + f[4][2] + "kcal" + f[5][2] + f[6][2] + f[7][2] + "day" + f[8][2];
        doc.show_results("TDEE = 2000 " + unit + "<br>BMI < 18.5 - Underweight <br>", 0);
        QVERIFY(wait_loaded(loaded));
        QCOMPARE(view.html(), doc.ml_page);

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
        QTcpServer server; // stands for the network: nothing may reach it
        QVERIFY(server.listen(QHostAddress::LocalHost));
        int requests = 0;
        connect(&server, &QTcpServer::newConnection, this, [&] { ++requests; });
        const QString address = QString("http://127.0.0.1:%1/elsewhere").arg(server.serverPort());

        result_web_view view;
        QSignalSpy loaded(&view, &result_web_view::page_loaded);
        view.load_html(QString("<body><p id='mark'>held page</p><a id='out' href='%1'>out</a>"
                               "<form id='form' action='%1'></form></body>")
                           .arg(address));
        QVERIFY(wait_loaded(loaded));

        QSignalSpy refused(&view, &result_web_view::navigation_refused);
        evaluate(view, action + "; 'done'");
        QTRY_VERIFY_WITH_TIMEOUT(refused.count() > 0, 10000);
        QVERIFY(refused.first().value(0).toString().startsWith(address));
        QTest::qWait(1000); // time for a request that slipped through to arrive
        QCOMPARE(refused.count(), 1);
        QCOMPARE(requests, 0);
        QCOMPARE(evaluate(view, "location.protocol + ' ' + document.getElementById('mark').textContent"),
                 QString("data: held page"));
    }

    void attaches_above_other_controls_and_detaches() {
        QWidget display;
        display.resize(400, 600);
        auto* before = new QPushButton("before", &display);
        display.show();
        result_web_view view;
        QVERIFY(!view.is_attached());
        view.set_rect(QRect(0, 300, 400, 300));
        view.attach(&display);
        auto* after = new QPushButton("after", &display); // a control made later
        after->show();
        view.attach(&display); // attaching again raises the pane above it
        QWidget* pane = display.findChild<QWidget*>("result_webview");
        QVERIFY(pane);
        QVERIFY(view.is_attached());
        QCOMPARE(display.children().last(), pane);
        QCOMPARE(pane->geometry(), QRect(0, 300, 400, 300));
        QVERIFY(pane->isVisible());
        view.set_rect(QRect(0, 200, 400, 400));
        QCOMPARE(pane->geometry(), QRect(0, 200, 400, 400));
        view.detach();
        QVERIFY(!view.is_attached());
        QVERIFY(!display.findChild<QWidget*>("result_webview"));
        QVERIFY(before && !pane->isVisible());
    }

    void scrolls_a_larger_page() {
        QWidget display;
        display.resize(300, 300);
        display.show();
        result_web_view view;
        view.set_rect(QRect(0, 0, 200, 100));
        view.attach(&display);
        QSignalSpy loaded(&view, &result_web_view::page_loaded);
        QString lines;
        for (int i = 0; i < 40; ++i) lines += QString("line %1 of a long result that runs past the pane<br>").arg(i);
        view.load_html("<body style='white-space: nowrap'>" + lines + "</body>");
        QVERIFY(wait_loaded(loaded));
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
        QWidget display;
        display.resize(500, 300);
        display.show();
        result_web_view view;
        view.set_rect(QRect(0, 0, 400, 200));
        view.attach(&display);
        view.set_zoom(zoom);
        QSignalSpy loaded(&view, &result_web_view::page_loaded);
        view.load_html("<body>text</body>");
        QVERIFY(wait_loaded(loaded));
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(view, "String(document.documentElement.clientWidth)"),
                                  css_width, 10000);
    }

    void survives_the_display_going_first() {
        auto* display = new QWidget;
        result_web_view view;
        view.attach(display);
        delete display; // the display takes the pane with it
        QVERIFY(!view.is_attached());
        view.load_html("<p>after</p>");
        view.detach();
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
