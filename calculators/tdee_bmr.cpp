#include "calculators/exact_steps.h"
#include "calculators/result_lines.h"
#include "numbers/number_text.h"
#include "shell/document.h"

#include <optional>

// TDEE and BMR: the Mifflin-St Jeor basal rate, for TDEE times the activity multiplier.

namespace {

enum class energy_kind { tdee, bmr };

// The inputs in years, kilograms and centimetres.
struct body_values {
    fraction age;
    fraction weight;
    fraction height;
};

// Reads the shown rows in order into their slots and exact values, then checks the ranges.
// Gives the failure that ends the calculation, if any. Rows are read before anything is
// counted as missing, so a text that does not read wins over an empty field before it.
std::optional<calc_failure> read_body_values(document_class& doc, body_values& in) {
    exact_steps steps(doc);
    int missing = 0;
    const int n = doc.field_count();
    for (int row = 0; row < n; ++row) {
        const QString text = shown_field_text(doc, row);
        QString& slot = doc.ma_mg_Coefficients[row][0].value;
        // An empty inches field reads as 0 inches; every other empty field is missing.
        if (row != 3 && text.isEmpty()) {
            slot.clear();
            ++missing;
            continue;
        }
        const fraction value = doc.prepare3(text);
        if (!value.is_valid()) return calc_failure::incorrect_value;
        slot = text;
        switch (row) {
        case 0:
            in.age = value;
            break;
        case 1:
            in.weight = selected_index(doc, 0) == 0
                            ? steps.mul(value, steps.constant(doc.mg_coef_lb))
                            : value;
            break;
        case 2:
            in.height = selected_index(doc, 1) == 1
                            ? value
                            : steps.mul(value, steps.constant(doc.mg_coef_ft));
            break;
        default:
            in.height = steps.add(in.height, steps.mul(value, steps.constant(doc.mg_coef_in)));
            break;
        }
        if (!steps.ok()) return calc_failure::incorrect_value;
    }
    if (missing > 0) return calc_failure::missing_field;
    // Bounds are inclusive; age has no upper bound.
    if (checked_value(doc, in.age) < 3) return calc_failure::out_of_range;
    const double kg = checked_value(doc, in.weight);
    if (kg < 20 || kg > 1000) return calc_failure::out_of_range;
    const double cm = checked_value(doc, in.height);
    if (cm < 50 || cm > 500) return calc_failure::out_of_range;
    return std::nullopt;
}

void fail(document_class& doc, calc_failure failure) {
    doc.mg_result = failure_text(doc, failure);
    doc.show_results(doc.mg_result, 0);
}

void calculate_energy(document_class& doc, energy_kind kind) {
    body_values in;
    if (const auto failure = read_body_values(doc, in)) return fail(doc, *failure);

    // E = 10 weight + 6.25 height - 5 age + s, in this order; the age as typed (25.5 stays).
    exact_steps steps(doc);
    const bool male = selected_index(doc, 2) == 0;
    fraction e = steps.mul({10, 1}, in.weight);
    e = steps.add(e, steps.mul({625, 100}, in.height));
    e = steps.sub(e, steps.mul({5, 1}, in.age));
    e = steps.add(e, {male ? 5.0 : -161.0, 1});
    if (kind == energy_kind::tdee) {
        const QString multiplier = doc.mg_format_data[3][selected_index(doc, 3)].coef;
        e = steps.mul(e, steps.constant(multiplier));
    }
    // Only ages in the thousands leave the arithmetic range.
    if (!steps.ok()) return fail(doc, calc_failure::incorrect_value);

    // The copies change only with a result, so a failed calculation leaves them alone.
    const auto& slots = doc.ma_mg_Coefficients;
    doc.mg_age = read_int32(slots[0][0].value);
    doc.mg_weight = read_number(slots[1][0].value);
    doc.mg_height1 = read_number(slots[2][0].value);
    doc.mg_height2 = read_number(slots[3][0].value);

    doc.mg_value = doc.convert_fraction(e);
    const QString shown = doc.displayed_value(read_number(doc.mg_value));
    const QString unit = unit_fraction(doc, trimmed_message(doc, 33), trimmed_message(doc, 34));
    const QString value_part = "<b>" + shown + "</b> " + unit + "<br>";
    const QString gender = trimmed_message(doc, 16) + ": " + selected_label(doc, 2);
    const QString age = trimmed_message(doc, 13) + ": " + slots[0][0].value + "<br>";
    const QString weight = trimmed_message(doc, 14) + ": " + slots[1][0].value + "(" +
                           selected_label(doc, 0) + ")" + "<br>";
    QString text;
    if (kind == energy_kind::tdee) {
        // Most languages put no name before the value.
        const QString name = doc.msg(32);
        text = doc.msg(31) + "<br>" + (name.isEmpty() ? QString() : name + "= ") + value_part +
               gender + "<br>" + age + height_line(doc) + "<br>" + weight +
               trimmed_message(doc, 17) + ": " + selected_label(doc, 3) + "<br>";
    } else {
        text = doc.msg(35) + "<br>" + doc.msg(42) + "= " + value_part + age + height_line(doc) +
               "<br>" + weight + gender;
    }
    doc.mg_result = text;
    doc.record_calculation(doc.mg_result);
    doc.show_results(doc.mg_result, 1);
}

} // namespace

void document_class::calculate1() {
    calculate_energy(*this, energy_kind::tdee);
}

void document_class::calculate2() {
    calculate_energy(*this, energy_kind::bmr);
}
