#include "calculators/form_table.h"
#include "document.h"
#include "numbers/number_text.h"
#include "scene.h"

#include <cmath>

// The controller's side of the input model: the fields copied into the slots and the typed
// copies back out.

namespace {

// The typed copy of a slot that the settings file keeps: the age as a whole number, the others
// as numbers.
struct typed_copy {
    int* whole = nullptr;
    double* number = nullptr;
};

typed_copy copy_of(input_state& input, int slot) {
    switch (slot) {
    case slot_index::age:
        return {&input.mg_age, nullptr};
    case slot_index::weight:
        return {nullptr, &input.mg_weight};
    case slot_index::height:
        return {nullptr, &input.mg_height1};
    case slot_index::inches:
        return {nullptr, &input.mg_height2};
    case slot_index::bmi:
        return {nullptr, &input.mg_bmi};
    }
    return {};
}

void copy_from_slot(input_state& input, int slot) {
    const QString& text = input.ma_mg_Coefficients[slot][0].value;
    const typed_copy copy = copy_of(input, slot);
    if (copy.whole) *copy.whole = read_int32(text);
    if (copy.number) *copy.number = read_number(text);
}

void copy_to_slot(input_state& input, int slot) {
    const typed_copy copy = copy_of(input, slot);
    const double value = copy.whole ? *copy.whole : copy.number ? *copy.number : 0;
    input.ma_mg_Coefficients[slot][0].value = slot_text(value);
}

} // namespace

void document_class::create_input_model() {
    // Labels are placeholders until a calculator screen names them in its language.
    input.mg_format_data = default_choice_lists();
    input.ma_mg_Coefficients.clear();
    for (const input_slot& slot : empty_slots())
        input.ma_mg_Coefficients << QList<input_slot>{slot};
}

const form_table& document_class::form() const {
    return form_of(scene::calculator_of(nav.mg_scene));
}

int document_class::slot_of_row(int row) const {
    return ::slot_of_row(form(), row);
}

int document_class::field_count() const {
    return shown_rows(form(), input.mga_format);
}

QList<input_slot> document_class::input_slots() const {
    QList<input_slot> slots;
    for (const auto& column : input.ma_mg_Coefficients)
        slots << column.value(0);
    return slots;
}

void document_class::set_input_slots(const QList<input_slot>& slots) {
    for (int i = 0; i < slots.size() && i < input.ma_mg_Coefficients.size(); ++i)
        if (!input.ma_mg_Coefficients[i].isEmpty()) input.ma_mg_Coefficients[i][0] = slots[i];
}

void document_class::update_data_in() {
    if (!scene::is_calculator(nav.mg_scene)) return;
    const int n = field_count();
    for (int row = 0; row < n; ++row) {
        if (!has_field(row)) continue;
        const QString text = field_text(row);
        // A lone "." is the only text the keypad makes that does not read as a number.
        input.ma_mg_Coefficients[slot_of_row(row)][0].value =
            std::isnan(read_number(text)) ? QString() : text;
    }
    // A value this calculator does not show stays as it is, for the calculator that shows it:
    // the age on the BMI screen, the BMI on the others.
    for (const form_row& row : form().rows)
        copy_from_slot(input, row.slot);
}

void document_class::update_data_out() {
    if (!scene::is_calculator(nav.mg_scene)) return;
    for (const form_row& row : form().rows)
        copy_to_slot(input, row.slot);
}

void document_class::clear_data_in() {
    for (auto& slot : input.ma_mg_Coefficients) {
        slot[0].value.clear();
        if (nav.mg_scene == scene::bmi) slot[0].selectable = true;
    }
}
