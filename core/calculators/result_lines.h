#pragma once

#include "calculation.h"

#include <QString>

// Pieces of text that the calculators' results share.

// The result text of a failure in the given language.
QString failure_text(const language_texts& texts, calc_failure failure);

// out ended by failure, with that failure's text; its slots stay as the calculation left them.
calc_outcome failed(calc_outcome out, const language_texts& texts, calc_failure failure);

// The label of the selected entry of choice list `list`, without its trailing white space.
QString selected_label(const language_texts& texts, const std::array<int, 4>& format, int list);

// text in lower case by the rules of the catalogue language (Turkish "I" gives dotless "ı").
QString lower_case_in(int language, const QString& text);

// The stacked-fraction markup of a unit such as kcal over day.
QString unit_fraction(int result_format, const QString& numerator, const QString& denominator);

// "Height: 5(ft) 10(in)" or "Height: 175(cm)" from the height slots, without a line break.
QString height_line(const calc_input& in, const QList<input_slot>& slots);
