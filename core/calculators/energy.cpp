/*
 * Computes the daily energy for both calculators along one path, where the kind decides the form,
 * the multiplier, the text and the goals. The rows are read into slots and exact values, checked
 * against the body ranges, put through the formula as fractions, and only then written as text.
 * Copies, goals and the history entry are filled in after the last check, so a failed calculation
 * sets none of them.
 */
#include "body_bounds.h"
#include "calculation.h"
#include "exact_steps.h"
#include "form_rows.h"
#include "form_table.h"
#include "result_lines.h"

// TDEE and BMR: the Mifflin-St Jeor basal rate, for TDEE times the activity multiplier.

namespace {

// Reads the shown rows into their slots and exact values (years, kilograms and centimetres),
// then checks the ranges. Gives the failure that ends the calculation, if any.
std::optional<calc_failure> read_body_values(const calc_input& in, const form_table& form,
                                             QList<input_slot>& slots, form_values& v) {
    if (const auto failure = read_form_rows(in, in.fields, form, height_in::centimetres, slots, v))
        return failure;
    // Must come before the ranges: an empty row leaves its value at 0, which would be reported as
    // out of range instead.
    if (v.missing > 0) return calc_failure::missing_field;
    if (checked_value(in.numbers, v.age) < body_bounds::min_age) return calc_failure::out_of_range;
    // The weight is in kilograms by now, so the same bounds serve pounds: 44 lb, about 19.96 kg,
    // falls below 20.
    const double kg = checked_value(in.numbers, v.weight);
    if (body_bounds::weight_kg.excludes(kg)) return calc_failure::out_of_range;
    const double cm = checked_value(in.numbers, v.height);
    if (body_bounds::height_cm.excludes(cm)) return calc_failure::out_of_range;
    return std::nullopt;
}

// E = 10 weight + 6.25 height - 5 age + s, in this order; the age as typed (25.5 stays).
fraction energy_of(const calc_input& in, calculator_kind kind, const form_values& v, bool& ok) {
    exact_steps steps(in.numbers);
    const bool male = selected_index(in.format, choice::gender) == 0;
    // A man of 70 kg, 175 cm and 30 years gives 700 + 1093.75 - 150 + 5 = 1648.75; for TDEE with
    // the multiplier 1.55 that becomes 2555.5625.
    fraction e = steps.mul({10, 1}, v.weight);
    e = steps.add(e, steps.mul({625, 100}, v.height));
    e = steps.sub(e, steps.mul({5, 1}, v.age));
    e = steps.add(e, {male ? 5.0 : -161.0, 1});
    if (kind == calculator_kind::tdee)
        e = steps.mul(
            e, steps.constant(activity_multiplier(selected_index(in.format, choice::activity))));
    // The caller must look at ok before using e, which is an invalid fraction once a step has
    // failed.
    ok = steps.ok();
    return e;
}

QString energy_text(const calc_input& in, calculator_kind kind, const QList<input_slot>& slots,
                    const QString& shown) {
    const language_texts& t = in.texts;
    const auto label = [&in](int list) { return selected_label(in.texts, in.format, list); };
    const QString unit = unit_fraction(in.result_format, t.trimmed(message::energy_unit),
                                       t.trimmed(message::per_day));
    const QString value_part = "<b>" + shown + "</b> " + unit + "<br>";
    const QString gender = t.trimmed(message::gender) + ": " + label(choice::gender);
    // Age and weight are quoted from the slots, as typed and in the chosen unit, not from the
    // converted values.
    const QString age = t.trimmed(message::age) + ": " + slots[slot_index::age].value + "<br>";
    const QString weight = t.trimmed(message::weight) + ": " + slots[slot_index::weight].value +
                           "(" + label(choice::weight_unit) + ")" + "<br>";
    if (kind == calculator_kind::bmr)
        return t[message::bmr_title] + "<br>" + t[message::bmr_short] + "= " + value_part + age +
               height_line(in, slots) + "<br>" + weight + gender;
    // Most languages put no name before the value.
    const QString name = t[message::tdee_name];
    return t[message::tdee_title] + "<br>" + (name.isEmpty() ? QString() : name + "= ") +
           value_part + gender + "<br>" + age + height_line(in, slots) + "<br>" + weight +
           t.trimmed(message::activity_level) + ": " + label(choice::activity) + "<br>";
}

calc_outcome compute_energy(const calc_input& in, calculator_kind kind) {
    calc_outcome out;
    out.slots = in.slots;
    // Reading the rows indexes this list by slot number, so it must have its full length first.
    out.slots.resize(slot_index::count);
    form_values v;
    if (const auto failure = read_body_values(in, form_of(kind), out.slots, v))
        return failed(out, in.texts, *failure);
    bool ok = true;
    const fraction e = energy_of(in, kind, v, ok);
    // Only ages in the thousands leave the arithmetic range.
    if (!ok) return failed(out, in.texts, calc_failure::incorrect_value);

    const auto& slots = out.slots;
    out.copies.age = read_int32(slots[slot_index::age].value);
    out.copies.weight = read_number(slots[slot_index::weight].value);
    out.copies.height1 = read_number(slots[slot_index::height].value);
    // With the height in cm the inches row is not read, so this copy comes from whatever its slot
    // held before.
    out.copies.height2 = read_number(slots[slot_index::inches].value);
    out.value = in.numbers.write(e);
    out.shown = in.numbers.displayed(read_number(out.value));
    out.text = energy_text(in, kind, slots, out.shown);
    // The goals start from the exact e, so the rounding of the displayed value does not carry into
    // them. Index 0 is pounds in the weight unit list, and index 1 is female in the gender list.
    if (kind == calculator_kind::tdee)
        out.goals =
            calorie_goals(in.numbers, e, selected_index(in.format, choice::weight_unit) == 0,
                          selected_index(in.format, choice::gender) == 1);
    // Taken after the rows are read, so the entry keeps the texts this result was computed from.
    out.entry = snapshot_of(kind, slots, in.format, in.last_key, in.period);
    return out;
}

} // namespace

calc_outcome compute_tdee(const calc_input& in) {
    return compute_energy(in, calculator_kind::tdee);
}

calc_outcome compute_bmr(const calc_input& in) {
    return compute_energy(in, calculator_kind::bmr);
}
