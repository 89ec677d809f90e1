/*
 * Gives document_class some of its screen hooks: init_app_m sets mg_done before it attaches the
 * handlers, and the other hooks have empty bodies.
 */
#include "shell/document.h"

// Placeholder definitions until this subsystem lands.

void document_class::init_app_m() {
    mg_done = true;
    attach_app_handlers();
}
void document_class::update_screen_m() {}
void document_class::clear_screen_m(bool) {}
void document_class::button_show() {}
void document_class::button_hide() {}
void document_class::btn_ClickShowHide() {}
void document_class::show_hide() {}
void document_class::update_show_hide_button() {}
