// Floor program: the window of plain buttons plus a bare Qt WebView page in a QQuickWidget.
//
//   floor_webview             starts with the page shown (cold start and memory): prints
//                             "interactive N" like the window of plain buttons
//   floor_webview PAGE1 PAGE2 once interactive, makes the web view, loads PAGE1 (an HTML
//                             file) and prints "first N", the milliseconds until the page is
//                             painted; then loads PAGE2 and prints "later N" likewise, a
//                             few times over ("later" lines), then "done"
//   floor_webview PAGE1 PAGE2 --hide-between
//                             the same, with the view hidden before each later load and
//                             shown with it, as the app's keypad view hides its pane

#include "floor_window.h"
#include "painted_wait.h"

#include <QApplication>
#include <QFile>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QUrl>

namespace {

const char* const bare_page = R"(
import QtQuick
import QtWebView
WebView { }
)";

QQuickWidget* make_web_view(QWidget* window) {
    auto* view = new QQuickWidget(window);
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    view->setGeometry(0, 320, 410, 280);
    QQmlComponent component(view->engine());
    component.setData(bare_page, QUrl());
    view->setContent(QUrl(), &component, component.create());
    view->show();
    return view;
}

void load(QQuickWidget* view, const QString& html) {
    QMetaObject::invokeMethod(view->rootObject(), "loadHtml", Q_ARG(QString, html),
                              Q_ARG(QUrl, QUrl()));
}

QString read(const char* path) {
    QFile f(QString::fromLocal8Bit(path));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void measure_loads(QWidget* window, const QString& first, const QString& second,
                   bool hide_between) {
    QElapsedTimer t;
    t.start();
    QQuickWidget* view = make_web_view(window);
    load(view, first);
    const QRect pane = view->geometry();
    QImage shown = wait_until_painted(window, pane, QImage());
    std::printf("first %.2f\n", double(t.nsecsElapsed()) / 1e6);
    for (int i = 0; i < later_loads; ++i) {
        if (hide_between) {
            view->hide();
            QCoreApplication::processEvents();
        }
        t.restart();
        if (hide_between) view->show();
        load(view, i % 2 == 0 ? second : first);
        shown = wait_until_painted(window, pane, shown);
        std::printf("later %.2f\n", double(t.nsecsElapsed()) / 1e6);
    }
    std::printf("done\n");
    std::fflush(stdout);
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer since_start;
    since_start.start();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
    QApplication app(argc, argv);
    QWidget* window = make_floor_window();
    window->show();
    if (argc >= 3) {
        const QString first = read(argv[1]), second = read(argv[2]);
        const bool hide_between = argc > 3 && QByteArray(argv[3]) == "--hide-between";
        QTimer::singleShot(person_pause_ms, window, [window, first, second, hide_between] {
            measure_loads(window, first, second, hide_between);
        });
    } else {
        load(make_web_view(window), "<body><p>A page</p></body>");
        print_when_interactive(window, since_start);
    }
    const int code = app.exec();
    delete window;
    return code;
}
