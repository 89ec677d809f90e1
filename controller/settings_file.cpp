#include "calculators/form_table.h"
#include "document.h"
#include "settings/settings_format.h"
#include "storage.h"

#include <QDir>

// The controller's preferences and values to and from the settings file, whose text format
// and key table live in core/settings/settings_format.cpp.

namespace {

// The file keeps the BMI screen's lock flags as a history entry does: the BMI, the weight and
// the height.
const auto& locked_rows() {
    return form_of(calculator_kind::bmi).rows;
}

settings_values values_of(const document_class& doc) {
    settings_values v;
    v.bgcolor = doc.prefs.mg_bgcolor;
    v.textcolor = doc.prefs.mg_textcolor;
    v.language = doc.prefs.mg_language;
    v.places = doc.prefs.mg_DP_max;
    v.format = doc.input.mga_format;
    v.age = doc.input.mg_age;
    v.weight = doc.input.mg_weight;
    v.height1 = doc.input.mg_height1;
    v.height2 = doc.input.mg_height2;
    v.bmi = doc.input.mg_bmi;
    for (const form_row& row : locked_rows())
        if (row.lock != kept_lock::none)
            v.selectable[size_t(row.lock)] = doc.input.ma_mg_Coefficients[row.slot][0].selectable;
    return v;
}

void apply_values(document_class& doc, const settings_values& v) {
    doc.prefs.mg_bgcolor = v.bgcolor;
    doc.prefs.mg_language = v.language;
    doc.prefs.mg_DP_max = v.places;
    doc.input.mga_format = v.format;
    doc.input.mg_age = v.age;
    doc.input.mg_weight = v.weight;
    doc.input.mg_height1 = v.height1;
    doc.input.mg_height2 = v.height2;
    doc.input.mg_bmi = v.bmi;
    for (const form_row& row : locked_rows())
        if (row.lock != kept_lock::none)
            doc.input.ma_mg_Coefficients[row.slot][0].selectable = v.selectable[size_t(row.lock)];
}

} // namespace

QString document_class::settings_path() const {
    return QDir(device.m_facts.storage_dir).filePath("caldrano_dat.txt");
}

void document_class::save_dat() {
    // A failed write keeps the previous file whole; the app has no message for it, so it is
    // told on stderr only.
    const QString path = settings_path();
    QString error;
    if (!storage::write_text(path, settings_line(values_of(*this)), error))
        qWarning("caldrano: cannot save the settings to %s: %s", qPrintable(path),
                 qPrintable(error));
}

void document_class::load_dat() {
    const QString path = settings_path();
    storage::remove_stale_temporaries(path); // left by a save that was cut short
    if (!storage::file_exists(path)) return;
    QString text;
    if (!storage::read_text(path, text, settings_file_bound)) {
        prefs.mg_bgcolor = 0;
        return;
    }
    settings_values v = values_of(*this);
    read_settings_line(text, v);
    apply_values(*this, v);
}
