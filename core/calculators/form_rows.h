#pragma once

#include "calculation.h"
#include "form_table.h"
#include "numbers/fraction.h"

#include <QList>
#include <QStringList>
#include <optional>

// Reading a calculator's form rows into exact values, which every calculation does alike.

// The unit the height is read into: TDEE and BMR work in centimetres, BMI in metres.
enum class height_in { centimetres, metres };

// The typed values of a form: the weight in kilograms, the height in the unit asked for. A
// value the form has no row for, or whose row is missing, stays at zero.
struct form_values {
    fraction age;
    fraction bmi;
    fraction weight;
    fraction height;
    int missing = 0; // the rows left empty or locked, counted for the caller's rule
};

// Reads the shown rows in order into their slots and exact values. A locked lockable row
// counts as missing like an empty one; an empty inches row reads as 0 inches. Gives
// incorrect_value for a text that does not read or leaves the arithmetic range; rows are read
// before anything is counted as missing, so a text that does not read wins over an empty field
// before it.
std::optional<calc_failure> read_form_rows(const calc_input& in, const QStringList& fields,
                                           const form_table& form, height_in unit,
                                           QList<input_slot>& slots, form_values& v);
