#include "shell/device.h"
#include "numbers/number_text.h"
#include "shell/document.h"
#include "shell/languages.h"

#include <cmath>

int device_kind_from_os(const QString& os_text) {
    if (os_text.contains("iPad")) return 2;
    if (os_text.contains("iPod")) return 1;
    if (os_text.contains("iPhone")) return 0;
    return 3;
}

QString iphone_model_from_os(const QString& os_text) {
    const qsizetype at = os_text.lastIndexOf("iPhone");
    if (at <= 0) return os_text;
    QString model = os_text.mid(at + 6);
    const qsizetype comma = model.indexOf(',');
    if (comma >= 0) model[comma] = '.';
    return model;
}

void document_class::detect_device() {
    const QString& os = m_facts.os_text;
    mg_device = device_kind_from_os(os);
    if (mg_device != 0) return;
    mgDevice = iphone_model_from_os(os);
    if (mgDevice == os) return; // "iPhone" only at the very start: no model number
    const double n = read_number(mgDevice);
    mg_number = std::isfinite(n) ? n : 0;
}

void document_class::detect_language() {
    mg_language = language_from_code(m_facts.language_code);
}

void document_class::choose_default_units() {
    // English and Spanish start in lb and ft with in; every other language in kg and cm.
    const int unit = (mg_language == language::english || mg_language == language::spanish) ? 0 : 1;
    mga_format[0] = unit;
    mga_format[1] = unit;
}
