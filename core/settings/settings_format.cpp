/*
 * Writes the settings as one line of text and reads them back, both driven by the table keys,
 * whose rows hold a key, its kind, its range and the functions that get and set the value. Writing
 * joins key, value text and semicolon row by row. Reading looks for each row's key, cuts out the
 * value, turns it into a number, checks it and stores it in the caller's settings_values; a
 * setting whose key is not found keeps the value it came in with.
 */
#include "settings_format.h"
#include "numbers/number_limits.h"
#include "numbers/number_text.h"
#include "texts/languages.h"
#include "themes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {

enum class value_kind {
    colour_pair, // "theme_textcolour": the theme is read, both are written
    whole,       // truncated toward zero
    real,
    flag, // "1" is true, anything else false
};

// What a value out of its range does.
enum class out_of_range { taken_as_missing, fallback };

struct settings_key {
    const char* key;
    value_kind kind;
    double not_a_number; // what a text that is no number reads as
    double low, high;    // the range, inclusive
    out_of_range rule;
    double (*fallback)(const settings_values&); // with out_of_range::fallback
    double (*get)(const settings_values&);
    void (*set)(settings_values&, double);
};

// Also fills the fallback column of the rows marked keep, where it is not called.
double zero(const settings_values&) {
    return 0;
}
// The unit choice decides the fallback: a weight out of range becomes 143 when format[0] is 0 and
// 65 otherwise.
bool in_lb(const settings_values& v) {
    return v.format[0] == 0;
}
bool in_ft(const settings_values& v) {
    return v.format[1] == 0;
}

constexpr auto keep = out_of_range::taken_as_missing;
constexpr auto replace = out_of_range::fallback;
constexpr auto whole = value_kind::whole;
constexpr auto real = value_kind::real;
constexpr auto flag = value_kind::flag;

// Expands to two table entries, the getter and the setter; having no captures, both lambdas
// convert to plain function pointers. For an element such as format[0] decltype can name a
// reference, which must be removed before the type can serve in the cast.
#define SETTING(member)                                                                            \
    [](const settings_values& v) { return double(v.member); }, [](settings_values& v, double x) {  \
        v.member = std::remove_reference_t<decltype(v.member)>(x);                                 \
    }

// In file order; the units come before the values measured in them, whose fallbacks follow
// the units.
// clang-format off
const settings_key keys[] = {
    // key               kind                    NaN  low  high  out of range  fallback
    {"btncolor_",        value_kind::colour_pair, 0,  0,   theme_count - 1, keep, zero, SETTING(bgcolor)},
    {"mg_language_",     whole,                  0,   0,   language_count - 1, keep, zero, SETTING(language)},
    {"mg_DP_max_",       whole,                  0,   0,   max_decimal_places, keep, zero, SETTING(places)},
    {"mg_format0_",      whole,                  0,   0,   1,    replace, zero, SETTING(format[0])},
    {"mg_format1_",      whole,                  0,   0,   1,    replace, zero, SETTING(format[1])},
    {"mg_format2_",      whole,                  0,   0,   1,    replace, zero, SETTING(format[2])},
    {"mg_format3_",      whole,                  0,   0,   4,    replace, zero, SETTING(format[3])},
    {"mg_age_",          whole,                  35,  0,   999,  replace,
        [](const settings_values&) { return 32.0; },                          SETTING(age)},
    {"mg_weight_",       real,                   0,   0,   999,  replace,
        [](const settings_values& v) { return in_lb(v) ? 143.0 : 65.0; },     SETTING(weight)},
    {"mg_height1_",      real,                   0,   0,   999,  replace,
        [](const settings_values& v) { return in_ft(v) ? 5.0 : 172.0; },      SETTING(height1)},
    {"mg_height2_",      real,                   0,   0,   999,  replace,
        [](const settings_values& v) { return in_ft(v) ? 7.0 : 0.0; },        SETTING(height2)},
    {"mg_bmi_",          real,                   0,   0,   300,  replace,
        [](const settings_values&) { return 21.0; },                          SETTING(bmi)},
    {"mg_selectable0_",  flag,                   0,   0,   1,    keep,    zero, SETTING(selectable[0])},
    {"mg_selectable1_",  flag,                   0,   0,   1,    keep,    zero, SETTING(selectable[1])},
    {"mg_selectable2_",  flag,                   0,   0,   1,    keep,    zero, SETTING(selectable[2])},
};
// clang-format on

