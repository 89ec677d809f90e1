#include "app_main.h"
#include "caldrano_version.h"
#include "display_surface.h"
#include "fonts.h"
#include "gui/desktop_window.h"
#include "gui/options.h"
#include "gui/scripted_run.h"
#if defined(CALDRANO_WEB_VIEW)
#include "result_webview.h"
#endif
#include "document.h"
#include "scene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <QList>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signal_pipe[2] = {-1, -1};

void on_signal(int) {
    const char c = 1;
    [[maybe_unused]] auto n = ::write(signal_pipe[1], &c, 1);
}

// SIGTERM and SIGINT end the app through the same path as closing the window, so the exit
// save runs.
void route_signals_to_quit(QApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signal_pipe) != 0) return;
    auto* notifier = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] {
        char c;
        [[maybe_unused]] auto n = ::read(signal_pipe[0], &c, 1);
        app.quit();
    });
    struct sigaction sa = {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

// Qt's messages while the application object connects to the display server: held back, so
// that a start without a display says so in one line of the app's own instead of Qt's abort
// and its advice to reinstall, and handed on as they came once the connection stands.
struct held_message {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<held_message> held_messages;
QtMessageHandler handler_after_connecting = nullptr;

void hold_while_connecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && text.contains(QLatin1StringView("platform plugin"))) {
        std::fputs("caldrano: no display to open the window on; run a calculation with --calc, "
                   "or the window without a display with QT_QPA_PLATFORM=offscreen\n",
                   stderr);
        std::_Exit(2);
    }
    if (type == QtFatalMsg) {
        handler_after_connecting(type, context, text);
        return;
    }
    held_messages.append({type, QByteArray(context.category), text});
}

void hand_on_held_messages() {
    qInstallMessageHandler(handler_after_connecting);
    for (const held_message& m : std::as_const(held_messages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        handler_after_connecting(m.type, context, m.text);
    }
    held_messages.clear();
}

} // namespace

int run_app(int argc, char** argv, const app_options& options, const QElapsedTimer& since_start) {
    // The app lays out in physical pixels: no scaling of Qt's own.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    const result_pane_kind pane =
        options.web_view_pane ? result_pane_kind::web_view : default_result_pane;
#if defined(CALDRANO_WEB_VIEW)
    // The web engine will not start as root with its sandbox on; only root may turn it off.
    if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (pane == result_pane_kind::web_view) result_web_view::prepare_engine();
#endif
    handler_after_connecting = qInstallMessageHandler(hold_while_connecting);
    QApplication app(argc, argv);
    hand_on_held_messages();
    QApplication::setApplicationName("caldrano");
    QApplication::setApplicationVersion(CALDRANO_VERSION);
    set_desktop_file_name();
    route_signals_to_quit(app);
    load_app_fonts();

    device_facts facts = detect_device_facts();
    apply_overrides(options, facts);
    document_class doc(facts);
    doc.m_result_pane_kind = pane;
    QObject::connect(doc.m_display, &display_surface::close_requested, &app, &QApplication::quit);
    if (options.print_interactive) {
        // Once: the first start screen with its entries built.
        auto printed = std::make_shared<bool>(false);
        QObject::connect(
            &doc, &document_class::screen_built, &app, [printed, since_start](int shown) {
                if (shown != scene::start || *printed) return;
                *printed = true;
                std::printf("interactive %lld\n", static_cast<long long>(since_start.elapsed()));
                std::fflush(stdout);
            });
    }
    // The icon's decoding waits for an idle moment after the first screen is built.
    QObject::connect(
        &doc, &document_class::screen_built, &app,
        [&app](int) { QTimer::singleShot(0, &app, set_window_icon); }, Qt::SingleShotConnection);
    if (!options.screen.isValid()) fit_to_screen(*doc.m_display);
    if (wants_script(options)) start_script(doc, options);
    doc.m_display->show();
    doc.show_screen(scene::start);
    return app.exec();
}

extern "C" Q_DECL_EXPORT int caldrano_run_app(int argc, char** argv, const app_options* options,
                                              const QElapsedTimer* since_start) {
    return run_app(argc, argv, *options, *since_start);
}
