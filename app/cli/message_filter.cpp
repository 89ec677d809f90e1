#include "message_filter.h"

#include <QByteArray>
#include <QLatin1StringView>

namespace {

// Notes the toolkit prints on every start of a healthy app; none of them calls for action.
constexpr QLatin1StringView routine_warnings[] = {
    // Qt falls back to a private runtime directory, as it should on a headless machine.
    QLatin1StringView("QStandardPaths: XDG_RUNTIME_DIR not set"),
    // The web view's plugin starts the engine after the application object exists; the
    // pages show all the same.
    QLatin1StringView("Qt WebEngine seems to be initialized from a plugin"),
    QLatin1StringView("QtWebEngineQuick::initialize() called with QCoreApplication object already"),
    // The engine's QML module registers value types it never hands to the page.
    QLatin1StringView("is neither a QObject, nor default- and copy-constructible"),
    // The OpenGL sharing that the engine needs is set with the first result pane, after the
    // application object, so that a start that shows no result loads no OpenGL driver.
    QLatin1StringView("Attribute Qt::AA_ShareOpenGLContexts must be set before"),
    // Without a GPU the engine draws in software.
    QLatin1StringView("No suitable graphics backend found"),
    // A Wayland session without Qt's Wayland platform (qt6-wayland, which the package
    // recommends): Qt goes on with X11 through XWayland, which works, only softer on a
    // scaled screen.
    QLatin1StringView("Could not find the Qt platform plugin \"wayland\""),
};

QtMessageHandler qt_handler = nullptr;

void filtered_handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (is_routine_note(type, context.category, message)) return;
    qt_handler(type, context, message);
}

bool is_engine_category(QLatin1StringView category) {
    return category.startsWith(QLatin1StringView("qt.webengine")) ||
           category == QLatin1StringView("js");
}

} // namespace

bool is_routine_note(QtMsgType type, const char* category, const QString& message) {
    const bool informational = type == QtDebugMsg || type == QtInfoMsg;
    if (informational && category && is_engine_category(QLatin1StringView(category))) return true;
    // The engine's start-up line when root runs it without its sandbox.
    if (type == QtInfoMsg && message == QLatin1StringView("Sandboxing disabled by user."))
        return true;
    if (type != QtWarningMsg) return false;
    for (const QLatin1StringView note : routine_warnings)
        if (message.contains(note)) return true;
    return false;
}

void install_message_filter(bool show_all) {
    if (show_all || qEnvironmentVariableIsSet("QT_LOGGING_RULES")) return;
    qt_handler = qInstallMessageHandler(filtered_handler);
}

void quiet_engine_logging(bool show_all) {
    constexpr char flags_variable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
    QByteArray flags = qgetenv(flags_variable);
    if (show_all || flags.contains("--log-level")) return;
    // Chromium's levels: 0 info, 1 warning, 2 error, 3 fatal.
    flags += flags.isEmpty() ? "--log-level=3" : " --log-level=3";
    qputenv(flags_variable, flags);
}
