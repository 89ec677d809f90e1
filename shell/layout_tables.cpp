#include "shell/document.h"

// Placeholder definitions until this subsystem lands.

void document_class::fill_layout_tables() {}
