#include "calc_cli.h"
#include "calc_json.h"
#include "calculators/calculation.h"
#include "calculators/form_table.h"
#include "calculators/keypad_rule.h"
#include "calculators/result_extras.h"
#include "checked_output.h"
#include "command_line.h"
#include "results/mail_text.h"
#include "settings/settings_format.h"
#include "settings/themes.h"
#include "texts/catalogue.h"

#include <QCoreApplication>

#include <cstdio>
#include <optional>

namespace {

struct usage_error {
    QString message;
};

// A form row as typed from the command line: its option, and the field and unit its value is
// read in ("the height in ft"), which a refusal names so that a value meant in another unit
// shows why it fails.
struct typed_row {
    const std::optional<QString>& value;
    QString option;
    QString read_as;
};

// Types text into a field key by key through the keypad rule; throws when it refuses a key.
void type_into(QString& field, field_kind kind, const typed_row& row) {
    for (const QChar c : *row.value) {
        const key_result typed = press_key(kind, field, QString(c));
        if (typed.effect != key_effect::edited)
            throw usage_error{QString("%1: the keypad refuses \"%2\" after \"%3\" in %4")
                                  .arg(row.option, QString(c), field, row.read_as)};
        field = typed.text;
    }
}

// The option that types a slot's value, and what it is read as.
typed_row row_of_slot(const calc_options& r, int slot, const std::array<int, 4>& format) {
    switch (slot) {
    case slot_index::age:
        return {r.age, "--age", "the age in years"};
    case slot_index::weight:
        return {r.weight, "--weight",
                "the weight in " + QString(weight_unit_names[format[choice::weight_unit]]) +
                    " (see --weight-unit)"};
    case slot_index::height:
        return {r.height, "--height",
                "the height in " + QString(height_unit_names[format[choice::height_unit]]) +
                    " (see --height-unit)"};
    case slot_index::inches:
        return {r.inches, "--inches", "the inches of the height"};
    }
    return {r.bmi, "--bmi", "the BMI"};
}

// The calculator's form as the request fills it on a fresh start: lists first (a new unit
// empties the values measured in it), then the rows in order.
calc_input typed_form(const calc_options& r) {
    calc_input in;
    in.texts = texts_of(language_from_code(r.language.value_or(system_language_code())));
    in.numbers = number_rules::with_places(r.decimals);
    in.format[choice::weight_unit] = in.format[choice::height_unit] =
        start_unit(in.texts.language_number);
    const std::optional<int> choices[4] = {r.weight_unit, r.height_unit, r.gender, r.activity};
    for (size_t list = 0; list < in.format.size(); ++list)
        if (choices[list]) in.format[list] = *choices[list];
    const bool feet = height_in_feet(in.format);
    if (r.inches && !r.inches->isEmpty() && !feet)
        throw usage_error{"--inches needs the height in ft (--height-unit ft)"};

    const form_table& form = form_of(r.form);
    for (int row = 0; row < shown_rows(form, in.format); ++row) {
        const form_row& shape = form.rows[size_t(row)];
        const typed_row typed = row_of_slot(r, shape.slot, in.format);
        in.fields << QString();
        if (typed.value && !typed.value->isEmpty())
            type_into(in.fields[row], field_kind_of(shape, feet), typed);
    }
    if (r.form == calculator_kind::bmi) {
        // Of BMI and weight, the one typed is the input and the other is locked.
        const bmi_locks locks = bmi_lock_rule(!in.fields[0].isEmpty(), !in.fields[1].isEmpty(), {});
        in.slots[slot_index::bmi].selectable = locks.bmi;
        in.slots[slot_index::weight].selectable = locks.weight;
    }
    return in;
}

int run(const calc_options& r) {
    const calc_input in = typed_form(r);
    const calc_outcome out = r.form == calculator_kind::tdee  ? compute_tdee(in)
                             : r.form == calculator_kind::bmr ? compute_bmr(in)
                                                              : compute_bmi(in);
    QByteArray bytes;
    if (r.json) {
        bytes = calc_json(r.form, in, out);
    } else {
        // The goals follow the result as the page and the mail show them; JSON always has them.
        const result_extras extras = r.goals ? extras_of(in, out) : result_extras{};
        const QString accent =
            to_css(theme_table()[size_t(settings_values{}.bgcolor)].btnovercolor);
        QString text = r.html ? out.text + extras_page(extras, accent)
                              : result_plain_text(out.text + extras_mail(extras));
        if (!text.endsWith('\n')) text += '\n';
        bytes = text.toUtf8();
    }
    if (!write_stdout(bytes)) return 1;
    return out.solved() ? 0 : 1;
}

} // namespace

int run_calc_cli(int argc, char** argv, const calc_options& options) {
    // No window, no display and no settings file: the core alone.
    QCoreApplication app(argc, argv);
    try {
        return run(options);
    } catch (const usage_error& e) {
        std::fprintf(stderr, "caldrano: %s\n", qPrintable(e.message));
        return 2;
    }
}
