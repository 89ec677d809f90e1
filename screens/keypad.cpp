#include "shell/document.h"

// Placeholder definitions until this subsystem lands.

void document_class::fill_key_tables() {}
void document_class::update_buttons_view() {}
