#include "numbers/number_text.h"
#include "platform/storage.h"
#include "shell/document.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The value of key in text: the text after the last "_" before the first ";" that follows
// the key's first occurrence. Sets underscore to that "_" (for the theme's second value).
bool find_value(const QString& text, const QString& key, QString& value, qsizetype& underscore) {
    const qsizetype at = text.indexOf(key);
    if (at < 0) return false;
    const qsizetype end = text.indexOf(';', at);
    if (end < 0) return false;
    underscore = text.lastIndexOf('_', end);
    if (underscore < 0) return false;
    value = text.mid(underscore + 1, end - underscore - 1);
    return true;
}

// A number in the file is a decimal numeral: a sign, digits and at most one ".". A text with a
// letter is not a number ("1e2", "inf"), except the exponent forms the writer itself puts down
// for very small or large values ("3e-9"), so that a saved value reads back as it was.
double read_file_number(const QString& text) {
    const double v = read_number(text);
    if (std::isnan(v)) return v;
    const QString trimmed = text.trimmed();
    const bool has_letter =
        std::any_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isLetter(); });
    if (!has_letter || number_text(v) == trimmed) return v;
    return std::numeric_limits<double>::quiet_NaN();
}

// Integer reading: truncated toward zero; a text that is not a number gives not_a_number.
double read_integer(const QString& text, double not_a_number) {
    const double v = read_file_number(text);
    return std::isnan(v) ? not_a_number : std::trunc(v);
}

// Number reading: a text that is not a number gives not_a_number.
double read_value(const QString& text, double not_a_number) {
    const double v = read_file_number(text);
    return std::isnan(v) ? not_a_number : v;
}

bool within(double v, double low, double high) {
    return v >= low && v <= high;
}

QString flag(bool b) {
    return b ? "1" : "0";
}

} // namespace

QString document_class::settings_path() const {
    return QDir(m_facts.storage_dir).filePath("caldrano_dat.txt");
}

void document_class::save_dat() {
    const QString line =
        QString("btncolor_%1_%2;").arg(mg_bgcolor).arg(mg_textcolor) +
        QString("mg_language_%1;").arg(mg_language) + QString("mg_DP_max_%1;").arg(mg_DP_max) +
        QString("mg_format0_%1;").arg(mga_format[0]) +
        QString("mg_format1_%1;").arg(mga_format[1]) +
        QString("mg_format2_%1;").arg(mga_format[2]) +
        QString("mg_format3_%1;").arg(mga_format[3]) + QString("mg_age_%1;").arg(mg_age) +
        "mg_weight_" + number_text(mg_weight) + ";" + "mg_height1_" + number_text(mg_height1) +
        ";" + "mg_height2_" + number_text(mg_height2) + ";" + "mg_bmi_" + number_text(mg_bmi) +
        ";" + "mg_selectable0_" + flag(ma_mg_Coefficients[4][0].selectable) + ";" +
        "mg_selectable1_" + flag(ma_mg_Coefficients[1][0].selectable) + ";" + "mg_selectable2_" +
        flag(ma_mg_Coefficients[2][0].selectable) + ";";
    // A failed write keeps the previous file whole; there is no message for it.
    storage::write_text(settings_path(), line);
}

void document_class::load_dat() {
    const QString path = settings_path();
    if (!storage::file_exists(path)) return;
    QString text;
    if (!storage::read_text(path, text)) {
        mg_bgcolor = 0;
        return;
    }
    QString v;
    qsizetype us = -1;

    // Theme, language and decimal places outside their range are taken as missing.
    if (find_value(text, "btncolor_", v, us)) {
        const qsizetype before = us > 0 ? text.lastIndexOf('_', us - 1) : -1;
        if (before >= 0) {
            const double t = read_integer(text.mid(before + 1, us - before - 1), 0);
            if (within(t, 0, 6)) mg_bgcolor = int(t);
        }
    }
    if (find_value(text, "mg_language_", v, us)) {
        const double t = read_integer(v, 0);
        if (within(t, 0, 18)) mg_language = int(t);
    }
    if (find_value(text, "mg_DP_max_", v, us)) {
        const double t = read_integer(v, 0);
        if (within(t, 0, 8)) mg_DP_max = int(t);
    }
    static const char* const format_keys[4] = {"mg_format0_", "mg_format1_", "mg_format2_",
                                               "mg_format3_"};
    for (int k = 0; k < 4; ++k) {
        if (!find_value(text, format_keys[k], v, us)) continue;
        const double t = read_integer(v, 0);
        mga_format[size_t(k)] = within(t, 0, choice_list_lengths[size_t(k)] - 1) ? int(t) : 0;
    }
    if (find_value(text, "mg_age_", v, us)) {
        const double t = read_integer(v, 35);
        mg_age = within(t, 0, 999) ? int(t) : 32;
    }
    const bool lb = mga_format[0] == 0;
    const bool ft = mga_format[1] == 0;
    if (find_value(text, "mg_weight_", v, us)) {
        const double t = read_value(v, 0);
        mg_weight = within(t, 0, 999) ? t : (lb ? 143 : 65);
    }
    if (find_value(text, "mg_height1_", v, us)) {
        const double t = read_value(v, 0);
        mg_height1 = within(t, 0, 999) ? t : (ft ? 5 : 172);
    }
    if (find_value(text, "mg_height2_", v, us)) {
        const double t = read_value(v, 0);
        mg_height2 = within(t, 0, 999) ? t : (ft ? 7 : 0);
    }
    if (find_value(text, "mg_bmi_", v, us)) {
        const double t = read_value(v, 0);
        mg_bmi = within(t, 0, 300) ? t : 21;
    }
    static const struct {
        const char* key;
        int slot;
    } selectable_keys[3] = {{"mg_selectable0_", 4}, {"mg_selectable1_", 1}, {"mg_selectable2_", 2}};
    for (const auto& s : selectable_keys)
        if (find_value(text, s.key, v, us))
            ma_mg_Coefficients[s.slot][0].selectable = read_integer(v, 0) == 1;
}
