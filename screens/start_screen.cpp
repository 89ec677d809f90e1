/*
 * Gives the start screen's methods bodies that build no controls: init_app sets the done flag and
 * attaches the app handlers whatever its argument, and the others return at once without touching
 * state.
 */
#include "shell/document.h"

// Placeholder definitions until this subsystem lands.

void document_class::init_app(bool) {
    mg_done = true;
    attach_app_handlers();
}
void document_class::update_screen() {}
void document_class::configureListeners(image_loader*) {}
void document_class::onFileLoad(const QImage&) {}
void document_class::ioErrorHandler(const QString&) {}
void document_class::securityErrorHandler(const QString&) {}
void document_class::add_black_line() {}
void document_class::update_fields(bool) {}
void document_class::clear_screen(bool) {}
void document_class::remove_event_listeners() {}
void document_class::btn_RollOut(QObject*) {}
