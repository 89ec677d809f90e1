#include "form_table.h"

namespace {

using enum field_kind;
using enum row_place;
using m = message;
namespace at = slot_index;
namespace flag = kept_lock;

constexpr int kg_lb = choice::weight_unit, ft_cm = choice::height_unit, none = no_unit;
constexpr bool ft_only = true, always = false; // shown
constexpr bool zero = true, needed = false;    // when left empty
constexpr bool lockable = true, never = false;

// clang-format off

// TDEE and BMR: age, weight, height and the inches of a height in ft.
constexpr form_row energy_rows[] = {
//   slot        title       spoken      kind       unit         shown    empty   lock      kept in               flag         place
    {at::age,    m::age,     m::age,     first_row, none,        always,  needed, never,    &history::mg_age,     flag::none,  first},
    {at::weight, m::weight,  m::weight,  measure,   kg_lb,       always,  needed, never,    &history::mg_weight,  flag::none,  weight},
    {at::height, m::height,  m::height,  measure,   ft_cm,       always,  needed, never,    &history::mg_height1, flag::none,  height},
    {at::inches, m::inch,    m::inches,  measure,   ft_cm,       ft_only, zero,   never,    &history::mg_height2, flag::none,  inches},
};

// BMI: of the BMI and the weight, the one typed is the input and the other is worked out.
constexpr form_row bmi_rows[] = {
//   slot        title         spoken        kind       unit         shown    empty   lock      kept in               flag          place
    {at::bmi,    m::bmi_short, m::bmi_short, first_row, none,        always,  needed, lockable, &history::mg_bmi,     flag::bmi,    first},
    {at::weight, m::weight,    m::weight,    measure,   kg_lb,       always,  needed, lockable, &history::mg_weight,  flag::weight, weight},
    {at::height, m::height,    m::height,    measure,   ft_cm,       always,  needed, never,    &history::mg_height1, flag::height, height},
    {at::inches, m::inch,      m::inches,    measure,   ft_cm,       ft_only, zero,   never,    &history::mg_height2, flag::none,   inches},
};

// clang-format on

// TDEE shows all four lists, BMR no activity, BMI the two units; the BMI screen opens on the
// height field, the others on their first.
constexpr form_table forms[] = {
    {energy_rows, 4, 0},
    {energy_rows, 3, 0},
    {bmi_rows, 2, 2},
};

} // namespace

const form_table& form_of(calculator_kind c) {
    return forms[size_t(c)];
}

bool height_in_feet(const std::array<int, 4>& format) {
    return selected_index(format, choice::height_unit) == 0;
}

int shown_rows(const form_table& form, const std::array<int, 4>& format) {
    const bool feet = height_in_feet(format);
    int n = 0;
    for (const form_row& row : form.rows)
        if (feet || !row.feet_only) ++n;
    return n;
}

int slot_of_row(const form_table& form, int row) {
    return row >= 0 && row < int(form.rows.size()) ? form.rows[size_t(row)].slot : row;
}

field_kind field_kind_of(const form_row& row, bool feet) {
    return feet && row.unit == choice::height_unit ? feet_or_inches : row.kind;
}

int row_in_unit(const form_table& form, int list) {
    for (size_t row = 0; row < form.rows.size(); ++row)
        if (list != no_unit && form.rows[row].unit == list) return int(row);
    return -1;
}

history snapshot_of(calculator_kind c, const QList<input_slot>& slots,
                    const std::array<int, 4>& format, int last_key, bool period) {
    history h;
    h.mga_format = format;
    for (const form_row& row : form_of(c).rows) {
        const input_slot slot = slots.value(row.slot);
        h.*row.kept = slot.value;
        if (row.lock != kept_lock::none) h.mga_selectable[size_t(row.lock)] = slot.selectable;
    }
    h.mg_LastKey = last_key;
    h.mg_period = period;
    return h;
}

void restore_slots(calculator_kind c, const history& entry, QList<input_slot>& slots) {
    for (const form_row& row : form_of(c).rows) {
        if (row.slot >= slots.size()) continue;
        input_slot& slot = slots[row.slot];
        slot.value = entry.*row.kept;
        if (row.lock != kept_lock::none) slot.selectable = kept_selectable(row, entry);
    }
}

bool kept_selectable(const form_row& row, const history& entry) {
    return row.lock == kept_lock::none || entry.mga_selectable[size_t(row.lock)];
}
