/*
 * Turns the device facts into the device kind, the iPhone model number, the language and the
 * starting units. detect_language has to run before choose_default_units, which reads the language
 * it stores.
 */
#include "device.h"
#include "document.h"
#include "numbers/number_text.h"
#include "texts/catalogue.h"
#include "texts/languages.h"

#include <cmath>

int device_kind_from_os(const QString& os_text) {
    if (os_text.contains("iPad")) return 2;
    if (os_text.contains("iPod")) return 1;
    if (os_text.contains("iPhone")) return 0;
    return 3;
}

QString iphone_model_from_os(const QString& os_text) {
    const qsizetype at = os_text.lastIndexOf("iPhone");
    // No match (-1) and a match at position 0 both return the whole text, which detect_device
    // recognises by comparing it with its input.
    if (at <= 0) return os_text;
    QString model = os_text.mid(at + 6);
    const qsizetype comma = model.indexOf(',');
    // The comma becomes a point so that the model reads as one number: "10,3" gives 10.3.
    if (comma >= 0) model[comma] = '.';
    return model;
}

void document_class::detect_device() {
    const QString& os = device.m_facts.os_text;
    device.mg_device = device_kind_from_os(os);
    if (device.mg_device != 0) return;
    device.mgDevice = iphone_model_from_os(os);
    if (device.mgDevice == os) return; // "iPhone" only at the very start: no model number
    const double n = read_number(device.mgDevice);
    device.mg_number = std::isfinite(n) ? n : 0;
}

void document_class::detect_language() {
    prefs.mg_language = language_from_code(device.m_facts.language_code);
}

void document_class::choose_default_units() {
    input.mga_format[0] = input.mga_format[1] = start_unit(prefs.mg_language);
}
