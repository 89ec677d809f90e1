#include "shell/document.h"

// Placeholder definitions until this subsystem lands.

void document_class::handleResize() {}
int document_class::processResize(double) { return 1; }
bool document_class::is_safe_area(int, int) { return false; }
void document_class::resize_elements() {}
int document_class::recalculate(int value, int, bool) const { return value; }
void document_class::attach_resize_handler() { m_resize_attached = true; }
void document_class::detach_resize_handler() { m_resize_attached = false; }
