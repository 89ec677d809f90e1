#include "body_bounds.h"
#include "calculation.h"
#include "exact_steps.h"
#include "form_rows.h"
#include "form_table.h"
#include "result_lines.h"
#include "unit_factors.h"

// BMI from weight and height, or the weight that gives a typed BMI at that height.

namespace {

constexpr int bmi_row = 0;
constexpr int weight_row = 1;

// Languages whose results leave out the table of category bounds.
bool shows_category_table(int language) {
    return language != language::turkish && language != language::japanese &&
           language != language::korean && language != language::chinese;
}

// Reads the rows in order, the emptied target among them, then checks what was given: the
// inputs in kg/m², kilograms and metres, the target left at zero.
std::optional<calc_failure> read_bmi_inputs(const calc_input& in, const QStringList& fields,
                                            bool solve_weight, QList<input_slot>& slots,
                                            form_values& v) {
    if (const auto failure =
            read_form_rows(in, fields, form_of(calculator_kind::bmi), height_in::metres, slots, v))
        return failure;
    // The emptied target is always missing; anything more is a field left empty.
    if (v.missing > 1) return calc_failure::missing_field;
    // The typed values are held to the body bounds; the computed one is not.
    if (solve_weight) {
        const double bmi = checked_value(in.numbers, v.bmi);
        if (body_bounds::typed_bmi.excludes(bmi)) return calc_failure::out_of_range;
    } else {
        const double kg = checked_value(in.numbers, v.weight);
        if (body_bounds::weight_kg.excludes(kg)) return calc_failure::out_of_range;
    }
    const double metres = checked_value(in.numbers, v.height);
    if (body_bounds::height_m.excludes(metres)) return calc_failure::out_of_range;
    return std::nullopt;
}

// One line a category: "BMI< 18.5 - ", "18.5 ≤ BMI< 25 - ", ..., "30 ≤ BMI - " and its name.
QString category_table(const language_texts& t) {
    const QString bmi = t[message::bmi_short];
    const QString at_least = QString::fromUtf8(" ≤ ");
    QString table;
    for (size_t category = 0; category <= bmi_category_bounds.size(); ++category) {
        QString row;
        if (category > 0) row += bound_text(bmi_category_bounds[category - 1]) + at_least;
        row += bmi;
        if (category < bmi_category_bounds.size())
            row += "< " + bound_text(bmi_category_bounds[category]);
        row += " - " + t[category_message(bmi_category(category))];
        table += row + "<br>";
    }
    return table;
}

// The computed value, and the healthy weights at that height.
struct bmi_values {
    fraction computed, low, high;
};

bool compute_values(const calc_input& in, bool solve_weight, const form_values& v, bmi_values& r) {
    exact_steps steps(in.numbers);
    const fraction h2 = steps.mul(v.height, v.height);
    r.computed = solve_weight ? steps.mul(v.bmi, h2) : steps.div(v.weight, h2);
    r.low = steps.mul(healthy_bmi_low, h2);
    r.high = steps.mul(healthy_bmi_high, h2);
    if (selected_index(in.format, choice::weight_unit) == 0) {
        const fraction per_lb = steps.constant(unit_factor::kg_per_lb);
        if (solve_weight) r.computed = steps.div(r.computed, per_lb);
        r.low = steps.div(r.low, per_lb);
        r.high = steps.div(r.high, per_lb);
    }
    return steps.ok();
}

// The category follows the unrounded BMI: 24.98 shows as 25 but is healthy.
bmi_reading reading_of(const calc_input& in, bool solve_weight, const form_values& v,
                       const bmi_values& r, const calc_outcome& out) {
    const double bmi = solve_weight ? checked_value(in.numbers, v.bmi) : read_number(out.value);
    bmi_reading reading;
    reading.bmi = bmi;
    reading.bmi_shown = solve_weight ? out.slots[slot_index::bmi].value : out.shown;
    reading.category = category_of(bmi);
    reading.category_text = in.texts.trimmed(category_message(reading.category));
    reading.healthy_low = checked_value(in.numbers, r.low);
    reading.healthy_high = checked_value(in.numbers, r.high);
    reading.healthy_low_shown = in.numbers.displayed(reading.healthy_low);
    reading.healthy_high_shown = in.numbers.displayed(reading.healthy_high);
    return reading;
}

QString bmi_text(const calc_input& in, bool solve_weight, const bmi_reading& reading,
                 const calc_outcome& out) {
    const language_texts& t = in.texts;
    const auto& slots = out.slots;
    const bool green = reading.category == bmi_category::healthy;
    const QString weight_unit = "(" + selected_label(t, in.format, choice::weight_unit) + ")";

    QString text = t[message::calculate] +
                   lower_case_in(t.language_number,
                                 t.trimmed(solve_weight ? message::weight : message::bmi_title)) +
                   ":<br>";
    text += height_line(in, slots) + ", " + t.trimmed(message::weight) + ": " +
            (solve_weight ? out.shown : slots[slot_index::weight].value) + weight_unit + "<br>";
    const QString& shown_bmi = reading.bmi_shown;
    text += t[message::bmi_short] + "= " +
            (green ? R"(<div class="green">)" + shown_bmi + "</div>" : shown_bmi) + " - " +
            t[category_message(reading.category)] + "<br>";
    text += t.trimmed(message::healthy_range) + ": <b>" + reading.healthy_low_shown + weight_unit +
            " - " + reading.healthy_high_shown + weight_unit + "</b>" + "<br><br>";
    if (shows_category_table(t.language_number)) text += category_table(t);
    return text;
}

} // namespace

calc_outcome compute_bmi(const calc_input& in) {
    calc_outcome out;
    out.slots = in.slots;
    out.slots.resize(slot_index::count);
    // A typed, selectable BMI asks for the weight; otherwise the BMI is computed. The target is
    // emptied before any check, so a failure leaves it empty.
    const bool solve_weight =
        !in.fields.value(bmi_row).isEmpty() && out.slots[slot_index::bmi].selectable;
    const int target_row = solve_weight ? weight_row : bmi_row;
    const int target_slot = slot_of_row(form_of(calculator_kind::bmi), target_row);
    QStringList fields = in.fields;
    if (target_row < fields.size()) fields[target_row].clear();
    out.slots[target_slot].value.clear();
    out.field = field_write{target_row, QString()};

    form_values v;
    if (const auto failure = read_bmi_inputs(in, fields, solve_weight, out.slots, v))
        return failed(out, in.texts, *failure);
    bmi_values r;
    if (!compute_values(in, solve_weight, v, r))
        return failed(out, in.texts, calc_failure::incorrect_value);

    // The copies change only with a result, so a failed calculation leaves them alone.
    if (solve_weight)
        out.copies.bmi = read_number(out.slots[slot_index::bmi].value);
    else
        out.copies.weight = read_number(out.slots[slot_index::weight].value);
    out.copies.height1 = read_number(out.slots[slot_index::height].value);
    out.copies.height2 = read_number(out.slots[slot_index::inches].value);

    out.value = in.numbers.write(r.computed);
    out.shown = in.numbers.displayed(read_number(out.value));
    // The locked field gets the value without announcing an edit; the flags stay.
    out.field->text = out.shown;
    out.slots[target_slot].value = out.shown;
    out.bmi = reading_of(in, solve_weight, v, r, out);
    out.text = bmi_text(in, solve_weight, *out.bmi, out);
    out.entry = snapshot_of(calculator_kind::bmi, out.slots, in.format, in.last_key, in.period);
    return out;
}
