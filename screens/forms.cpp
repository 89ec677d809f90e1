#include "shell/document.h"

// Placeholder definitions until this subsystem lands.

void document_class::update_fields1(bool) {}
void document_class::update_fields2(bool) {}
void document_class::update_fields3(bool) {}
void document_class::clear_fields(bool) {}
void document_class::clear_fields_text(int) {}
void document_class::select_frame() {}
void document_class::update_frames() {}
void document_class::field_select(const QString&) {}
void document_class::field_changed(int) {}
void document_class::btn_formatActivate(int) {}
void document_class::btn_formatDeactivate(int) {}
void document_class::btn_formatChange(int, int) {}
void document_class::btn_triangleClick(int) {}
void document_class::update_selectable() {}
int document_class::update_field0_font(int) const { return 0; }