#undef SETTING

QString written_value(const settings_key& k, const settings_values& v) {
    switch (k.kind) {
    case value_kind::colour_pair:
        return QString("%1_%2").arg(v.bgcolor).arg(v.textcolor);
    case value_kind::whole:
        return QString::number(int(k.get(v)));
    case value_kind::real:
        return number_text(k.get(v));
    case value_kind::flag:
        return k.get(v) != 0 ? "1" : "0";
    }
    return {};
}

// The value of key in text: the text after the last "_" before the first ";" that follows
// the key's first occurrence; for a colour pair the text between the two last "_".
bool find_value(const QString& text, const settings_key& k, QString& value) {
    const qsizetype at = text.indexOf(QLatin1String(k.key));
    if (at < 0) return false;
    const qsizetype end = text.indexOf(';', at);
    if (end < 0) return false;
    const qsizetype underscore = text.lastIndexOf('_', end);
    if (underscore < 0) return false;
    if (k.kind != value_kind::colour_pair) {
        value = text.mid(underscore + 1, end - underscore - 1);
        return true;
    }
    // In "btncolor_3_1;" the last underscore stands before the 1 and this one before the 3, so the
    // value is "3". lastIndexOf takes a start of -1 as the end of the text, hence the separate
    // case for an underscore at 0.
    const qsizetype before = underscore > 0 ? text.lastIndexOf('_', underscore - 1) : -1;
    if (before < 0) return false;
    value = text.mid(before + 1, underscore - before - 1);
    return true;
}

void read_key(const settings_key& k, const QString& value, settings_values& v) {
    const double number = read_file_number(value);
    // NaN has to be replaced before the range check, where it would fail both comparisons and
    // count as out of range: for mg_age_ the text "abc" gives 35, while "1000" gives the fallback
    // 32. Truncation also comes first, so "33.9" is stored as 33.
    const double read = std::isnan(number)           ? k.not_a_number
                        : k.kind == value_kind::real ? number
                                                     : std::trunc(number);
    if (k.kind == value_kind::flag) return k.set(v, read == 1 ? 1 : 0);
    if (read >= k.low && read <= k.high) return k.set(v, read);
    if (k.rule == out_of_range::fallback) k.set(v, k.fallback(v));
}

} // namespace

double read_file_number(const QString& text) {
    const double v = read_number(text);
    if (std::isnan(v)) return v;
    const QString trimmed = text.trimmed();
    const bool has_letter =
        std::any_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isLetter(); });
    // A numeral with a letter counts only in the exact form number_text writes: "3e-7" and "1e+21"
    // are accepted, "1e3" is not, since that value is written "1000". An empty text has no letter
    // and reads as 0, not NaN.
    if (!has_letter || number_text(v) == trimmed) return v;
    return std::numeric_limits<double>::quiet_NaN();
}

// No value text contains a semicolon, and only the colour pair contains an underscore; find_value
// relies on both to cut the values out again.
QString settings_line(const settings_values& values) {
    QString line;
    for (const settings_key& k : keys)
        line += QLatin1String(k.key) + written_value(k, values) + ";";
    return line;
}

// The text may hold the keys in any order, but they are read in table order, so the units are set
// before a fallback asks for them. If a unit's key is missing, the unit already in values decides.
void read_settings_line(const QString& text, settings_values& values) {
    for (const settings_key& k : keys) {
        QString value;
        if (find_value(text, k, value)) read_key(k, value, values);
    }
}
