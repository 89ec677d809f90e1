/*
 * Walks a form's shown rows from top to bottom, turning each text into an exact fraction and
 * storing it converted to the calculation's units. One set of exact steps serves the whole walk,
 * so a conversion that leaves the arithmetic range ends it at that row. Rows handled before a
 * failure have already changed their slots.
 */
#include "form_rows.h"

#include "exact_steps.h"
#include "unit_factors.h"

namespace {

// Puts one row's value where its slot says, in the unit the calculation works in. The steps
// are those each calculation always took, in the same order, so results keep every digit.
void take_value(exact_steps& steps, const calc_input& in, height_in unit, int slot,
                const fraction& value, form_values& v) {
    const bool metres = unit == height_in::metres;
    const char* per_ft = metres ? unit_factor::m_per_ft : unit_factor::cm_per_ft;
    const char* per_in = metres ? unit_factor::m_per_in : unit_factor::cm_per_in;
    switch (slot) {
    case slot_index::age:
        v.age = value;
        break;
    case slot_index::bmi:
        v.bmi = value;
        break;
    case slot_index::weight:
        v.weight = selected_index(in.format, choice::weight_unit) == 0
                       ? steps.mul(value, steps.constant(unit_factor::kg_per_lb))
                       : value;
        break;
    case slot_index::height:
        if (height_in_feet(in.format))
            v.height = steps.mul(value, steps.constant(per_ft));
        else
            v.height = metres ? steps.div(value, {100, 1}) : value;
        break;
    default: // the inches of a height in ft
        // Needs the height row to come first, as it sets v.height and this adds to it: 5 ft 10 in
        // is 152.4 + 25.4 = 177.8 cm.
        v.height = steps.add(v.height, steps.mul(value, steps.constant(per_in)));
        break;
    }
}

} // namespace

std::optional<calc_failure> read_form_rows(const calc_input& in, const QStringList& fields,
                                           const form_table& form, height_in unit,
                                           QList<input_slot>& slots, form_values& v) {
    exact_steps steps(in.numbers);
    // A count can stand for the shown rows because the row for ft only is the last in its table.
    const int n = shown_rows(form, in.format);
    for (int row = 0; row < n; ++row) {
        const form_row& r = form.rows[size_t(row)];
        const QString text = fields.value(row);
        input_slot& slot = slots[r.slot];
        const bool input = !r.lockable || slot.selectable;
        if (!r.empty_is_zero && (text.isEmpty() || !input)) {
            // Cleared so that an earlier text does not outlive an emptied or locked row.
            slot.value.clear();
            ++v.missing;
            continue;
        }
        const fraction value = in.numbers.read(text);
        // Returns before the slot is written, so an unreadable text leaves the slot's earlier
        // value in place.
        if (!value.is_valid()) return calc_failure::incorrect_value;
        slot.value = text;
        take_value(steps, in, unit, r.slot, value, v);
        if (!steps.ok()) return calc_failure::incorrect_value;
    }
    return std::nullopt;
}
