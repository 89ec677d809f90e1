/*
 * Owns the making and deleting of the screen_controls block and gives document_class access to its
 * parts. m_controls must be set before an accessor such as form_ui runs, because each dereferences
 * it directly. The row helpers go through form_ui and do nothing, or give an empty answer, for a
 * row that has no field.
 */
#include "screens/screen_controls.h"
#include "platform/display_field.h"
#include "platform/flat_button.h"
#include "shell/document.h"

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
    // value() returns an empty list for a row out of range, and value(0) of that is a null
    // pointer, so no bounds check is needed.
    return form_ui().ma_textFields.value(row).value(0) != nullptr;
}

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

void document_class::enable_history_buttons(bool history, bool back, bool forward, bool undo) {
    const auto set = [](flat_button* b, bool enabled) {
        if (b) b->setEnabled(enabled);
    };
    calculator_controls& ui = calc_ui();
    set(ui.btn_history, history);
    set(ui.btn_back, back);
    set(ui.btn_forward, forward);
    set(ui.btn_undo, undo);
}
