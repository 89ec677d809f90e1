#include "calculators/calculation.h"
#include "document.h"

// The controller's three calculations: the form read into a calc_input, the core's
// calculation, and its outcome applied in the order the screen expects (the fields and the
// input model, the typed copies and the value, the history, then the result page).

namespace {

calc_input form_input(const document_class& doc) {
    calc_input in;
    for (int row = 0; row < doc.field_count(); ++row)
        in.fields << doc.field_text(row);
    in.slots = doc.input_slots();
    in.format = doc.input.mga_format;
    in.last_key = doc.keypad.mg_LastKey;
    in.period = doc.keypad.mg_period;
    in.numbers = {doc.result.mg_nMax, double(doc.result.mg_round), double(doc.result.mg_DP_round),
                  doc.result.mg_max_round};
    in.texts = {doc.prefs.mg_language, doc.messages()};
    in.result_format = doc.result.mg_resFormat;
    return in;
}

void apply_copies(document_class& doc, const typed_copies& copies) {
    if (copies.age) doc.input.mg_age = *copies.age;
    if (copies.weight) doc.input.mg_weight = *copies.weight;
    if (copies.height1) doc.input.mg_height1 = *copies.height1;
    if (copies.height2) doc.input.mg_height2 = *copies.height2;
    if (copies.bmi) doc.input.mg_bmi = *copies.bmi;
}

void apply(document_class& doc, const calc_input& in, const calc_outcome& out) {
    for (int i = 0; i < out.slots.size() && i < doc.input.ma_mg_Coefficients.size(); ++i)
        if (!doc.input.ma_mg_Coefficients[i].isEmpty())
            doc.input.ma_mg_Coefficients[i][0].value = out.slots[i].value;
    if (out.field) doc.set_field_text(out.field->row, out.field->text);
    doc.result.mg_result = out.text;
    if (!out.solved()) {
        // The screen shows the failure at the second press; a screen reader hears it now.
        doc.announce_failure(out.text, *out.failure == calc_failure::missing_field);
        doc.show_results(doc.result.mg_result, 0);
        return;
    }
    if (out.field) doc.announce(doc.spoken_field_name(out.field->row) + " " + out.field->text);
    apply_copies(doc, out.copies);
    doc.result.mg_value = out.value;
    doc.result.extras = extras_of(in, out);
    doc.record_calculation(doc.result.mg_result, *out.entry);
    doc.show_results(doc.result.mg_result, 1);
}

} // namespace

void document_class::calculate1() {
    const calc_input in = form_input(*this);
    apply(*this, in, compute_tdee(in));
}

void document_class::calculate2() {
    const calc_input in = form_input(*this);
    apply(*this, in, compute_bmr(in));
}

void document_class::calculate3() {
    const calc_input in = form_input(*this);
    apply(*this, in, compute_bmi(in));
}
