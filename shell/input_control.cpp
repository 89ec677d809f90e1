#include "calculators/input_model.h"
#include "numbers/number_text.h"
#include "shell/document.h"

#include <cmath>

// The controller's side of the input model: the fields copied into the slots and the typed
// copies back out.

void document_class::create_input_model() {
    // Labels are placeholders until a calculator screen names them in its language.
    mg_format_data = default_choice_lists();
    ma_mg_Coefficients.clear();
    for (const input_slot& slot : empty_slots())
        ma_mg_Coefficients << QList<input_slot>{slot};
}

int document_class::slot_of_row(int row) const {
    return mg_scene == 3 && row == 0 ? 4 : row;
}

int document_class::field_count() const {
    return mga_format[1] == 0 ? mg_num + 1 : mg_num;
}

void document_class::update_data_in() {
    if (mg_scene < 1 || mg_scene > 3) return;
    const int n = field_count();
    for (int row = 0; row < n; ++row) {
        if (!has_field(row)) continue;
        const QString text = field_text(row);
        // A lone "." is the only text the keypad makes that does not read as a number.
        ma_mg_Coefficients[slot_of_row(row)][0].value =
            std::isnan(read_number(text)) ? QString() : text;
    }
    mg_age = read_int32(ma_mg_Coefficients[0][0].value);
    mg_weight = read_number(ma_mg_Coefficients[1][0].value);
    mg_height1 = read_number(ma_mg_Coefficients[2][0].value);
    mg_height2 = read_number(ma_mg_Coefficients[3][0].value);
    mg_bmi = read_number(ma_mg_Coefficients[4][0].value);
}

void document_class::update_data_out() {
    if (mg_scene < 1 || mg_scene > 3) return;
    if (mg_scene == 3)
        ma_mg_Coefficients[4][0].value = slot_text(mg_bmi);
    else
        ma_mg_Coefficients[0][0].value = slot_text(mg_age);
    ma_mg_Coefficients[1][0].value = slot_text(mg_weight);
    ma_mg_Coefficients[2][0].value = slot_text(mg_height1);
    ma_mg_Coefficients[3][0].value = slot_text(mg_height2);
}

void document_class::clear_data_in() {
    for (auto& slot : ma_mg_Coefficients) {
        slot[0].value.clear();
        if (mg_scene == 3) slot[0].selectable = true;
    }
}
