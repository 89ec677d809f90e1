#include "shell/document.h"

// Placeholder definitions until this subsystem lands.

void document_class::calculate1() {}
void document_class::calculate2() {}
