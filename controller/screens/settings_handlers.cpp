/*
 * Handles the signals that the Settings/About controls send to document_class. Choices go from the
 * lists and swatches into prefs, and a change of face or theme tears the screen down with
 * clear_screen99 and builds it again with init_app99. The lists must be read before the teardown,
 * which empties the struct holding them, and nav and prefs must be set before the rebuild, which
 * reads them.
 */
#include "display_field.h"
#include "document.h"
#include "drop_list.h"
#include "flat_button.h"
#include "scene.h"
#include "screen_controls.h"
#include "shapes.h"
#include "url_opener.h"

// What the Settings/About screen does with its tabs, lists, swatches, links and OK. The lists
// write the preferences at once; the settings file is written only by OK on the Settings face
// and by the About tab (and on exit).

namespace {

// The fallback covers a missing list or no selection; item data that is not a number gives 0
// instead.
int selection_of(const drop_list* list, int fallback) {
    if (!list || list->currentIndex() < 0) return fallback;
    return list->currentData().toString().toInt();
}

void set_reacting(QWidget* w, bool on) {
    if (!w) return;
    w->setVisible(on);
    w->setEnabled(on);
}

} // namespace

void document_class::btn_aboutClick() {
    nav.mg_settings = false;
    prefs.mg_language = selection_of(settings_ui().btn_language, prefs.mg_language);
    save_dat();
    clear_screen99();
    init_app99();
}

void document_class::btn_settingsClick() {
    nav.mg_settings = true;
    clear_screen99();
    init_app99();
}

// Clears the space below for the open list and swaps the down marker for the up one.
// clear_screen99 takes the hidden m_Triangle21 as the sign of an open list.
void document_class::btn_languageActivate() {
    settings_controls& ui = settings_ui();
    set_reacting(ui.m_Triangle21, false);
    if (ui.m_Triangle22) ui.m_Triangle22->show();
    if (ui.m_colors) ui.m_colors->hide();
    for (flat_button* swatch : std::as_const(ui.ma_btn_colors))
        set_reacting(swatch, false);
    set_reacting(ui.btn_ok, false);
}

// Undoes btn_languageActivate, then takes over the selection even if it did not change.
void document_class::btn_languageDeactivate() {
    settings_controls& ui = settings_ui();
    if (ui.m_colors) ui.m_colors->show();
    for (flat_button* swatch : std::as_const(ui.ma_btn_colors))
        set_reacting(swatch, true);
    set_reacting(ui.btn_ok, true);
    if (ui.m_Triangle22) ui.m_Triangle22->hide();
    set_reacting(ui.m_Triangle21, true);
    btn_languageClick();
}

void document_class::btn_languageClick() {
    prefs.mg_language = selection_of(settings_ui().btn_language, prefs.mg_language);
    follow_language();
}

void document_class::btn_DPActivate() {
    set_reacting(settings_ui().m_Triangle31, false);
    if (settings_ui().m_Triangle32) settings_ui().m_Triangle32->show();
}

void document_class::btn_DPDeactivate() {
    if (settings_ui().m_Triangle32) settings_ui().m_Triangle32->hide();
    set_reacting(settings_ui().m_Triangle31, true);
    btn_DPClick();
}

void document_class::btn_DPClick() {
    prefs.mg_DP_max = selection_of(settings_ui().btn_DecimalPlaces, prefs.mg_DP_max);
}

void document_class::btn_triangle21Click() {
    if (settings_ui().btn_language) settings_ui().btn_language->open();
}

void document_class::btn_triangle31Click() {
    if (settings_ui().btn_DecimalPlaces) settings_ui().btn_DecimalPlaces->open();
}

void document_class::btn_colorClick(QObject* swatch) {
    auto* b = qobject_cast<flat_button*>(swatch);
    if (!b) return;
    process_color(b->objectName(), b->text());
}

// For "btncolor_3_0" the parts are "btncolor", "3" and "0", so the theme is 3. A name with fewer
// parts, or a number outside 0 to theme_count - 1, changes nothing.
void document_class::process_color(const QString& name, const QString&) {
    // "btncolor_" + theme + "_" + row: the theme is the number between the last two "_".
    const QStringList parts = name.split('_');
    if (parts.size() < 3) return;
    bool ok = false;
    const int chosen = parts[parts.size() - 2].toInt(&ok);
    if (!ok || chosen < 0 || chosen >= theme_count) return;
    prefs.mg_bgcolor = chosen;
    clear_screen99();
    init_app99();
}

void document_class::mb_app_versionClick() {
    open_url_outside(msg(message::home_page).trimmed());
}
void document_class::btn_termsClick() {
    open_url_outside(msg(message::terms_address).trimmed());
}
void document_class::m_HelpBtnClick() {
    open_url_outside(msg(message::maker_address).trimmed() + "/en/support/");
}
void document_class::m_OtherBtnClick() {
    open_url_outside(msg(message::home_page).trimmed());
}

// Settings stores both choices and goes back to mg_main_scene; About stores nothing and makes the
// start screen the main scene.
void document_class::btn_okClick() {
    if (nav.mg_settings) {
        prefs.mg_language = selection_of(settings_ui().btn_language, prefs.mg_language);
        prefs.mg_DP_max = selection_of(settings_ui().btn_DecimalPlaces, prefs.mg_DP_max);
        save_dat();
        clear_screen99();
        nav.mg_scene = nav.mg_main_scene;
    } else {
        clear_screen99();
        nav.mg_main_scene = scene::start;
        nav.mg_scene = scene::start;
    }
    // Runs for both faces, after the old controls are retired and mg_scene names the next screen.
    resize_elements();
    show_screen(nav.mg_scene);
}

// Takes only the language into prefs and writes no file.
void document_class::update_settings_in() {
    prefs.mg_language = selection_of(settings_ui().btn_language, prefs.mg_language);
}
