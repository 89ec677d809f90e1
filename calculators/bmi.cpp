#include "calculators/exact_steps.h"
#include "calculators/result_lines.h"
#include "numbers/number_text.h"
#include "shell/document.h"

#include <optional>

// BMI from weight and height, or the weight that gives a typed BMI at that height.

namespace {

constexpr int bmi_slot = 4;
constexpr int weight_slot = 1;
constexpr int bmi_row = 0;
constexpr int weight_row = 1;

// Languages whose results leave out the table of category bounds: Turkish, Japanese, Korean
// and Chinese.
bool shows_category_table(int language) {
    return language != 12 && language != 13 && language != 14 && language != 17;
}

// The inputs in kg/m², kilograms and metres; the target is left at zero.
struct bmi_inputs {
    fraction bmi;
    fraction weight;
    fraction height;
};

// The slot of a form row on this screen: row 0 is the BMI.
int slot_of(int row) {
    return row == bmi_row ? bmi_slot : row;
}

// Reads the rows in order, the emptied target among them, then checks what was given.
std::optional<calc_failure> read_bmi_inputs(document_class& doc, bool solve_weight,
                                            bmi_inputs& in) {
    exact_steps steps(doc);
    int missing = 0;
    const int n = doc.field_count();
    for (int row = 0; row < n; ++row) {
        const QString text = shown_field_text(doc, row);
        input_slot& slot = doc.ma_mg_Coefficients[slot_of(row)][0];
        // Only BMI and weight are ever locked; height rows are always inputs.
        const bool input = row >= 2 || slot.selectable;
        if (row != 3 && (text.isEmpty() || !input)) {
            slot.value.clear();
            ++missing;
            continue;
        }
        const fraction value = doc.prepare3(text);
        if (!value.is_valid()) return calc_failure::incorrect_value;
        slot.value = text;
        switch (row) {
        case 0:
            in.bmi = value;
            break;
        case 1:
            in.weight = selected_index(doc, 0) == 0
                            ? steps.mul(value, steps.constant(doc.mg_coef_lb))
                            : value;
            break;
        case 2:
            in.height = selected_index(doc, 1) == 1
                            ? steps.div(value, {100, 1})
                            : steps.mul(value, steps.constant(doc.mg_coef_ft2));
            break;
        default:
            in.height = steps.add(in.height, steps.mul(value, steps.constant(doc.mg_coef_in2)));
            break;
        }
        if (!steps.ok()) return calc_failure::incorrect_value;
    }
    // The emptied target is always missing; anything more is a field left empty.
    if (missing > 1) return calc_failure::missing_field;
    // Bounds are inclusive; the computed value is not held to a range.
    if (solve_weight) {
        const double bmi = checked_value(doc, in.bmi);
        if (bmi < 5 || bmi > 300) return calc_failure::out_of_range;
    } else {
        const double kg = checked_value(doc, in.weight);
        if (kg < 20 || kg > 1000) return calc_failure::out_of_range;
    }
    const double metres = checked_value(doc, in.height);
    if (metres < 0.5 || metres > 5) return calc_failure::out_of_range;
    return std::nullopt;
}

void fail(document_class& doc, calc_failure failure) {
    doc.mg_result = failure_text(doc, failure);
    doc.show_results(doc.mg_result, 0);
}

// The category message of a BMI, trailing space kept.
QString category_of(const document_class& doc, double bmi) {
    if (bmi < 18.5) return doc.msg(37);
    if (bmi < 25) return doc.msg(38);
    if (bmi < 30) return doc.msg(39);
    return doc.msg(40);
}

QString category_table(const document_class& doc) {
    const QString bmi = doc.msg(43);
    const QString rows[] = {
        bmi + "< 18.5 - " + doc.msg(37),
        QString::fromUtf8("18.5 ≤ ") + bmi + "< 25 - " + doc.msg(38),
        QString::fromUtf8("25 ≤ ") + bmi + "< 30 - " + doc.msg(39),
        QString::fromUtf8("30 ≤ ") + bmi + " - " + doc.msg(40),
    };
    QString table;
    for (const QString& row : rows)
        table += row + "<br>";
    return table;
}

} // namespace

void document_class::calculate3() {
    // A typed, selectable BMI asks for the weight; otherwise the BMI is computed. The target is
    // emptied before any check, so a failure leaves it empty.
    auto& slots = ma_mg_Coefficients;
    const bool solve_weight =
        !shown_field_text(*this, bmi_row).isEmpty() && slots[bmi_slot][0].selectable;
    const int target_row = solve_weight ? weight_row : bmi_row;
    const int target_slot = solve_weight ? weight_slot : bmi_slot;
    set_shown_field_text(*this, target_row, QString());
    slots[target_slot][0].value.clear();

    bmi_inputs in;
    if (const auto failure = read_bmi_inputs(*this, solve_weight, in)) return fail(*this, *failure);

    exact_steps steps(*this);
    const fraction h2 = steps.mul(in.height, in.height);
    fraction computed = solve_weight ? steps.mul(in.bmi, h2) : steps.div(in.weight, h2);
    // Healthy weights: BMI 18.5 to 24.99 (not 25).
    fraction low = steps.mul({37, 2}, h2);
    fraction high = steps.mul({2499, 100}, h2);
    if (selected_index(*this, 0) == 0) {
        const fraction per_lb = steps.constant(mg_coef_lb);
        if (solve_weight) computed = steps.div(computed, per_lb);
        low = steps.div(low, per_lb);
        high = steps.div(high, per_lb);
    }
    if (!steps.ok()) return fail(*this, calc_failure::incorrect_value);

    // The copies change only with a result, so a failed calculation leaves them alone.
    if (solve_weight)
        mg_bmi = read_number(slots[bmi_slot][0].value);
    else
        mg_weight = read_number(slots[weight_slot][0].value);
    mg_height1 = read_number(slots[2][0].value);
    mg_height2 = read_number(slots[3][0].value);

    mg_value = convert_fraction(computed);
    const QString shown = displayed_value(read_number(mg_value));
    // The locked field gets the value without announcing an edit; the flags stay.
    set_shown_field_text(*this, target_row, shown);
    slots[target_slot][0].value = shown;

    // The category and the highlight follow the unrounded BMI: 24.98 shows as 25 but is healthy.
    const double bmi = solve_weight ? checked_value(*this, in.bmi) : read_number(mg_value);
    const bool green = bmi >= 18.5 && bmi < 25;
    const QString lo = displayed_value(checked_value(*this, low));
    const QString hi = displayed_value(checked_value(*this, high));
    const QString weight_unit = "(" + selected_label(*this, 0) + ")";

    QString text = msg(30) +
                   lower_case_in(mg_language, trimmed_message(*this, solve_weight ? 14 : 36)) +
                   ":<br>";
    text += height_line(*this) + ", " + trimmed_message(*this, 14) + ": " +
            (solve_weight ? shown : slots[weight_slot][0].value) + weight_unit + "<br>";
    const QString bmi_text = solve_weight ? slots[bmi_slot][0].value : shown;
    text += msg(43) + "= " + (green ? R"(<div class="green">)" + bmi_text + "</div>" : bmi_text) +
            " - " + category_of(*this, bmi) + "<br>";
    text += trimmed_message(*this, 38) + ": <b>" + lo + weight_unit + " - " + hi + weight_unit +
            "</b>" + "<br><br>";
    if (shows_category_table(mg_language)) text += category_table(*this);

    mg_result = text;
    record_calculation(mg_result);
    show_results(mg_result, 1);
}
