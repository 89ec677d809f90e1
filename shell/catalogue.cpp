#include "shell/document.h"

// Placeholder definitions until this subsystem lands.

void document_class::fill_messages() {}
QString document_class::msg(int) const { return {}; }
void document_class::name_products() {}
void document_class::name_choice_lists() {}
