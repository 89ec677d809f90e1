// Takes one picture of the app: starts it on the given device, presses the named controls in
// order and saves what the display shows.
//
// Usage: caldrano_shoot [app options] [--press NAME]... [--theme N] --out FILE.png

#include "platform/result_webview.h"
#include "app/options.h"
#include "platform/display_surface.h"
#include "shell/document.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>

namespace {

// Lets queued work (the logo load, deferred deletes) finish.
void settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // processEvents alone leaves deferred deletes pending when no event loop is running, and
        // exec() is not called here, so they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Several widgets may share a name, so hidden ones are skipped; null means that no visible match
// exists.
QWidget* shown_control(document_class& doc, const QString& name) {
    for (QWidget* w : doc.m_display->findChildren<QWidget*>(name))
        if (w->isVisible()) return w;
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    // Qt reads this and the platform variable while the application object is built, so both must
    // be set before it.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    result_web_view::prepare_engine(); // before the application object
    QApplication app(argc, argv);

    QStringList app_args{"caldrano"}, presses;
    QString out;
    int theme = -1;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        // An option given last, without its value, fails these tests and goes on to parse_options
        // with the rest.
        if (args[i] == "--press" && i + 1 < args.size())
            presses << args[++i];
        else if (args[i] == "--out" && i + 1 < args.size())
            out = args[++i];
        else if (args[i] == "--theme" && i + 1 < args.size())
            theme = args[++i].toInt();
        else
            app_args << args[i];
    }
    const app_options options = parse_options(app_args);
    // A missing output path is reported ahead of a parse error; bad arguments exit with 2, later
    // failures with 1.
    if (!options.error.isEmpty() || out.isEmpty()) {
        std::fprintf(stderr, "caldrano_shoot: %s\n",
                     out.isEmpty() ? "--out FILE is needed" : qPrintable(options.error));
        return 2;
    }
    device_facts facts = detect_device_facts();
    apply_overrides(options, facts);
    document_class doc(facts);
    // Set before the first show_screen, so that the screen is built with the chosen theme; -1
    // keeps the document's own.
    if (theme >= 0) doc.mg_bgcolor = theme;
    doc.m_display->show();
    doc.show_screen(0);
    settle(150);
    // Each name is looked up only after the previous click has settled, because a press can
    // replace the controls on screen.
    for (const QString& name : presses) {
        QWidget* w = shown_control(doc, name);
        if (!w) {
            std::fprintf(stderr, "caldrano_shoot: no control \"%s\" on the screen\n",
                         qPrintable(name));
            return 1;
        }
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        settle(150);
    }
    if (!doc.m_display->grab().save(out)) {
        std::fprintf(stderr, "caldrano_shoot: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
