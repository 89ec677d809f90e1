/*
 * Reaches the controls of the four screens on behalf of document_class. One pair of functions
 * creates and deletes the screen_controls struct, the accessors lend out its parts by reference,
 * and the rest read or change form fields and history buttons through them. The accessors go
 * straight through m_controls, so it must be set before any of them is called.
 */
#include "screen_controls.h"
#include "display_field.h"
#include "display_surface.h"
#include "document.h"
#include "flat_button.h"

#include <algorithm>
#include <array>
#include <utility>

screen_controls* document_class::new_screen_controls() {
    return new screen_controls;
}

void document_class::controls_deleter::operator()(screen_controls* c) const {
    delete c;
}

start_controls& document_class::start_ui() const {
    return m_controls->start;
}

calculator_controls& document_class::calc_ui() const {
    return m_controls->calculator;
}

form_controls& document_class::form_ui() const {
    return m_controls->form;
}

settings_controls& document_class::settings_ui() const {
    return m_controls->settings;
}

bool document_class::has_field(int row) const {
    return form_ui().ma_textFields.value(row).value(0) != nullptr;
}

// A missing row and an empty field both give an empty string; has_field tells them apart.
QString document_class::field_text(int row) const {
    const display_field* f = form_ui().ma_textFields.value(row).value(0);
    return f ? f->text() : QString();
}

void document_class::set_field_text(int row, const QString& text) {
    if (display_field* f = form_ui().ma_textFields.value(row).value(0)) f->setText(text);
}

void document_class::set_field_selectable(int row, bool selectable) {
    if (display_field* f = form_ui().ma_textFields.value(row).value(0))
        f->set_selectable(selectable);
}

// Moves the focus before it switches any button off, then applies the four states.
void document_class::enable_history_buttons(bool history, bool back, bool forward, bool undo) {
    calculator_controls& ui = calc_ui();
    const std::array<std::pair<flat_button*, bool>, 4> wanted{{{ui.btn_history, history},
                                                               {ui.btn_back, back},
                                                               {ui.btn_forward, forward},
                                                               {ui.btn_undo, undo}}};
    // Buttons outside the four wanted ones, such as btn_info, keep their present state.
    const auto on_after = [&wanted](const QWidget* b) {
        for (const auto& [button, on] : wanted)
            if (button == b) return on;
        return b->isEnabled();
    };
    // A button that turns off with the focus on it (Undo after its press) hands the focus
    // first to the nearest button of the toolbar that stays on, so the focus never jumps away.
    QList<flat_button*> bar;
    for (flat_button* b : {ui.btn_main_window, ui.btn_info, ui.btn_history, ui.btn_back,
                           ui.btn_forward, ui.btn_undo})
        if (b && b->isVisible()) bar << b;
    // Sorted by x, so that neighbours in the list are neighbours on screen.
    std::stable_sort(bar.begin(), bar.end(),
                     [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    const qsizetype held = m_display ? bar.indexOf(m_display->focusWidget()) : -1;
    if (held >= 0 && !on_after(bar[held])) {
        const Qt::FocusReason why =
            bar[held]->shows_focus_frame() ? Qt::TabFocusReason : Qt::OtherFocusReason;
        bool moved = false;
        // Searches outwards, right before left: with held 3 of 6 it tries 4, 2, 5, 1, then 0.
        for (qsizetype step = 1; step < bar.size() && !moved; ++step)
            for (const qsizetype at : {held + step, held - step})
                if (!moved && at >= 0 && at < bar.size() && on_after(bar[at])) {
                    // The chosen button may only be due to turn on in this call, and a disabled
                    // widget cannot take the focus.
                    bar[at]->setEnabled(true);
                    bar[at]->setFocus(why);
                    moved = true;
                }
    }
    for (const auto& [button, on] : wanted)
        if (button) button->setEnabled(on);
}
