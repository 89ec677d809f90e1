#include "calculator_keyboard.h"
#include "colour.h"
#include "display_field.h"
#include "display_surface.h"
#include "document.h"
#include "flat_button.h"
#include "result_pane_maker.h"
#include "result_pane_view.h"
#include "retire.h"
#include "scene.h"
#include "screen_controls.h"
#include "shapes.h"

#include <QTimer>

// The calculator screen: build, teardown and the switch between the keypad and result views.

void document_class::init_app_m() {
    name_choice_lists();
    create_calculator_buttons();
    update_data_out();
    update_screen_m();
    update_buttons_view();
    nav.mg_done = true;
    attach_app_handlers();
    if (!calc_ui().keyboard) calc_ui().keyboard = new calculator_keyboard(*this, m_display);
    Q_EMIT screen_built(nav.mg_scene);
    prepare_result_pane_soon();
}

void document_class::prepare_result_pane_soon() {
    // While the person reads the form, once the screen is painted: the first Calculate
    // then waits only for the engine.
    if (!result_webview && m_web_engine)
        QTimer::singleShot(0, this, [this, kind = m_result_pane_kind, zoom = result_page_zoom()] {
            // The light pane is made here, hidden; the web view waits for the first result, so
            // nothing of its engine starts on a form alone.
            if (!result_webview && kind == result_pane_kind::light)
                result_webview = make_result_pane(kind, m_display, this);
            prepare_result_pane(kind, zoom);
            prepare_page_composer();
        });
}

void document_class::update_screen_m() {
    const int o = std::clamp(layout.mg_orientation, 0, 1);
    // In physical pixels, as the keys of the grid.
    const int H = pixels_y(layout.mg_buttons_standard[size_t(o)].height);
    const int rows = std::max(1, layout.mga_buttons_number[size_t(o)].r_n);
    const QPoint origin = layout.m_origin_pixels;
    const QSize usable = layout.m_usable_pixels;
    calc_ui().band_pixels = QRect(origin.x(), origin.y() + usable.height() - (H + 2) * rows,
                                  usable.width(), (H + 2) * rows);
    calc_ui().band = placed_rect(calc_ui().band_pixels);
    const int band_top = calc_ui().band.top(), band_height = calc_ui().band.height();

    // Background, keypad band (its black shows as the lines between keys), upper panel and the
    // line that marks a top safe-area margin. Each is lowered in turn, so the screen background
    // ends up at the bottom and every control stays above the shapes.
    const theme& t = current_theme();
    const QColor black = to_qcolor(texts.mg_backdrop_color);
    calc_ui().r_line = new filled_rect(m_display, black);
    calc_ui().r_line->setGeometry(0, layout.mg_TOP - 2, m_display->width(), 2);
    calc_ui().r_panel = new filled_rect(m_display, to_qcolor(t.screencolor));
    calc_ui().r_panel->setGeometry(layout.mg_LEFT, layout.mg_TOP, layout.mg_screen_width,
                                   std::max(0, band_top - layout.mg_TOP));
    calc_ui().r_band = new filled_rect(m_display, black);
    calc_ui().r_band->setGeometry(layout.mg_LEFT - 2, band_top, layout.mg_screen_width + 4,
                                  band_height);
    calc_ui().r_background = new filled_rect(m_display, QColor(0xfb, 0xfb, 0xfb));
    calc_ui().r_background->setGeometry(0, 0, m_display->width(), m_display->height());
    for (filled_rect* r :
         {calc_ui().r_line, calc_ui().r_panel, calc_ui().r_band, calc_ui().r_background}) {
        r->lower();
        r->show();
    }

    place_toolbar();
    build_form(false); // the form of this calculator
    for (flat_button* b :
         {calc_ui().btn_show_hide, calc_ui().btn_email, calc_ui().btn_clearhistory})
        if (b) b->raise();
    add_keys();
    if (!result.mg_keyboard && scene::is_calculator(nav.mg_scene)) attach_result_pane();
    update_show_hide_button();
    update_toolbar();
}

void document_class::attach_result_pane() {
    // Made the first time a result is shown, with its engine, and kept for the app's life.
    if (!result_webview && m_web_engine)
        result_webview = make_result_pane(m_result_pane_kind, m_display, this);
    if (!result_webview) return;
    result_webview->set_rect(result_pane_rect());
    result_webview->set_zoom(result_page_zoom());
    result_webview->show_pane();
}

QRect document_class::result_pane_rect() const {
    // From just below the band's top edge down to the bottom strip, across the usable width.
    const QRect band = calc_ui().band;
    const int strip = shown_slot(calc_slot::band_strip).height;
    const int top = band.top() + 2;
    const int bottom = band.top() + band.height() - strip; // exclusive
    return QRect(band.left(), top, band.width(), std::max(0, bottom - top));
}

