#pragma once

#include "calculators/calculation.h"
#include "calculators/form_table.h"

#include <QByteArray>

// A calculation from the command line as one JSON object on one line, for scripts: the
// calculator, ok, the failure's kind and text, or the value as a number and as displayed with
// its unit; the inputs as read with their units; for TDEE the daily calories for each goal,
// for BMI the category and the healthy weights.
QByteArray calc_json(calculator_kind form, const calc_input& in, const calc_outcome& out);
