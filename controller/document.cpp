/*
 * Builds the controller from the device facts and deletes the display at its end. The constructor
 * fills the tables, detects device, language and units, loads the settings, and only then creates
 * the display and the lifecycle watcher and connects their signals.
 */
#include "document.h"
#include "display_surface.h"
#include "lifecycle.h"

document_class::document_class(const device_facts& facts, QObject* parent) : QObject(parent) {
    device.m_facts = facts;
    // Start values are the member initialisers; the tables follow in this order.
    texts.mga_color = theme_table();
    create_input_model();
    // One entry per screen, 0 to 4, so a screen number indexes these lists directly.
    for (int screen = 0; screen < nav.mg_scene_max; ++screen) {
        hist.mg_history << QString();
        hist.ma_mg_history << QList<history>();
        hist.mga_history_count << 0;
    }
    layout.mga_buttons_number = {{{4, 4}, {4, 4}}};
    fill_layout_tables();
    fill_key_tables();
    fill_result_formats();
    fill_messages();
    for (int places = 0; places <= max_decimal_places; ++places)
        texts.mg_dp_data << choice_item{QString::number(places), QString::number(places), {}};
    result.mg_resFormat = 2;
    detect_device();
    detect_language();
    choose_default_units();
    // Loaded after the detection, which would otherwise overwrite the language and units.
    load_dat();

    m_display = new display_surface;
    if (facts.screen.width() > 0 && facts.screen.height() > 0)
        m_display->set_physical_size(facts.screen);
    m_display->set_visible_height(facts.visible_height, facts.screen);
    connect(m_display, &display_surface::back_pressed, this, [this] { on_back_key(); });
    m_lifecycle = new lifecycle_watcher(this);
    // Phones end background apps without an exit event: save on the move to the background.
    connect(m_lifecycle, &lifecycle_watcher::deactivated, this, [this] { onAppDeactivate(); });
}

document_class::~document_class() {
    // The display is created without a parent, so it is deleted here.
    delete m_display;
}
