/*
 * Moves the program between the start screen, the calculators and the settings, and saves the
 * user's data on exit or deactivation. A click handler clears the old screen while mg_scene still
 * names it, then stores the new scene, resizes the elements and lets show_screen pick the matching
 * entry routine. On exit update_data_in runs before save_dat, so that the file receives the values
 * in the model after that update.
 */
#include "numbers/number_text.h"
#include "platform/display_surface.h"
#include "platform/lifecycle.h"
#include "shell/document.h"
#include "shell/scene.h"

#include <QDateTime>
#include <QThread>
#include <QTimer>
#include <cmath>

void document_class::show_screen(int n) {
    // A calculator shows the first 4, 3 or 2 of the choice lists.
    if (n == scene::start)
        enter_start_screen();
    else if (n == scene::tdee)
        enter_calculator_screen(4);
    else if (n == scene::bmr)
        enter_calculator_screen(3);
    else if (n == scene::bmi)
        enter_calculator_screen(2);
    else if (n == scene::settings)
        enter_settings_screen();
}

void document_class::enter_start_screen() {
    // The display surface exists from construction on: nothing to wait for.
    const QSize screen = m_display->size();
    // A width or height that is not positive leaves the last known one in place. A square window
    // counts as orientation 0.
    if (screen.width() > 0) mg_screen_width = screen.width();
    if (screen.height() > 0) mg_screen_height = screen.height();
    mg_orientation = mg_screen_width > mg_screen_height ? 1 : 0;

    m_DP_max = mg_DP_max;
    m_header.clear();
    m_header1.clear();
    m_footter1.clear();
    m_row = mga_buttons_number[size_t(mg_orientation)].r_n;
    m_col = mga_buttons_number[size_t(mg_orientation)].c_n;
    mg_done = false;
    mg_ishistory = false;
    mg_is_solved = false;

    const double token = double(QDateTime::currentMSecsSinceEpoch());
    mga_stack.append(token);
    // A pass that cannot run yet is asked again every 50 ms on a timer, so that the event
    // loop can deliver the real window size meanwhile; this routine adds no pause.
    run_layout_request(token, false);
}

void document_class::enter_calculator_screen(int lists) {
    mg_combo_num = lists;
    m_DP_max = mg_DP_max;
    mg_round = int(std::pow(10, mg_decimal_max));
    // The clamp keeps the power inside an int: 8 places give 100000000, while 10 would overflow
    // it. With 2 places the factor is 100.
    mg_DP_round = int(std::pow(10, std::clamp(mg_DP_max, 0, 8)));
    mga_stack.clear();
    mg_ishistory = false;
    mg_is_solved = false;
    mg_main_scene = mg_scene;
    mg_h_postion = mga_history_count[mg_scene];
    resize_elements();
    init_app_m();
}

void document_class::enter_settings_screen() {
    resize_elements();
    init_app99();
}

// The scene number is the part of the name after its last underscore: btn_Product_2 gives 2. Text
// that is no number reads as 0, and a number that is no calculator opens TDEE.
void document_class::btn_ProductClick(const QString& name) {
    if (mg_scene != scene::start) return;
    int n = name.mid(name.lastIndexOf('_') + 1).toInt();
    if (!scene::is_calculator(n)) n = scene::tdee;
    clear_screen();
    mg_scene = n;
    resize_elements();
    mg_selected_index1 = n == scene::bmi ? 2 : 0;
    show_screen(mg_scene);
}

void document_class::btn_mainClick() {
    leave_for(scene::start);
}

void document_class::btn_infoClick() {
    leave_for(scene::settings);
}

void document_class::leave_for(int target) {
    // In any scene other than the start screen or a calculator the call does nothing.
    if (mg_scene != scene::start && !scene::is_calculator(mg_scene)) return;
    if (mg_scene == scene::start) {
        clear_screen();
    } else {
        update_data_in(); // a calculator's typed values go into the model first
        clear_screen_m();
    }
    mg_main_scene = mg_scene;
    mg_scene = target;
    resize_elements();
    show_screen(target);
}

void document_class::attach_app_handlers() {
    // The flag keeps this to one connection; a second connect would run the lambda twice for each
    // signal.
    if (!m_activate_attached) {
        connect(m_lifecycle, &lifecycle_watcher::activated, this, [this] { onAppActivate(); });
        m_activate_attached = true;
    }
    if (!m_exit_attached) {
        connect(m_lifecycle, &lifecycle_watcher::exiting, this, [this] { onAppExit(); });
        m_exit_attached = true;
    }
}

void document_class::onAppActivate() {
    if (!m_resize_attached) attach_resize_handler();
}

void document_class::onAppExit() {
    if (m_resize_attached) detach_resize_handler();
    update_data_in();
    save_dat();
}

void document_class::onAppDeactivate() {
    if (m_resize_attached) detach_resize_handler();
    update_data_in();
    save_dat();
    if (!m_activate_attached) {
        connect(m_lifecycle, &lifecycle_watcher::activated, this, [this] { onAppActivate(); });
        m_activate_attached = true;
    }
}

void document_class::sleep(int ms) {
    // Blocks the calling thread, so its event loop delivers nothing meanwhile; zero or less
    // returns at once.
    if (ms > 0) QThread::msleep(ulong(ms));
}
