#include "shell/document.h"

// Placeholder definitions until this subsystem lands.

void document_class::btn_Click(QObject*) {}
void document_class::process_button(const QString&, const QString&) {}
