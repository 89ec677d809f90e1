#pragma once

#include "device_facts.h"
#include "document.h"
#include "screens/screen_controls.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

// A screen the layout tests lay the app out for: its physical size, the system it reports
// and, on Android, the visible height (-1: none).
struct screen_shape {
    const char* name;
    QSize size;
    const char* os;
    int visible_height = -1;
};

// The five screen shapes of the layout tests.
inline constexpr screen_shape layout_shapes[] = {
    {"portrait", {410, 640}, "Linux"},
    {"landscape", {640, 410}, "Linux"},
    {"odd portrait", {433, 701}, "Linux"},
    {"notched landscape", {2436, 1125}, "iPhone OS 13.3 iPhone10,3"},
    {"notched portrait", {1125, 2436}, "iPhone OS 13.3 iPhone10,3"},
};

// A controller on its own temporary storage, as a fresh install on the given device.
struct app_fixture {
    explicit app_fixture(const QString& language = "en", QSize screen = QSize(410, 640),
                         const QString& os = "Linux");
    // As a fresh install on a device of this shape, its visible height among it.
    explicit app_fixture(const screen_shape& shape, const QString& language = "en");
    // Writes the settings file before the controller is made (call before start()).
    void write_settings(const QString& line);
    // Makes the controller (construction reads the settings file).
    document_class& make();
    // Makes the controller if needed, shows the display and the start screen.
    document_class& start();

    QTemporaryDir storage;
    device_facts facts;
    std::unique_ptr<document_class> doc;
};

// The controls of the screens, which outside screens/ only the tests reach.
struct screen_access {
    static start_controls& start_ui(document_class& doc) { return doc.start_ui(); }
    static calculator_controls& calc_ui(document_class& doc) { return doc.calc_ui(); }
    static form_controls& form_ui(document_class& doc) { return doc.form_ui(); }
    static settings_controls& settings_ui(document_class& doc) { return doc.settings_ui(); }
};

// The control of the shown screen named name (objectName), or nullptr.
QWidget* find_control(document_class& doc, const QString& name);

// A real mouse press and release in the middle of the named control; false when not found.
bool press(document_class& doc, const QString& name);

// Lets queued events (timers at 0 ms, the logo load) run, and deletes retired controls.
void settle(int ms = 0);

// Settings with values every calculator accepts (lb, ft with in), so that Calculate opens the
// result view.
extern const QString filled_in_settings;

// A fresh app in app, in the language with these settings, started with its display the
// active window: the focus and what a screen reader is told follow the active window.
document_class& start_active(std::unique_ptr<app_fixture>& app, const QString& language,
                             const QString& settings);

// Presses the named controls in turn, letting events settle after each.
void press_each(document_class& doc, const QStringList& names);
