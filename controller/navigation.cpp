#include "display_surface.h"
#include "document.h"
#include "lifecycle.h"
#include "numbers/number_text.h"
#include "scene.h"

#include <QDateTime>
#include <QThread>
#include <QTimer>

void document_class::show_screen(int n) {
    follow_language();
    name_window();
    // A calculator shows the first 4, 3 or 2 of the choice lists.
    if (n == scene::start)
        enter_start_screen();
    else if (scene::is_calculator(n))
        enter_calculator_screen(form_of(scene::calculator_of(n)).lists);
    else if (n == scene::settings)
        enter_settings_screen();
}

void document_class::enter_start_screen() {
    // The display surface exists from construction on: nothing to wait for.
    const QSize screen = m_display->size();
    if (screen.width() > 0) layout.mg_screen_width = screen.width();
    if (screen.height() > 0) layout.mg_screen_height = screen.height();
    layout.mg_orientation = layout.mg_screen_width > layout.mg_screen_height ? 1 : 0;

    result.m_DP_max = prefs.mg_DP_max;
    result.m_header.clear();
    result.m_header1.clear();
    result.m_footter1.clear();
    nav.mg_done = false;
    hist.mg_ishistory = false;
    result.mg_is_solved = false;

    const double token = double(QDateTime::currentMSecsSinceEpoch());
    layout.mga_stack.append(token);
    // A pass that cannot run yet is asked again every 50 ms on a timer, so that the event
    // loop can deliver the real window size meanwhile; this routine adds no pause.
    run_layout_request(token, false);
}

void document_class::enter_calculator_screen(int lists) {
    input.mg_combo_num = lists;
    result.m_DP_max = prefs.mg_DP_max;
    result.mg_round = int(power_of_ten(result.mg_decimal_max));
    result.mg_DP_round = int(display_scale_of(prefs.mg_DP_max));
    layout.mga_stack.clear();
    hist.mg_ishistory = false;
    result.mg_is_solved = false;
    nav.mg_main_scene = nav.mg_scene;
    hist.mg_h_postion = hist.mga_history_count[nav.mg_scene];
    resize_elements();
    init_app_m();
}

void document_class::enter_settings_screen() {
    m_display->forget_focus(); // a control noted on the last visit is not this one's
    resize_elements();
    init_app99();
}

void document_class::btn_ProductClick(const QString& name) {
    if (nav.mg_scene != scene::start) return;
    int n = name.mid(name.lastIndexOf('_') + 1).toInt();
    if (!scene::is_calculator(n)) n = scene::tdee;
    clear_screen();
    nav.mg_scene = n;
    resize_elements();
    nav.mg_selected_index1 = form_of(scene::calculator_of(n)).opening_row;
    show_screen(nav.mg_scene);
}

void document_class::btn_mainClick() {
    leave_for(scene::start);
}

void document_class::btn_infoClick() {
    leave_for(scene::settings);
}

void document_class::leave_for(int target) {
    if (nav.mg_scene != scene::start && !scene::is_calculator(nav.mg_scene)) return;
    if (nav.mg_scene == scene::start) {
        clear_screen();
    } else {
        update_data_in(); // a calculator's typed values go into the model first
        clear_screen_m();
    }
    nav.mg_main_scene = nav.mg_scene;
    nav.mg_scene = target;
    resize_elements();
    show_screen(target);
}

void document_class::attach_app_handlers() {
    attach_activation_handler();
    if (!m_exit_attached) {
        connect(m_lifecycle, &lifecycle_watcher::exiting, this, [this] { onAppExit(); });
        m_exit_attached = true;
    }
}

void document_class::onAppActivate() {
    if (!layout.m_resize_attached) attach_resize_handler();
}

void document_class::onAppExit() {
    if (layout.m_resize_attached) detach_resize_handler();
    update_data_in();
    save_dat();
}

// Sent to the background, the app saves as at an exit and waits to be brought back.
void document_class::onAppDeactivate() {
    onAppExit();
    attach_activation_handler();
}

void document_class::attach_activation_handler() {
    if (m_activate_attached) return;
    connect(m_lifecycle, &lifecycle_watcher::activated, this, [this] { onAppActivate(); });
    m_activate_attached = true;
}

void document_class::sleep(int ms) {
    if (ms > 0) QThread::msleep(ulong(ms));
}
