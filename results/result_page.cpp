#include "shell/document.h"

// Placeholder definitions until this subsystem lands.

void document_class::fill_result_formats() {}
void document_class::show_results(const QString&, int) {}
void document_class::update_header_font() {}
