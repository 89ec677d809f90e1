/*
 * Checks two ways of keeping the console quiet: is_routine_note(), which judges one toolkit
 * message by its severity, category and text, and quiet_engine_logging(), which edits the web
 * engine's flags in the environment. Both tests are data-driven. The message rows come in two
 * groups, notes to drop and then messages that must get through, and several of the latter differ
 * from a dropped one in a single property. The second test changes the environment of its own
 * process, so each row sets its starting value first.
 */
#include "cli/message_filter.h"

#include <QTest>

// Which toolkit messages a normal start keeps off stderr.
class tst_message_filter : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The severity travels as an int because a test column needs a type known to Qt's meta-object
    // system; routine_notes() casts it back to QtMsgType.
    void routine_notes_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("category");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("dropped");
        // Qt's name for the category of messages logged without one of their own.
        const QByteArray plain = "default";
        QTest::newRow("engine context report")
            << int(QtInfoMsg) << QByteArray("qt.webenginecontext")
            << "\n\nGL Type: desktop\nSurface Type: OpenGL" << true;
        QTest::newRow("engine debug line")
            << int(QtDebugMsg) << QByteArray("qt.webengine.compositor") << "frame" << true;
        // Console output of a page is dropped at info level; the "page error passes" row below has
        // the same category as a warning and is kept.
        QTest::newRow("page console") << int(QtInfoMsg) << QByteArray("js") << "loaded" << true;
        QTest::newRow("sandbox off as root")
            << int(QtInfoMsg) << plain << "Sandboxing disabled by user." << true;
        QTest::newRow("runtime directory")
            << int(QtWarningMsg) << plain
            << "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'" << true;
        QTest::newRow("engine from a plugin")
            << int(QtWarningMsg) << plain
            << "Qt WebEngine seems to be initialized from a plugin. Please set "
               "Qt::AA_ShareOpenGLContexts using QCoreApplication::setAttribute"
            << true;
        QTest::newRow("engine after the application")
            << int(QtWarningMsg) << plain
            << "QtWebEngineQuick::initialize() called with QCoreApplication object already "
               "created and should be call before. This is depreciated and may fail in the future."
            << true;
        QTest::newRow("engine value type")
            << int(QtWarningMsg) << plain
            << "QWebEngineLoadingInfo is neither a QObject, nor default- and copy-constructible. "
               "You should not use it as a QML type."
            << true;
        QTest::newRow("late OpenGL sharing")
            << int(QtWarningMsg) << plain
            << "Attribute Qt::AA_ShareOpenGLContexts must be set before QCoreApplication is "
               "created."
            << true;
        QTest::newRow("software drawing")
            << int(QtWarningMsg) << plain << "No suitable graphics backend found" << true;

        QTest::newRow("wayland session without the wayland platform")
            << int(QtWarningMsg) << QByteArray("qt.qpa.plugin")
            << "Could not find the Qt platform plugin \"wayland\" in \"\"" << true;
        // Same severity and category as the wayland row above, and the text differs just in the
        // platform's name. A filter on the category or the start of the sentence would hide this
        // failure too.
        QTest::newRow("no x11 platform passes")
            << int(QtWarningMsg) << QByteArray("qt.qpa.plugin")
            << "Could not find the Qt platform plugin \"xcb\" in \"\"" << false;
        // The category of the first row, but a warning: being from the engine isn't enough to be
        // dropped.
        QTest::newRow("engine warning passes")
            << int(QtWarningMsg) << QByteArray("qt.webenginecontext")
            << "Unable to load the GPU process" << false;
        QTest::newRow("page error passes") << int(QtWarningMsg) << QByteArray("js")
                                           << "Uncaught ReferenceError: x is not defined" << false;
        QTest::newRow("qml error passes")
            << int(QtWarningMsg) << plain
            << "result view: qrc:/platform/result_view.qml:2 module \"QtWebView\" is not installed"
            << false;
        // Text and category of the dropped sandbox row, raised from info to warning. A known text
        // has to come with its expected severity.
        QTest::newRow("sandbox note as a warning passes")
            << int(QtWarningMsg) << plain << "Sandboxing disabled by user." << false;
        // The text dropped as a warning under "software drawing" must show once it is critical.
        QTest::newRow("critical passes")
            << int(QtCriticalMsg) << plain << "No suitable graphics backend found" << false;
        QTest::newRow("other info passes") << int(QtInfoMsg) << QByteArray("qt.qpa.xcb")
                                           << "XKeyboard extension not present" << false;
        // The null QByteArray stands for a message whose category pointer is null, which the
        // filter has to take without reading it.
        QTest::newRow("no category") << int(QtDebugMsg) << QByteArray() << "a debug line" << false;
    }
    void routine_notes() {
        QFETCH(int, type);
        QFETCH(QByteArray, category);
        QFETCH(QString, message);
        QFETCH(bool, dropped);
        // constData() of a null QByteArray points to an empty string, not to null, so the null
        // pointer has to be passed explicitly.
        const char* name = category.isNull() ? nullptr : category.constData();
        QCOMPARE(is_routine_note(QtMsgType(type), name, message), dropped);
    }

    // The engine's own logging is turned down to fatal, keeping the caller's flags and the
    // level a caller chose; --verbose leaves the flags alone.
    void engine_logging_data() {
        // An empty "before" means that the variable is unset, and an empty "after" that it is
        // still unset or empty.
        QTest::addColumn<bool>("verbose");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("none") << false << QByteArray() << QByteArray("--log-level=3");
        // The new flag goes behind the caller's, parted by a blank.
        QTest::newRow("kept") << false << QByteArray("--no-sandbox")
                              << QByteArray("--no-sandbox --log-level=3");
        // A level already given stays at 0, and no second --log-level is added.
        QTest::newRow("caller's level")
            << false << QByteArray("--log-level=0") << QByteArray("--log-level=0");
        QTest::newRow("verbose") << true << QByteArray() << QByteArray();
    }
    void engine_logging() {
        QFETCH(bool, verbose);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        // The environment outlives a row. Without unsetting it, the verbose row would start with
        // the --log-level=0 left by the row before.
        if (before.isEmpty())
            qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        else
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", before);
        quiet_engine_logging(verbose);
        QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), after);
    }
};

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(tst_message_filter)
#include "tst_message_filter.moc"
