#include "calculators/input_model.h"
#include "document.h"
#include "numbers/number_text.h"
#include "scene.h"

#include <cmath>

// The controller's side of the input model: the fields copied into the slots and the typed
// copies back out.

void document_class::create_input_model() {
    // Labels are placeholders until a calculator screen names them in its language.
    input.mg_format_data = default_choice_lists();
    input.ma_mg_Coefficients.clear();
    for (const input_slot& slot : empty_slots())
        input.ma_mg_Coefficients << QList<input_slot>{slot};
}

int document_class::slot_of_row(int row) const {
    return nav.mg_scene == 3 && row == 0 ? 4 : row;
}

int document_class::field_count() const {
    return input.mga_format[1] == 0 ? input.mg_num + 1 : input.mg_num;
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
    const bool bmi = nav.mg_scene == scene::bmi;
    if (!bmi) input.mg_age = read_int32(input.ma_mg_Coefficients[0][0].value);
    input.mg_weight = read_number(input.ma_mg_Coefficients[1][0].value);
    input.mg_height1 = read_number(input.ma_mg_Coefficients[2][0].value);
    input.mg_height2 = read_number(input.ma_mg_Coefficients[3][0].value);
    if (bmi) input.mg_bmi = read_number(input.ma_mg_Coefficients[4][0].value);
}

void document_class::update_data_out() {
    if (!scene::is_calculator(nav.mg_scene)) return;
    if (nav.mg_scene == 3)
        input.ma_mg_Coefficients[4][0].value = slot_text(input.mg_bmi);
    else
        input.ma_mg_Coefficients[0][0].value = slot_text(input.mg_age);
    input.ma_mg_Coefficients[1][0].value = slot_text(input.mg_weight);
    input.ma_mg_Coefficients[2][0].value = slot_text(input.mg_height1);
    input.ma_mg_Coefficients[3][0].value = slot_text(input.mg_height2);
}

void document_class::clear_data_in() {
    for (auto& slot : input.ma_mg_Coefficients) {
        slot[0].value.clear();
        if (nav.mg_scene == 3) slot[0].selectable = true;
    }
}
