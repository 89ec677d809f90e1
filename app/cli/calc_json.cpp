#include "calc_json.h"
#include "calculators/exact_steps.h"
#include "calculators/form_table.h"
#include "command_line.h"

#include "numbers/number_text.h"
#include "results/mail_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const char* const failure_names[] = {"incorrect_value", "missing_field", "out_of_range"};
const char* const category_names[] = {"underweight", "healthy", "overweight", "obese"};

// The JSON names of the slots, in slot order.
constexpr const char* slot_names[slot_index::count] = {"age", "weight", "height", "inches", "bmi"};

// The name of the weight unit the inputs, the goals and the healthy weights are in.
const char* weight_unit_of(const calc_input& in) {
    return weight_unit_names[in.format[choice::weight_unit]];
}

// A number as a script reads it; null for a text that is no number.
QJsonValue number_of(const number_rules& numbers, const QString& text) {
    const fraction value = numbers.read(text);
    return value.is_valid() ? QJsonValue(checked_value(numbers, value)) : QJsonValue::Null;
}

// The rows given, by name, as typed and as numbers, with their units; the computed BMI row
// is no input.
QJsonObject inputs_of(calculator_kind form, const calc_input& in, const calc_outcome& out) {
    const char* const units[slot_index::count] = {"years", weight_unit_of(in),
                                                  height_unit_names[in.format[choice::height_unit]],
                                                  "in", "kg/m2"};
    const form_table& rows = form_of(form);
    QJsonObject inputs;
    for (int row = 0; row < shown_rows(rows, in.format); ++row) {
        const QString text = in.fields.value(row);
        if (text.isEmpty() || (out.field && out.field->row == row)) continue;
        const int slot = rows.rows[size_t(row)].slot;
        inputs[slot_names[slot]] = QJsonObject{
            {"text", text}, {"value", number_of(in.numbers, text)}, {"unit", units[slot]}};
    }
    if (form != calculator_kind::bmi) inputs["gender"] = gender_names[in.format[choice::gender]];
    if (form == calculator_kind::tdee) inputs["activity"] = in.format[choice::activity];
    return inputs;
}

// The unit of the computed value: energy per day, a BMI, or the weight for a typed BMI.
QString value_unit(calculator_kind form, const calc_input& in, const calc_outcome& out) {
    if (form != calculator_kind::bmi) return "kcal/day";
    if (out.field && slot_of_row(form_of(form), out.field->row) != slot_index::bmi)
        return weight_unit_of(in);
    return "kg/m2";
}

QJsonObject bmi_fields(const calc_input& in, const bmi_reading& reading) {
    return {{"category", category_names[int(reading.category)]},
            {"category_text", reading.category_text},
            {"healthy_weight", QJsonObject{{"low", reading.healthy_low},
                                           {"high", reading.healthy_high},
                                           {"low_displayed", reading.healthy_low_shown},
                                           {"high_displayed", reading.healthy_high_shown},
                                           {"unit", weight_unit_of(in)}}}};
}

// The daily calories for each goal; empty for a failure.
QJsonArray goals_of(const calc_input& in, const calc_outcome& out) {
    QJsonArray goals;
    for (const calorie_goal& goal : out.goals)
        goals.append(QJsonObject{{"change_per_week", goal.change_per_week},
                                 {"unit", weight_unit_of(in)},
                                 {"kcal_per_day", goal.kcal_per_day},
                                 {"displayed", goal.shown},
                                 {"below_minimum", goal.below_minimum}});
    return goals;
}

} // namespace

QByteArray calc_json(calculator_kind form, const calc_input& in, const calc_outcome& out) {
    QJsonObject json{{"calculator", calculator_names[int(form)]},
                     {"ok", out.solved()},
                     {"inputs", inputs_of(form, in, out)}};
    if (out.failure) {
        json["failure"] = failure_names[int(*out.failure)];
        json["failure_text"] = result_plain_text(out.text);
    } else {
        json["value"] = read_number(out.value);
        json["displayed"] = out.shown;
        json["unit"] = value_unit(form, in, out);
    }
    if (form == calculator_kind::tdee) json["goals"] = goals_of(in, out);
    if (out.bmi) {
        const QJsonObject reading = bmi_fields(in, *out.bmi);
        for (auto it = reading.begin(); it != reading.end(); ++it)
            json[it.key()] = it.value();
    }
    return QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n';
}