void document_class::clear_screen_m() {
    const bool resize_was_attached = layout.m_resize_attached;
    if (resize_was_attached) detach_resize_handler();
    clear_fields();
    retire_calculator_controls();
    // mg_keyboard stays, so a rebuild after a resize opens in the same view.
    if (result_webview) result_webview->hide_pane();
    if (resize_was_attached) attach_resize_handler();
}

void document_class::retire_calculator_controls() {
    for (flat_button*& b : calc_ui().ma_btns)
        retire_silenced(b);
    calc_ui().ma_btns.clear();
    calc_ui().btn_info_text = nullptr; // a child of btn_info, deleted with it
    for (flat_button** b :
         {&calc_ui().btn_main_window, &calc_ui().btn_info, &calc_ui().btn_history,
          &calc_ui().btn_back, &calc_ui().btn_forward, &calc_ui().btn_undo, &calc_ui().btn_email,
          &calc_ui().btn_show_hide, &calc_ui().btn_clearhistory})
        retire_silenced(*b);
    for (filled_rect** r :
         {&calc_ui().r_background, &calc_ui().r_band, &calc_ui().r_panel, &calc_ui().r_line})
        retire_silenced(*r);
}

void document_class::button_show() {
    if (!scene::is_calculator(nav.mg_scene) || result.mg_keyboard) return;
    result.mg_keyboard = true;
    show_hide();
}

void document_class::button_hide() {
    if (!scene::is_calculator(nav.mg_scene) || !result.mg_keyboard) return;
    result.mg_keyboard = false;
    show_hide();
}

void document_class::btn_ClickShowHide() {
    if (calc_ui().btn_show_hide) calc_ui().btn_show_hide->reset_pressed_look();
    result.mg_keyboard = !result.mg_keyboard;
    show_hide();
}

void document_class::show_hide() {
    // Back to the keypad with the focus in the result view (the pane or its strip): the
    // selected field takes it before they hide, so it never passes through another control.
    if (result.mg_keyboard && focus_in_result_view()) {
        if (display_field* f = form_ui().ma_textFields.value(nav.mg_selected_index1).value(0))
            f->setFocus(Qt::OtherFocusReason);
    }
    if (result.mg_keyboard) {
        if (result_webview) result_webview->hide_pane();
        hist.mg_ishistory = false;
    } else {
        attach_result_pane();
        // The keyboard focus goes to the result, which a screen reader then reads out.
        if (result_webview) result_webview->focus();
    }
    const QList<key_record>& keys =
        keypad.mg_buttons_data[size_t(std::clamp(layout.mg_orientation, 0, 1))];
    for (int i = 0; i < calc_ui().ma_btns.size(); ++i) {
        const bool usable = i < keys.size() && !keys[i].label.isEmpty() &&
                            !calc_ui().ma_btns[i]->geometry().isEmpty();
        calc_ui().ma_btns[i]->setVisible(usable && result.mg_keyboard);
    }
    update_show_hide_button();
    update_buttons_view();
    if (result.mg_keyboard) focus_selected_field();
}

// The result view covers the keypad's band, whose keys are hidden meanwhile: a shown control
// with the focus there belongs to it, whichever pane shows the result.
bool document_class::focus_in_result_view() const {
    const QWidget* holder = m_display ? m_display->focusWidget() : nullptr;
    if (!holder || !holder->isVisible() || holder->window() != m_display) return false;
    const QRect place(holder->mapTo(m_display, QPoint(0, 0)), holder->size());
    return calc_ui().band.contains(place.center());
}

void document_class::update_show_hide_button() {
    if (!scene::is_calculator(nav.mg_scene)) return;
    flat_button* email = calc_ui().btn_email;
    flat_button* bar = calc_ui().btn_show_hide;
    flat_button* clear = calc_ui().btn_clearhistory;
    if (!email || !bar || !clear) return;
    if (result.mg_keyboard) {
        for (flat_button* b : {email, bar, clear}) {
            b->hide();
            b->setEnabled(false);
        }
        return;
    }
    const layout_slot strip = shown_slot(calc_slot::band_strip);
    const QRect band = calc_ui().band;
    const int y = band.top() + band.height() - strip.height;
    const int right = layout.mg_LEFT + layout.mg_screen_width; // exclusive
    email->setGeometry(layout.mg_LEFT, y, strip.width, strip.height);
    clear->setGeometry(right - strip.width, y, strip.width, strip.height);
    const int bar_left = layout.mg_LEFT + strip.width + 2;
    const int bar_right = hist.mg_ishistory ? right - strip.width - 2 : right;
    bar->setGeometry(bar_left, y, std::max(0, bar_right - bar_left), strip.height);
    for (flat_button* b : {email, bar}) {
        b->setEnabled(true);
        b->show();
        b->raise();
    }
    clear->setEnabled(hist.mg_ishistory);
    clear->setVisible(hist.mg_ishistory);
    if (hist.mg_ishistory) clear->raise();
    show_results(hist.mg_ishistory ? hist.mg_history.value(nav.mg_scene) : result.mg_result, 0);
}
