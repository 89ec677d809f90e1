/*
 * Gives the tests a running app on temporary storage and the means to operate it. A fixture
 * collects device facts and perhaps a settings file, make() builds the controller from them, and
 * start() shows the first screen. Tests then find controls by object name, press them and call
 * settle() so that the effects and deletions take place before they look again.
 */
#include "test_support.h"
#include "display_surface.h"
#if defined(CALDRANO_WEB_VIEW)
#include "result_webview.h"
#endif

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

// Every test program that makes screens shows pages: the browser engine must be prepared
// before QTEST_MAIN makes the application object.
#if defined(CALDRANO_WEB_VIEW)
static const bool engine_prepared = (result_web_view::prepare_engine(), true);
#endif

app_fixture::app_fixture(const QString& language, QSize screen, const QString& os) {
    facts.os_text = os;
    facts.manufacturer = "Test";
    facts.language_code = language;
    facts.screen = screen;
    facts.storage_dir = storage.path();
}

app_fixture::app_fixture(const screen_shape& shape, const QString& language)
    : app_fixture(language, shape.size, shape.os) {
    facts.visible_height = shape.visible_height;
}

void app_fixture::write_settings(const QString& line) {
    // Opening for writing empties the file, so a second call replaces the earlier settings.
    QFile f(QDir(storage.path()).filePath("caldrano_dat.txt"));
    if (f.open(QIODevice::WriteOnly)) f.write(line.toUtf8());
}

document_class& app_fixture::make() {
    // Builds the controller once; later calls return the same one, so settings written after the
    // first call are not read by its construction.
    if (!doc) doc = std::make_unique<document_class>(facts);
    return *doc;
}

document_class& app_fixture::start() {
    make();
    doc->m_display->show();
    doc->show_screen(0);
    settle();
    return *doc;
}

QWidget* find_control(document_class& doc, const QString& name) {
    const auto all = doc.m_display->findChildren<QWidget*>(name);
    // Several controls may share a name, for instance while a retired screen awaits deletion, so a
    // visible one wins. Otherwise the first hidden one is returned, and press() would click that.
    for (QWidget* w : all)
        if (w->isVisible()) return w;
    return all.isEmpty() ? nullptr : all.first();
}

bool press(document_class& doc, const QString& name) {
    QWidget* w = find_control(doc, name);
    if (!w) return false;
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    return true;
}

void settle(int ms) {
    // Events run before and after the wait, so work queued by the first round or by a timer is
    // handled as well.
    QCoreApplication::processEvents();
    if (ms > 0) QTest::qWait(ms);
    QCoreApplication::processEvents();
    // The app's own event loop deletes retired controls; a hand-run loop must ask for it, or
    // every screen left would stay alive (and reachable) until the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const QString filled_in_settings =
    "mg_format0_0;mg_format1_0;mg_age_30;mg_weight_160;mg_height1_5;mg_height2_10;";

document_class& start_active(std::unique_ptr<app_fixture>& app, const QString& language,
                             const QString& settings) {
    // The new fixture is built before the one held in app is destroyed.
    app = std::make_unique<app_fixture>(language);
    app->write_settings(settings);
    document_class& doc = app->start();
    // A timeout gives a warning and the test goes on.
    if (!QTest::qWaitForWindowActive(doc.m_display)) qWarning("the display is not active");
    return doc;
}

void press_each(document_class& doc, const QStringList& names) {
    for (const QString& name : names) {
        // On failure QVERIFY2 leaves this function alone; the caller continues, with the remaining
        // names unpressed.
        QVERIFY2(press(doc, name), qPrintable(name));
        settle();
    }
}
