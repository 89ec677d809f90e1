#include "shell/document.h"

// Placeholder definitions until this subsystem lands.

void document_class::init_app99() {}
void document_class::clear_screen99() {}
void document_class::btn_aboutClick() {}
void document_class::btn_settingsClick() {}
void document_class::btn_languageActivate() {}
void document_class::btn_languageDeactivate() {}
void document_class::btn_languageClick() {}
void document_class::btn_DPActivate() {}
void document_class::btn_DPDeactivate() {}
void document_class::btn_DPClick() {}
void document_class::btn_triangle21Click() {}
void document_class::btn_triangle31Click() {}
void document_class::btn_colorClick(QObject*) {}
void document_class::process_color(const QString&, const QString&) {}
void document_class::mb_app_versionClick() {}
void document_class::btn_termsClick() {}
void document_class::m_HelpBtnClick() {}
void document_class::m_OtherBtnClick() {}
void document_class::btn_okClick() {}
void document_class::update_settings_in() {}
