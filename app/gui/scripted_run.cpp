#include "scripted_run.h"
#include "display_field.h"
#include "display_surface.h"
#include "drop_list.h"
#include "light_pane/light_result_pane.h"
#include "pane_picture.h"
#include "result_pane_view.h"
#if defined(CALDRANO_WEB_VIEW)
#include "result_webview.h"
#endif
#include "document.h"
#include "scene.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {

void wait_ms(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Presses the shown control named name as a tap does: a button is clicked, a value field
// takes the keypad's keys, a list opens. False when no such control is shown.
bool press_control(document_class& doc, const QString& name) {
    for (QWidget* w : doc.m_display->findChildren<QWidget*>(name)) {
        if (!w->isVisible() || !w->isEnabled()) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            button->click();
            return true;
        }
        if (auto* field = qobject_cast<display_field*>(w)) {
            field->press();
            return true;
        }
        if (auto* list = qobject_cast<drop_list*>(w)) {
            list->open();
            return true;
        }
    }
    return false;
}

// Waits until the shown pane has loaded the last page handed to it, for at most ms
// milliseconds; not at all when it has already.
void wait_for_page(document_class& doc, int ms) {
    result_pane_view* view = doc.result_webview;
    if (!view || !view->is_shown() || !view->page_pending()) return;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    QObject::connect(view, &result_pane_view::page_loaded, &loop, [&loop, view] {
        if (!view->page_pending()) loop.quit();
    });
    loop.exec();
}

// The window as the display server shows it (the web view included); the widget tree's own
// rendering where there is no such server.
QPixmap picture_of(document_class& doc) {
    QWidget* w = doc.m_display;
    if (QScreen* screen = w->screen(); screen && QGuiApplication::platformName() != "offscreen") {
        const QPixmap p = screen->grabWindow(w->winId());
        if (!p.isNull()) return p;
    }
    return w->grab();
}

// Where a display server draws the window, waits until the shown pane has painted its page
// and holds still (its pictures unchanged for 100 ms: a software-drawn frame of a large pane
// can take longer than one 10 ms step to reach the screen), for at most ms milliseconds.
void wait_until_painted(document_class& doc, int ms) {
    QCoreApplication::processEvents();
    result_pane_view* view = doc.result_webview;
    if (!view || !view->is_shown() || QGuiApplication::platformName() == "offscreen") return;
    QElapsedTimer t;
    t.start();
    QImage last;
    qint64 same_since = 0;
    while (t.elapsed() < ms) {
        // The picture is in physical pixels, the pane's place in logical ones.
        const QImage whole = picture_of(doc).toImage();
        const qreal r = whole.devicePixelRatio();
        const QRect pane = view->rect();
        const QImage now = whole.copy(QRect(pane.topLeft() * r, pane.size() * r));
        if (now != last || !shows_content(now))
            same_since = t.elapsed();
        else if (t.elapsed() - same_since >= 100)
            return;
        last = now;
        wait_ms(10);
    }
}

// Scrolls the shown page to its end, for a picture of what follows a long result, until it
// stays there (the page may still be taking its scale) or ms milliseconds have passed.
void scroll_to_end(document_class& doc, int ms) {
    if (!doc.result_webview || !doc.result_webview->is_shown()) return;
    if (auto* light = qobject_cast<light_result_pane*>(doc.result_webview)) {
        QScrollBar* bar = light->view()->verticalScrollBar();
        bar->setValue(bar->maximum());
        return;
    }
#if defined(CALDRANO_WEB_VIEW)
    auto* view = qobject_cast<result_web_view*>(doc.result_webview);
    if (!view) return;
    const QString script = "window.scrollTo(0, document.documentElement.scrollHeight); "
                           "window.scrollY > 0 && window.scrollY + window.innerHeight >= "
                           "document.documentElement.scrollHeight - 1";
    QElapsedTimer t;
    t.start();
    bool at_end = false;
    const QMetaObject::Connection answer =
        QObject::connect(view, &result_web_view::script_result, view,
                         [&at_end](int, const QVariant& value) { at_end = value.toBool(); });
    while (!at_end && t.elapsed() < ms) {
        view->evaluate(script);
        wait_ms(100);
    }
    QObject::disconnect(answer);
#else
    (void)ms;
#endif
}

// A desktop's window manager gives an opened window the keyboard; the display server of the
// pictures has none, so the window takes it itself, for at most ms milliseconds: a picture
// shows where the keyboard is, as the user sees it.
void take_keyboard(document_class& doc, int ms) {
    QWidget* w = doc.m_display;
    w->activateWindow();
    QElapsedTimer t;
    t.start();
    while (!w->isActiveWindow() && t.elapsed() < ms)
        wait_ms(10);
}

void run(document_class& doc, const app_options& o) {
    int code = 0;
    if (!o.screenshot.isEmpty()) take_keyboard(doc, 1000);
    if (o.open_scene > 0) doc.btn_ProductClick(QStringLiteral("btn_Product_%1").arg(o.open_scene));
    wait_ms(100);
    for (const QString& name : o.presses) {
        if (!press_control(doc, name)) {
            std::fprintf(stderr, "caldrano: no control \"%s\" to press\n", qPrintable(name));
            code = 1;
            continue;
        }
        wait_ms(50);
    }
    if (!o.screenshot.isEmpty()) {
        wait_for_page(doc, 8000);
        if (o.scroll_result) scroll_to_end(doc, 2000);
        wait_until_painted(doc, 2000);
        if (!picture_of(doc).save(o.screenshot, "PNG")) {
            std::fprintf(stderr, "caldrano: cannot write %s\n", qPrintable(o.screenshot));
            code = 1;
        }
        QCoreApplication::exit(code);
    } else if (code != 0) {
        QCoreApplication::exit(code);
    }
}

} // namespace

bool wants_script(const app_options& o) {
    return o.open_scene > 0 || !o.presses.isEmpty() || !o.screenshot.isEmpty();
}

void start_script(document_class& doc, const app_options& o) {
    // The start screen takes presses once its entries exist (after the logo load).
    auto started = std::make_shared<bool>(false);
    auto go = [&doc, o, started] {
        if (*started) return;
        *started = true;
        QTimer::singleShot(0, &doc, [&doc, o] { run(doc, o); });
    };
    QObject::connect(&doc, &document_class::screen_built, &doc, [go](int shown) {
        if (shown == scene::start) go();
    });
    QTimer::singleShot(3000, &doc, go); // a start screen that never reports still gets its script
}
