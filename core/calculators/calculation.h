#pragma once

#include "bmi_categories.h"
#include "calorie_goals.h"
#include "input_model.h"
#include "numbers/number_rules.h"
#include "results/result_formats.h"
#include "texts/catalogue.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The three calculations as functions: what a calculator's form holds in, a typed outcome
// out. The controller reads its form into a calc_input and applies the calc_outcome; the
// command line builds the input itself. Qt Core only.

// The three ways a calculation can fail.
enum class calc_failure {
    incorrect_value, // A: a text that does not read, or a value out of the arithmetic range
    missing_field,   // B: a field left empty
    out_of_range,    // C: a value outside what the body measures allow
};

// A calculator's form as text, row by row, with what the form's state adds to it.
struct calc_input {
    // The shown fields' texts: age or BMI, weight, height (ft or cm), inches. A row that is
    // not shown reads as empty.
    QStringList fields;
    // The input model before the calculation (on the BMI screen the lock flags count).
    QList<input_slot> slots = empty_slots();
    // Weight unit (0 lb, 1 kg), height unit (0 ft, 1 cm), gender (0 male), activity 0..4.
    std::array<int, 4> format{0, 0, 1, 2};
    // The keypad's state, which a history entry keeps.
    int last_key = 0;
    bool period = false;
    number_rules numbers;
    language_texts texts;
    int result_format = result_format::styled_html;
};

// The typed copies of the inputs that a result updates (the settings file keeps them);
// a copy that is not set stays as it was.
struct typed_copies {
    std::optional<int> age;
    std::optional<double> weight, height1, height2, bmi;
};

// A row's new text, written without announcing an edit.
struct field_write {
    int row = 0;
    QString text;
};

// What a BMI result tells beside its value: the category of the unrounded BMI and the healthy
// weights at the given height, in the chosen weight unit.
struct bmi_reading {
    double bmi = 0;    // the BMI the category follows: computed, or typed for a weight
    QString bmi_shown; // that BMI as the result text shows it
    bmi_category category = bmi_category::healthy;
    QString category_text;                    // in the result's language, without a trailing space
    double healthy_low = 0, healthy_high = 0; // unrounded
    QString healthy_low_shown, healthy_high_shown; // with the chosen places
};

// A failure with its text, or the value, its texts and what goes back into the form.
struct calc_outcome {
    std::optional<calc_failure> failure;
    QString text;            // the result text: the failure's, or the composed result
    QString value;           // with a result: the unrounded value as the decimal writer gives it
    QString shown;           // with a result: the value as displayed with the chosen places
    QList<input_slot> slots; // the input model after the calculation, failed or not
    typed_copies copies;     // with a result
    std::optional<field_write> field; // BMI: the computed row, emptied before any check
    std::optional<history> entry;     // with a result: the snapshot the history keeps
    std::optional<bmi_reading> bmi;   // BMI with a result
    QList<calorie_goal> goals;        // TDEE with a result: the calories for each goal

    bool solved() const { return !failure; }
};

// TDEE (Mifflin-St Jeor basal rate times the activity multiplier) and BMR.
calc_outcome compute_tdee(const calc_input& in);
calc_outcome compute_bmr(const calc_input& in);

// BMI from weight and height, or, with a typed BMI in a selectable field, the weight that
// gives it at that height.
calc_outcome compute_bmi(const calc_input& in);
