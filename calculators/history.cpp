/*
 * Gives the history, undo and toolbar methods of the controller empty bodies, so a calculation can
 * call record_calculation and nothing is stored.
 */
#include "shell/document.h"

// Placeholder definitions until this subsystem lands.

void document_class::record_calculation(const QString&) {}
void document_class::history_back() {}
void document_class::history_forward() {}
void document_class::show_instance() {}
void document_class::clear_history() {}
void document_class::take_undo() {}
void document_class::empty_undo() {}
void document_class::restore_undo() {}
void document_class::update_toolbar() {}
